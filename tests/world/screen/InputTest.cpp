/*
 * Drives the game screen with keys, taps, drags and hand-made server messages on a flat map, then
 * checks the requests sent, the character, the camera and the bars. The fixture's helpers put
 * skills and monsters straight into the lists that the screen and the character keep, so a test
 * can compare results with the returned objects. Input takes effect as the game is stepped, which
 * is why many tests step or run the clock before they look. Tests for other devices restart with
 * startAs and then arrive, and what they need in the world has to be added after that.
 */
#include "world/map/FlatWorld.h"

#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/Paint.h"
#include "client/world/data/GameData.h"
#include "client/world/items/Item.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class InputTest : public FlatWorld {
protected:
    // The same Skill object goes into both lists and back to the test, so expectations on myskill
    // compare identity. The template id is what the layout messages name a skill by, so it must
    // differ between skills learned in one test.
    static Ref<Skill> learn(int templateId, int coolDown = 500, int mana = 1) {
        const Ref<Skill> skill = makeRef<Skill>(Skill{.coolDown = coolDown, .dx = 60, .dy = 40, .manaUse = mana});
        skill->template_ = makeRef<SkillTemplate>(SkillTemplate{.id = templateId, .type = SkillTemplate::TYPE_ATTACK});
        me().vSkill.addElement(skill);
        me().vSkillFight.addElement(skill);
        return skill;
    }

    // The mobId is the list's size before the monster is added, so it equals the monster's index.
    // The template table is replaced with two entries on each call, which keeps templateId 1
    // within range.
    static Ref<Mob> addMonster(Point at) {
        GameData::gI().arrMobTemplate = {makeRef<MobTemplate>(), makeRef<MobTemplate>()};
        const Ref<Mob> mob = makeRef<Mob>(MobSpawn{.mobId = screen().vMob.size(),
                                                   .templateId = 1,
                                                   .hp = 50,
                                                   .maxHp = 50,
                                                   .x = at.x,
                                                   .y = at.y,
                                                   .status = Mob::MA_STANDWAIT});
        screen().vMob.addElement(mob);
        return mob;
    }

    // Takes the move point away while reading it, so a second call reports just a walk ordered
    // since the first. Without that, a target from one table case would pass for the next one's.
    static std::optional<Point> walkTarget() {
        const Ref<MovePoint> walk = std::exchange(me().currentMovePoint, nullptr);
        return walk ? std::optional(Point{walk->xEnd, walk->yEnd}) : std::nullopt;
    }

    void arriveOnPhone(Size devicePixels = {1280, 720}) {
        startAs(phone(devicePixels));
        arrive();
    }
};

TEST_F(InputTest, ARunIsFirstReportedAfterSeventyPixels) {
    // The first forty steps let the arrival settle, and what was sent meanwhile is dropped so that
    // the first PLAYER_MOVE seen belongs to the run.
    enter({.at = {100, 240}});
    step(40);
    server().clear();
    keyDown(engine::Key::Right);
    ASSERT_TRUE(stepUntil([&] { return !server().received(Cmd::PLAYER_MOVE).empty(); }, 50));
    // The last two bytes are the new x: 0x00AA is 170, which is the start at 100 plus 70 pixels.
    EXPECT_THAT(server().received(Cmd::PLAYER_MOVE), HasPayload("00 00 AA"));
}

TEST_F(InputTest, HoldingUpFliesOnlyWithMana) {
    // Returns the smallest cy seen, since y grows downwards and a smaller value is higher. The key
    // is released at the end so that the next measurement starts with a fresh press.
    const auto highestPoint = [&] {
        int highest = me().cy;
        keyDown(engine::Key::Up);
        for (int i = 0; i < 20; ++i, step())
            highest = std::min(highest, me().cy);
        keyUp(engine::Key::Up);
        return highest;
    };
    me().cMP = 0;
    const int jump = highestPoint();
    EXPECT_LT(jump, 240);
    // The second measurement has to start from the ground, otherwise the height left over from the
    // jump would count as flying.
    ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_STAND; }));
    me().cMP = 100;
    EXPECT_LT(highestPoint(), jump - 50);
}

