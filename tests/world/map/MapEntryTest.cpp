/*
 * Checks entering a map, from the tile rules and the request for the grid to the exits, monsters,
 * NPCs and effects that the map message brings. Tests either call enter for a complete exchange or
 * send its messages one at a time to stop, cut or repeat it. isAnythingLocked then tells whether
 * the client was left unable to play. The last tests use the finished map: which exits remain, and
 * what a tap on a sign does.
 */
#include "world/map/FlatWorld.h"

#include "client/login/ServerListScreen.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/PopUp.h"
#include "client/world/character/Task.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Bosses.h"
#include "client/world/monsters/Npc.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MapEntryTest : public FlatWorld {
protected:
    static bool isAnythingLocked() {
        const Char::Shared& chars = Char::shared();
        // One flag left set is enough to stop the player, so a finished or failed entry has to
        // clear all four.
        return canvas().isLoading || chars.isLoadingMap || chars.ischangingMap || chars.isLockKey;
    }
};

TEST_F(MapEntryTest, RulesGiveTilesTheirTypesAndLookupsNeverFail) {
    receive(Cmd::TILE_SET, "01 02 00 00 00 02 01 01 00 00 00 04 02 01 03");
    receive(Cmd::MAP_INFO, bytesOf({}));
    receive(Cmd::NOT_MAP, "0A 02 02 01 02 03 81");
    // The first rule gives type 2 to tile 1, the second type 4 to tiles 1 and 3. Tile 1 gets both,
    // 2 + 4 = 6, while 2 and 129 (hex 81) are in no rule and get 0.
    EXPECT_THAT(map().types, ElementsAre(6, 0, 4, 0));

    // The map is 2 by 2 tiles of 24 pixels. Dividing -1 by 24 gives 0, so this is still the first
    // tile; x = 48 gives index 2, the start of row 1; y = -24 falls before the grid and yields
    // 1000.
    EXPECT_EQ(map().tileTypeAtPixel(-1, 0), 6);
    EXPECT_EQ(map().tileTypeAtPixel(48, 0), 4) << "x wraps into the next row";
    EXPECT_EQ(map().tileTypeAtPixel(0, -24), 1000);
    EXPECT_FALSE(map().tileTypeAt(0, 48, 0));
    EXPECT_FALSE(map().tileTypeAt(0, 24, TileMap::T_TOP | TileMap::T_LEFT));

    // Row 20 does not exist, so this changes nothing. The next call takes T_TOP, 2, from the first
    // tile's 6 and leaves 4.
    map().setTileTypeAtPixel(0, 480, TileMap::T_BRIDGE);
    map().killTileTypeAt(0, 0, TileMap::T_TOP);
    EXPECT_THAT(map().types, ElementsAre(4, 0, 4, 0));
}

TEST_F(MapEntryTest, ATileSetWithoutRulesEndsTheApplication) {
    receive(Cmd::TILE_SET, "00");
    enter({});
    step();
    EXPECT_TRUE(hasQuit());
}

TEST_F(MapEntryTest, AWideGridFromTheServerDecidesTheFacing) {
    enter({}, {20, 20});
    me().cdir = 1;
    server().clear();
    // 130 does not fit a signed byte, so the width must be read without a sign. The character at
    // 3050 faces left because the new map is 3120 wide; the old width of 480 is no longer the
    // measure.
    enter({.id = 200, .at = {3050, 240}}, {130, 20});

    EXPECT_EQ(Size(map().pxw, map().pxh), Size(3120, 480));
    EXPECT_EQ(me().cdir, -1);
    EXPECT_THAT(server().requests(), ElementsAre(request(Cmd::NOT_MAP, "0A C8"), request(Cmd::FINISH_LOADMAP),
                                                 request(Cmd::FINISH_LOADMAP)));
    EXPECT_TRUE(InfoDlg::gI().isShow);
    EXPECT_EQ(InfoDlg::gI().subtitke, "Khu vực 0");

    server().clear();
    receive(Cmd::NOT_MAP, grid({30, 20}));
    EXPECT_EQ(map().tmw, 130) << "nobody asked for that grid";
    EXPECT_THAT(server().requests(), IsEmpty());
    EXPECT_FALSE(isAnythingLocked());
}

