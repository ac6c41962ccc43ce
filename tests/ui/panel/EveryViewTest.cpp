/*
 * Opens one panel type after another, by itself or by the message that brings its content, and
 * paints its tabs at three screen sizes. After each painting, look checks that the expected type
 * shows and that one pixel near the corner has the colour of the header's ground. The steps of a
 * test share one client, so the bag, the clan, the flags and the open panel that a step leaves
 * behind are what the next one starts from, and their order matters.
 */
#include "client/Mod/ModFunc.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/world/character/Task.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

/// Opens each type with content, and paints each of its tabs. The fixture fails on any painter that throws.
class EveryView : public PanelFixture, public testing::WithParamInterface<Size> {
protected:
    // The bound is strict: of the sizes below, 1024 and 720 take the plain options with only the
    // screen set, and 320 becomes a phone.
    EveryView() : PanelFixture(GetParam().w < 720 ? phone(GetParam()) : RigOptions{.screen = GetParam()}) {}

    // A failed ASSERT leaves only this method, not the test that called it, so a wrong type is
    // reported and the test goes on to its next step.
    void look(Panel::Type expected) {
        ASSERT_TRUE(panel().isShowing(expected)) << "type " << expected;
        EXPECT_EQ(pixel({3, 1}), 0x987B55) << "type " << expected;
    }

    // A tab is tapped only if it is not open already. With tab 2 of three open, tabs 0, 1 and 2
    // are all tapped, since the first tap has moved currentTabIndex away from 2; with tab 0 open,
    // only 1 and 2 are.
    void lookAtTabs(Panel::Type expected) {
        for (int tab = 0; tab < panel().tabCount(); ++tab) {
            if (tab != panel().currentTabIndex)
                tapTab(tab);
            look(expected);
        }
    }

    // Opens the menu and detail of a row, and puts them away again with the right soft key. Were
    // they left open, they would take the next tap in place of the list.
    void lookAtMenu(int row, int x = 14) {
        tapRow(row, x);
        ASSERT_TRUE(panel().cp) << "type " << panel().type;
        press(engine::Key::F2);
        settle();
    }

    void lookAt(Panel::Type type) {
        open(type);
        lookAtTabs(type);
    }

    void lookAt(Panel::Type type, const Packet& message) {
        serve(message);
        lookAtTabs(type);
    }

    // Writes the id, then the four looks, of which the second is -1. Head, body and leg are
    // borrowed from the own character.
    static Packet playerHead(int id) { return Packet().i32(id).i16(me().head).i16(-1).i16(me().body).i16(me().leg); }

    // Each entry is a slot with its template, quantity and options, the options as pairs of id and
    // value: {72, 8} is what a detail shows as [+8]. Slots 3 to 6 are left out, so empty cells are
    // painted between full ones.
    const Slots goods{{0, {GLOVES, 1, {{0, 40}, {72, 8}, {102, 9}, {107, 9}, {93, 3}, {34, 1}}}},
                      {1, {STONE, 25}},
                      {2, {GLOVES, 1, {{0, 4}, {72, 3}, {102, 2}, {107, 5}}}},
                      {7, {SHARD}}};
};

