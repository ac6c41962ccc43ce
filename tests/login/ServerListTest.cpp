/*
 * Tests how server lists are checked, stored, shown and replaced. A list is a row of
 * "name:host:port:group" entries followed by two numbers. It can come from the build, from the
 * scrambled record "JXlink2" or from a message of the connected server, and the record "svselect"
 * holds the index of the chosen entry. The plain tests call the text functions directly; the
 * others load a list into the shared ServerList and look at the picker, the connection attempts or
 * the records.
 */
#include "login/LoginTest.h"

#include "BuildSettings.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/SplashScr.h"
#include "client/login/ServerList.h"
#include "client/login/ServerScr.h"
#include "client/login/TextCodes.h"
#include "client/platform/Rms.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"

namespace kav {
namespace {

using testing::ElementsAre;

TEST(ServerListText, IsValidOnlyWhenEveryElementIs) {
    // Used to build lists of an exact length: filled up to 2048 characters the list is valid, and
    // one more blank makes it too long.
    const std::string tail = ":h:80:0,0,0";
    // The valid cases show what is let through: blanks around the parts, a fifth part in an entry,
    // port 32767 and a last number from -1 to 127. Most of the others break a single rule, such as
    // port 0 or 32768, group 3 or a blank name.
    const std::pair<std::string, bool> cases[] = {
        {std::string(BuildSettings::SERVER_LIST), true},
        {"A:1.2.3.4:80:0,0,-1", true},
        {" A : h : 32767 : 2 : more , 2 , 127 ", true},
        {std::string(2048 - tail.size(), 'A') + tail, true},
        {std::string(2048 - tail.size(), 'A') + tail + " ", false},
        {"", false},
        {"0,0", false},
        {"A:h:80:0,0,0,", false},
        {"A:h:0:0,0,0", false},
        {"A:h:32768:0,0,0", false},
        {"A:a b:80:0,0,0", false},
        {"A:a\x01:80:0,0,0", false},
        {" :h:80:0,0,0", false},
        {"A:h:80,0,0", false},
        {"A:h:80:3,0,0", false},
        {"A:h:80:0,-1,0", false},
        {"A:h:80:0,0,128", false},
    };
    for (const auto& [list, isValid] : cases)
        EXPECT_EQ(ServerList::IsValidServerList(list), isValid) << list.substr(0, 60);
}

TEST(TextCodes, KeepTheirStoredForms) {
    EXPECT_EQ(EncodeStringToByteArrayString("A:é", "kv"), "2A-4C-A8-DF");
    // Dashes may be missing and a lone last digit is dropped, but a character that is no hex
    // digit, as in "4G", empties the whole result.
    EXPECT_EQ(DecodeByteArrayString("2A-4CA8-DF-7", "kv"), "A:é");
    EXPECT_EQ(DecodeByteArrayString("2A-4G", "kv"), "");
    EXPECT_EQ(percentEncode("a$|é ~"), "a%24%7C%C3%A9%20~");
    // Escapes are read in either case; "%zz" and the cut-off "%4" stay as they are.
    EXPECT_EQ(percentDecode("a%24%7c%C3%A9%zz%4"), "a$|é%zz%4");
}

using StartUp = FrontTest;

TEST_F(StartUp, AFirstStartShowsThePickerAndDialsNothing) {
    ASSERT_TRUE(stepUntil([] { return !canvas().isCurrent<SplashScr>(); }));
    EXPECT_TRUE(canvas().isCurrent<ServerScr>());
    EXPECT_EQ(SplashScr::gI().splashScrStat, 31);
    runFor(5000);
    EXPECT_TRUE(server().attempts().empty());
    // No choice has been stored, which reads as -1, and so the picker waits for the player.
    EXPECT_EQ(Rms::loadRMSInt("svselect"), -1);
}

TEST_F(StartUp, TheCacheIsReadLenientlyUnlessItIsStaleOrDamaged) {
    const auto startWithCache = [&](const std::string& stored) {
        Rms::saveRMSString("JXlink2", stored);
        // Index 7 is beyond the lists used here, so the 0 expected below shows that loading resets
        // a choice that does not fit.
        Rms::saveRMSInt("svselect", 7);
        ServerList::gI().LoadIP();
        return ServerList::gI().servers;
    };
    const auto scrambled = [](std::string_view list) {
        return EncodeStringToByteArrayString(list, BuildSettings::SERVER_LIST_KEY);
    };
    // Reading is milder than the validity check: B, which has no host, is left out, and C's
    // unknown group 9 becomes 0.
    EXPECT_THAT(startWithCache(scrambled("A:a:443;B::1:0,C:c:2:9,D:d:3:2,0,1")),
                ElementsAre(ServerEntry{"A", "a", 443, 0}, ServerEntry{"C", "c", 2, 0}, ServerEntry{"D", "d", 3, 2}));
    EXPECT_EQ(Rms::loadRMSInt("svselect"), 0);

    // A list that names localhost, one without servers and a text that cannot be unscrambled all
    // give way to the built-in list, which also overwrites the record.
    for (const std::string& bad : {scrambled("A:localhost:80:0,0,0"), scrambled("0,0"), std::string("xy")}) {
        EXPECT_EQ(startWithCache(bad)[0].name, "Kav TCP");
        EXPECT_EQ(record("JXlink2"), scrambled(BuildSettings::SERVER_LIST));
    }
}

TEST_F(StartUp, ADeadStoredServerGivesWayToTheFirstEntry) {
    ServerList::gI().linkDefault = "A:a:80:0,B:b:81:0,0,0";
    Rms::saveRMSInt("svselect", 1);
    server().answer = FakeServer::Answer::Refuse;
    // Stops as soon as the choice has moved from entry 1 to entry 0, so that the server can be
    // made to accept before the second attempt, to host "a", goes out.
    ASSERT_TRUE(stepUntil([] { return Rms::loadRMSInt("svselect") == 0; }));
    server().answer = FakeServer::Answer::Accept;
    ASSERT_TRUE(stepUntil([] { return canvas().isCurrent<ServerListScreen>(); }));

    ASSERT_EQ(server().attempts().size(), 2U);
    EXPECT_EQ(server().attempts()[1].host, "a");
    EXPECT_EQ(server().attempts()[1].port, 80);
    EXPECT_EQ(startScreen().testConnect, ServerListScreen::CONNECTED);
}

TEST_F(StartUp, ThePickerListsGroupZeroOrElseEveryServer) {
    const auto listed = [](std::string_view list) {
        ServerList::gI().load(list);
        canvas().serverScr->switchToMe();
        std::string items;
        for (const Ref<Command>& item : canvas().serverScr->vecServer)
            items += testing::PrintToString(item->bounds().origin()) + item->caption;
        return items;
    };
    // B is in group 1 and is left out while group 0 has entries. The second list has no group 0,
    // so all four appear, three to a row: columns are 81 apart, and D starts a row 31 lower.
    EXPECT_EQ(listed("A:h:1:0,B:h:1:1,C:h:1:0,0,0"), "(175, 135)A(256, 135)C");
    EXPECT_EQ(listed("A:h:1:1,B:h:1:1,C:h:1:2,D:h:1:2,0,0"), "(135, 119)A(216, 119)B(297, 119)C(135, 150)D");
}

using PushedList = LoginTest;

TEST_F(PushedList, ReplacesTheListOnlyWhenValidAndNotLockedOut) {
    const auto push = [&](std::string_view list, const char* flags) {
        receive(Cmd::NOT_LOGIN, "02" + utf(list) + flags);
        return ServerList::gI().selectedName();
    };
    // The port is out of range, so the whole message is ignored: the first flag, though 01, does
    // not set CanNapTien either.
    EXPECT_EQ(push("A:h:32768:0,0,0", "01 00"), "Kav TCP");
    EXPECT_FALSE(Panel::shared().CanNapTien);

    Rms::saveRMSInt("svselect", 3);
    EXPECT_EQ(push("A:h:80:0,0,5", "01 00"), "A");
    EXPECT_EQ(Rms::loadRMSInt("svselect"), 0);
    EXPECT_TRUE(Panel::shared().CanNapTien);

    EXPECT_EQ(push("B:127.0.0.1:81:0,0,0", "01 01"), "B");
    // The list has changed to B while the address in use is still A's host.
    EXPECT_EQ(GameMidlet::gI().IP, "h");

    // A valid list, yet after the push of B it is no longer taken, and its first flag of 00 does
    // not clear CanNapTien.
    EXPECT_EQ(push("C:h:80:0,0,0", "00 00"), "B");
    EXPECT_TRUE(Panel::shared().CanNapTien);
}

} // namespace
} // namespace kav
