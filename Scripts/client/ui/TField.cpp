/*
 * Runs a one-line text field that takes characters from two sources: hardware keys through
 * keyPressed, and the touch keyboard, whose text mirrorKeyboard copies in during update. The
 * fields of a client share one keyboard handle; Shared holds it with the field it serves, and
 * ownKeyboard gives other fields null. Edits by key or tap end in onEdited, which scrolls the end
 * into view and writes the text back to the keyboard, since the next mirror would otherwise
 * restore the old text. The caret is not painted until update has run once.
 */
#include "client/ui/TField.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/frame/Main.h"
#include "client/frame/mScreen.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/mResources.h"
#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>

namespace kav {

namespace {

using engine::TouchKeyboard;

constexpr int CLEAR_ACTION = 1000;
constexpr mFont FONT = mFont::tahoma_8b;
constexpr int TEXT_GAP_X = 4;
/// The end of a long text stays this far inside the right edge.
constexpr int END_MARGIN = 12;
// Reaches this far to both sides of the right edge: a field at x 10 with width 100 is cleared by
// taps from 90 to 130.
constexpr int CLEAR_ZONE_REACH = 20;
constexpr Size FRAME_PIECE{29, 27};

constexpr int CARET_COLOR = 0x7A1125;
constexpr int CARET_WIDTH = 1;
constexpr int CARET_SHOWING_TIME = 5;
constexpr int STEADY_CARET_UPDATES = 10;

// Leaves out control characters, which are the codes below the blank and 0x7F to 0x9F, and
// anything past the last Unicode code point.
bool isPrintable(int code) {
    return code >= ' ' && (code < 0x7F || code > 0x9F) && code <= 0x10FFFF;
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

TouchKeyboard::Type keyboardFor(int inputType) {
    return inputType == TField::INPUT_TYPE_NUMERIC ? TouchKeyboard::Type::NumberPad : TouchKeyboard::Type::AsciiCapable;
}

} // namespace

TField::Shared& TField::shared() {
    return perClient<Shared>();
}

void TField::clearKb() {
    // Taken out of the shared state before its text is emptied, so that the field's next mirror
    // does not copy the empty text.
    if (const auto keyboard = std::exchange(shared().kb, nullptr)) {
        keyboard->text.clear();
        keyboard->close();
    }
}

// `deleteKey` is set from `cmdClear`, which works because `cmdClear` is declared first in the
// class; keep that order.
TField::TField() : cmdClear(makeRef<Command>(mResources::DELETE, this, CLEAR_ACTION)), deleteKey(cmdClear) {
    if (Ref<Image>& frame = shared().imgTf; !frame)
        frame = GameCanvas::loadImage("/mainImage/myTexture2dtf.png");
}

// An owner that wants a mask or another limit has to set it after this call.
void TField::setIputType(int type) {
    inputType = type;
    isMasked = false;
    maxTextLenght = DEFAULT_MAX_LENGTH;
}

bool TField::isSecret() const {
    return isMasked || inputType == INPUT_TYPE_PASSWORD;
}

std::string TField::paintedText() const {
    return isSecret() ? std::string(text::length(text), '*') : text;
}

int TField::textWidth() const {
    return FONT.getWidth(paintedText());
}

// Keeps the scroll while the end of the text stays in view, where onEdited recomputes it. With
// width 100 and a text 150 wide at scroll 0, the end lies past 88, so the scroll becomes 100 - 150
// - 8 - 10 = -68.
void TField::setText(std::string_view newText) {
    text = newText;
    const int end = textWidth();
    if (offsetX < 0 && offsetX + end < width - TEXT_GAP_X - 13)
        offsetX = width - end - 10;
    if (offsetX + end <= 0)
        offsetX = 40 - end;
    else if (offsetX + end >= width - END_MARGIN)
        offsetX = width - end - 2 * TEXT_GAP_X - 10;
    // The cases above can give a positive scroll: an empty text at scroll 0 gets 40, which this
    // brings back to 0.
    offsetX = std::min(offsetX, 0);
}

void TField::clear() {
    if (text.empty())
        return;
    text = text::substring(text, 0, text::length(text) - 1);
    onEdited();
}

void TField::clearAllText() {
    text.clear();
    onEdited();
}

void TField::perform(int idAction, const ActionParam&) {
    if (idAction == CLEAR_ACTION)
        clear();
}

bool TField::accepts(char32_t character) const {
    if (inputType == INPUT_TYPE_PASSWORD)
        return character < 0x7F;
    return inputType != INPUT_ALPHA_NUMBER_ONLY || isAsciiLetterOrDigit(character);
}

bool TField::keyPressed(int keyCode) {
    if (keyCode == KeyCode::CLEAR) {
        // On a PC one update step deletes at most one character through this key, however often it
        // arrives; update clears the flag. Elsewhere each key event deletes.
        if (!Main::gI().isPC || !std::exchange(deletedInThisStep, true))
            clear();
        return true;
    }
    if (!isPrintable(keyCode))
        return true;

    const auto character = static_cast<char32_t>(keyCode);
    if (accepts(character) && text::length(text) < maxTextLenght) {
        text += text::encode(character);
        onEdited();
    }
    return false;
}

void TField::onEdited() {
    offsetX = std::min(0, width - textWidth() - END_MARGIN);
    if (TouchKeyboard* keyboard = ownKeyboard())
        keyboard->text = text;
}

TouchKeyboard* TField::ownKeyboard() const {
    const auto& all = shared();
    return all.currentTField == this ? all.kb.get() : nullptr;
}

// Takes over a touch keyboard that another field opened, because `currentTField` is set before
// ownKeyboard is asked. A visible one of the right kind only gets this field's text, one of
// another kind is replaced, and a hidden one is dropped. Losing focus leaves the keyboard and
// `currentTField` as they are.
void TField::setFocus(bool focus) {
    isFocus = focus;
    if (!focus)
        return;
    shared().currentTField = this;
    TouchKeyboard* keyboard = ownKeyboard();
    if (!keyboard)
        return;
    if (!keyboard->isVisible())
        shared().kb = nullptr;
    else if (keyboard->type == keyboardFor(inputType) && keyboard->secure == isSecret())
        keyboard->text = text;
    else
        openKeyboard();
}

void TField::setFocusWithKb(bool focus) {
    isFocus = focus;
    Link<TField>& current = shared().currentTField;
    if (focus) {
        current = this;
        openKeyboard();
    } else if (current == this) {
        current = nullptr;
    }
}

void TField::openKeyboard() {
    if (Main::gI().isPC)
        return;
    // Starts with the field's text, so the first mirror finds nothing to change.
    shared().kb = Client::current().engine().input().openTouchKeyboard(
        {.text = text, .type = keyboardFor(inputType), .secure = isSecret(), .placeholder = name});
}

void TField::update() {
    deletedInThisStep = false;
    mirrorKeyboard();
    ++counter;
    updateTap();
    // Comes after updateTap, so that a tap elsewhere cannot take the focus away on a PC.
    if (isAlwaysFocusedOnPC && Main::gI().isPC)
        isFocus = true;
    if (isFocus)
        Input::gI().requestTextEntry();
}

void TField::mirrorKeyboard() {
    const TouchKeyboard* keyboard = ownKeyboard();
    if (!keyboard)
        return;
    // Copied before the visibility check, so that the last characters typed before the keyboard
    // closed still count.
    if (const std::string typed = text::substring(keyboard->text, 0, maxTextLenght); isFocus && typed != text)
        setText(typed);
    if (keyboard->isVisible())
        return;

    // Read before the handle is dropped, as that may destroy the keyboard. The handle is dropped
    // before the action runs, so a keyboard that the action opens is kept.
    const bool isDone = keyboard->status == TouchKeyboard::Status::Done;
    shared().kb = nullptr;
    if (isDone && cmdDoneAction)
        cmdDoneAction->performAction();
}

void TField::updateTap() {
    const auto& canvas = GameCanvas::gI();
    if (!canvas.isPointerJustRelease)
        return;
    if (canvas.isPointerHoldIn(x + width - CLEAR_ZONE_REACH, y, 2 * CLEAR_ZONE_REACH, height)) {
        clearAllText();
        isFocus = true;
    } else if (canvas.isPointerHoldIn(x, y, width - CLEAR_ZONE_REACH, height)) {
        setFocusWithKb(true);
    } else if (!isDeleteKeyTapped()) {
        setFocus(false);
    }
}

bool TField::isDeleteKeyTapped() const {
    return mScreen::takesTapAt(deleteKey.lock(), GameCanvas::gI().pointer());
}

void TField::paint(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    g.setClip(0, 0, canvas.w, canvas.h);
    paintFrame(g);

    g.setClip(x + 3, y, width - 4, height + 5);
    const Point at{x + TEXT_GAP_X + offsetX + 1, y + (height - FONT.getHeight()) / 2 + 2};
    if (!text.empty())
        FONT.drawString(g, paintedText(), at.x, at.y, mFont::LEFT);
    else
        (isFocus ? mFont::tahoma_7b_focus : mFont::tahoma_7b_unfocus).drawString(g, name, at.x, at.y, mFont::LEFT);

    g.setClip(x + 3, y + 1, width - 4, height - 2);
    if (!isFocus || !isPaintMouse || counter == 0)
        return;
    paintCaret(g);
    canvas.resetTrans(g);
    if (canvas.isTouch && !text.empty())
        g.drawImage(canvas.imgClear, x + width - 13, y + height / 2 + 3, mGraphics::HCENTER | mGraphics::VCENTER);
}

void TField::paintFrame(mGraphics& g) const {
    enum Piece { LEFT_END, MIDDLE, RIGHT_END, PIECES_PER_LOOK };
    // A field lower than the pieces keeps their top and their foot, and leaves rows out between them.
    const int frameHeight = std::min(height + FRAME_GROWTH, FRAME_PIECE.h);
    // With height 20 the frame is 25 rows: 13 from the top of the piece and 12 from its foot,
    // which leaves out rows 13 and 14 of 27.
    const int topRows = frameHeight - frameHeight / 2;
    const int footRows = frameHeight - topRows;
    const auto draw = [&](Piece piece, int at, int w) {
        // The pieces lie below one another in the image, the three unfocused ones first: the
        // focused middle starts at (1 + 3) * 27 = 108.
        const int top = (piece + (isFocus ? PIECES_PER_LOOK : 0)) * FRAME_PIECE.h;
        g.drawRegion(shared().imgTf, 0, top, w, topRows, mGraphics::TRANS_NONE, at, y - 1,
                     mGraphics::LEFT | mGraphics::TOP);
        g.drawRegion(shared().imgTf, 0, top + FRAME_PIECE.h - footRows, w, footRows, mGraphics::TRANS_NONE, at,
                     y - 1 + topRows, mGraphics::LEFT | mGraphics::TOP);
    };
    const int rightEnd = x + width - FRAME_PIECE.w;
    draw(LEFT_END, x, FRAME_PIECE.w);
    draw(RIGHT_END, rightEnd, FRAME_PIECE.w);
    // The last middle piece is cut to fit: at width 100 the gap of 42 takes one of 29 and one of
    // 13.
    for (int at = x + FRAME_PIECE.w; at < rightEnd; at += FRAME_PIECE.w)
        draw(MIDDLE, at, std::min(FRAME_PIECE.w, rightEnd - at));
}

void TField::paintCaret(mGraphics& g) const {
    // The caret is steady for updates 1 to 9, then shows for 5 updates in 20: 20 to 24, 40 to 44
    // and so on.
    if (counter >= STEADY_CARET_UPDATES && counter / CARET_SHOWING_TIME % 4 != 0)
        return;
    // Measured with a letter behind the text, so that trailing blanks count.
    const int end = FONT.getWidth(paintedText() + "a") - FONT.getWidth("a");
    const int caretHeight = mScreen::shared().ITEM_HEIGHT + 1;
    g.setColor(CARET_COLOR);
    g.fillRect(x + TEXT_GAP_X + offsetX + end - CARET_WIDTH + 1, y + (height - caretHeight) / 2 + 5, CARET_WIDTH,
               caretHeight);
}

} // namespace kav