TEST_P(EveryView, OwnBelongings) {
    serveBag(goods);
    serveBox(goods);
    // A clone, so that the worn gloves and those in bag slot 2 are two objects, and a change to
    // one does not show in the other.
    me().arrItemBody[1] = me().arrItemBag[2]->clone();
    me().cTiemNang = 5'000'000;
    // The second of three steps is the current one, with 3 of its 5 done; the steps on either side
    // have -1 in place of a number.
    me().taskMaint = makeRef<Task>(Task{.taskId = 15,
                                        .index = 1,
                                        .count = 3,
                                        .names = {"Dọn đường"},
                                        .details = {"Giúp dân làng dọn đường"},
                                        .subNames = {"Gặp trưởng làng", "Hạ quái", "Báo tin"},
                                        .counts = {-1, 5, -1}});
    serve(Packet(Cmd::SPEACIAL_SKILL, 0).i16(567).utf("Sức đánh +12% khi HP đầy"));
    serve(Packet(Cmd::GAME_INFO).i8(1).i16(1).utf("Sự kiện").utf("Nhân đôi tiềm năng cuối tuần"));
    lookAt(Panel::TYPE_MAIN);
    tapTab(1);
    // The first row below the worn slots holds bag slots 0 to 5, and x = 14 falls in the first of
    // them, on the gloves with the six options.
    lookAtMenu(WORN_SLOTS);
    // With the flag off the bag is painted as a paged list. It is set back at once, because later
    // steps read the same shared object.
    ModFunc::GI().isInventory = false;
    settle();
    look(Panel::TYPE_MAIN);
    ModFunc::GI().isInventory = true;
    tapTab(2);
    lookAtMenu(0);
    lookAtMenu(6);
    lookAt(Panel::TYPE_BOX, Packet(Cmd::BOX, 1).i8(0));
    for (const auto type : {Panel::TYPE_MAP, Panel::TYPE_ACCOUNT, Panel::TYPE_OPTION, Panel::TYPE_AUTO,
                            Panel::TYPE_MODFUNC, Panel::TYPE_PLAYER_INFO, Panel::TYPE_GAMEINFO})
        lookAt(type);
    // This needs TYPE_GAMEINFO to be the last type of the loop above, as the tap goes to the list
    // that the loop left open; its row 0 is the news served at the start.
    tapRow(0);
    look(Panel::TYPE_GAMEINFOSUB);
    servePet(Cmd::PET2_INFO);
    lookAtTabs(Panel::TYPE_PET2_MAIN);
}

TEST_P(EveryView, Dealings) {
    serveBag(goods);
    // Announces two tabs, and three goods in the first. The next two lines must supply exactly
    // three, one and then two, and the call below adds the second tab with none. With a count that
    // does not match, the reader would take the bytes of one field for another.
    Packet shop = Packet(Cmd::SHOP).i8(0).i8(2).utf("Trang\nbị").i8(3);
    shop.i16(GLOVES).i32(5000).i32(0).i8(2).i8(0).i16(1200).i8(47).i16(300).i8(1).i8(0);
    shop.i16(STONE).i32(900).i32(2).i8(0).i8(0).i8(0).i16(9999).i32(1).i32(0).i8(0).i8(0).i8(0);
    lookAt(Panel::TYPE_SHOP, shop.utf("Khác").i8(0));
    tapTab(0);
    lookAtMenu(1);

    Packet market = Packet(Cmd::SHOP).i8(2).i8(5);
    for (int tab = 0; tab < 5; ++tab) {
        market.utf(text::concat("Quầy\n", tab + 1)).i8(2).i8(3);
        // The state also serves as the item's number and picks its price: state 0 carries -1 and
        // 8, states 1 and 2 carry 20000 and -1, so each item has one price set and both price
        // fields get painted. The 3 written just before the loop must equal its number of passes.
        for (int state = 0; state < 3; ++state)
            market.i16(STONE)
                .i16(state)
                .i32(state ? 20000 : -1)
                .i32(state ? -1 : 8)
                .i8(state)
                .i32(3)
                .i8(0)
                .raw(hex("000000"));
    }
    serve(market);
    look(Panel::TYPE_SHOP);

    // The trade message on the next line names player 5, so that player is added first.
    addPlayer(5);
    serve(Cmd::GIAO_DICH, "01 00000005");
    tapBagSlot(panel(), 0);
    choose("");
    lookAt(Panel::TYPE_GIAODICH,
           Packet(Cmd::GIAO_DICH, 6).i32(1500).i8(2).i16(SHARD).i32(4).i8(0).i16(9999).i32(1).i8(0));

    lookAt(Panel::TYPE_COMBINE,
           Packet(Cmd::COMBINNE, 0).utf("Chọn trang bị và đá\nrồi nhấn Nâng cấp").utf("Ta sẽ nâng cấp\ncho con"));
    serve(Cmd::COMBINNE, "01 02 00 01");
    tapTab(0);
    look(Panel::TYPE_COMBINE);
    serve(Cmd::COMBINNE, "02 0000 0100 0170");
}

