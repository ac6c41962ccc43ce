/*
 * Drives the panel's trade, chat, enemy, flag, clan, notice, zone and map views as a player would.
 * Most tests feed in server packets written as hex, tap rows or press keys through the fixture,
 * then compare the requests the server received or the pixels drawn. State that a view depends on,
 * such as the bag or the clan tab, is set before the view opens. Trading adds an open trade to the
 * common fixture, and PlanetMap a way to find the hand on the map.
 */
#include "client/Mod/ModFunc.h"
#include "client/platform/Image.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mFont.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/GameInfo.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Trading : public PanelFixture {
protected:
    enum Row { GOLD, LOCK, CONFIRM };

    // Player 5 is added before the packet that names him as the partner, so a test here starts
    // inside an open trade, with 1000 gold and five stones in bag slot 3.
    Trading() {
        me().xu = 1000;
        serveBag({{3, {STONE, 5}}});
        addPlayer(5);
        serve(Cmd::GIAO_DICH, "01 00000005");
    }
};

TEST_F(Trading, OnlyGoldThatIsThereIsOffered) {
    const std::pair<const char*, std::string_view> refused[]{{"-5", "Số tiền không hợp lệ, vui lòng nhập lại"},
                                                             {"12a", "Số tiền không hợp lệ, vui lòng nhập lại"},
                                                             {"1001", "Bạn không đủ tiền"}};
    tapTab(1);
    for (const auto& [line, reason] : refused) {
        tapRow(GOLD);
        panel().onChatFromMe(line, ""); // The number field itself takes only digits from the keys.
        EXPECT_EQ(GameScr::gI().info1->info.infoWaitToShow.lastElement()->s, reason) << line;
    }
    // A clan packet in the middle of the trade must leave it as it was: the offer, lock and
    // confirmation below still go through.
    serve(Packet(Cmd::CLAN_UPDATE, 0).raw(member(20, 2)));
    tapRow(GOLD);
    answer("1000");
    tapRow(LOCK);
    serve(Cmd::GIAO_DICH, "06 00000000 00");
    tapRow(CONFIRM);
    pressDialogButton("Có");
    // The exact list also proves that the refused lines sent nothing. In the offer, FF is slot -1,
    // which stands for gold, and 3E8 is 1000, so the whole purse may be offered while 1001 was
    // refused.
    EXPECT_THAT(server.received(Cmd::GIAO_DICH),
                ElementsAre(request(Cmd::GIAO_DICH, "02 FF 000003E8"), request(Cmd::GIAO_DICH, "05"),
                            request(Cmd::GIAO_DICH, "07")));
    EXPECT_FALSE(panel().isShow);
}

TEST_F(Trading, AnotherViewCancelsTheTradeAndFreesItsItems) {
    tapBagSlot(panel(), 3);
    choose(mResources::use_for_trade);
    answer("5");
    ASSERT_TRUE(me().arrItemBag[3]->isSelect);
    // An empty enemy list takes over the panel, and the client must itself send 03 to call off the
    // trade.
    serve(Cmd::ENEMY_LIST, "00 00");
    EXPECT_THAT(server.received(Cmd::GIAO_DICH),
                ElementsAre(request(Cmd::GIAO_DICH, "02 03 00000005"), request(Cmd::GIAO_DICH, "03")));
    EXPECT_FALSE(me().arrItemBag[3]->isSelect);
    EXPECT_FALSE(canvas().panel2);
}

using SocialViews = PanelFixture;

TEST_F(SocialViews, APrivateLineGoesToThePlayerThatWasChosen) {
    serveChatLine(5, "|5|Đi săn không?");
    open(Panel::TYPE_MESS);
    tapRow(1);
    choose("Chat");
    // Another player's line arrives before the answer is given. The reply must still carry id 5,
    // followed by its length 2 and the bytes 6F 6B for "ok".
    serveChatLine(6, "|5|Chào");
    answer("ok");
    EXPECT_THAT(server.received(Cmd::CHAT_PLAYER), HasPayload("00000005 0002 6F6B"));
}

