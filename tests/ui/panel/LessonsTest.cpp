#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Shop.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/items/Item.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/belongings/Growth.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

using testing::ElementsAre;

constexpr int FLURRY = 9, FLURRY_LEVEL_1 = 63;
constexpr int PUNCH = 0;

/// The second tab, in the sandbox, with a character of the first race that has yet to learn its flurry.
class Lessons : public PanelFixture {
protected:
    sandbox::Player& enter(int64_t potential = 50'000, std::string account = {}) {
        return world.enterGame(
            1,
            [&](sandbox::Player& player) {
                player.potential = potential;
                const auto flurry = std::ranges::find(player.skills, FLURRY_LEVEL_1);
                player.skills.removeAt(static_cast<int>(flurry - player.skills.begin()));
            },
            std::move(account));
    }

    void openLessons() {
        Service::gI().openMenu(sandbox::MASTER);
        settle();
        choose("Học\nkỹ năng");
    }

    /// The wares of the shop's first tab, as their names and the entries that their menu offers.
    static std::vector<std::string> wares() {
        std::vector<std::string> names;
        for (const Ref<Item>& ware : me().arrItemShop[0])
            names.push_back(text::concat(ware->template_->name, ": ", ware->powerRequire));
        return names;
    }

    static int levelOf(int templateId) {
        for (const Ref<Skill>& skill : me().vSkill) {
            if (skill->template_->id == templateId)
                return skill->point;
        }
        return 0;
    }

    /// Learns the ware of that row with the entry that its menu offers.
    void take(int row, std::string_view entry) {
        tapRow(row);
        choose(entry);
    }
};

// The master offers the next level of every skill that lessons raise, and each lesson moves its skill on, is paid in
// potential and is kept with the character.
TEST_F(Lessons, TheMasterTeachesTheNextLevelOfEachSkillForPotential) {
    const sandbox::Player& player = enter();
    openLessons();
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_SHOP));
    EXPECT_EQ(Shop::gI().kind, Shop::TEACHING);
    EXPECT_THAT(wares(), ElementsAre("Đấm cấp 2: 1000", "Chưởng cấp 2: 1000", "Tên lá cấp 2: 1000",
                                     "Chói lòa cấp 2: 1000", "Liên hoàn cấp 1: 0", "Quả cầu nắng cấp 2: 1000"));

    take(4, "Nhận");
    EXPECT_EQ(newestNotice(), "Bạn học được  Liên hoàn");
    EXPECT_EQ(levelOf(FLURRY), 1);
    EXPECT_EQ(me().cTiemNang, 50'000);
    EXPECT_EQ(wares().at(4), "Liên hoàn cấp 2: 1000");

    take(4, "Học bằng\n1000 \ntiềm năng");
    EXPECT_EQ(newestNotice(), "Kỹ năng Liên hoàn vừa lên cấp 2");
    EXPECT_EQ(levelOf(FLURRY), 2);
    EXPECT_EQ(me().cTiemNang, 49'000);
    EXPECT_EQ(wares().at(4), "Liên hoàn cấp 3: 2000");

    // The same account on another tab finds the character as it left it.
    world.enterGame(2, {}, "player2");
    EXPECT_EQ(std::tuple(levelOf(FLURRY), me().cTiemNang, player.potential), std::tuple(2, 49'000, 49'000));
    open(Panel::TYPE_MAIN, 2);
    tapRow(6 + 4);
    EXPECT_THAT(menuCaptions(), testing::Contains("Nâng cấp"));
}

TEST_F(Lessons, TooLittlePotentialTeachesNothingAndSaysWhatIsNeeded) {
    const sandbox::Player& player = enter(999);
    const auto skills = player.skills;
    openLessons();
    take(0, "Học bằng");
    EXPECT_EQ(newestNotice(), "Cần 1000 tiềm năng để học Đấm cấp 2, bạn mới có 999");
    EXPECT_EQ(std::tuple(levelOf(PUNCH), me().cTiemNang, player.skills), std::tuple(1, 999, skills));
}

} // namespace
} // namespace kav
