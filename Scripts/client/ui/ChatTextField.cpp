/*
 * Runs a one-line text bar that serves both public chat and prompts whose answers go to a chosen
 * receiver. A start method stores the label or addressee, and `open` sets the receiver, empties
 * the field and shows the bar. Both buttons and a PC's keys end in `perform`, which sends the
 * line, clears it or cancels. The shared bar returns to public chat when it is closed or
 * cancelled, while other instances keep their receiver. The `startChat` that takes a character
 * uses the buttons without building them, so `initChatTextField` must have run before it.
 */
#include "client/ui/ChatTextField.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

enum Action { SEND = 8000, DELETE_OR_CLOSE = 8001 };

constexpr int LINE_LIMIT = 80;
constexpr int PUBLIC_CHAT_GAP_MILLIS = 1000;
/// On a touch screen the field moves up by this much, to make room for the buttons.
constexpr int TOUCH_LIFT = 5;

// Keeps the flag true for the life of the object and lowers it on every way out of the scope, an
// exception included, so that `close` does not take a finished line for one still being handled.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

void acceptAnyLine(TField& field) {
    field.setIputType(TField::INPUT_TYPE_ANY);
    field.maxTextLenght = LINE_LIMIT;
}

} // namespace

ChatTextField& ChatTextField::gI() {
    return perClient<ChatTextField>();
}

ChatTextField::ChatTextField() : tfChat(makeRef<TField>()) {
    const int screenWidth = GameCanvas::gI().w;
    const auto& main = Main::gI();
    tfChat->name = "chat";
    tfChat->width = main.isPC ? std::min(screenWidth - 6, 250) : screenWidth - 6;
    tfChat->height = mScreen::shared().ITEM_HEIGHT + 2;
    tfChat->x = screenWidth / 2 - tfChat->width / 2;
    tfChat->isFocus = true;
    tfChat->isAlwaysFocusedOnPC = true;
    tfChat->isPaintMouse = !main.isIPhone;
    acceptAnyLine(*tfChat);
}

bool ChatTextField::isSharedBar() const {
    return this == &gI();
}

void ChatTextField::initChatTextField() {
    const auto& canvas = GameCanvas::gI();
    // Undoes the lift of an earlier layout: a field set to 200 moves to 195 on touch, and a second
    // call takes it back to 200 before lifting it again. A new `y` set by the owner in between
    // does not match and counts as it stands.
    if (tfChat->y == liftedFieldY)
        tfChat->y += TOUCH_LIFT;

    w = tfChat->width + 20;
    h = tfChat->height + 26;
    x = canvas.w / 2 - w / 2;
    y = tfChat->y - 18;
    if (Main::gI().isPC)
        w = std::min(w, 320);

    const int keyY = canvas.h - mScreen::shared().cmdH + 1;
    left = makeRef<Command>(mResources::OK, this, SEND, nullptr, x, keyY);
    right = makeRef<Command>(mResources::DELETE, this, DELETE_OR_CLOSE, nullptr, x + w - 68, keyY);
    tfChat->cmdDoneAction = left;
    tfChat->deleteKey = right;

    if (canvas.isTouch) {
        tfChat->y -= TOUCH_LIFT;
        liftedFieldY = tfChat->y;
        // With the field 5 higher, the box now starts 33 above it instead of 18 and ends 23 below
        // it instead of 8.
        y -= 20;
        h += 30;
        left->moveTo(canvas.w / 2 - 73, canvas.h - 30);
        right->moveTo(canvas.w / 2 + 5, canvas.h - 30);
    }
}

void ChatTextField::StartChat(Link<IChatable> receiver, std::string_view label, std::string_view placeholder) {
    strChat = label;
    tfChat->name = placeholder;
    open(std::move(receiver));
}

void ChatTextField::startChat(Link<IChatable> receiver, std::string_view addressee) {
    to = addressee;
    open(std::move(receiver));
}

void ChatTextField::startChat2(Link<IChatable> receiver, std::string_view addressee) {
    startChat(std::move(receiver), addressee);
}

// Keeps any old text in the field and stores the receiver only if the bar shows. A key that adds
// nothing to an empty field changes no more than the caption and the addressee.
void ChatTextField::startChat(int firstCharacter, Link<IChatable> receiver, std::string_view addressee) {
    right->caption = mResources::CLOSE;
    to = addressee;
    tfChat->keyPressed(firstCharacter);
    if (!tfChat->text.empty() && !GameCanvas::gI().currentDialog) {
        parentScreen = std::move(receiver);
        isShow = true;
    }
}