TEST_F(SocialViews, DeletingAnEnemyLeavesTheFriendsAlone) {
    serve(Cmd::ENEMY_LIST, "00 01 00000009 0000 FFFF 0001 0002 FFFF 0001 41 0000 01");
    tapRow(0);
    choose("Xóa");
    EXPECT_THAT(server.received(Cmd::ENEMY_LIST), HasPayload("02 00000009"));
    EXPECT_THAT(server.received(Cmd::FRIEND), IsEmpty());
}

TEST_F(SocialViews, ClosingTheFlagMenuStaysConnected) {
    serve(Cmd::CHANGE_FLAG, "00 02 000A FF 000B FF");
    // Row 1 is tapped twice: closing its menu must send nothing, so the single request comes from
    // the second choice, with the row as its last byte.
    for (const char* entry : {"Đóng", "Đổi cờ"}) {
        tapRow(1);
        choose(entry);
    }
    EXPECT_THAT(server.received(Cmd::CHANGE_FLAG), ElementsAre(request(Cmd::CHANGE_FLAG, "01 01")));
}

TEST_F(SocialViews, AClanCountMovesDownOnlyBesideALongName) {
    Packet search = Packet(Cmd::CLAN_SEARCH).i8(2);
    for (const char* name : {"Gió Nam", "Những chiến binh rồng thiêng"})
        search.i32(900).utf(name).utf("Cùng nhau luyện tập").i8(3).utf("9 Tr").utf("Mai").i8(45).i8(50).i32(0);
    Panel::shared().hasClanTab = true;
    open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
    serve(search);
    // The slogan's line keeps its end free, so the count is there or on the name's line.
    const auto countLine = [this](int row) {
        const Rect area = rowArea(panel(), row);
        return isBare({area.right() - 27, area.y + 12, 22, 9}) ? "top" : "bottom";
    };
    EXPECT_STREQ(countLine(2), "top");
    EXPECT_STREQ(countLine(3), "bottom");
}

TEST_F(SocialViews, ALongChatLineEndsInsideItsRow) {
    serveChatLine(5, "|5|Đi săn không? Mai ta đi săn ở rừng sâu phía bắc nhé bạn");
    open(Panel::TYPE_MESS);
    const Rect row = rowArea(panel(), 1);
    EXPECT_TRUE(isBare({row.right() - 2, row.y + 12, 2, 9}));
}

TEST_F(SocialViews, AnUnreadTitleTooLongForItsRowKeepsClearOfTheNewMark) {
    constexpr int NOTICE_HISTORY = 1, UNTITLED = 2;
    serve(Packet(Cmd::GAME_INFO).i8(1).i16(7).utf("").utf("Nhân đôi tiềm năng"));
    open(Panel::TYPE_GAMEINFO);
    // The title must be wider than the row's room, or the comparison below would hold even if
    // nothing kept it off the mark.
    ASSERT_GT(mFont::tahoma_7b_dark.getWidth(Panel::shared().vGameInfo.elementAt(NOTICE_HISTORY)->main),
              panel().wScroll - 40);
    const auto markColumn = [&](int row) {
        const Rect area = rowArea(panel(), row);
        return capture({area.x, area.y, 12 + Panel::shared().imgNew->getWidth() / 2, area.h});
    };
    // A row with an empty title shows the mark alone, so equal pixels mean that no part of the
    // long title reaches the mark's column.
    EXPECT_TRUE(std::ranges::equal(markColumn(NOTICE_HISTORY).pixels(), markColumn(UNTITLED).pixels()));
}

TEST_F(SocialViews, ATapStaysWithItsClanMessageWhenANewerOneComes) {
    constexpr int CHAT = 0, JOIN_REQUEST = 2;
    serveClan(0, 2);
    serve(clanMessage(JOIN_REQUEST, 41, 30));
    open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
    tap(rowPoint(panel(), 2, panel().wScroll - 20));
    // The new message comes right after the tap and may shift the rows. The request must still
    // name message 41, hex 29, and no menu may open.
    serve(clanMessage(CHAT, 42, 20));
    EXPECT_THAT(server.received(Cmd::CLAN_JOIN), HasPayload("00000029 00"));
    EXPECT_THAT(menuCaptions(), IsEmpty());
}

