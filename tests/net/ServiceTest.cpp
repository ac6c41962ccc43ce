/*
 * Pins down the exact bytes of the requests that the client sends for given arguments and
 * character state. Each test calls the service directly, and the fake server decodes what arrived.
 * Reading the requests through the fixture also empties the server's record, so an expectation
 * covers just the calls made since the previous reading.
 */
#include "client/net/Service.h"

#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"
#include "net/NetTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RequestLayouts : public ConnectedTest {
protected:
    // Drops what connecting has already sent, so that the first reading starts empty.
    RequestLayouts() { server().clear(); }

    Requests sent() {
        const Requests requests = server().requests();
        server().clear();
        return requests;
    }

    Service& s = Service::gI();
    Char& me = *Char::myCharz();
};

TEST_F(RequestLayouts, OptionalFieldsFollowTheAction) {
    // Fields that an action does not need are left out. An item index of -1 is followed by the
    // template, 457 as 01 C9, while index 3 stands alone; a quantity of 1 is omitted, and 2 is
    // written as a short. Numbers too large for their field keep their low bits: 70,000 is hex
    // 11170 and goes out as 11 70, and the character U+1EC7 goes out as 00 C7.
    const struct {
        std::function<void()> call;
        Request expected;
    } cases[] = {
        {[&] { s.requestRegister("a", "b", ""); }, request(-29, "01 00 01 61 00 01 62")},
        {[&] { s.requestRegister("a", "b", "g"); }, request(-29, "01 00 01 61 00 01 62 00 01 67 00 01 6B")},
        {[&] { s.changeName("a", 7); }, request(-28, "12 00 00 00 07 00 01 61")},
        {[&] { s.useItem(0, 1, -1, 457); }, request(-43, "00 01 FF 01 C9")},
        {[&] { s.useItem(0, 1, 3, 457); }, request(-43, "00 01 03")},
        {[&] { s.buyItem(1, 2, 1); }, request(6, "01 00 02")},
        {[&] { s.buyItem(1, 2, 2); }, request(6, "01 00 02 00 02")},
        {[&] { s.kigui(0, 1, 2, 3, 4); }, request(-100, "00 00 01 02 00 00 00 03 00 00 00 04")},
        {[&] { s.kigui(3, 1, 2, 3, 4); }, request(-100, "03 00 01 02 00 00 00 03")},
        {[&] { s.kigui(4, 1, 2, 3, 4); }, request(-100, "04 02 03")},
        {[&] { s.kigui(5, 1, 2, 3, 4); }, request(-100, "05 00 01")},
        {[&] { s.giaodich(1, 9, 2, 3); }, request(-86, "01 00 00 00 09")},
        {[&] { s.giaodich(2, 9, 2, 3); }, request(-86, "02 02 00 00 00 03")},
        {[&] { s.giaodich(5, 9, 2, 3); }, request(-86, "05")},
        {[&] { s.upPotential(1, int64_t{70'000}); }, request(-30, "10 01 11 70")},
        {[&] { s.upPotential(true, 1, 2); }, request(-30, "12 01 00 02")},
        {[&] { s.getFlag(0, 5); }, request(-103, "00")},
        {[&] { s.mobCapcha(U'ệ'); }, request(-85, "00 C7")},
        {[&] { s.getClan(4, 12, ""); }, request(-46, "04 0C 00 00")},
        {[&] { s.clanMessage(2, "", 7); }, request(-51, "02 00 00 00 07 00 00")},
        {[&] { s.clanMessage(1, "a", 7); }, request(-51, "01")},
        {[&] { s.clanInvite(0, 1, 2, 3); }, request(-57, "00 00 00 00 01")},
        {[&] { s.clanInvite(2, 1, 2, 3); }, request(-57, "02 00 00 00 02 00 00 00 03")},
        {[&] { s.friend_(0, -1); }, request(-80, "00")},
        {[&] { s.enemy(1, 4); }, request(-99, "01 00 00 00 04")},
        {[&] { s.chatPlayer("a", 4); }, request(-72, "00 00 00 04 00 01 61")},
        {[&] { s.SendRada(0, -1); }, request(127, "00")},
    };
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_THAT(sent(), ElementsAre(expected));
    }

    // Neither call may send anything. Item index 3 was sent in the table above, but here the
    // character is dead.
    s.androidPack();
    me.statusMe = Char::A_DEAD;
    s.useItem(0, 1, 3, -1);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(RequestLayouts, AMoveIsReportedOnceAndFlyingCostsMana) {
    auto& map = TileMap::gI();
    // The map is one tile wide and two high, with type 0 above type 2. Height 24 is reported with
    // a leading 00 as standing, and height 10 with 01 as flying.
    map.tmw = 1;
    map.tmh = 2;
    map.types = {0, 2};
    me.cMPGoc = 250;
    me.cMP = 7;
    const auto moveTo = [&](int x, int y) {
        me.cx = x;
        me.cy = y;
        s.charMove();
        return sent();
    };

    EXPECT_THAT(moveTo(5, 24), ElementsAre(request(-7, "00 00 05 00 18")));
    // An unchanged position is not reported again, and a step that changes x alone leaves y out.
    // Height 0 is not reported either and costs nothing.
    EXPECT_THAT(moveTo(5, 24), IsEmpty());
    EXPECT_THAT(moveTo(6, 24), ElementsAre(request(-7, "00 00 06")));
    EXPECT_THAT(moveTo(6, 0), IsEmpty());
    EXPECT_EQ(me.cMP, 7);

    EXPECT_THAT(moveTo(6, 10), ElementsAre(request(-7, "01 00 06 00 0A")));
    // With cMPGoc at 250 a flying step costs 2, so 7 becomes 5. A mount makes it free, and
    // isMonkey raises it to 4, so 5 becomes 1; the next step stops at 0 instead of going below.
    EXPECT_EQ(me.cMP, 5);
    me.mount.isHaveMount = true;
    moveTo(7, 10);
    EXPECT_EQ(me.cMP, 5);
    me.mount.isHaveMount = false;
    me.isMonkey = 1;
    moveTo(8, 10);
    EXPECT_EQ(me.cMP, 1);
    moveTo(9, 10);
    EXPECT_EQ(me.cMP, 0);

    Controller::gI().isStopReadMessage = true;
    EXPECT_THAT(moveTo(10, 10), IsEmpty());
    // The count matches the six moves that differed and were let through; the repeated one, the
    // one to height 0 and the one made while reading is stopped do not add to it.
    EXPECT_EQ(GameScr::gI().tickMove, 6);
}

TEST_F(RequestLayouts, TheTargetsChooseTheAttacksCommand) {
    const auto mob = makeRef<Mob>(MobSpawn{.mobId = 5});
    const auto rival = makeRef<Char>();
    rival->charID = 9;
    MyVector<Mob> mobs;
    mobs.addElement(mob);
    MyVector<Char> chars;
    chars.addElement(rival);
    me.cdir = -1;

    // Nothing goes out for type 0 with a mob, type 1 without targets, or type 3 with both kinds.
    s.sendPlayerAttack(mobs, {}, 0);
    s.sendPlayerAttack({}, {}, 1);
    s.sendPlayerAttack(mobs, chars, 3);
    EXPECT_THAT(sent(), IsEmpty());

    // A list of one kind has a command of its own, 54 for mobs and -60 for characters. With both
    // kinds, type 1 gives -4 and type 2 gives 67, each with the mob count, the mob ids, the
    // character ids and last the direction, -1 as FF.
    s.sendPlayerAttack(mobs, {}, 1);
    s.sendPlayerAttack({}, chars, 2);
    s.sendPlayerAttack(mobs, chars, 1);
    // An empty entry keeps its place in the request as the id -1, four bytes of FF.
    chars.addElement(nullptr);
    s.sendPlayerAttack(mobs, chars, 2);
    // Such a mob is written as FF and a four-byte id instead of a one-byte id.
    mob->isMobMe = true;
    s.sendPlayerAttack(mobs, {}, 1);
    EXPECT_THAT(sent(),
                ElementsAre(request(54, "05 FF"), request(-60, "00 00 00 09 FF"), request(-4, "01 05 00 00 00 09 FF"),
                            request(67, "01 05 00 00 00 09 FF FF FF FF FF"), request(54, "FF 00 00 00 05 FF")));
}

} // namespace
} // namespace kav
