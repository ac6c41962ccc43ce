/*
 * Tests the automation from the outside: by chat words, menu rows, hot keys, direct actions and
 * taps on the phone's buttons. Each test gives input, lets game time pass, and then compares the
 * last notice, the client's state or the exact bytes that the server received. In most tests the
 * test itself plays the server, so a reply comes only where one is given with receive. Many steps
 * build on those before them, and the order of the cases is therefore part of the test.
 */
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
#include "client/ui/InfoDlg.h"
#include "client/ui/NewBagUI.h"
#include "client/ui/panel/GameInfo.h"
#include "client/ui/panel/Panel.h"
#include "client/world/data/Skill.h"
#include "client/world/items/Item.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Automation, ChatCommandsNeverReachTheChat) {
    // The cases share one state. The second "ts" reports on again, not off, because "tsnguoi" came
    // in between. The spaces around " AnHat " must not matter, and 11 is just past the upper limit
    // of the speed.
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

    // Of the zone numbers just 2 is sent; the others are dropped without reaching the chat either.
    // "TS" in capitals is no command, so it is the one line that is spoken: a two-byte length of
    // 2, then the two letters.
    for (const char* line : {"k 300", "k -1", "k two", "k 2", "TS"})
        chat(line);
    EXPECT_THAT(server.received(Cmd::ZONE_CHANGE), ElementsAre(request(Cmd::ZONE_CHANGE, "02")));
    EXPECT_THAT(server.received(Cmd::CHAT_MAP), ElementsAre(request(Cmd::CHAT_MAP, "00 02 54 53")));
}

