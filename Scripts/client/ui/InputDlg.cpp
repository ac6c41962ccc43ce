/*
 * Asks the player for one line of text in a dialog at the foot of the screen. The show that takes
 * a prompt opens the dialog first and then resets the field and sets the commands; the plain show
 * places the field again and keeps its text. Keys, updates and painting go to the field first and
 * then to the base dialog.
 */
#include "client/ui/InputDlg.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/mFont.h"
#include "client/ui/Paint.h"
#include "client/ui/mResources.h"

namespace kav {

InputDlg::InputDlg() : tfInput(makeRef<TField>()), padLeft(GameCanvas::gI().w <= 176 ? 10 : 40) {
    tfInput->isFocus = true;
    tfInput->isAlwaysFocusedOnPC = true;
    right = tfInput->cmdClear;
}

// Not in the constructor, which may run before the fonts have given the row height.
void InputDlg::placeField() {
    const auto& canvas = GameCanvas::gI();
    const int rowHeight = mScreen::shared().ITEM_HEIGHT;
    // With a canvas 320 wide and padLeft 40, the field runs from x 50 for 220 pixels, ten inside
    // the box on both sides.
    tfInput->x = padLeft + 10;
    tfInput->y = canvas.h - rowHeight - 43;
    tfInput->width = canvas.w - 2 * padLeft - 20;
    tfInput->height = rowHeight + 2;
}

void InputDlg::show(std::string_view prompt, Ref<Command> ok, int inputType) {
    auto& canvas = GameCanvas::gI();
    show();
    tfInput->clearAllText();
    tfInput->setIputType(inputType);
    info = mFont::tahoma_8b.splitFontArray(prompt, canvas.w - 2 * padLeft);
    left = makeRef<Command>(mResources::CLOSE, &canvas, CanvasAction::CLOSE);
    center = std::move(ok);
}

void InputDlg::show() {
    placeField();
    GameCanvas::gI().currentDialog = refOf(this);
}

void InputDlg::hide() {
    GameCanvas::gI().endDlg();
}

void InputDlg::keyPress(int keyCode) {
    tfInput->keyPressed(keyCode);
    Dialog::keyPress(keyCode);
}

void InputDlg::update() {
    tfInput->update();
    Dialog::update();
}

void InputDlg::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    Paint::paintInputDlg(g, padLeft, canvas.h - mScreen::shared().cmdH - 77, canvas.w - 2 * padLeft, 69, info);
    tfInput->paint(g);
    Dialog::paint(g);
}

} // namespace kav
