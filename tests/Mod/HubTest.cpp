#include "Mod/AutomationTest.h"

#include "client/Mod/AutoEat.h"
#include "client/Mod/AutoPoint.h"
#include "client/Mod/BossNotices.h"
#include "client/Mod/ModSettings.h"
#include "client/Mod/MusicPlayer.h"
#include "client/Mod/PlayerList.h"
#include "client/Mod/ScreenButtons.h"
#include "client/net/Session.h"
#include "client/platform/Rms.h"
#include "client/ui/panel/GameInfo.h"
#include "client/ui/panel/Panel.h"
#include "client/world/items/Item.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Automation, ChatCommandsNeverReachTheChat) {
    const std::pair<const char*, const char*> cases[] = {
        {"ts", "Tàn sát [Bật]"},
        {"tsnguoi", "Tàn sát người [Bật]"},
        {"ts", "Tàn sát [Bật]"},
        {" AnHat ", "Tự động nhặt & Nhặt tất cả: Tắt"},
        {"s 11", "Chỉ nhập số từ 1 đến 10"},
        {"s 3", "Tốc độ game: 3"},
        {"set2", "Set 2 chưa có trang bị nào!"},
    };
    for (const auto& [line, notice] : cases) {
        chat(line);
        EXPECT_EQ(lastNotice(), notice);
    }
    EXPECT_EQ(engine().loop().timeScale(), 3);

    for (const char* line : {"k 300", "k -1", "k two", "k 2", "TS"})
        chat(line);
    EXPECT_THAT(server.received(Cmd::ZONE_CHANGE), ElementsAre(request(Cmd::ZONE_CHANGE, "02")));
    EXPECT_THAT(server.received(Cmd::CHAT_MAP), ElementsAre(request(Cmd::CHAT_MAP, "00 02 54 53")));
}

TEST_F(Automation, TheEatingPercentagesSurviveARestartAndABadAnswer) {
    for (const char* typed : {"30 0", "abc"}) {
        press('x');
        choose({"Đậu", "Cài đặt % cắn đậu"});
        answer(typed);
        EXPECT_FALSE(ChatTextField::gI().isShow);
    }
    EXPECT_THAT(server.received(Cmd::CHAT_MAP), IsEmpty());
    EXPECT_EQ(Rms::loadRMS("hp_eat_pea"), hex("00 00 00 1E"));

    me().cMP = 1;
    me().cHP = me().cHPFull * 31 / 100;
    runFor(1500);
    EXPECT_THAT(server.received(Cmd::USE_ITEM), IsEmpty());
    me().cHP = me().cHPFull * 30 / 100;
    step(2);
    EXPECT_EQ(server.received(Cmd::USE_ITEM).size(), 1u);

    restart();
    EXPECT_EQ(AutoEat::gI().menuCaption(), "Auto cắn đậu:\n[Bật: <30% HP, <0% MP]");
}

TEST_F(Automation, SettingsAreStoredPerTabButTheBagGridIsNot) {
    ModSettings::DoFireModFunc(0);
    ModSettings::DoFireModFunc(1);
    EXPECT_EQ(lastNotice(), "Đã bật giảm đồ họa");
    chat("htl");

    restart();
    EXPECT_EQ(engine().loop().frameRate(), 30);
    EXPECT_EQ(ModSettings::rowTexts()[1], "[x]   Giảm Đồ Họa");
    EXPECT_TRUE(hub().isInventory);
    showTab(1);
    EXPECT_EQ(ModSettings::rowTexts()[1], "[  ]   Giảm Đồ Họa");
}

TEST_F(Automation, PotentialIsSpentOnceATurnAndOnlyInCountsThatFit) {
    const auto openPotentialMenu = [&] { hub().perform(ModAction::POTENTIAL_MENU, {}); };
    openPotentialMenu();
    choose({"Auto\nCộng\nChỉ Số", "Sức Đánh\n[0]"});
    answer("101");
    AutoPoint::getInstance().isAutoPoint = true;
    step(20);
    EXPECT_THAT(server.received(Cmd::SUB_COMMAND), ElementsAre(request(Cmd::SUB_COMMAND, "10 02 00 01")));

    receive(sandbox::Packet(Cmd::DIALOG_MESSAGE).utf("Vui lòng mở giới hạn sức mạnh"));
    GameCanvas::gI().endDlg();
    server.clear();
    openPotentialMenu();
    choose({"Cộng\nChỉ Số\nNhanh", "Giáp", "Cộng"});
    answer("70000");
    EXPECT_EQ(lastNotice(), "Chỉ Số Không Hợp Lệ, Vui Lòng Nhập Lại!");
    answer("7");
    EXPECT_THAT(server.received(Cmd::SUB_COMMAND), ElementsAre(request(Cmd::SUB_COMMAND, "10 03 00 07")));
}