TEST_F(MapEntryTest, OnlyAWholeAnswerToTheLastRequestIsUsed) {
    receive(Cmd::MAP_INFO, bytesOf({.id = 8}));
    receive(Cmd::MAP_INFO, bytesOf({.id = 9}));
    // A grid names no map, so answers are matched by their order: this one belongs to map 8, which
    // map 9 has replaced. The next one promises 40 by 20 tiles but carries two. Both are dropped,
    // and the client goes on waiting with the old grid of 60.
    receive(Cmd::NOT_MAP, grid({30, 20}));
    receive(Cmd::NOT_MAP, "0A 28 14 00 00");
    EXPECT_EQ(map().tmw, 60);
    EXPECT_TRUE(canvas().isLoading);

    receive(Cmd::NOT_MAP, grid({40, 20}));
    EXPECT_EQ(map().tmw, 40);
    EXPECT_FALSE(isAnythingLocked());
}

TEST_F(MapEntryTest, AGridThatNeverComesIsALostConnection) {
    receive(Cmd::MAP_CLEAR);
    receive(Cmd::MAP_INFO, bytesOf({}));
    // At 29 s the client still waits; one second and a few steps later it gives up and shows the
    // server list.
    skipTime(29'000);
    step(5);
    EXPECT_TRUE(canvas().isCurrent<GameScr>());

    skipTime(1000);
    step(5);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
    EXPECT_FALSE(isAnythingLocked());
}

TEST_F(MapEntryTest, AnEntryCutAnywhereLeavesAPlayableWorld) {
    const Bytes whole = bytesOf({.exits = "01 0000 00C0 0018 00F0 00 00 0001 41"});
    for (std::size_t length = 0; length < whole.size() - 1; ++length) {
        SCOPED_TRACE(length);
        receive(Cmd::MAP_CLEAR);
        // The cuts fall inside every part of the message, including the one exit with its name.
        receive(Cmd::MAP_INFO, ByteView(whole).first(length));
        receive(Cmd::NOT_MAP, grid({60, 20}));
        // Taking the failure also empties the list, so each round counts its own.
        EXPECT_THAT(takeFailures(), SizeIs(1));
        EXPECT_FALSE(isAnythingLocked());
        EXPECT_TRUE(canvas().isCurrent<GameScr>());
    }
}

TEST_F(MapEntryTest, ArrivingNearTheBottomOfALowMapRisesAndLands) {
    me().isTeleport = me().isHide = true;
    // Eight rows make a map 192 pixels high, with the ground at 7 * 24 = 168. The character first
    // rises and must then land and obey the keys again.
    enter({.at = {200, 168}}, {30, 8}, 7);
    EXPECT_TRUE(me().isFlyUp);
    ASSERT_TRUE(stepUntil([] { return !me().isFlyUp && me().statusMe == Char::A_STAND; }));

    const int x = me().cx;
    keyDown(engine::Key::Right);
    step(5);
    EXPECT_GT(me().cx, x);
}

TEST_F(MapEntryTest, MonstersAreSpreadOutAndBossesGetTheirClass) {
    GameData::gI().arrMobTemplate = {makeRef<MobTemplate>(MobTemplate{.type = Mob::TYPE_BAY})};
    const auto record = [](std::string templateId, std::string isBoss) {
        // Hex 32 is the monster's 50 HP and 0190 its x of 400; the last byte marks a boss.
        return "0000000000" + templateId + "00 00000032 01 00000064 0190 00F0 05 00" + isBoss;
    };
    // Hex 82 is 130: the 128 plain monsters and the two bosses added below.
    std::string monsters = "82";
    for (int i = 0; i < 128; ++i)
        monsters += record("00", "00");
    enter({.monsters = monsters + record("46", "00") + record("00", "01")});

    const MyVector<Mob>& mobs = screen().vMob;
    ASSERT_EQ(mobs.size(), 130);
    // The x is shifted by 10 - index % 20. Monster 0 stands at 400 + 10 = 410 and monster 22 at
    // 400 + 10 - 2 = 408.
    EXPECT_EQ(Point(mobs.elementAt(0)->x, mobs.elementAt(0)->dir), Point(410, -1));
    EXPECT_EQ(Point(mobs.elementAt(22)->x, mobs.elementAt(22)->dir), Point(408, 1));
    EXPECT_EQ(mobs.elementAt(22)->hp, 50);
    // Number 70 (hex 46) has no entry in the template table, which holds a single one, and still
    // gets its class.
    EXPECT_TRUE(mobs.elementAt(128).as<BigBoss>());
    EXPECT_TRUE(mobs.elementAt(129).as<NewBoss>());
    // A boss of a flying kind is spread out too: 10 - 129 % 20.
    EXPECT_EQ(mobs.elementAt(129)->x, 401);
}

TEST_F(MapEntryTest, TheTaskDecidesWhichNpcsAppear) {
    const struct {
        // One NPC is there from task 6, a second from step 2 of task 7; the third appears in none
        // of these cases.
        int task, step, shown;
    } cases[] = {{5, 0, 0}, {6, 0, 1}, {7, 1, 1}, {7, 2, 2}, {8, 0, 2}};
    for (const auto& [task, step, shown] : cases) {
        me().taskMaint = makeRef<Task>(Task{.taskId = task, .index = step});
        enter({.npcs = "03  01 0064 00F0 06 0000  01 0064 00F0 08 0000  01 0064 00F0 10 0000"});
        EXPECT_EQ(screen().vNpc.size(), shown) << task << '/' << step;
    }
    receive(Cmd::MAP_CHANGE, "02 63 0001 08 0005");
    EXPECT_EQ(screen().findNPCInMap(8)->idAura, 5);
    // Three pixels below the 240 that the message gave.
    EXPECT_EQ(screen().findNPCInMap(8)->cy, 243);
}

TEST_F(MapEntryTest, ASettingPlacesAnEffectThatLowGraphicsKeeps) {
    enter({.settings = "0001 0003 656666 000B 352E322E3130302E323030"}); // "eff", "5.2.100.200"
    const Ref<Effect> effect = EffecMn::gI().getEffById(5);
    ASSERT_TRUE(effect);
    // The text is read as id, layer, x and y; with nothing after them the loop stays -1.
    EXPECT_THAT((Table{effect->layer, effect->x, effect->y, effect->loop}), ElementsAre(2, 100, 200, -1));

    canvas().lowGraphic = true;
    enter({});
    // The second map brings no effects of its own, so this must be the very object from the first
    // one.
    EXPECT_EQ(EffecMn::gI().getEffById(5), effect);
}

TEST_F(MapEntryTest, SomeExitsAreClosedToTheCharacter) {
    const struct {
        int map, gender;
        const char* exit;
        // Left, top, right and bottom, then two flags. On map 7 only gender 0 with both flags set
        // loses the exit. On map 22 an exit starting at x = 10 is closed and one at 25 stays; on
        // map 45 the closed one starts at y = 151.
        bool isKept;
    } cases[] = {
        {7, 0, "0064 00C0 0094 00F0 01 01", false}, {7, 1, "0064 00C0 0094 00F0 01 01", true},
        {7, 0, "0064 00C0 0094 00F0 01 00", true},  {22, 1, "000A 00C0 0030 00F0 00 00", false},
        {22, 1, "0019 00C0 0030 00F0 00 00", true}, {45, 0, "0064 0097 0094 00F0 00 00", false},
    };
    for (const auto& [id, gender, exit, isKept] : cases) {
        me().cgender = gender;
        enter({.id = id, .exits = std::string("01") + exit + "0001 41"});
        EXPECT_EQ(map().vGo.size(), int{isKept}) << id << ' ' << exit;
        // A closed exit must not leave its sign behind.
        EXPECT_EQ(PopUp::shared().vPopups.size(), int{isKept});
    }
}

TEST_F(MapEntryTest, TappingAnEntrancesSignWalksThereAndEnters) {
    enter({.exits = "01 0190 00C0 01C0 00F0 01 00 0001 41"});
    const Ref<PopUp> sign = map().vGo.firstElement()->popup;
    ASSERT_TRUE(stepUntil([&] { return sign->isPaint && !InfoDlg::gI().isShow; }));
    // Cleared so that exactly one MAP_CHANGE can be counted for the tap.
    server().clear();

    // The sign's place is known on the map, while a tap needs the screen, so the camera is
    // subtracted.
    tap(onScreen(sign->bounds().center()));
    ASSERT_TRUE(stepUntil([] { return Char::shared().ischangingMap; }, 200));
    EXPECT_TRUE(map().vGo.firstElement()->contains(me().cx, me().cy));
    EXPECT_THAT(server().received(Cmd::MAP_CHANGE), SizeIs(1));
}

} // namespace
} // namespace kav
