/*
 * Shows a titled column of text fields over the game, which keeps updating and painting beneath
 * it. `init` builds the layout, the fields and the buttons anew for each form. Keys go to the
 * focused field and then to the base screen, and the buttons come back through `perform`. A submit
 * with no field empty sends the texts in field order, and both ways out end in `leave`, which
 * returns to the game screen.
 */
#include "client/ui/ClientInput.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/mFont.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

// Ids start at 1 because `Command::performAction` passes nothing below that to a listener.
enum Action { CLOSE = 1, SUBMIT = 2 };

constexpr int TITLE_LINE_HEIGHT = 20;
constexpr int FIELD_PITCH = 35;
constexpr int BUTTON_GAP = 5;

} // namespace

ClientInput& ClientInput::gI() {
    return perClient<ClientInput>();
}

void ClientInput::init(std::string_view title, int fieldCount) {
    const auto& canvas = GameCanvas::gI();
    const auto& keys = mScreen::shared();
    w = std::min(canvas.w - 20, 320);
    x = (canvas.w - w) / 2;
    strPaint = mFont::tahoma_7b_dark.splitFontArray(title, w - 20);
    const int titleHeight = TITLE_LINE_HEIGHT * strPaint.size();

    int pitch = FIELD_PITCH;
    const auto boxHeight = [&] { return pitch * fieldCount + titleHeight + 20; };
    y = canvas.h - boxHeight() - titleHeight - 20;
    if (y < 0) {
        y = 0;
        // Narrows the rows until box, gap and buttons fit: on a screen 240 high, 6 fields under
        // one title line, with buttons 24 high, go from 35 to 28, as 6 * 28 + 40 + 29 = 237. At 1
        // it stops, whether they fit or not.
        while (pitch > 1 && boxHeight() + BUTTON_GAP + keys.cmdH > canvas.h)
            --pitch;
    }
    h = boxHeight();

    tf.clear();
    for (int i = 0; i < fieldCount; ++i) {
        const auto field = makeRef<TField>();
        field->x = x + 10;
        field->y = y + titleHeight + 15 + pitch * i;
        field->width = w - 20;
        // Crowded fields must not overlap, or one tap would focus two; nor may their taller frames.
        field->height = std::max(1, std::min(keys.ITEM_HEIGHT + 2, pitch - TField::FRAME_GROWTH));
        tf.push_back(field);
    }

    left = makeRef<Command>(mResources::CLOSE, this, CLOSE);
    center = makeRef<Command>(mResources::OK, this, SUBMIT);
    if (canvas.isTouch) {
        left->moveTo(canvas.w / 2 - 85, y + h + BUTTON_GAP);
        center->moveTo(canvas.w / 2 + 18, y + h + BUTTON_GAP);
    } else {
        // Needs a `fieldCount` of at least 1. Without touch the first field takes the focus, so
        // that typing reaches it at once, and its clear command becomes the right one.
        tf[0]->isFocus = true;
        right = tf[0]->cmdClear;
    }
}

void ClientInput::update() {
    GameScr::gI().update();
    for (const Ref<TField>& field : tf)
        field->update();
}

void ClientInput::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    GameScr::gI().paint(g);
    canvas.resetTrans(g);
    PopUp::paintPopUp(g, x, y, w, h, -1, true);
    for (int i = 0; i < strPaint.size(); ++i)
        mFont::tahoma_7b_green2.drawString(g, strPaint[i], canvas.w / 2, y + 15 + TITLE_LINE_HEIGHT * i, mFont::CENTER);
    for (const Ref<TField>& field : tf)
        field->paint(g);
    mScreen::paint(g);
}

void ClientInput::keyPress(int keyCode) {
    const auto focused = std::find_if(tf.begin(), tf.end(), [](const Ref<TField>& field) { return field->isFocus; });
    if (focused != tf.end())
        (*focused)->keyPressed(keyCode);
    mScreen::keyPress(keyCode);
}

void ClientInput::updateKey() {
    mScreen::updateKey();
    GameCanvas::gI().clearKeyPressed();
}

void ClientInput::perform(int idAction, const ActionParam&) {
    if (idAction == CLOSE)
        leave();
    else if (idAction == SUBMIT)
        submit();
}

void ClientInput::submit() {
    Table<std::string> answers;
    for (const Ref<TField>& field : tf)
        answers.push_back(field->text);
    // One empty answer keeps the form open with its texts untouched, so the player can fill the
    // gap and submit again.
    if (answers.contains("")) {
        GameCanvas::gI().startOKDlg(mResources::vuilongnhapduthongtin);
        return;
    }
    Service::gI().sendClientInput(answers);
    leave();
}

void ClientInput::leave() {
    TField::clearKb();
    tf.clear();
    GameScr::gI().switchToMe();
}

} // namespace kav
