#include "client/net/Service.h"
#include "client/world/data/Skill.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/FlyTexts.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Death.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Monsters.h"
#include "sandbox/world/Skills.h"
#include "support/InGame.h"

#include <set>

namespace kav {
namespace {

using testing::Contains;
using testing::IsEmpty;
using Vitals = std::pair<int64_t, int64_t>;

/// What the sandbox gives back to a character that stands still.
class Rest : public SandboxTest {
protected:
    /// Sets the character's HP and KI on both sides, as if it had just spent them.
    static void setVitals(sandbox::Player& player, int hp, int mp) {
        me().cHP = player.hp = hp;
        me().cMP = player.mp = mp;
    }

    static Vitals vitals() { return {me().cHP, me().cMP}; }
};

TEST_F(Rest, KiSpentOnAMonsterComesBackWithANotice) {
    // The snail takes several shots, and strikes back meanwhile.
    const sandbox::Player& player = enterAt(sandbox::FIELD_MAP, 600);
    GameScr& screen = GameScr::gI();
    const auto mob = screen.vMob.elementAt(3);
    me().FocusManualTo(mob);
    int shots = 0;
    for (; shots < 10 && !mob->isDead(); ++shots) {
        screen.doUseSkill(screen.keySkill[1], true);
        runFor(1200);
    }
    ASSERT_TRUE(mob->isDead());
    // The sandbox keeps the same account of KI as the client.
    EXPECT_EQ(player.mp, player.maxMp - 10 * shots);
    EXPECT_EQ(me().cMP, player.mp);

    const int64_t spent = me().cMP;
    ASSERT_TRUE(stepUntil([&] { return me().cMP > spent; }, 500));
    EXPECT_THAT(flyTexts(), Contains("+15 KI"));
    runFor(60'000);
    EXPECT_EQ(vitals(), Vitals(player.maxHp, player.maxMp));
    EXPECT_EQ(vitals(), Vitals(player.hp, player.mp));
}

TEST_F(Rest, KiSpentOnABlowThatNobodyHearsOfComesBackToo) {
    sandbox::Player& player = enterAt(LocalSandbox::EMPTY_MAP, 200);
    GameScr& screen = GameScr::gI();
    const auto key = [&screen](int kind) {
        for (const Ref<Skill>& skill : screen.keySkill) {
            if (skill && skill->template_->id == kind)
                return skill;
        }
        throw std::runtime_error("no such skill on the bar");
    };
    // A skill used alone stays selected; another key then fires its skill into the air, and the client reports
    // nothing of that blow.
    screen.doUseSkill(key(sandbox::skill::BLINDING), true);
    runFor(1000);
    setVitals(player, player.maxHp, player.maxMp);
    screen.doUseSkill(key(sandbox::skill::FLURRY), true);
    step(5);
    ASSERT_LT(me().cMP, player.maxMp);
    EXPECT_EQ(player.mp, player.maxMp);

    runFor(2000);
    EXPECT_EQ(me().cMP, player.maxMp);
    EXPECT_THAT(flyTexts(), Contains(testing::EndsWith(" KI")));
}

TEST_F(Rest, KiSpentInFlightIsKeptAlikeOnBothSides) {
    const sandbox::Player& player = enterAt(LocalSandbox::EMPTY_MAP, 200);
    for (int move = 1; move <= 5; ++move) {
        me().cx += 20;
        me().cy = 300;
        Service::gI().charMove();
        step();
    }
    EXPECT_EQ(player.mp, player.maxMp - 5 * 3);
    EXPECT_EQ(me().cMP, player.mp);
}

TEST_F(Rest, AnAlmostEmptyCharacterFillsAtASteadyPaceWithinAMinuteAndNoFurther) {
    sandbox::Player& player = enterAt(LocalSandbox::EMPTY_MAP, 200);
    // With no KI at all, the automation would eat a bean.
    setVitals(player, 1, 1);

    runFor(10'000);
    EXPECT_GT(me().cHP, 1);
    EXPECT_LT(me().cHP, player.maxHp / 2);
    EXPECT_GT(me().cMP, 1);
    EXPECT_LT(me().cMP, player.maxMp / 2);

    // HP and KI come back at different moments, so that their rising texts never lie on one another.
    int64_t highestHp = 0, highestMp = 0;
    int overlaps = 0;
    for (int second = 10; second < 60; ++second) {
        for (int part = 0; part < 50; ++part) {
            runFor(20);
            std::set<std::pair<int, int>> places;
            for (const FlyText& slot : FlyTexts::gI().slots)
                overlaps += slot.isBusy() && !places.emplace(slot.x, slot.y).second;
        }
        highestHp = std::max(highestHp, me().cHP);
        highestMp = std::max(highestMp, me().cMP);
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(Vitals(highestHp, highestMp), Vitals(player.maxHp, player.maxMp));
    EXPECT_EQ(vitals(), Vitals(player.maxHp, player.maxMp));

    // Once whole, nothing more rises over the character.
    runFor(6000);
    EXPECT_THAT(flyTexts(), IsEmpty());
}

TEST_F(Rest, NothingComesBackWhileDeadOrSoonAfterAHit) {
    sandbox::Player& player = enterAt(LocalSandbox::EMPTY_MAP, 200);
    setVitals(player, 200, 100);
    // A blow each second for ten seconds: nothing comes back in between, nor in the seconds after the last.
    for (int blow = 0; blow < 10; ++blow) {
        sandbox::wound(world.server, player, 10);
        runFor(1000);
    }
    runFor(3500);
    EXPECT_EQ(std::pair(player.hp, player.mp), std::pair(100, 100));
    EXPECT_EQ(me().cMP, 100);
    ASSERT_TRUE(stepUntil([&] { return me().cMP > 100 && player.hp > 100; }, 200));
    EXPECT_GT(player.hp, 100);

    sandbox::die(world.server, player);
    const int mp = player.mp;
    runFor(30'000);
    EXPECT_EQ(std::pair(player.hp, player.mp), std::pair(0, mp));
    EXPECT_EQ(me().cMP, mp);
}

} // namespace
} // namespace kav
