/*
 * Posts key, text and pointer events to the engine and checks what a listening screen, the canvas
 * slots and the soft keys make of them. The post helpers only queue, so several events can fall
 * into one frame; the client handles them in the steps that follow. Listener takes key codes
 * through keyPress and polls the rest in update, so the order in its lists is the order of
 * arrival.
 */
#include "support/RigTest.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/ui/Command.h"

namespace kav {
namespace {

using engine::keyOf;
using testing::ElementsAre;
using Type = engine::InputEvent::Type;

/// Writes down what reaches a screen.
struct Listener : mScreen {
    void keyPress(int keyCode) override { keys.push_back(keyCode); }
    void update() override {
        // The request has to be renewed in each update. One step without it is enough to turn text
        // entry off again.
        if (wantsText)
            Input::gI().requestTextEntry();
        // Taking the key leaves 0, which means no key, so a press is not noted again in the next
        // update.
        if (const int ascii = std::exchange(GameCanvas::gI().keyAsciiPress, 0))
            asciiKeys.push_back(ascii);
        escapes += Input::gI().wentDown(PolledKey::Escape);
    }

    bool wantsText = false;
    std::vector<int> keys, asciiKeys;
    int escapes = 0;
};

class PlayerInput : public AppTest {
protected:
    PlayerInput() {
        painting = false;
        screen->switchToMe();
    }

    static GameCanvas& canvas() { return GameCanvas::gI(); }

    // These let no step pass.
    void post(engine::InputEvent event) { engine().input().post(event); }
    void postKey(engine::Key key) {
        post({.type = Type::KeyDown, .key = key});
        post({.type = Type::KeyUp, .key = key});
    }
    // Events carry screen pixels, and this client runs at zoom 2: the canvas point {68, 269} is
    // posted as {136, 538}.
    void postTap(Point at) {
        post({.type = Type::PointerDown, .position = at * 2});
        post({.type = Type::PointerUp, .position = at * 2});
    }

    Ref<Command> softKey(const char* name) {
        // The command keeps the pointer and not a copy of the text, so name must outlive it, as a
        // literal does.
        return makeRef<Command>(name, [this, name] { fired += name; });
    }

    Ref<Listener> screen = makeRef<Listener>();
    std::string fired;
};

TEST_F(PlayerInput, TextTypedWithinOneFrameArrivesOneCharacterAStep) {
    screen->wantsText = true;
    step(2);
    // The same Q key goes down for every character, so only the Text event tells them apart, and
    // Q's own slot must stay free. Eight characters and Return, which comes as -5 and only as a
    // key code, need nine of the ten steps.
    for (const char32_t character : std::u32string_view(U"Việt B@q")) {
        post({.type = Type::KeyDown, .key = keyOf('q')});
        post({.type = Type::Text, .character = character});
        post({.type = Type::KeyUp, .key = keyOf('q')});
    }
    postKey(engine::Key::Return);
    step(10);
    EXPECT_THAT(screen->keys, ElementsAre(86, 105, 7879, 116, 32, 66, 64, 113, -5));
    EXPECT_THAT(screen->asciiKeys, ElementsAre(86, 105, 7879, 116, 32, 66, 64, 113));
    EXPECT_FALSE(canvas().keyPressed[KeySlot::Q]);

    screen->wantsText = false;
    step();
    EXPECT_FALSE(engine().input().isTextEntryOn());
}

TEST_F(PlayerInput, WithoutTextEntryTheKeyMapHolds) {
    keyDown(engine::Key::LeftShift);
    // With Shift held, b stays 98, while z, - and 2 become 90, 95 and 64. The 64 reaches keyPress
    // but not the polled keys.
    for (const char key : {'b', 'z', '-', '2'})
        press(key);
    keyUp(engine::Key::LeftShift);
    press(static_cast<engine::Key>(static_cast<int>(engine::Key::Keypad0) + 5));
    press(engine::Key::Escape);
    press('=');
    press('5');
    press('7');
    EXPECT_THAT(screen->keys, ElementsAre(98, 90, 95, 64, -25, 53, 55));
    EXPECT_THAT(screen->asciiKeys, ElementsAre(98, 90, 95, 53, 55));
    EXPECT_FALSE(canvas().keyPressed[5]);
    EXPECT_TRUE(canvas().keyPressed[7]);
    EXPECT_EQ(screen->escapes, 1);
}

TEST_F(PlayerInput, ADialogTakesEveryKeyAndAReleaseAlwaysFreesItsSlot) {
    // Stands for a 5 that went down before the dialog opened. Its release arrives under the dialog
    // and must still clear the slot.
    canvas().keyHold[5] = true;
    canvas().startOKDlg("x");
    press('5');
    press('q');
    EXPECT_TRUE(screen->keys.empty() && screen->asciiKeys.empty());
    EXPECT_FALSE(canvas().keyPressed[KeySlot::Q]);
    EXPECT_FALSE(canvas().keyHold[5]);
}

TEST_F(PlayerInput, SoftKeysFireByKeyAndByTapAndNoQuickTapIsLost) {
    screen->left = softKey("L");
    screen->center = softKey("C");
    screen->right = softKey("R");
    postKey(engine::Key::F2);
    postKey(engine::Key::Return);
    postKey(engine::Key::F1);
    // The first tap hits the corner of the left key. One column further right or one row higher
    // hits nothing, so five taps add only L, C and R to the R, C and L of the keys.
    for (const Point at : {Point{68, 269}, {69, 269}, {68, 268}, {222, 290}, {444, 299}})
        postTap(at);
    step(16);
    EXPECT_EQ(fired, "RCLLCR");
}

TEST_F(PlayerInput, ADragOfTenPixelsIsNoTapEvenWithinOneFrame) {
    screen->left = softKey("L");
    // Nine pixels each way still count as a tap.
    drag({10, 280}, {19, 289});
    EXPECT_EQ(fired, "L");

    // These are screen pixels: 20 to 40 is 10 to 20 on the canvas, a move of ten, with no step
    // between press and release.
    post({.type = Type::PointerDown, .position = {20, 560}});
    post({.type = Type::PointerUp, .position = {40, 560}});
    step(3);
    EXPECT_EQ(fired, "L");
}

TEST_F(PlayerInput, AHiddenTabHoldsNothing) {
    screen->left = softKey("L");
    keyDown(engine::Key::Right);
    keyDown(keyOf('q'));
    pointerDown({10, 280});
    EXPECT_TRUE(canvas().keyHold[KeySlot::RIGHT] && Input::gI().isHeld(PolledKey::Q));

    showTab(2);
    enter(0);
    EXPECT_FALSE(canvas().keyHold[KeySlot::RIGHT] || Input::gI().isHeld(PolledKey::Q) || canvas().isPointerDown);
    showTab(0);
    // The press was forgotten when the tab was hidden, so this release over the left key has
    // nothing to complete.
    pointerUp();
    EXPECT_EQ(fired, "");
}

} // namespace
} // namespace kav
