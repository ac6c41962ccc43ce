#include "client/login/CredentialsForm.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/login/Backdrop.h"
#include "client/login/LoginScr.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/world/map/TileMap.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int KEYBOARD_SHIFT = 50;
constexpr int BOX_PADDING = 12;
/// Screens up to this width label the fields.
constexpr int LABELLED_WIDTH = 175;

Ref<TField> makeField(int inputType, int y) {
    const auto& canvas = GameCanvas::gI();
    const auto field = makeRef<TField>();
    field->setIputType(inputType);
    field->x = canvas.hw - (canvas.w > 184 ? 82 : 66);
    field->y = y;
    field->width = canvas.w >= 200 ? 160 : 140;
    field->height = mScreen::shared().ITEM_HEIGHT + 2;
    return field;
}

Rect areaOf(const TField& field) {
    return {field.x, field.y, field.width, field.height};
}

/// 0 to 4 and back, slowly.
int logoBounce(int tick) {
    return std::abs(tick / 6 % 8 - 4);
}

} // namespace

CredentialsForm::CredentialsForm()
    : tfUser(makeField(TField::INPUT_TYPE_ANY, GameCanvas::gI().hh - 10)),
      tfPass(makeField(TField::INPUT_TYPE_PASSWORD, GameCanvas::gI().hh + 25)) {
    nameFields();
}

void CredentialsForm::nameFields() {
    const bool isNameless = mResources::language() == mResources::INDONESIA;
    tfUser->name = isNameless ? "" : text::concat(mResources::phone, "/", mResources::email);
    tfPass->name = mResources::password;
}

void CredentialsForm::clearFields() {
    tfUser->setText("");
    tfPass->setText("");
}

void CredentialsForm::focusField(int field) {
    focus = field;
    tfUser->setFocus(field == USER_FIELD);
    tfPass->setFocus(field == PASSWORD_FIELD);
}

void CredentialsForm::switchToMe() {
    SoundMn::gI().stopAll();
    focusField(USER_FIELD);
    if (GameCanvas::gI().isTouch)
        tfUser->setFocus(false);
    Backdrop::resetCamera();
    Backdrop::load(TileMap::TRAIDAT_DOINUI);
    mScreen::switchToMe();
}

void CredentialsForm::updateFields() {
    nameFields();
    if (GameCanvas::gI().isScreenCovered())
        return;
    tfUser->update();
    tfPass->update();
    mGraphics::shared().addYWhenOpenKeyBoard = KEYBOARD_SHIFT;
}

/// The drawing shift is for the form's own keyboard: the game's keyboards must not move the panel or the info bar.
void CredentialsForm::unLoad() {
    mGraphics::shared().addYWhenOpenKeyBoard = 0;
}

void CredentialsForm::keyPress(int keyCode) {
    if (GameCanvas::gI().isScreenCovered())
        return;
    if (tfUser->isFocus)
        tfUser->keyPressed(keyCode);
    else if (tfPass->isFocus)
        tfPass->keyPressed(keyCode);
}

void CredentialsForm::updateFormKeys(bool keysMoveInputFocus) {
    auto& canvas = GameCanvas::gI();
    if (canvas.takeKey(KeySlot::up()) || canvas.takeKey(KeySlot::down()) || canvas.takeKey(KeySlot::TAB)) {
        focus = focus == USER_FIELD ? PASSWORD_FIELD : USER_FIELD;
        if (keysMoveInputFocus)
            focusField(focus);
    }
    if (canvas.isTapIn(areaOf(*tfUser)))
        focus = USER_FIELD;
    else if (canvas.isTapIn(areaOf(*tfPass)))
        focus = PASSWORD_FIELD;

    if (right && Main::gI().isPC && canvas.takeKey(KeySlot::ENTER))
        Ref(right)->performAction();
    mScreen::updateKey();
}

Rect CredentialsForm::box() const {
    return Rect{tfUser->x, tfUser->y, tfUser->width, areaOf(*tfPass).bottom() + 2 - tfUser->y}.grown(BOX_PADDING);
}

void CredentialsForm::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    const Rect frame = box();
    Backdrop::paintScenery(g);
    Backdrop::paintCornerLabel(g, text::concat("v", GameMidlet::VERSION), 17);
    Backdrop::paintLogo(g, frame.y - logoBounce(canvas.gameTick));
    PopUp::paintPopUp(g, frame.x, frame.y, frame.w, frame.h, 0, true);

    if (canvas.w <= LABELLED_WIDTH) {
        const mFont font = mFont::tahoma_7b_dark;
        font.drawString(g, mResources::acc + ":", tfUser->x, tfUser->y - 12, mFont::LEFT);
        font.drawString(g, mResources::pwd + ":", tfPass->x, tfPass->y - 12, mFont::LEFT);
        font.drawString(g, mResources::server + ":" + LoginScr::shared().serverName, canvas.hw, frame.bottom(),
                        mFont::CENTER);
    }
    tfUser->paint(g);
    tfPass->paint(g);
    mScreen::paint(g);
}

} // namespace kav