TEST_F(Automation, EveryRowOfTheMenusDoesWhatItSays) {
    // A row's caption shows its current state, so finding it also proves what earlier rows did.
    // The pea row, for example, is first found as off, then with its percentages, and switching on
    // the hunt for people makes the plain hunt read off again.
    struct Case {
        std::string_view menu;
        std::string_view row;
        std::string_view notice;
    };
    // The lag check goes last: it would hang up on this silent server.
    const Case cases[] = {
        {"Đậu", "Auto thu đậu: Tắt", "Thu Đậu: Bật"},
        {"Đậu", "Auto cho đậu: Tắt", "Cho Đậu: Bật"},
        {"Đậu", "Auto xin đậu: Tắt", "Xin Đậu: Bật"},
        {"Đậu", "Auto cắn đậu:\n[Tắt]", "Auto cắn đậu: Bật (HP < 20%, MP < 20%)"},
        {"Đậu", "Auto cắn đậu:\n[Bật: <20% HP, <20% MP]", "Auto cắn đậu: Tắt"},
        {"Tàn sát", "Tàn sát\n[Tắt]", "Tàn sát [Bật]"},
        {"Tàn sát", "Tàn sát\nngười\n[Tắt]", "Tàn sát người [Bật]"},
        {"Tàn sát", "Tàn sát\n[Tắt]", "Tàn sát [Bật]"},
        {"Tàn sát", "Tự đánh\n[Tắt]", "Tự đánh [Bật]"},
        {"Tàn sát", "Đánh Khi\nĐệ Cần\n[Tắt]", "Đánh Khi Đệ Cần\n[STATUS: ON]"},
        {"Tàn sát", "Né siêu quái\n[Tắt]", "Né siêu quái [Bật]"},
        {"Tàn sát", "Vượt địa hình\n[Bật]", "Vượt địa hình [Tắt]"},
        {"Tàn sát", "Dịch chuyển\n[Bật]", "Dịch chuyển đến quái\n[Tắt]"},
        {"Tàn sát", "Goback Tọa Độ\n[Tắt]", "Goback Tọa Độ [Bật]"},
        {"Tàn sát", "Xoá danh sách tàn sát", "Đã xoá danh sách quái tàn sát!"},
        {"Nhặt đồ", "Tự động nhặt [Bật]", "Tự động nhặt [Tắt]"},
        {"Nhặt đồ", "Nhặt tất cả [Bật]", "Nhặt tất cả [Tắt]"},
        {"Nhặt đồ", "Nhặt xa\n[Tắt]", "Nhặt xa [Bật]"},
        {"Set Đồ", "Mặc Set 1\n(Shift+A)", "Set 1 chưa có trang bị nào!"},
        {"Set Đồ", "Mặc Set 2\n(Shift+Z)", "Set 2 chưa có trang bị nào!"},
        {"Set Đồ", "Xóa toàn bộ\nSet 1", "Đã xóa toàn bộ Set 1"},
        {"Set Đồ", "Xóa toàn bộ\nSet 2", "Đã xóa toàn bộ Set 2"},
        {"BOSS", "Thông báo BOSS [Bật]", "Thông báo BOSS [Tắt]"},
        {"BOSS", "Đường kẻ tới BOSS [Tắt]", "Kẻ đường tới BOSS [Bật]"},
        {"BOSS", "Kẻ đường tới BOSS [Bật]", "Kẻ đường tới BOSS [Tắt]"},
        {"BOSS", "Focus BOSS [Tắt]", "Focus BOSS [Bật]"},
        {"BOSS", "Khóa chuyển map: Tắt", "Khóa map: Bật"},
        {"BOSS", "Khóa chuyển khu: Tắt", "Khóa chuyển khu: Bật"},
        {"Khác", "Auto khu: Tắt", "Auto về khu cũ khi Login: Bật"},
        {"Khác", "Auto HS ngọc: Tắt", "Auto hồi sinh: Bật"},
        {"Khác", "Hành Trang\nLưới: Bật", "Hành Trang Lưới: OFF"},
        {"Khác", "Load ô\nskill", "Đã load ô skill"},
        {"Đệ tử", "Buff đậu cho đệ [Tắt]", "Buff đậu cho đệ [Bật]"},
        {"Đệ tử", "Up đệ kok: Tắt", "Auto up đệ kok: Bật"},
        {"Đệ tử", "Né boss: Tắt", "Né boss: Bật"},
        {"Đệ tử", "Auto cờ: Tắt", "Auto cờ: Bật"},
        {"Đệ tử", "Checklag: Tắt", "Checklag: Bật"},
    };
    for (const Case& c : cases) {
        press('x');
        choose({c.menu, c.row});
        EXPECT_EQ(lastNotice(), c.notice) << c.row;
    }
    // Looks at the field itself, because the caption of the row and its notice use different
    // words.
    EXPECT_TRUE(hub().autoHoiSinh);

    press('x');
    choose({"Khác", "Tốc độ\nGame"});
    EXPECT_EQ(ChatTextField::gI().strChat, "Nhập tốc độ game");
    answer("4");
    EXPECT_EQ(lastNotice(), "Tốc độ game: 4");

    press('x');
    choose({"Bản đồ"});
    EXPECT_THAT(menuCaptions(),
                ElementsAre("Keldo", "Trái Đất", "Vorna", "Dorvane", "Tương Lai", "Orsel", "Ngũ Hành Sơn"));
    // No row of this submenu is chosen, so it is still open and is shut by hand before the next
    // key.
    GameCanvas::gI().menu->showMenu = false;
    press('x');
    choose({"Khác", "Auto\nCộng\nChỉ số"});
    EXPECT_THAT(menuCaptions(), ElementsAre("Auto\nCộng\nChỉ Số", "Cộng\nChỉ Số\nNhanh"));
}

