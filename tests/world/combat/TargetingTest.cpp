/*
 * Checks how the own character finds, switches and approaches a target, and when it may attack
 * one. Focus comes from FocusManualTo(), from the search that runs during updates, or from the Tab
 * key. Firing then attacks, walks closer, picks up or talks, depending on what is in focus. Many
 * positions are chosen around the character's place at x 200, so distances can be read from them.
 */
#include "client/world/items/ItemMap.h"
#include "client/world/monsters/Npc.h"
#include "world/character/CharacterTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Targeting : public CharacterTest {
protected:
    static void fire() { GameScr::gI().doFire(false, true); }

    // Changes the selected skill itself, so a test that selects another one needs to set the reach
    // again.
    static void setReach(int dx, int dy) {
        me().myskill->dx = dx;
        me().myskill->dy = dy;
    }

    static Ref<ItemMap> addItem(int x) {
        constexpr int BEAN = 13;
        // The 5 is the item's id, which the pick-up request later carries as 00 05.
        auto item = makeRef<ItemMap>(ItemMap::NO_OWNER, 5, BEAN, Point{x, GROUND}, 0);
        GameScr::gI().vItemMap.addElement(item);
        return item;
    }

    static Ref<Npc> addNpc(int x) {
        auto npc = makeRef<Npc>(0, Char::A_STAND, x, GROUND, 1, 0);
        GameScr::gI().vNpc.addElement(npc);
        return npc;
    }
};

TEST_F(Targeting, ModesFlagsAndFeudsSayWhoMayBeAttacked) {
    struct Case {
        int myMode, theirMode, myFlag, theirFlag;
        bool mayAttack;
    };
    // Mode 5 on one side is enough, while modes 1 and 4 need the same on both and mode 2 does not
    // allow it even then. Different nonzero flags are hostile, equal ones are not except 8 against
    // 8, and a flag of 0 on one side gives no right to attack.
    constexpr Case CASES[] = {{5, 0, 0, 0, true},  {0, 5, 0, 0, true}, {2, 2, 0, 0, false}, {1, 1, 0, 0, true},
                              {3, 4, 0, 0, false}, {4, 4, 0, 0, true}, {0, 0, 8, 3, true},  {0, 0, 8, 8, true},
                              {0, 0, 3, 3, false}, {0, 0, 2, 3, true}, {0, 0, 8, 0, false}};
    const auto other = addPlayer(9, 300);
    for (const Case& one : CASES) {
        me().cTypePk = one.myMode;
        other->cTypePk = one.theirMode;
        me().cFlag = one.myFlag;
        other->cFlag = one.theirFlag;
        // The loop variable is a reference into CASES, so the subtraction prints the index of the
        // failing row.
        EXPECT_EQ(me().isMeCanAttackOtherPlayer(other), one.mayAttack) << &one - CASES;
    }

    // The last row left the two unable to fight, so the feud alone makes the attack possible; map
    // 10 then forbids it again.
    receive(Cmd::ADD_CUU_SAT, "00 00 00 09");
    EXPECT_EQ(me().charFocus, other);
    EXPECT_TRUE(me().focusToAttack());
    TileMap::gI().mapID = 10;
    EXPECT_FALSE(me().focusToAttack());
}

TEST_F(Targeting, OnlyASummonedMonsterIsProtectedByItsOwner) {
    // The player has id 0, the same number as the first monster. An ordinary monster must not be
    // taken for that player's property because of it.
    addPlayer(0, 300);
    const auto monster = addMonster(330);
    EXPECT_TRUE(GameScr::gI().isMeCanAttackMob(monster));
    monster->isMobMe = true;
    EXPECT_FALSE(GameScr::gI().isMeCanAttackMob(monster));
}

TEST_F(Targeting, TheSearchTakesTheNearestInRangeAndAMonsterOnATie) {
    setReach(100, 40);
    // Level with the character but 150 above, beyond the vertical reach of 40.
    addMonster(200, GROUND - 150);
    step(2);
    EXPECT_FALSE(me().mobFocus);

    me().cTypePk = Char::PK_TUDO;
    // Monster and player are both 60 away from x 200, so this is the tie.
    const auto monster = addMonster(260);
    addPlayer(9, 140);
    step(2);
    EXPECT_EQ(me().mobFocus, monster);

    // At 30 away the item is nearer than the focused monster and takes the focus from it.
    const auto item = addItem(230);
    step(3);
    EXPECT_TRUE(me().itemFocus == item && !me().mobFocus);
}