TEST_P(EveryView, Lists) {
    ModFunc::GI().userOpenZones = true;
    lookAt(Panel::TYPE_ZONE, Packet(Cmd::OPEN_UI_ZONE)
                                 .i8(3)
                                 .raw(hex("0000020F00 0109090F00 02010C0F01"))
                                 .utf("Mai")
                                 .i32(1)
                                 .utf("Nam")
                                 .i32(8));
    lookAt(Panel::TYPE_MAPTRANS, Packet(Cmd::MAP_TRASPORT).i8(1).utf("Về nhà").utf("Trái Đất"));
    Packet achievements = Packet(Cmd::ARCHIVEMENT, 0).i8(3);
    // The states give the flag pairs false and false, true and false, true and true.
    for (int state = 0; state < 3; ++state)
        achievements.utf("Chăm chỉ").utf("Luyện tập 10 giờ").i16(20).flag(state > 0).flag(state > 1);
    lookAt(Panel::TYPE_ARCHIVEMENT, achievements);
    lookAt(Panel::TYPE_SPEACIALSKILL,
           Packet(Cmd::SPEACIAL_SKILL, 1).i8(1).utf("Nội\ntại").i8(1).i16(567).utf("Sức đánh +5% đến 25% khi HP đầy"));
    lookAt(Panel::TYPE_FLAG, Packet(Cmd::CHANGE_FLAG, 0).i8(2).i16(STONE).i8(1).i8(0).i16(5).i16(-1));
    lookAt(Panel::TYPE_FRIEND,
           Packet(Cmd::FRIEND, 0).i8(1).raw(playerHead(5)).i8(255).utf("Mai").flag(true).utf("2 Tr"));
    lookAtMenu(0);
    lookAt(Panel::TYPE_ENEMY, Packet(Cmd::ENEMY_LIST, 0).i8(0));
    lookAt(Panel::TYPE_TOP, Packet(Cmd::TOP)
                                .i8(0)
                                .utf("Top sức mạnh")
                                .i8(1)
                                .i32(1)
                                .raw(playerHead(5))
                                .utf("Mai")
                                .utf("2 Tr")
                                .utf("Gió Nam"));
    lookAtMenu(0);
    // Served before the view opens, so that the list of messages has a line to paint.
    serveChatLine(5, "|5|Đi săn không?");
    lookAt(Panel::TYPE_MESS);

    panel().addPlayerMenu(makeRef<Command>("Kết bạn", 0));
    panel().setTypePlayerMenu(addPlayer(5));
    settle();
    look(Panel::PLAYER_MENU);

    // Set by hand, as no clan has been served yet. The search result is looked at first; serveClan
    // further down then gives the same tab a clan to show.
    Panel::shared().hasClanTab = true;
    open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
    serve(Packet(Cmd::CLAN_SEARCH)
              .i8(1)
              .i32(900)
              .utf("Gió Nam")
              .utf("Cùng nhau luyện tập")
              .i8(3)
              .utf("9 Tr")
              .utf("Mai")
              .i8(4)
              .i8(10)
              .i32(0));
    look(Panel::TYPE_MAIN);
    lookAtMenu(2);
    serveClan(0, 2);
    // Each of the three message types gets an id of its own, 40 to 42, so that they are separate
    // messages in the list.
    for (int type = 0; type < 3; ++type)
        serve(clanMessage(type, 40 + type, 20));
    look(Panel::TYPE_MAIN);
    tapRow(0, 125);
    look(Panel::TYPE_MAIN);
    lookAtMenu(3);
}

// The width alone names a test, so another size must have a width other than these three:
// GoogleTest refuses two parameters with one name.
INSTANTIATE_TEST_SUITE_P(Screens, EveryView, testing::Values(Size{1024, 600}, Size{720, 320}, Size{320, 480}),
                         [](const auto& screen) { return std::to_string(screen.param.w); });

} // namespace
} // namespace kav