TEST_F(Automation, EveryHotKeyDoesWhatItSays) {
    // With an empty bag the keys c, t and f have nothing to use and must say so.
    setBag({});
    // The key h stands here twice, so its second press must switch the zone update off again.
    const std::pair<char, std::string_view> notices[] = {
        {'n', "Tự động nhặt: Tắt"},         {'h', "Tự động cập nhật khu: Bật"}, {'u', "Tự đánh [Bật]"},
        {'c', "Không tìm thấy vật phẩm"},   {'t', "Không tìm thấy vật phẩm"},   {'f', "Bạn không có bông tai"},
        {'h', "Tự động cập nhật khu: Tắt"},
    };
    for (const auto& [key, notice] : notices) {
        press(key);
        EXPECT_EQ(lastNotice(), notice) << key;
    }
    // While shift is held, a and z put on a set. It has to be released before the next loop, where
    // a alone moves the character.
    keyDown(engine::Key::LeftShift);
    for (const auto& [key, notice] :
         {std::pair{'a', "Set 1 chưa có trang bị nào!"}, {'z', "Set 2 chưa có trang bị nào!"}}) {
        press(key);
        EXPECT_EQ(lastNotice(), notice) << key;
    }
    keyUp(engine::Key::LeftShift);

    const Point start = me().position();
    for (const auto& [key, shift] :
         {std::pair{'a', Point{-100, 0}}, {'d', Point{100, 0}}, {'w', Point{0, -100}}, {'s', Point{0, 100}}}) {
        press(key);
        EXPECT_EQ(me().position(), start + shift) << key;
        // Put back after each key, so that every shift is measured from the same start.
        me().cx = start.x;
        me().cy = start.y;
    }

    receive(sandbox::appearancePacket({.id = 9, .name = "Lan", .look = {30, 1, 2}, .at = {300, 408}}));
    // The trade key acts on the focused character. The request is an action byte of 0 followed by
    // the id 9 in four bytes.
    me().charFocus = GameScr::gI().findCharInMap(9);
    press('g');
    EXPECT_EQ(lastNotice(), "Đã gửi lời mời giao dịch đến Lan");
    EXPECT_THAT(server.received(Cmd::GIAO_DICH), ElementsAre(request(Cmd::GIAO_DICH, "00 00 00 00 09")));
    // Drops what earlier keys have sent, so that the count below belongs to m alone.
    server.clear();
    press('m');
    EXPECT_EQ(server.received(Cmd::OPEN_UI_ZONE).size(), 1u);
    EXPECT_TRUE(hub().userOpenZones);

    press('e');
    EXPECT_THAT(server.received(Cmd::FRIEND), ElementsAre(request(Cmd::FRIEND, "00")));
    EXPECT_TRUE(InfoDlg::gI().isShow);
    // The test sends no friend list, so the waiting box is closed by hand.
    InfoDlg::gI().hide();

    press('z');
    EXPECT_TRUE(NewBagUI::GI().isShow);
    press('v');
    EXPECT_TRUE(GameCanvas::gI().panel->isShowing(Panel::TYPE_MODFUNC));
    runFor(1000);
    // The same key closes the panel that it opened.
    press('v');
    runFor(1000);
    EXPECT_FALSE(GameCanvas::gI().panel->isShow);
}

TEST_F(Automation, LoadingTheSkillBarPutsEachSkillInItsOwnSlotOnce) {
    auto& screen = GameScr::gI();
    auto& bar = screen.shownSkills();
    const auto& skills = me().vSkill;
    ASSERT_GE(skills.size(), 2);
    // Sets up a bar in the wrong order: the first skill sits in slot 5 and the second in slot 0,
    // where the first belongs. A load that filled slots without clearing the bar would leave the
    // first skill there twice.
    std::ranges::fill(bar, nullptr);
    bar[5] = skills.elementAt(0);
    bar[0] = skills.elementAt(1);
    server.clear();
    chat("loadskill");

    EXPECT_EQ(lastNotice(), "Đã load ô skill");
    EXPECT_EQ(bar[0], skills.elementAt(0));
    EXPECT_EQ(bar[1], skills.elementAt(1));
    EXPECT_EQ(std::ranges::count(bar, skills.elementAt(0)), 1);
    const auto sent = server.received(Cmd::CHANGE_ONSKILL);
    // One message goes out per skill. The last is the one examined, since it must hold both
    // skills, with the template id of slot n at byte n.
    ASSERT_EQ(sent.size(), skills.size());
    EXPECT_EQ(sent.back().payload[0], skills.elementAt(0)->template_->id);
    EXPECT_EQ(sent.back().payload[1], skills.elementAt(1)->template_->id);
}

