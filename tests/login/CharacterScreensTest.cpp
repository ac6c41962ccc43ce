#include "login/LoginTest.h"

#include "client/login/ChooseCharScr.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginScr.h"
#include "client/ui/Dialog.h"
#include "client/ui/TField.h"
#include "client/world/map/TileMap.h"

namespace kav {
namespace {

using CharacterChoice = LoginTest;

// One entry of a list in hex: a four-byte id, the name, three two-byte numbers and an eight-byte
// one, 0x64 = 100. A list puts one byte with the number of entries in front.
std::string character(const char* id) {
    return id + utf("Mio") + "0040 0001 0002 0000000000000064";
}

TEST_F(CharacterChoice, EntersWithThePressedRowAndGivesUpAfterThirtySecondsUnseen) {
    receive(Cmd::LOGIN, "03" + character("0000000B") + character("0000000C") + character("0000000D"));
    painting = true;
    // The tap presses the second row, so the entry command then sends 0C, the second id, and not
    // the first.
    tap({200, 160});
    tap(canvas().chooseCharScr->vc_players[0]);
    EXPECT_THAT(server().received(Cmd::FINISH_UPDATE), HasPayload("00 00 00 0C"));

    showTab(1);
    enter(0);
    runFor(29'000);
    EXPECT_TRUE(canvas().isCurrent<ChooseCharScr>());
    runFor(2000);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
    EXPECT_FALSE(isLoadingShown());
}

TEST_F(CharacterChoice, ALaterListKeepsThePressedRowWhileItHasOneThere) {
    const std::string three = "03" + character("0000000B") + character("0000000C") + character("0000000D");
    receive(Cmd::LOGIN, three);
    painting = true;
    const ChooseCharScr& chooser = *canvas().chooseCharScr;
    tap(chooser.card(2).box.center());
    struct Case {
        std::string list;
        int focus;
        const char* entered;
    };
    // The cases run in order on one chooser, each from the focus that the last one left. The same
    // list keeps row 2; an empty one keeps it too but has nobody to enter; a list of two has no
    // row 2, so the focus falls back to 0 and 0E enters.
    for (const auto& [list, focus, entered] :
         {Case{three, 2, "00 00 00 0D"}, Case{"00", 2, nullptr},
          Case{"02" + character("0000000E") + character("0000000F"), 0, "00 00 00 0E"}}) {
        SCOPED_TRACE(list.substr(0, 2));
        // Earlier requests stay in the record, so only the growth in their number shows whether
        // this case sent one.
        const std::size_t sent = server().received(Cmd::FINISH_UPDATE).size();
        receive(Cmd::LOGIN, list);
        EXPECT_EQ(chooser.focus, focus);
        tap(chooser.vc_players[0]);
        if (entered) {
            EXPECT_THAT(server().received(Cmd::FINISH_UPDATE),
                        testing::AllOf(testing::SizeIs(sent + 1), HasPayload(entered)));
        } else {
            EXPECT_THAT(server().received(Cmd::FINISH_UPDATE), testing::SizeIs(sent));
        }
    }
}

TEST_F(CharacterChoice, AnEmptyListEntersNothingAndACutOneIsDropped) {
    // The list promises two entries and holds one. Reading it fails once, and the chooser does not
    // open.
    receive(Cmd::LOGIN, "02" + character("0000000B"));
    EXPECT_THAT(takeFailures(), testing::SizeIs(1));
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());

    receive(Cmd::LOGIN, "00");
    painting = true;
    tap(canvas().chooseCharScr->vc_players[0]);
    EXPECT_TRUE(server().received(Cmd::FINISH_UPDATE).empty());
}

class CharacterCreation : public LoginTest {
protected:
    // The server's order opens the creation screen, so each test begins on it.
    CharacterCreation() { receive(Cmd::CREATE_PLAYER); }
    static CreateCharScr& screen() { return CreateCharScr::gI(); }
};

TEST_F(CharacterCreation, SendsTheTypedNameWithTheChosenLook) {
    type("Bé Na");
    painting = true;
    tap({canvas().hw - 117 + 160, 105});
    EXPECT_EQ(screen().indexGender, 2);
    EXPECT_EQ(TileMap::gI().bgID, 8);
    // Left takes the gender from 2 to 1, the 01 of the request. After the tap on the lower row the
    // same key changes the other choice, which goes out as 0x20 = 32.
    press(engine::Key::Left);
    tap({canvas().hw - 117, 130});
    press(engine::Key::Left);
    tapCenterKey();
    EXPECT_THAT(server().received(Cmd::NOT_MAP), HasPayload("02" + utf("Bé Na") + "01 20"));
}

TEST_F(CharacterCreation, TheNamesDeleteKeyLeavesTheFieldTakingKeys) {
    const std::pair<const char*, RigOptions> sizes[] = {
        {"PC", {}}, {"phone 720 x 320", phone({720, 320})}, {"phone 400 x 240", phone({400, 240})}};
    for (const auto& [name, options] : sizes) {
        SCOPED_TRACE(name);
        // Each size starts a new client, which has to connect and be sent to the creation screen
        // again.
        startAs(options);
        pickServerAndConnect();
        receive(Cmd::CREATE_PLAYER);
        type("abc");
        // The right soft key deletes the c. The field must keep the focus, or the next two letters
        // would be lost.
        tapRightKey();
        type("de");
        EXPECT_EQ(screen().tAddName->text, "abde");
    }
}

TEST_F(CharacterCreation, NamesHaveFiveToFifteenCharacters) {
    // Characters count, not bytes. "Việt" has four in six bytes and is too short, while the last
    // name has fifteen in seventeen bytes and passes. It alone is sent.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "Bạn chưa đặt tên cho nhân vật"},
        {"Việt", "Tên nhân vật phải có ít nhất 5 ký tự"},
        {"ệ234567890123456", "Tên nhân vật chỉ được dài tối đa 15 ký tự"},
        {"ệ23456789012345", ""},
    };
    for (const auto& [name, complaint] : cases) {
        // A complaint still open would take the Return meant for the next name.
        canvas().endDlg();
        screen().tAddName->setText(name);
        press(engine::Key::Return);
        EXPECT_EQ(dialogText(), complaint);
    }
    EXPECT_THAT(server().received(Cmd::NOT_MAP), testing::SizeIs(1));
}

TEST_F(CharacterCreation, AGuestIsAskedBeforeLeavingAndTheStartScreenReconnects) {
    canvas().loginForm()->isLogin2 = true;
    startScreen().isAutoConect = false;
    tapLeftKey();
    // The question alone drops nothing. Its left answer leaves, and within 500 ms the start screen
    // has made the second connection attempt.
    EXPECT_TRUE(server().isOpen());
    tap(canvas().currentDialog->left);
    runFor(500);
    EXPECT_EQ(server().attempts().size(), 2U);
    EXPECT_EQ(startScreen().testConnect, ServerListScreen::CONNECTED);
}

} // namespace
} // namespace kav