TEST_F(Automation, TheLagCheckHangsUpOnlyOnASilentServer) {
    hub().perform(ModAction::CHECK_LAG, {});
    for (int i = 0; i < 12; ++i) {
        runFor(10'000);
        receive(Cmd::CHECK_MAP);
    }
    runFor(28'000);
    EXPECT_TRUE(GameCanvas::gI().isCurrent<GameScr>());
    EXPECT_TRUE(stepUntil([] { return !Session_ME::gI().isConnected(); }, 150));
}

TEST_F(Automation, ListedItemsAreUsedInBagOrderWhileTheirEffectIsNotShown) {
    setBag({{sandbox::item::GOLD_BAR, 2}, {sandbox::item::STONE_SHARD, 2}});
    for (const int slot : {1, 0})
        hub().perform(ModAction::ADD_AUTO_ITEM, me().arrItemBag[slot]);
    runFor(1500);
    receive(sandbox::Packet(Cmd::ITEM_TIME).i16(world.server.art.icon("goldBar")).i16(600));
    runFor(2000);
    EXPECT_THAT(server.received(Cmd::USE_ITEM),
                ElementsAre(request(Cmd::USE_ITEM, "00 01 00"), request(Cmd::USE_ITEM, "00 01 01")));
}

TEST_F(Automation, BossNoticesAreListedAndKeptInTheHistory) {
    receive(Cmd::GAME_INFO, "00");
    for (int i = 0; i < 6; ++i)
        receive(
            sandbox::Packet(Cmd::CHAT_VIP).utf(text::concat("BOSS Vua ", i, " vừa xuất hiện tại Đảo Tulse khu vực 2")));
    receive(sandbox::Packet(Cmd::CHAT_VIP).utf("Boss đã bị hạ"));

    const auto& notices = BossNotices::gI().bossNotif;
    ASSERT_EQ(notices.size(), 5);
    EXPECT_EQ(notices[0].nameBoss, "Vua 1");
    EXPECT_EQ(notices[0].mapID, 5);
    EXPECT_THAT(Panel::shared().vGameInfo.lastElement()->content, testing::HasSubstr("\n7. Boss đã bị hạ ["));
}

TEST_F(Automation, ThePlayerListFocusesThenGoesToACharacter) {
    receive(sandbox::appearancePacket({.id = 9, .name = "Lan", .look = {30, 1, 2}, .at = {900, 408}}));
    const Point row{GameCanvas::gI().w - 30, 52};
    tap(row);
    EXPECT_EQ(me().charFocus->charID, 9);
    EXPECT_EQ(me().cx, 200);
    tap(row);
    EXPECT_EQ(me().cx, 900);

    EXPECT_EQ(PlayerList::FormatHP(1050), "1k");
    EXPECT_EQ(PlayerList::FormatHP(1'150'000), "1.1M");
}

TEST_F(Automation, TheSongIsHeardOnlyInItsOwnTab) {
    playedSounds.clear();
    hub().perform(ModAction::MUSIC, {});
    ASSERT_THAT(playedSounds, testing::Contains(testing::Field(&PlayedSound::name, "music/NhacHay")));

    showTab(1);
    enter(0);
    playedSounds.clear();
    hub().perform(ModAction::MUSIC, {});
    hub().perform(ModAction::MUSIC, {});
    EXPECT_THAT(playedSounds, IsEmpty());
}

TEST_F(Automation, AtMostFiftyStoredSongsAreOpenedAndBadOnesSkipped) {
    Rms::saveRMSInt("musicSize", 70);
    Rms::saveRMSString("music_0.ogg", "no song");
    MusicPlayer::gI().InitMusic();
    step(80);
    EXPECT_TRUE(logged("Not a sound file"));
    EXPECT_TRUE(logged("music_49.ogg"));
    EXPECT_FALSE(logged("music_50.ogg"));
}

TEST_F(AutomationInWorld, ALongPlayerListStopsAboveThePhonesButtons) {
    startAs(phone());
    world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
    for (int id = 20; id < 36; ++id) {
        const sandbox::Packet packet = sandbox::appearancePacket(
            {.id = id, .name = text::concat("Lan", id), .look = {30, 1, 2}, .at = {300, 408}});
        server.send(packet.command(), packet.bytes());
    }
    step();

    int underTheList = 0;
    for (const Rect button : ScreenButtons::gI().areas()) {
        if (!PlayerList::characterAt({button.center().x, 52}))
            continue;
        ++underTheList;
        EXPECT_FALSE(PlayerList::characterAt(button.center())) << button.x << "," << button.y;
    }
    EXPECT_GT(underTheList, 0);
}

TEST_F(AutomationInWorld, ThePhonesButtonsCanBeMovedAndTakeTapsWhereTheyAre) {
    startAs(phone());
    world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
    Rms::saveRMSString("PRJ_buttonPositions", "MapLeft,-50,10;junk;Zone,x,5;");
    ScreenButtons::gI().LoadButtonPositions();
    const Point anchor{GameScr::gI().xTG, GameScr::gI().yTG};

    // This screen has no room beside the skill bar, whose last column stays free.
    tap(anchor + Point{-66, 62});
    EXPECT_THAT(server.received(Cmd::OPEN_UI_ZONE), IsEmpty());

    ScreenButtons::gI().changeStatusEditButton();
    drag(anchor + Point{-101, 0}, {0, 150});
    EXPECT_THAT(*Rms::loadRMSString("PRJ_buttonPositions"),
                testing::EndsWith(text::format("Zone,{0},{1};MapLeft,-50,10;", 20 - anchor.x, 150 - anchor.y)));
    tap({GameCanvas::gI().hw - 30, 50});
    EXPECT_EQ(lastNotice(), "Đã lưu vị trí các nút");

    hub().isShowButton = false;
    tap({20, 150});
    EXPECT_THAT(server.received(Cmd::OPEN_UI_ZONE), IsEmpty());
    hub().isShowButton = true;
    tap({20, 150});
    EXPECT_EQ(server.received(Cmd::OPEN_UI_ZONE).size(), 1u);
}

} // namespace
} // namespace kav
