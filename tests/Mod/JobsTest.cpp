/*
 * Drives three long-running jobs through the messages a server would send: putting on a saved
 * equipment set, crystallising an item up to a star count, and rerolling an intrinsic until it is
 * good enough. Each test starts a job by key or typed answer, plays the server's part by hand, and
 * checks the requests sent, the last notice shown and whether the job has stopped. The jobs are
 * singletons that also read the bag, so the bag is filled before a job starts.
 */
#include "Mod/AutomationTest.h"

#include "client/Mod/Crystallisation.h"
#include "client/Mod/EquipmentSets.h"
#include "client/Mod/IntrinsicReroll.h"
#include "client/platform/Rms.h"
#include "client/world/items/Item.h"

namespace kav {
namespace {

using sandbox::Packet;
using testing::ElementsAre;
using testing::IsEmpty;

sandbox::Item gloves(int stars) {
    return {sandbox::item::GLOVES, 1, {{sandbox::option::STAR_SLOTS, stars}}};
}

TEST_F(Automation, ASetIsPutOnByWhatItsItemsAre) {
    setBag({gloves(1), gloves(2), {sandbox::item::SHOES}});
    for (const auto& item : {me().arrItemBag[0], me().arrItemBag[1], me().arrItemBag[2]})
        EquipmentSets::gI().addSet(1, *item);
    // Three items were added but two entries are kept: the gloves with two stars replaced those
    // with one, as both are the same kind of equipment.
    EXPECT_EQ(Rms::loadRMSString("set_do_1"), "21|2|2|Găng da|# sao pha lê;27|3|0|Giày lữ hành|");
    // An entry with no number for its id goes in front, to show that it does not keep the good
    // ones after it from loading.
    Rms::saveRMSString("set_do_1", "x|0|0|a|b;" + *Rms::loadRMSString("set_do_1"));
    EquipmentSets::gI().LoadSetDo();

    setBag({gloves(1), {sandbox::item::BEAN}, gloves(2)});
    keyDown(engine::Key::LeftShift);
    press('a');
    press('a');
    EXPECT_EQ(lastNotice(), "Đang mặc đồ, vui lòng chờ...");
    runFor(600);
    // Index 2 is where the two-star gloves now lie; the one-star pair at 0 does not match. The
    // shoes are no longer in the bag, so the set ends with one item, and the second key press sent
    // nothing more.
    EXPECT_THAT(server.received(Cmd::GET_ITEM), ElementsAre(request(Cmd::GET_ITEM, "04 02")));
    EXPECT_EQ(lastNotice(), "Đã mặc xong Set 1 (1 món)");
}

class Crystallising : public Automation {
protected:
    Crystallising() { TileMap::gI().mapID = 5; }