void ChatTextField::open(Link<IChatable> receiver) {
    if (!left || !right)
        initChatTextField();
    parentScreen = std::move(receiver);
    tfChat->cmdDoneAction = left;
    tfChat->setText("");
    updateRightCaption();

    auto& canvas = GameCanvas::gI();
    if (canvas.currentDialog)
        return;
    isShow = true;
    tfChat->isFocus = true;
    if (!Main::gI().isPC)
        tfChat->setFocusWithKb(true);
    // The key that opened the bar is not its first character, and an old Backspace does not close it.
    canvas.keyAsciiPress = 0;
    canvas.keyPressed[KeySlot::CLEAR] = false;
}

void ChatTextField::close() {
    tfChat->setText("");
    TField::clearKb();
    isShow = false;
    // While `send` runs, the receiver may still compare `strChat`, so the reset is left out here,
    // and `send` puts the game screen back itself afterwards.
    if (!isSending && isSharedBar())
        returnToPublicChat();
}

void ChatTextField::returnToPublicChat() {
    acceptAnyLine(*tfChat);
    strChat = mResources::CHAT;
    tfChat->name = "chat";
    parentScreen = &GameScr::gI();
}

void ChatTextField::updateRightCaption() {
    if (right)
        right->caption = tfChat->text.empty() ? mResources::CLOSE : mResources::DELETE;
}

void ChatTextField::keyPressed(int keyCode) {
    // A PC's Backspace also sets its key slot, and `update` deletes for that.
    if (isShow && !(keyCode == KeyCode::CLEAR && Main::gI().isPC))
        tfChat->keyPressed(keyCode);
    updateRightCaption();
}

void ChatTextField::update() {
    if (!isShow)
        return;
    tfChat->update();
    updateRightCaption();
    if (!Main::gI().isPC)
        return;

    auto& canvas = GameCanvas::gI();
    if (canvas.takeKey(KeySlot::FIRE)) {
        canvas.keyPressed[KeySlot::ENTER] = false;
        if (!tfChat->text.empty())
            left->performAction();
    }
    if (canvas.takeKey(KeySlot::CLEAR))
        right->performAction();
}

void ChatTextField::perform(int idAction, const ActionParam&) {
    if (idAction == SEND && parentScreen)
        send();
    else if (idAction == DELETE_OR_CLOSE && !tfChat->text.empty())
        tfChat->clear();
    else if (idAction == DELETE_OR_CLOSE)
        cancel();
}

// A prompt of the game screen carries another label and so escapes the one-second gap. Two labels
// count as public, since the bar starts with the literal one and gets the other from
// `returnToPublicChat`.
bool ChatTextField::isPublicChat() const {
    return parentScreen == &GameScr::gI() && (strChat == "Chat " || strChat == mResources::CHAT);
}

void ChatTextField::send() {
    if (isPublicChat()) {
        const int64_t now = mSystem::currentTimeMillis();
        // After a line at 5,000 ms, one at 5,999 is held back with its text still in the field,
        // and one at 6,000 goes out.
        if (now - lastChatTime < PUBLIC_CHAT_GAP_MILLIS)
            return;
        lastChatTime = now;
    }
    {
        // Copies, because the receiver may close or reopen the bar.
        const std::string line = tfChat->text;
        const std::string addressee = to;
        const RaisedFlag sending(isSending);
        parentScreen->onChatFromMe(line, addressee);
    }
    tfChat->setText("");
    updateRightCaption();
    TField::clearKb();
    // A receiver that reopened the bar has set its own `parentScreen`, which must survive; only a
    // bar left hidden gets the game screen back.
    if (!isShow && isSharedBar())
        parentScreen = &GameScr::gI();
}

void ChatTextField::cancel() {
    isShow = false;
    TField::clearKb();
    acceptAnyLine(*tfChat);
    // The receiver is told before the reset, which would otherwise have replaced `parentScreen`
    // and the label that it may check.
    if (parentScreen)
        parentScreen->onCancelChat();
    if (isSharedBar())
        returnToPublicChat();
}

void ChatTextField::paint(mGraphics& g) const {
    if (!isShow)
        return;
    PopUp::paintPopUp(g, x, y, w, h, -1, true);
    mFont::tahoma_7b_green2.drawString(g, strChat + to, tfChat->x, tfChat->y - (GameCanvas::gI().isTouch ? 17 : 12),
                                       mFont::LEFT);
    Paint::paintCmdBar(g, left, nullptr, right);
    tfChat->paint(g);
}

} // namespace kav