TEST_F(InputTest, TheDeadGetAMenuAndTheRevivedTheirKeysBack) {
    // The two words in the message are the place of death: 0x012C is 300 and 0x00F0 is 240, where
    // the character stands.
    receive(Cmd::ME_DIE, "00 012C 00F0 0000000000000000");
    ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }));
    press(engine::Key::Return);
    ASSERT_TRUE(canvas().menu->showMenu);
    canvas().menu->menuItems.lastElement()->performAction();
    EXPECT_THAT(server().received(Cmd::ME_LIVE), SizeIs(1));

    canvas().menu->showMenu = false;
    // The last two words are the place of revival, 0x00C8 and 0x00F0, so x 200 and y 240. The key
    // offered to the dead must be gone afterwards, and holding Up must lift the character off 240
    // again.
    receive(Cmd::RETURN_POINT_MAP, "00 00 00 07 00 C8 00 F0");
    step(2);
    EXPECT_FALSE(screen().center);
    keyDown(engine::Key::Up);
    step(2);
    EXPECT_LT(me().cy, 240);
}

TEST_F(InputTest, AChatLineIsSentAndNoneOfItsLettersActs) {
    press('r');
    ASSERT_TRUE(ChatTextField::gI().isShow);
    type("xin chào");
    press(engine::Key::Return);
    // The text takes nine bytes though it has eight letters, because à is C3 A0 in UTF-8; 00 09 is
    // that length. Matching the whole list of requests also proves that none of the letters sent
    // anything else.
    EXPECT_THAT(server().requests(), ElementsAre(request(Cmd::CHAT_MAP, "00 09 78 69 6E 20 63 68 C3 A0 6F")));
    EXPECT_FALSE(ChatTextField::gI().isShow);
    EXPECT_FALSE(screen().info1->info.info) << "the blank asked for a bean";

    // The second way in is the button on the screen. The tap must open the field without also
    // ordering a walk to the map point beneath it, which the last line of the test checks.
    tap({screen().xC + 17, screen().yC + 17});
    ASSERT_TRUE(ChatTextField::gI().isShow);
    press(engine::Key::F2);
    EXPECT_FALSE(ChatTextField::gI().isShow);
    EXPECT_FALSE(walkTarget());
}

TEST_F(InputTest, TheChatsDeleteKeyLeavesTheFieldTakingKeys) {
    const std::pair<const char*, RigOptions> sizes[] = {
        {"PC", {}}, {"phone 720 x 320", phone({720, 320})}, {"phone 400 x 240", phone({400, 240})}};
    for (const auto& [name, options] : sizes) {
        SCOPED_TRACE(name);
        startAs(options);
        arrive();
        auto& bar = ChatTextField::gI();
        tap({screen().xC + 17, screen().yC + 17});
        ASSERT_TRUE(bar.isShow);
        type("abc");
        // The tap removes the last letter, so abc becomes ab and typing goes on to abde. If the
        // tap took the focus away, d and e would be lost.
        tap(bar.right->bounds().center());
        type("de");
        EXPECT_EQ(bar.tfChat->text, "abde");
        EXPECT_TRUE(bar.tfChat->isFocus);
    }
}

TEST_F(InputTest, TheServerLaysOutTheBarsAndKeysAndTapsChooseFromThem) {
    const Ref<Skill> punch = learn(0);
    const Ref<Skill> beam = learn(3);
    // The ten bytes are template ids for slots 0 to 9, with FF for an empty slot. Here punch lands
    // in slot 0 and beam in slot 9, while 63 names a skill the character has not learned, so slot
    // 6 stays empty.
    receive(Cmd::CHANGE_ONSKILL, "00 FF FF FF FF FF 63 FF FF 03");
    EXPECT_EQ(me().myskill, punch);
    EXPECT_FALSE(screen().keySkill[6]);
    step();

    // Key 0 stands for the tenth slot, index 9.
    press('0');
    EXPECT_EQ(me().myskill, beam);
    tap(hud::skillButton(0).center());
    step(2);
    EXPECT_EQ(me().myskill, punch);
    EXPECT_EQ(me().cx, 300) << "the tap also reached the map";

    screen().actionPerform(ScreenAction::SET_SCREEN_SKILL, SkillSlot{beam, 1});
    // Beam was in slot 9 and is now placed in slot 1. The layout sent has 03 once, so placing a
    // skill moves it instead of copying it.
    EXPECT_THAT(server().received(Cmd::CHANGE_ONSKILL), HasPayload("00 03 FF FF FF FF FF FF FF FF"));

    // A layout of length zero must leave the bar as it is, so beam is still in slot 1.
    receive(Cmd::SUB_COMMAND, "3D 0006 4B536B696C6C 00000000"); // "KSkill", empty
    EXPECT_EQ(screen().keySkill[1], beam);
}