TEST_F(Automation, TheEatingPercentagesSurviveARestartAndABadAnswer) {
    // The first answer sets 30 percent for HP and 0 for MP. The second is no number: the bar must
    // still close, the stored values must stay, and the text must not end up in the chat.
    for (const char* typed : {"30 0", "abc"}) {
        press('x');
        choose({"Đậu", "Cài đặt % cắn đậu"});
        answer(typed);
        EXPECT_FALSE(ChatTextField::gI().isShow);
    }
    EXPECT_THAT(server.received(Cmd::CHAT_MAP), IsEmpty());
    // The value is kept as four bytes, highest first: 1E is 30.
    EXPECT_EQ(Rms::loadRMS("hp_eat_pea"), hex("00 00 00 1E"));

    // With a limit of 0 percent, even a single point of MP must not cause eating.
    me().cMP = 1;
    // One percent above the limit nothing is eaten for a second and a half. At 30 percent, which
    // the division may round down a little, one item is used within two steps, so the limit itself
    // counts.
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

    // What was set in the first tab must come back after the restart, while the second tab still
    // shows its row 1 unticked.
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
    // Asks for 101, yet twenty steps bring one request with a count of 1. Its bytes are the
    // sub-command 10, the stat 2 and the count in two bytes.
    answer("101");
    AutoPoint::getInstance().isAutoPoint = true;
    step(20);
    EXPECT_THAT(server.received(Cmd::SUB_COMMAND), ElementsAre(request(Cmd::SUB_COMMAND, "10 02 00 01")));

    // A refusal by the server. It opens a dialog, which is closed here, and it must end the
    // automatic spending, since the last check allows no request but the manual one.
    receive(sandbox::Packet(Cmd::DIALOG_MESSAGE).utf("Vui lòng mở giới hạn sức mạnh"));
    GameCanvas::gI().endDlg();
    server.clear();
    openPotentialMenu();
    choose({"Cộng\nChỉ Số\nNhanh", "Giáp", "Cộng"});
    // The count travels in two bytes, which 70000 does not fit. The refusal leaves the bar open,
    // so the next answer can be typed at once.
    answer("70000");
    EXPECT_EQ(lastNotice(), "Chỉ Số Không Hợp Lệ, Vui Lòng Nhập Lại!");
    answer("7");
    EXPECT_THAT(server.received(Cmd::SUB_COMMAND), ElementsAre(request(Cmd::SUB_COMMAND, "10 03 00 07")));
}