TEST_F(SocialViews, AZoneIsAskedForByItsRowOnceThePanelHasGone) {
    ModFunc::GI().userOpenZones = true;
    serve(Cmd::OPEN_UI_ZONE, "02 0400020F00 0500020F00");
    tapRow(1);
    EXPECT_FALSE(panel().isShow);
    // The zones served begin with 4 and 5, yet the request carries 1, the tapped row.
    EXPECT_THAT(server.received(Cmd::ZONE_CHANGE), ElementsAre(request(Cmd::ZONE_CHANGE, "01")));
}

TEST_F(SocialViews, TheKeysReachARowAndSpendPotential) {
    me().cHPGoc = 2000;
    me().cTiemNang = 30'900;
    open(Panel::TYPE_MAIN);
    for (const auto key : {engine::Key::Right, engine::Key::Right, engine::Key::Down, engine::Key::Return}) {
        press(key);
        settle();
    }
    EXPECT_THAT(menuCaptions(), testing::SizeIs(2));
    choose("200");
    EXPECT_THAT(server.received(Cmd::SUB_COMMAND), HasPayload("10 00 000A"));
}

class PlanetMap : public PanelFixture {
protected:
    /// The x on the screen at which the hand is drawn, found by painting the panel with and without it.
    int handX() {
        const int zoom = mGraphics::shared().zoomLevel;
        const Ref<Image> hand = Panel::shared().imgBantay;
        const Point anchor{100, 50};
        const int inkEnd = handInkEnd({0, 0, 200, 100}, [&](mGraphics& g) {
            // The second painting runs with the shared picture taken away, and this condition is
            // what leaves the hand out of it.
            if (Panel::shared().imgBantay)
                g.drawImage(hand, anchor.x, anchor.y, StaticObj::TOP_RIGHT);
        });
        // The picture may have clear columns at its right edge, so its ink can end short of the
        // anchor. At zoom 2, ink ending at 194 gives a margin of 200 - 194 = 6, which is added
        // back to the ink's end on the panel before dividing by the zoom.
        const int margin = anchor.x * zoom - inkEnd;
        const Rect area = panel().listArea();
        return (area.x * zoom + handInkEnd(area, [&](mGraphics& g) { panel().paint(g); }) + margin) / zoom;
    }

    void holdFor(engine::Key key, int steps) {
        keyDown(key);
        stepUnpainted(steps);
        keyUp(key);
    }

private:
    /// One past the last device column of the area in which the hand shows.
    int handInkEnd(Rect area, const std::function<void(mGraphics&)>& painter) {
        Ref<Image>& hand = Panel::shared().imgBantay;
        draw(painter);
        const engine::Bitmap with = capture(area);
        // The picture has to be put back before returning, or later frames would be drawn without
        // the hand.
        const Ref<Image> kept = std::exchange(hand, nullptr);
        draw(painter);
        const engine::Bitmap without = capture(area);
        hand = kept;
        for (int x = with.size().w - 1; x >= 0; --x) {
            for (int y = 0; y < with.size().h; ++y) {
                if (with.at(x, y) != without.at(x, y))
                    return x + 1;
            }
        }
        ADD_FAILURE() << "no hand in " << area;
        return 0;
    }
};

// The list is 172 wide and the picture 78 wider: a held key keeps the hand at half the width from the panel's edge,
// until the picture's end stops the scroll, or the hand's own limits of 16 and 250 stop the hand.
TEST_F(PlanetMap, AHeldKeyScrollsThePictureUnderTheHand) {
    TileMap::gI().planetID = 0;
    TileMap::gI().mapID = 5;
    open(Panel::TYPE_MAP);
    ASSERT_EQ(panel().wScroll, 172);

    // Each hold goes on from where the one before ended. 86 is half of 172; then the scroll is at
    // 0 and the hand at 16 in the picture; last, the hand at 250 less a scroll of 78 shows at 172.
    const struct {
        engine::Key key;
        int steps;
        int handX;
    } holds[]{{engine::Key::Left, 3, 86}, {engine::Key::Left, 60, 16}, {engine::Key::Right, 60, 250 - 78}};
    for (const auto& hold : holds) {
        holdFor(hold.key, hold.steps);
        EXPECT_EQ(handX(), hold.handX) << hold.steps << " steps";
    }
}

} // namespace
} // namespace kav
