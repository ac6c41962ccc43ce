/*
 * Checks the values a character gets from the server: money, HP, power, body parts, flag and task.
 * Most tests hand the client raw bytes, with the high byte of each integer first, and then read
 * the character's fields, the texts rising over it or the requests sent back. The own character
 * has id 7, so a message holding 00 00 00 07 as its id is about it. The level test needs no
 * message and works on a bare character.
 */
#include "client/platform/mSystem.h"
#include "client/ui/panel/Panel.h"
#include "world/character/CharacterTest.h"

#include <chrono>

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CharValues = CharacterTest;
using Levels = ClientTest;

TEST_F(Levels, FollowFromPowerWithoutOverflow) {
    struct Case {
        Table<int64_t> thresholds;
        int64_t power;
        int level;
        int64_t percent;
    };
    // Percent is in hundredths: power 150 lies 50 into the 200 between 100 and 300, which gives
    // 2500. Past the last threshold there is no next one, and 301 reads 10000; below the first
    // one, or with no thresholds, level and percent are 0. The last power is 2^61, which
    // multiplied by 10000 would not fit in 64 bits.
    const Case cases[] = {
        {{0, 100, 300}, 150, 1, 2500},
        {{0, 100, 300}, 300, 2, 0},
        {{0, 100, 300}, 301, 2, 10000},
        {{10, 100}, 5, 0, 0},
        {{}, 5, 0, 0},
        {{0, INT64_MAX}, INT64_MAX / 4 + 1, 0, 2500},
    };
    Char c;
    for (const Case& one : cases) {
        GameData::gI().exps = one.thresholds;
        c.cPower = one.power;
        c.applyCharLevelPercent();
        EXPECT_EQ(c.clevel, one.level) << one.power;
        EXPECT_EQ(c.cLevelPercent, one.percent) << one.power;
    }

    c.clevel = 9;
    c.cLevelPercent = 1205;
    EXPECT_EQ(c.getStrLevel(), "+12.05%");
    // Level 9 lies beyond a list of two names, so the last name is used, with its "cấp 2"
    // shortened to "c2".
    c.strLevel = {"Mới", "Người lữ khách cấp 2"};
    EXPECT_EQ(c.getStrLevel(), "Người lữ khách c2+12.05%");
}

TEST_F(CharValues, MoneyAndVitalsShowTheirChanges) {
    receive(Cmd::ITEM_BUY, "00 00 00 00 00 00 03 E8 00 00 00 05 00 00 00 07");
    EXPECT_EQ(std::tuple(me().xu, me().luong, me().luongKhoa), std::tuple(1000, 5, 7));

    const int64_t power = me().cPower;
    receive(Cmd::ME_CHANGE_COIN, "FF FF FF CE");
    receive(Cmd::SUB_COMMAND, "05 00 00 01 2C");
    receive(Cmd::PLAYER_UP_EXP, "02 00 00 00 09");
    EXPECT_EQ(std::tuple(me().xu, me().xuStr, me().cHP, me().cPower), std::tuple(950, "950", 300, power + 9));
    // The coin text puts a plus before the signed change of -50, hence "+-50". The HP message
    // carries the new total, 300, and the text shows the difference from the 500 before it.
    EXPECT_THAT(flyTexts(), ElementsAre("+-50", "-200 HP", "+9"));
}

// The sandbox tells the real time as its own, and the clock under the bars shows it.
TEST_F(CharValues, TheServersClockIsTheRealTime) {
    // deltaTime is the client's clock minus the server's, so taking it away gives the server's
    // time.
    const int64_t shown = mSystem::currentTimeMillis() - GameScr::gI().deltaTime;
    const int64_t real =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(shown / 1000, real / 1000, 60);
}