TEST_F(Automation, TheLagCheckHangsUpOnlyOnASilentServer) {
    hub().perform(ModAction::CHECK_LAG, {});
    // Two minutes with a message every ten seconds: each one starts the wait anew, so the
    // connection holds.
    for (int i = 0; i < 12; ++i) {
        runFor(10'000);
        receive(Cmd::CHECK_MAP);
    }
    // After 28 seconds of silence the game is still on screen; the hang-up must follow within the
    // next 150 steps.
    runFor(28'000);
    EXPECT_TRUE(GameCanvas::gI().isCurrent<GameScr>());
    EXPECT_TRUE(stepUntil([] { return !Session_ME::gI().isConnected(); }, 150));
}

TEST_F(Automation, ListedItemsAreUsedInBagOrderWhileTheirEffectIsNotShown) {
    // Two of each, and the bag is not updated after a use, so nothing but the running effect keeps
    // the first item from being used again.
    setBag({{sandbox::item::GOLD_BAR, 2}, {sandbox::item::STONE_SHARD, 2}});
    // Listed in reverse on purpose: the item in slot 0 must still be used first.
    for (const int slot : {1, 0})
        hub().perform(ModAction::ADD_AUTO_ITEM, me().arrItemBag[slot]);
    runFor(1500);
    // Shows the effect of the gold bar as running. The next use must then go to slot 1, which is
    // the last byte of the second request.
    receive(sandbox::Packet(Cmd::ITEM_TIME).i16(world.server.art.icon("goldBar")).i16(600));
    runFor(2000);
    EXPECT_THAT(server.received(Cmd::USE_ITEM),
                ElementsAre(request(Cmd::USE_ITEM, "00 01 00"), request(Cmd::USE_ITEM, "00 01 01")));
}

TEST_F(Automation, BossNoticesAreListedAndKeptInTheHistory) {
    receive(Cmd::GAME_INFO, "00");
    // Six notices for a list that keeps five: number 0 drops out and number 1 becomes the first.
    // The map id is found from the name in the text.
    for (int i = 0; i < 6; ++i)
        receive(
            sandbox::Packet(Cmd::CHAT_VIP).utf(text::concat("BOSS Vua ", i, " vừa xuất hiện tại Đảo Tulse khu vực 2")));
    // This line names no boss that appeared, so it stays out of the list, but the history still
    // takes it as its seventh entry.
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
    // The first tap only focuses and leaves the character at x 200; the second takes it to Lan's x
    // of 900.
    EXPECT_EQ(me().charFocus->charID, 9);
    EXPECT_EQ(me().cx, 200);
    tap(row);
    EXPECT_EQ(me().cx, 900);

    // One decimal is kept, without rounding up and without a zero: 1.05 thousand gives 1k and 1.15
    // million gives 1.1M.
    EXPECT_EQ(PlayerList::FormatHP(1050), "1k");
    EXPECT_EQ(PlayerList::FormatHP(1'150'000), "1.1M");
}

TEST_F(Automation, TheSongIsHeardOnlyInItsOwnTab) {
    playedSounds.clear();
    hub().perform(ModAction::MUSIC, {});
    ASSERT_THAT(playedSounds, testing::Contains(testing::Field(&PlayedSound::name, "music/NhacHay")));

    showTab(1);
    enter(0);
    // Forgets the sounds made while entering the game, so that just those of the action count.
    playedSounds.clear();
    // Performed twice, so that both directions of a switch are tried in the other tab.
    hub().perform(ModAction::MUSIC, {});
    hub().perform(ModAction::MUSIC, {});
    EXPECT_THAT(playedSounds, IsEmpty());
}

TEST_F(Automation, AtMostFiftyStoredSongsAreOpenedAndBadOnesSkipped) {
    // The store claims 70 songs, but just the first has any data, and that is not sound.
    Rms::saveRMSInt("musicSize", 70);
    Rms::saveRMSString("music_0.ogg", "no song");
    MusicPlayer::gI().InitMusic();
    // Eighty steps would be enough for all 70 even at one song a step. That music_50 is missing
    // from the log therefore shows the limit, with 0 to 49 making fifty.
    step(80);
    EXPECT_TRUE(logged("Not a sound file"));
    EXPECT_TRUE(logged("music_49.ogg"));
    EXPECT_FALSE(logged("music_50.ogg"));
}

TEST_F(AutomationInWorld, ALongPlayerListStopsAboveThePhonesButtons) {
    startAs(phone());
    world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
    // Sixteen characters make the list long enough to reach down to the buttons.
    for (int id = 20; id < 36; ++id) {
        const sandbox::Packet packet = sandbox::appearancePacket(
            {.id = id, .name = text::concat("Lan", id), .look = {30, 1, 2}, .at = {300, 408}});
        server.send(packet.command(), packet.bytes());
    }
    step();

    int underTheList = 0;
    for (const Rect button : ScreenButtons::gI().areas()) {
        // Skips the buttons that are not in the list's column, judged by whether its first row is
        // hit at the same x.
        if (!PlayerList::characterAt({button.center().x, 52}))
            continue;
        ++underTheList;
        EXPECT_FALSE(PlayerList::characterAt(button.center())) << button.x << "," << button.y;
    }
    // Without a button below the list the loop would have checked nothing and the test would pass
    // for no reason.
    EXPECT_GT(underTheList, 0);
}

TEST_F(AutomationInWorld, ThePhonesButtonsCanBeMovedAndTakeTapsWhereTheyAre) {
    startAs(phone());
    world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
    // The entry without commas and the one whose x is no number must be skipped without losing the
    // good one. The numbers are offsets from the anchor, not places on the screen.
    Rms::saveRMSString("PRJ_buttonPositions", "MapLeft,-50,10;junk;Zone,x,5;");
    ScreenButtons::gI().LoadButtonPositions();
    const Point anchor{GameScr::gI().xTG, GameScr::gI().yTG};

    // This screen has no room beside the skill bar, whose last column stays free.
    tap(anchor + Point{-66, 62});
    EXPECT_THAT(server.received(Cmd::OPEN_UI_ZONE), IsEmpty());

    ScreenButtons::gI().changeStatusEditButton();
    // The zone button is dragged to x 0 but comes to rest at x 20. What is stored is that place
    // less the anchor, and the entry for MapLeft must come through unchanged.
    drag(anchor + Point{-52, 0}, {0, 150});
    EXPECT_THAT(*Rms::loadRMSString("PRJ_buttonPositions"),
                testing::EndsWith(text::format("Zone,{0},{1};MapLeft,-50,10;", 20 - anchor.x, 150 - anchor.y)));
    tap({GameCanvas::gI().hw - 30, 50});
    EXPECT_EQ(lastNotice(), "Đã lưu vị trí các nút");

    // Hidden buttons must let the tap pass. Once they are shown again, the same tap at the new
    // place sends one request.
    hub().isShowButton = false;
    tap({20, 150});
    EXPECT_THAT(server.received(Cmd::OPEN_UI_ZONE), IsEmpty());
    hub().isShowButton = true;
    tap({20, 150});
    EXPECT_EQ(server.received(Cmd::OPEN_UI_ZONE).size(), 1u);
}

} // namespace
} // namespace kav
