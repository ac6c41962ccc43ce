/*
 * Runs a form with a serial and a code field, drawn over the game, which goes on updating and
 * painting beneath it. switchToMe builds the fields and commands, lays them out, sets the focus
 * and only then becomes the current screen. Typed keys go to the focused field. perform handles
 * both commands: closing, and sending two filled fields, end in clearScreen, which returns to
 * GameScr.
 */
#include "client/world/side/MoneyCharge.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Key.h"
#include "client/frame/mScreen.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/mFont.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int WIDEST = 320;
constexpr int MARGIN = 10;
constexpr int LINE_HEIGHT = 12;

Ref<TField> makeField(std::string_view title) {
    const auto field = makeRef<TField>();
    field->name = title;
    field->height = mScreen::shared().ITEM_HEIGHT + 2;
    return field;
}

} // namespace

MoneyCharge& MoneyCharge::gI() {
    return perClient<MoneyCharge>();
}

// The fields are made anew on each opening. They must exist before layOut, which adds up their
// heights, and before focusOn, which touches both.
void MoneyCharge::switchToMe() {
    tfSerial = makeField(mResources::SERI_NUM);
    tfCode = makeField(mResources::CARD_CODE);
    tfCode->isMasked = true;
    left = makeRef<Command>(mResources::CLOSE, this, CLOSE);
    center = makeRef<Command>(mResources::pay_card2, this, SEND);
    layOut();
    focusOn(tfSerial);
    mScreen::switchToMe();
}

void MoneyCharge::layOut() {
    const auto& canvas = GameCanvas::gI();
    box.w = std::min(canvas.w - 2 * MARGIN, WIDEST);
    strPaint = mFont::tahoma_7b_dark.splitFontArray(mResources::pay_card, box.w - 2 * MARGIN);
    const int textHeight = LINE_HEIGHT * strPaint.size();
    // The four margins lie above the text, between text and first field, between the fields, and
    // below the second one.
    box.h = 4 * MARGIN + textHeight + tfSerial->height + tfCode->height;
    box.x = (canvas.w - box.w) / 2;
    // A third of the spare height goes above the box; a box taller than the canvas starts at 0, so
    // its top stays visible.
    box.y = std::max((canvas.h - box.h) / 3, 0);
    int y = box.y + 2 * MARGIN + textHeight;
    for (const Ref<TField>& field : {tfSerial, tfCode}) {
        field->x = box.x + MARGIN;
        field->y = y;
        field->width = box.w - 2 * MARGIN;
        y += field->height + MARGIN;
    }
}

void MoneyCharge::focusOn(const Ref<TField>& field) {
    tfSerial->setFocus(field == tfSerial);
    tfCode->setFocus(field == tfCode);
    // The right command clears the focused field, so it has to change together with the focus.
    right = field->cmdClear;
}

void MoneyCharge::update() {
    GameScr::gI().update();
    tfSerial->update();
    tfCode->update();
}

void MoneyCharge::keyPress(int keyCode) {
    (tfCode->isFocus ? tfCode : tfSerial)->keyPressed(keyCode);
}

void MoneyCharge::updateKey() {
    auto& canvas = GameCanvas::gI();
    // With two fields, up, down and tab all mean the same: go to the other one.
    for (const int slot : {KeySlot::up(), KeySlot::down(), KeySlot::TAB}) {
        if (canvas.takeKey(slot))
            focusOn(tfSerial->isFocus ? tfCode : tfSerial);
    }
    for (const Ref<TField>& field : {tfSerial, tfCode}) {
        if (canvas.isTapIn({field->x, field->y, field->width, field->height}))
            focusOn(field);
    }
    // The base class gets the remaining keys before they are cleared.
    mScreen::updateKey();
    canvas.clearKeyPressed();
}

void MoneyCharge::paint(mGraphics& g) {
    GameScr::gI().paint(g);
    GameScr::resetTranslate(g);
    PopUp::paintPopUp(g, box.x, box.y, box.w, box.h, -1, true);
    for (int i = 0; i < strPaint.size(); ++i)
        mFont::tahoma_7b_dark.drawString(g, strPaint[i], box.center().x, box.y + MARGIN + LINE_HEIGHT * i,
                                         mFont::CENTER);
    tfSerial->paint(g);
    tfCode->paint(g);
    GameScr::resetTranslate(g);
    mScreen::paint(g);
}

void MoneyCharge::perform(int idAction, const ActionParam&) {
    if (idAction == SEND) {
        // If both fields are blank, the serial is the one reported. The early return keeps the
        // form open with what was typed.
        if (tfSerial->text.empty() || tfCode->text.empty()) {
            GameCanvas::gI().startOKDlg(tfSerial->text.empty() ? mResources::serial_blank
                                                               : mResources::card_code_blank);
            return;
        }
        Service::gI().sendCardInfo(tfSerial->text, tfCode->text);
    }
    clearScreen();
}

void MoneyCharge::clearScreen() {
    // The fields outlive the closed form, as this object holds them until the next opening, so the
    // typed code is wiped here.
    tfSerial->clearAllText();
    tfCode->clearAllText();
    TField::clearKb();
    GameScr::gI().switchToMe();
}

} // namespace kav