TEST_F(InputTest, TwoQuickFiresRepeatUntilTheNextKey) {
    me().myskill = learn(0);
    me().FocusManualTo(addMonster({330, 240}));
    press(engine::Key::Return);
    // The first two presses are 900 ms apart and do not count as a pair. The third follows the
    // second at once and starts the repeat.
    runFor(900);
    press(engine::Key::Return);
    EXPECT_EQ(screen().auto_, 0);
    press(engine::Key::Return);
    step(30);
    EXPECT_GT(screen().auto_, 0);

    // During a skill the press stays pending; it must stop the repeat once, not toggle it in every step.
    me().skillPaint = makeRef<SkillPaint>(SkillPaint{.skillStand = Table<SkillInfoPaint>(20)});
    keyDown(engine::Key::Return);
    for (int i = 0; i < 4; ++i, step())
        EXPECT_EQ(screen().auto_, 0);
}

TEST_F(InputTest, APotionIsTakenOnceInTenSeconds) {
    press(' ');
    ASSERT_TRUE(screen().info1->info.info);
    EXPECT_EQ(screen().info1->info.info->s, "Bạn đã hết đậu");

    const Ref<Item> bean = makeRef<Item>();
    bean->template_ = makeRef<ItemTemplate>(ItemTemplate{.id = 13, .type = Item::TYPE_DAUTHAN});
    me().arrItemBag = {bean};
    // The button and the blank key share one waiting time, which this tap starts. The earlier
    // press with an empty bag must not have started it, or the tap would be refused.
    tap({screen().xHP + 29, screen().yHP + 13});
    skipTime(9000);
    press(' ');
    EXPECT_THAT(server().received(Cmd::USE_ITEM), SizeIs(1));
    // 9000 and 1000 ms add up to the full ten seconds since the tap, so this press goes through.
    skipTime(1000);
    press(' ');
    EXPECT_THAT(server().received(Cmd::USE_ITEM), SizeIs(2));
}

TEST_F(InputTest, AutoPlayGoesToAMonsterWithTheStrongestAffordableSkill) {
    // Slot 1 has to win. Slot 0 has the shorter cool-down, 500 against 2000, slot 2 costs 101
    // mana, and slot 3 is passed over despite its cool-down of 9000 and its cost of 1. The slots
    // not listed stay null.
    screen().keySkill = {{learn(0, 500), learn(1, 2000), learn(2, 9000, 101), learn(7, 9000)}};
    // This monster is nearer, 100 pixels away against 600, but its status must rule it out.
    addMonster({400, 240})->status = Mob::MA_INHELL;
    const Ref<Mob> prey = addMonster({900, 240});
    server().clear();
    screen().autoPlay();
    EXPECT_THAT(server().requests(), IsEmpty()) << "the server has not allowed it";

    receive(Cmd::AUTOPLAY, "01");
    screen().autoPlay();
    EXPECT_EQ(me().mobFocus, prey);
    EXPECT_NEAR(me().cx, 900, 20);
    EXPECT_EQ(me().myskill, screen().keySkill[1]);
}

TEST_F(InputTest, TappedPointsBecomeWalkTargets) {
    // The ground is at y 240 and the character stands at x 300. Near the sides the target snaps to
    // the map's edge: x 1 becomes 0 and 1393 becomes 1440, while 1392 stays. A flyer keeps height
    // 100, but 200 drops to the ground, as does any height for one who cannot fly. A tap 11 pixels
    // away gives no walk, one 12 pixels away does.
    const struct {
        Point tapped;
        bool canFly;
        std::optional<Point> target;
    } cases[] = {
        {{1, 100}, true, Point{0, 100}},       {{1393, 100}, true, Point{1440, 100}},
        {{1392, 100}, true, Point{1392, 100}}, {{500, 200}, true, Point{500, 240}},
        {{500, 100}, false, Point{500, 240}},  {{311, 270}, true, std::nullopt},
        {{312, 270}, false, Point{312, 240}},
    };
    for (const auto& [tapped, canFly, target] : cases) {
        me().canFly = canFly;
        screen().checkClickMoveTo(tapped.x, tapped.y);
        EXPECT_EQ(walkTarget(), target) << tapped;
    }
}