TEST_F(Targeting, TabVisitsEverythingOnceAndItsChoiceStays) {
    const auto first = addMonster(230);
    const auto second = addMonster(380);
    // A dead monster lies between the two living ones and has to be passed over.
    addMonster(300)->status = Mob::MA_INHELL;
    const auto item = addItem(100);
    const auto npc = addNpc(400);
    me().FocusManualTo(first);
    const auto next = [&] {
        press(engine::Key::Tab);
        // The search keeps running during this second; it must not replace the choice with
        // something nearer.
        runFor(1000);
    };
    next();
    EXPECT_EQ(me().mobFocus, second);
    next();
    EXPECT_EQ(me().itemFocus, item);
    next();
    EXPECT_EQ(me().npcFocus, npc);
    next();
    EXPECT_EQ(me().mobFocus, first);
}

TEST_F(Targeting, OnePressWalksIntoReachAndAttacksEvenAtTheMapsLeftEnd) {
    setReach(100, 50);
    place(40, GROUND);
    me().FocusManualTo(addMonster(300));
    fire();
    ASSERT_TRUE(me().currentMovePoint);
    // The walk ends at 300 - 80, inside the reach of 100. The attack then follows from the same
    // key press, with no second fire().
    EXPECT_EQ(me().currentMovePoint->xEnd, 220);
    step(60);
    EXPECT_THAT(server.received(Cmd::PLAYER_ATTACK_NPC), SizeIs(1));
}

TEST_F(Targeting, TooCloseACharacterStepsBackByItsSkillsReach) {
    me().FocusManualTo(addMonster(210));
    // The monster is 10 away at 210. Reach 30 moves the character to 190 and reach 120 to 150,
    // where the longer step also leaves a shadow. cxSend has to move along with cx.
    for (const auto& [reach, x] : {std::pair{30, 190}, {120, 150}}) {
        place(200, GROUND);
        setReach(reach, 30);
        EXPECT_TRUE(GameScr::gI().isAttack());
        EXPECT_EQ(std::tuple(me().cx, me().cxSend, me().shadowLife > 0), std::tuple(x, x, reach == 120));
    }
}

TEST_F(Targeting, ASecondSkillIsFirstSelectedAndThenUsed) {
    GameScr& screen = GameScr::gI();
    screen.lastSkill = me().myskill;
    me().FocusManualTo(addMonster(300));
    // The first call only selects the skill and tells the server; calling again with the skill
    // selected uses it.
    screen.doSelectSkill(screen.keySkill[1], true);
    EXPECT_THAT(server.received(Cmd::SKILL_SELECT), ElementsAre(request(Cmd::SKILL_SELECT, "00 01")));
    EXPECT_FALSE(me().skillPaint);

    // One below the skill's cost of 10, so the use is refused, and exactly 10 is enough.
    me().cMP = 9;
    screen.doSelectSkill(screen.keySkill[1], true);
    EXPECT_FALSE(me().skillPaint);
    me().cMP = 10;
    screen.doSelectSkill(screen.keySkill[1], true);
    EXPECT_TRUE(me().skillPaint);
}

TEST_F(Targeting, FireFetchesAnItemAndTalksToAnNpcButNotThroughACeiling) {
    me().FocusManualTo(addItem(320));
    fire();
    step(40);
    EXPECT_THAT(server.received(Cmd::ITEMMAP_MYPICK), HasPayload("00 05"));

    // Puts a ceiling halfway to a monster 100 above; firing must then neither attack nor start a
    // walk.
    TileMap::gI().setTileTypeAtPixel(me().cx, GROUND - 50, TileMap::T_BOTTOM);
    me().FocusManualTo(addMonster(me().cx, GROUND - 100));
    fire();
    EXPECT_FALSE(me().skillPaint || me().currentMovePoint);

    me().FocusManualTo(addNpc(150));
    fire();
    step(40);
    EXPECT_THAT(server.received(Cmd::OPEN_UI_MENU), HasPayload("00 01"));
}

} // namespace
} // namespace kav