    void begin(std::initializer_list<sandbox::Item> bag) {
        setBag(bag);
        Crystallisation::gI().chooseItem(me().arrItemBag[0]);
        Crystallisation::gI().takeAnswer("2");
        step(2);
    }
    void npcOffers(std::initializer_list<std::string_view> rows) {
        receive(Packet(Cmd::OPEN_UI_CONFIRM).i16(21).utf("Pha lê hóa?").list8(rows, &Packet::utf).i16(0));
        runFor(200);
    }
};

TEST_F(Crystallising, ConfirmsUntilTheStarsAreReachedAndNotOnceMore) {
    GameCanvas::gI().isPlaySound = false;
    begin({gloves(1)});
    EXPECT_THAT(server.received(Cmd::COMBINNE), HasPayload("01 01 00"));
    npcOffers({"Nâng cấp", "Từ chối"});

    // The result is slow: the next offer is open before the star comes.
    runFor(1200);
    receive(Packet(Cmd::OPEN_UI_CONFIRM).i16(21).utf("").i8(1).utf("Nâng cấp").i16(0));
    // No time runs between the second offer and the new bag, so the job has both before it can
    // answer and must let the star count win.
    setBag({gloves(2)});
    runFor(3000);
    // 0x15 is 21, the number sent with the offer, and the last byte picks its first row.
    EXPECT_THAT(server.received(Cmd::OPEN_UI_CONFIRM), ElementsAre(request(Cmd::OPEN_UI_CONFIRM, "00 15 00")));
    EXPECT_EQ(lastNotice(), "Đã đạt 2/2 sao yêu cầu");
    // The alert ignores the sound switch.
    ASSERT_FALSE(playedSounds.empty());
    EXPECT_EQ(playedSounds.back().name, "sound/0");
    EXPECT_EQ(playedSounds.back().volume, 1.0F);
}

TEST_F(Crystallising, EachReasonToStopKeepsItsOwnNotice) {
    const auto expectStopped = [&](std::string_view notice) {
        EXPECT_EQ(lastNotice(), notice);
        // Cleared so that requests sent before the stop do not count.
        server.clear();
        runFor(3000);
        EXPECT_THAT(server.received(Cmd::COMBINNE), IsEmpty());
        EXPECT_FALSE(hub().isAutoPhaLe);
    };
    me().xu = 4'999'999;
    begin({gloves(1)});
    EXPECT_THAT(server.received(Cmd::COMBINNE), IsEmpty());
    expectStopped("Thiếu vàng và không có thỏi vàng, đã dừng Tự động Pha lê hóa");

    me().xu = 200'000'000;
    begin({gloves(1), {sandbox::item::GOLD_BAR}});
    npcOffers({"OK"});
    expectStopped("Thiếu vàng hoặc ngọc, đã dừng Tự động Pha lê hóa");

    begin({gloves(1)});
    setBag({{sandbox::item::SHOES}});
    expectStopped("Không tìm thấy vật phẩm");

    begin({gloves(1)});
    receive(Packet(Cmd::SERVER_MESSAGE).utf("Bạn KHÔNG ĐỦ NGỌC"));
    expectStopped("Thiếu ngọc, đã dừng Tự động Pha lê hóa");

    begin({gloves(1)});
    // No offer comes at all here, and the job gives up within this time. The next test waits
    // longer, 8000 ms, with the player's menu open, and the job must still be running.
    runFor(5600);
    expectStopped("Không thể kết hợp (thiếu vàng hoặc ngọc), đã dừng Tự động Pha lê hóa");

    begin({gloves(1)});
    tap({GameCanvas::gI().hw, 48});
    expectStopped("Đã dừng Tự động Pha lê hóa");
}

TEST_F(Crystallising, LeavesThePlayersOwnMenuAlone) {
    press('x');
    begin({gloves(1)});
    runFor(8000);
    EXPECT_TRUE(GameCanvas::gI().menu->showMenu);
    EXPECT_TRUE(hub().isAutoPhaLe);
    EXPECT_THAT(server.received(Cmd::OPEN_UI_CONFIRM), IsEmpty());
}

TEST_F(Automation, TheRerollWaitsForEachResultAndStopsOnTheWantedOne) {
    auto& reroll = IntrinsicReroll::gI();
    reroll.choose("Chí mạng +5% đến 10%");
    reroll.takeAnswer("11");
    EXPECT_EQ(lastNotice(), "Chỉ số đã chọn không đúng! (0)");
    reroll.takeAnswer("8");

    const auto rollsAndGets = [&](std::string_view result) {
        server.clear();
        runFor(3000);
        // One roll in 3 s, although there was time for more: the next has to wait for the result
        // sent below.
        EXPECT_THAT(server.received(Cmd::SPEACIAL_SKILL), ElementsAre(request(Cmd::SPEACIAL_SKILL, "00")));
        EXPECT_THAT(server.received(Cmd::OPEN_UI_CONFIRM),
                    ElementsAre(request(Cmd::OPEN_UI_CONFIRM, "00 05 02"), request(Cmd::OPEN_UI_CONFIRM, "00 05 00")));
        server.clear();
        server.send(Cmd::SPEACIAL_SKILL, Packet().i8(0).i16(0).utf(result).bytes());
    };
    rollsAndGets("Chí mạng +7%");
    // 8 was asked for, so 7 leads to another roll while 9 ends the job. The notice names the 8
    // that was wanted, not the 9 that came.
    rollsAndGets("Chí mạng +9%");
    step();
    EXPECT_EQ(lastNotice(), "Mở nội tại Chí mạng 8% thành công!");
    runFor(6000);
    EXPECT_THAT(server.received(Cmd::SPEACIAL_SKILL), IsEmpty());
}

} // namespace
} // namespace kav