TEST_F(InputTest, ADragMovesTheCameraAndATapWalks) {
    const int camera = screen().cmx;
    pointerDown({400, 150});
    pointerMove({384, 150});
    // The view follows the finger: 16 pixels to the left brings 16 more pixels of the map in from
    // the right.
    EXPECT_EQ(screen().cmx, camera + 16);
    pointerUp();
    // After the release the camera eases back to the character, who must not have taken the drag
    // for a walk order.
    step(30);
    EXPECT_EQ(me().cx, 300);
    EXPECT_NEAR(screen().cmx, camera, 1);

    tap(onScreen({420, 230}));
    step(60);
    EXPECT_NEAR(me().cx, 420, 8);
}

TEST_F(InputTest, TheNearestObjectIsTappedButAnNpcGoesFirst) {
    const Ref<Mob> left = addMonster({480, 240});
    const Ref<Mob> right = addMonster({520, 240});
    // At 500 both monsters are 20 pixels away and the one added first wins. At 501 it is 21
    // against 19, so the other one does. A point 31 pixels below them finds nothing.
    EXPECT_EQ(screen().findClickToItem(500, 240), left);
    EXPECT_EQ(screen().findClickToItem(501, 240), right);
    EXPECT_FALSE(screen().findClickToItem(500, 271));

    const Ref<Npc> npc = makeRef<Npc>(0, 1, 700, 240, 1, 0);
    screen().vNpc.addElement(npc);
    screen().vCharInMap.addElement(makeRef<Char>());
    screen().vCharInMap.firstElement()->cx = 720;
    screen().vCharInMap.firstElement()->cy = 240;
    // The player stands exactly on the tapped point and the Npc 20 pixels beside it, yet the Npc
    // is chosen, so kind goes before distance.
    EXPECT_EQ(screen().findClickToItem(720, 240), npc);

    me().myskill = learn(0);
    tap(onScreen({520, 235}));
    EXPECT_EQ(me().mobFocus, right);
    // The first tap just takes the monster as the focus; the second one on the same monster starts
    // the repeated attack.
    EXPECT_EQ(screen().auto_, 0);
    tap(onScreen({520, 235}));
    EXPECT_GT(screen().auto_, 0);
}

TEST_F(InputTest, TwoTapsOnAnNpcTalkWithinTheDoubleTapWindow) {
    constexpr int TEMPLATE = 12;
    const Ref<Npc> npc = makeRef<Npc>(0, Char::A_STAND, 420, 240, TEMPLATE, 0);
    screen().vNpc.addElement(npc);
    const struct {
        int gapMillis; ///< From one release to the next.
        bool talks;
    } cases[] = {{50, true}, {150, true}, {250, true}, {290, true}, {320, false}};
    for (const auto& [gap, talks] : cases) {
        // The previous case may have walked the character to the Npc and left a menu delay
        // running, so both are put back before the taps.
        me().cx = 300;
        screen().tMenuDelay = 0;
        server().clear();
        const Point at = onScreen({420, 220});
        tap(at);
        const int64_t released = clock.tickMillis();
        runFor(gap - 60);
        // Brings the clock to 40 ms before the wanted release, since the tap itself takes 40 ms.
        // For a gap of 150 that is 110 ms after the first release, and the second release falls on
        // 150. The assertion below guards this sum if the length of a tap changes.
        skipTime(released + gap - 40 - clock.tickMillis());
        tap(at);
        ASSERT_EQ(clock.tickMillis() - released, gap);
        runFor(2000);
        EXPECT_EQ(server().received(Cmd::OPEN_UI_MENU).size(), talks ? 1U : 0U) << gap;
        InfoDlg::gI().hide();
    }
}

TEST_F(InputTest, TheStickHoldsKeysByItsAngle) {
    arriveOnPhone();
    ASSERT_EQ(screen().isAnalog, 1);
    // Distance alone does not decide: (4, 4) is longer than (5, 0) but holds nothing. Upward
    // diagonals hold two keys, downward ones just the sideways key, and about 30 degrees below the
    // right, at (26, 15), no key is held.
    const struct {
        Point offset;
        std::vector<int> keys;
    } cases[] = {
        {{4, 4}, {}},     {{5, 0}, {6}},        {{26, 15}, {}},  {{20, 20}, {6}},     {{0, 30}, {8}},
        {{-20, 20}, {4}}, {{-20, -20}, {2, 4}}, {{0, -30}, {2}}, {{20, -20}, {2, 6}},
    };
    const Point centre{80, 200};
    for (const auto& [offset, keys] : cases) {
        pointerDown(centre);
        for (int i = 0; i < 3; ++i)
            pointerMove(centre + offset);
        std::vector<int> held;
        for (int slot = 0; slot < KeySlot::COUNT; ++slot) {
            if (canvas().keyHold[slot])
                held.push_back(slot);
        }
        EXPECT_EQ(held, keys) << offset;
        pointerUp();
        EXPECT_FALSE(canvas().keyHold.contains(true));
    }
}