TEST_F(CharValues, AnUnpaintedPetLosesItsMarkAndAsksOnceForItsBagAndFlag) {
    auto pet = stranger(9, 300);
    pet.name = "$Mèo";
    pet.backItem = 3;
    pet.flag = 2;
    pet.look.body = -1;
    pet.race = 1;
    const auto c = add(pet);
    step(10);
    EXPECT_EQ(std::tuple(c->cName, c->isPet, c->body), std::tuple("Mèo", true, 12));
    EXPECT_THAT(server.received(Cmd::GET_BAG), ElementsAre(request(Cmd::GET_BAG, "03")));
    EXPECT_THAT(server.received(Cmd::CHANGE_FLAG), ElementsAre(request(Cmd::CHANGE_FLAG, "02 02")));

    receive(Cmd::CHANGE_FLAG, "02 02 00 2A");
    // The first message ties image 42 (2A) to flag 2 and reaches the pet already flying it. This
    // one only gives the own character flag 2, so its image must come from what the client
    // remembered.
    receive(Cmd::CHANGE_FLAG, "01 00 00 00 07 02");
    EXPECT_EQ(c->flagImage, 42);
    EXPECT_EQ(me().flagImage, 42);
}

TEST_F(CharValues, AnAbsentPlayerCostsOnlyItsOwnEntry) {
    const auto present = addPlayer(9, 300);
    // The entry of the absent player 8 must still be read to its end, id, point and HP, or the
    // entry of player 9 would start at the wrong byte.
    receive(Packet(Cmd::REQUEST_PLAYERS).i8(2).i32(8).point({1, 1}).i32(1).i32(9).point({500, GROUND}).i32(77));
    EXPECT_EQ(std::tuple(present->cx, present->cHP), std::tuple(500, 77));

    server.clear();
    for (const int command : {Cmd::PLAYER_MOVE, Cmd::PLAYER_DIE, Cmd::MOVE_FAST, Cmd::SET_POS, Cmd::RETURN_POINT_MAP,
                              Cmd::TELEPORT, Cmd::PLAYER_ATTACK_PLAYER, Cmd::HAVE_ATTACK_PLAYER, Cmd::STATUS_PET})
        receive(command, "00 00 00 08 01 01 01 01 01 01 01 01");
    EXPECT_EQ(me().position(), (Point{200, GROUND}));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(CharValues, TheGiantFormKeepsUnnamedPartsAndGivesTheHeightBack) {
    const int head = me().head;
    // FF FF is -1 and leaves the head alone, 3E is body 62, and the height of 60 shows only after
    // the next step.
    receive(Cmd::UPDATE_BODY, "01 00 00 00 07 FF FF 00 3E 00 3F 01");
    step();
    EXPECT_EQ(std::tuple(me().head, me().body, me().ch), std::tuple(head, 62, 60));
    receive(Cmd::UPDATE_BODY, "FF 00 00 00 07");
    step();
    EXPECT_EQ(me().ch, 32);
}

TEST_F(CharValues, TheFirstTaskUnlocksTheControlsStepByStep) {
    const GameScr& screen = GameScr::gI();
    Packet task = Packet(Cmd::TASK_GET).i16(0).i8(3).utf("Tập sự").utf("");
    task.list8(Table<int>(6), [](Packet& out, int) { out.utf("Bước").i8(1).i16(0).utf(""); });
    receive(task.i16(0).each(Table<int>(6, -1), &Packet::i16));
    EXPECT_EQ(std::tuple(screen.isPaintRada, screen.isHaveSelectSkill, me().canFly), std::tuple(-1, false, false));
    EXPECT_FALSE(screen.left);

    for (int i = 0; i < 4; ++i)
        receive(Cmd::TASK_NEXT);
    // Six steps are numbered 0 to 5, so the four advances end on the last one.
    EXPECT_EQ(std::tuple(screen.isPaintRada, me().taskMaint->index), std::tuple(1, 5));

    receive(Packet(Cmd::TASK_GET).i16(12).i8(0).utf("Không có bước").utf("").i8(0).i16(0));
    EXPECT_EQ(screen.left, screen.cmdMenu);
    EXPECT_TRUE(me().canFly && Panel::shared().hasClanTab);
}

TEST_F(CharValues, ATriedOnLookComesOffWholeWithItsBag) {
    const auto look = [] { return std::tuple(me().head, me().body, me().leg, me().bag); };
    const auto before = look();
    me().setPartOld();
    // The current look has to be kept before the trial, as resetPartTemp goes back to what was
    // kept.
    me().setPartTemp(30, -1, 13, 3);
    me().resetPartTemp();
    EXPECT_EQ(look(), before);
}

} // namespace
} // namespace kav
