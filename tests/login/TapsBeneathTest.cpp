#include "login/LoginTest.h"

#include "client/frame/CanvasAction.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/CreateCharScr.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/Paint.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"

#include <algorithm>
#include <functional>

namespace kav {
namespace {

/// The PC's two windows and phones from the oldest to a wide one of today; 720 x 320 is the short one.
const RigOptions EVERY_SIZE[] = {RigOptions{},      smallWindow(),      phone({400, 240}),
                                 phone({720, 320}), phone({1280, 720}), phone({2400, 1080})};

/// A tap lands on what is painted on top, and nothing beneath it acts on it too.
class TapsBeneath : public FrontTest {
protected:
    /// What the player has chosen on the creation screen, as one value.
    static std::string creationChoices() {
        const CreateCharScr& creation = CreateCharScr::gI();
        return testing::PrintToString(std::tuple{creation.selected, creation.indexGender, creation.indexHair,
                                                 creation.tAddName->text, creation.tAddName->isFocus});
    }
    /// The last row and column of every choice, which keys and boxes at the bottom lie over on a short screen.
    static void chooseTheLastOfEach() {
        CreateCharScr& creation = CreateCharScr::gI();
        creation.indexGender = 2;
        creation.indexHair = 2;
        creation.selected = CreateCharScr::HAIR_ROW;
    }
    /// Taps a key where it is painted, as a player does.
    void tapKey(const Ref<Command>& key, int place) {
        const Rect painted = Paint::cmdBarKey(key, place);
        ASSERT_FALSE(painted.empty()) << key->caption;
        tap(painted.center());
    }
};

struct Beneath {
    const char* name;
    std::function<void()> open;
    std::function<std::string()> state;
};

struct Over {
    const char* name;
    std::function<void()> open;
    /// The key that closes it, and where the bar has it.
    std::function<std::pair<Ref<Command>, int>()> closer;
};

TEST_F(TapsBeneath, TheKeyThatClosesADialogActsOnNothingUnderIt) {
    const std::string look = "0040 0001 0002 0000000000000064";
    const std::string characters = "02 0000000B" + utf("Mio") + look + "0000000C" + utf("Nam") + look;
    const Beneath screens[] = {
        {"creation",
         [this] {
             receive(Cmd::CREATE_PLAYER);
             chooseTheLastOfEach();
             step();
         },
         creationChoices},
        {"choice",
         [&] {
             receive(Cmd::LOGIN, characters);
             canvas().chooseCharScr->focus = 1;
         },
         [] { return std::to_string(canvas().chooseCharScr->focus); }},
    };
    const Over dialogs[] = {
        {"message", [] { canvas().startOKDlg(mResources::char_name_blank); },
         [] { return std::pair{canvas().msgdlg->center, int{mScreen::TOUCH_CENTER}}; }},
        {"question",
         [] {
             auto& shown = canvas();
             shown.startYesNoDlg(mResources::note, makeRef<Command>(mResources::YES, &shown, CanvasAction::CLOSE),
                                 makeRef<Command>(mResources::NO, &shown, CanvasAction::CLOSE));
         },
         [] { return std::pair{canvas().msgdlg->right, int{mScreen::TOUCH_RIGHT}}; }},
        {"input", [] { canvas().inputDlg->show(mResources::note, makeRef<Command>(mResources::OK, 0), 0); },
         [] { return std::pair{canvas().inputDlg->left, int{mScreen::TOUCH_LEFT}}; }},
    };
    for (const RigOptions& options : EVERY_SIZE) {
        for (const Beneath& screen : screens) {
            startConnectedAs(options);
            screen.open();
            for (const Over& dialog : dialogs) {
                SCOPED_TRACE(testing::Message() << options.screen << ", " << dialog.name << " over " << screen.name);
                const std::string before = screen.state();
                dialog.open();
                const auto [key, place] = dialog.closer();
                tapKey(key, place);
                ASSERT_FALSE(canvas().currentDialog);
                step(2);
                EXPECT_EQ(screen.state(), before);
            }
        }
    }
}

TEST_F(TapsBeneath, ACreationKeyActsOnlyAsItself) {
    for (const RigOptions& options : EVERY_SIZE) {
        SCOPED_TRACE(testing::Message() << options.screen);
        startConnectedAs(options);
        receive(Cmd::CREATE_PLAYER);
        CreateCharScr& creation = CreateCharScr::gI();

        chooseTheLastOfEach();
        step();
        const std::string chosen = creationChoices();
        tapKey(creation.center, mScreen::TOUCH_CENTER);
        EXPECT_EQ(dialogText(), "Bạn chưa đặt tên cho nhân vật");
        EXPECT_EQ(creationChoices(), chosen) << "the key that opened the message";
        tapKey(canvas().msgdlg->center, mScreen::TOUCH_CENTER);
        EXPECT_EQ(creationChoices(), chosen) << "the message's OK";

        type("Bé Na");
        chooseTheLastOfEach();
        creation.selected = CreateCharScr::NAME_ROW;
        step();
        ASSERT_TRUE(creation.right);
        tapKey(creation.right, mScreen::TOUCH_RIGHT);
        EXPECT_EQ(creation.selected, CreateCharScr::NAME_ROW);
        EXPECT_EQ(creation.indexHair, 2);
        EXPECT_EQ(creation.indexGender, 2);
    }
}

TEST_F(TapsBeneath, ATapJustAboveACreationKeyIsNotTheKeys) {
    for (const RigOptions& options : EVERY_SIZE) {
        SCOPED_TRACE(testing::Message() << options.screen);
        startConnectedAs(options);
        receive(Cmd::CREATE_PLAYER);
        CreateCharScr& creation = CreateCharScr::gI();
        step();
        // Above both the key's picture and the box that the bar gives it, 5 pixels above the bar: a short screen's hair
        // row may lie there, nothing else.
        const auto justAbove = [](const Ref<Command>& key, int place) {
            const Rect painted = Paint::cmdBarKey(key, place);
            return Point{painted.center().x, std::min(painted.y, canvas().h - mScreen::shared().cmdH - 5) - 1};
        };
        tap(justAbove(creation.center, mScreen::TOUCH_CENTER));
        EXPECT_EQ(dialogText(), "") << "the new character's key";
        tap(justAbove(creation.left, mScreen::TOUCH_LEFT));
        EXPECT_TRUE(canvas().isCurrent<CreateCharScr>()) << "the key that goes back";
    }
}

} // namespace
} // namespace kav