TEST_F(InputTest, TheStickNeverOrdersAWalkNorSticksUnderADialog) {
    arriveOnPhone();
    // The finger starts on the stick and leaves it far behind. It still belongs to the stick, so
    // the map must not take its release for a tap.
    drag({80, 200}, {400, 200});
    step(2);
    EXPECT_FALSE(walkTarget());
    tap({canvas().w - 10, 120});
    step(2);
    EXPECT_FALSE(walkTarget());

    pointerDown({80, 200});
    pointerMove({120, 200});
    ASSERT_TRUE(canvas().keyHold[KeySlot::PAD_RIGHT]);
    // The finger is still down when the dialog opens. Keys held by the stick must be let go then,
    // or the character would go on running beneath the dialog.
    canvas().startOKDlg("!");
    step();
    EXPECT_FALSE(canvas().keyHold.contains(true));
}

TEST_F(InputTest, TheDeathKeyCoversNoSkillKeyAndTakesItsTaps) {
    const struct {
        const char* name;
        RigOptions options;
        bool hasStick;
    } cases[]{
        {"phone 1280 x 720", phone(), true},          {"phone 1280 x 720 without the stick", phone(), false},
        {"phone 800 x 480", phone({800, 480}), true}, {"phone 800 x 480 without the stick", phone({800, 480}), false},
        {"PC 720 x 320", smallWindow(), false},
    };
    for (const auto& [name, options, hasStick] : cases) {
        SCOPED_TRACE(name);
        startAs(options);
        arrive();
        screen().isAnalog = hasStick ? 1 : 0;
        // Must follow the change of isAnalog, because the places of the buttons depend on whether
        // the stick is there.
        screen().setSkillBarPosition();
        const Ref<Skill> skill = learn(1);
        // Both layouts are filled so that every slot has a skill and a misplaced key would have
        // something to cover.
        screen().onScreenSkill.fill(skill);
        screen().keySkill.fill(skill);
        receive(Cmd::ME_DIE, "00 012C 00F0 0000000000000000");
        ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }));
        step();

        const Rect key = Paint::cmdBarKey(screen().center, mScreen::TOUCH_CENTER);
        ASSERT_FALSE(key.empty());
        EXPECT_GE(key.x, 0);
        EXPECT_LE(key.right(), canvas().w);
        for (int slot = 0; slot < GameScr::numSkill; ++slot)
            EXPECT_FALSE(hud::skillButton(slot).overlaps(key)) << "slot " << slot << " under the key at " << key;
        EXPECT_FALSE(hud::potionButton().overlaps(key));
        server().clear();
        tap(key.center());
        EXPECT_TRUE(canvas().menu->showMenu);
        // The tap must reach the death key alone; a SKILL_SELECT would show that a button took it
        // as well.
        EXPECT_THAT(server().received(Cmd::SKILL_SELECT), testing::IsEmpty());
    }
    // Reads the state left by the last case, so the PC window has to stay at the end of the table.
    EXPECT_EQ(Paint::cmdBarKey(screen().center, mScreen::TOUCH_CENTER).x, canvas().w / 2 - 35)
        << "where no skill key lies at the bottom edge, the key keeps its place there";
}

TEST_F(InputTest, ThePotionButtonIsOnScreenBesideEveryPad) {
    for (const Size size : {Size{290, 220}, Size{360, 240}, Size{1280, 720}}) {
        arriveOnPhone(size);
        // The painted button is offset from xHP and yHP. It has to fit between the fifth skill
        // button on its left and xF on its right, even on the smallest of these screens.
        const Rect painted{screen().xHP + 16, screen().yHP - 1, 28, 28};
        EXPECT_LE(painted.right(), screen().xF) << size;
        EXPECT_GE(painted.x, hud::skillButton(4).right()) << size;
    }
}

} // namespace
} // namespace kav
