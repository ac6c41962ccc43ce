/*
 * Turns presses on the on-screen controls into actions and paints those controls.
 * UpdateKeyTouchControl clears the shared keyTouch, then offers the pointer to one control after
 * another; trackButton notes the one held in keyTouch and uses up the press when it ends. The
 * paint functions read keyTouch to choose the pressed picture, so they show what the last update
 * found. Because a finished tap is cleared, the order of the checks decides who gets it where
 * areas overlap. Tap tests and painting share the small functions that give each button's place.
 */
#include "client/world/screen/TouchControls.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/Mod/PlayerList.h"
#include "client/Mod/ScreenButtons.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Image.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/HudImages.h"
#include "client/world/side/MobCapcha.h"

namespace kav {
namespace {

constexpr int SUPPORT_BUTTON_SIZE = 30;

struct SupportButton {
    int touchKey;
    Point offset; ///< Of its centre, from (xTG, yTG).
    // Members of GameScr rather than pictures, so the table can be constant while the picture is
    // looked up at the moment of painting.
    Ref<Image> GameScr::* image;
    Ref<Image> GameScr::* pressedImage;

    Rect area(const GameScr& screen) const {
        // A box without size at the centre, grown by 15 on each side, gives 30 by 30.
        return Rect{screen.xTG + offset.x, screen.yTG + offset.y, 0, 0}.grown(SUPPORT_BUTTON_SIZE / 2);
    }
};

constexpr SupportButton SUPPORT_BUTTONS[] = {
    {TouchKey::EARRING, {20, 30}, &GameScr::imgBongTai, &GameScr::imgBongTai2},
    {TouchKey::ZONE, {-8, 42}, &GameScr::imgChangeZone, &GameScr::imgChangeZone2},
    {TouchKey::CAPSULE, {-20, 70}, &GameScr::imgCapsule, &GameScr::imgCapsule2},
};

Rect chatButton(const GameScr& screen) {
    return {screen.xC, screen.yC, 34, 34};
}

Rect fireButton(const GameScr& screen) {
    return {screen.xF, screen.yF, 40, 40};
}

// Where the picture is centred, 6 pixels higher than the middle of the 40 by 40 tap area.
// fireButtonPicture uses the same point, so the ticker keeps clear of what is really painted.
Point fireButtonCentre(const GameScr& screen) {
    return {screen.xF + 20, screen.yF + 14};
}

Rect focusButton(const GameScr& screen) {
    return {screen.xTG, screen.yTG, 34, 34};
}

/// Where the duel panel would lie under it, the button takes the corner that the own panel has left.
Rect modButton() {
    const Rect placed = menuButtonHome();
    // While the buttons are being edited it does not give way, so it is seen at the place that is
    // being set.
    const bool givesWay = hud::isDuelShown() && !ModFunc::GI().isEditButton && hud::duelPanel().overlaps(placed);
    return givesWay ? Rect{3, 3, placed.w, placed.h} : placed;
}

Rect playerMenuButton(const Command& command) {
    return {command.x, command.y, 60, 50};
}

bool isAlive(const Char& me) {
    return !me.isDeadOrDying() && me.cHP > 0;
}

bool hasChatButton() {
    const TileMap& map = TileMap::gI();
    return !map.isOfflineMap() && !map.isVoDaiMap();
}

/// Shows a button as pressed while a press that began on it stays there, and keeps that press from the map.
/// True when the press has just ended as a tap.
bool trackButton(Rect area, int touchKey) {
    GameCanvas& canvas = GameCanvas::gI();
    // Both the present and the first point have to be inside: a drag that arrives from elsewhere
    // does not press the button, and one that slides off it lets go.
    if (!canvas.isPointerHoldIn(area) || !area.contains({canvas.pxFirst, canvas.pyFirst}))
        return false;
    mScreen::shared().keyTouch = touchKey;
    canvas.isPointerJustDown = false;
    GameScr::gI().isPointerDowning = false;
    if (!canvas.isPointerJustRelease)
        return false;
    // Read before the events are cleared. The clearing keeps controls checked later from reacting
    // to the same release.
    const bool isTap = canvas.isPointerClick;
    canvas.clearAllPointerEvent();
    return isTap;
}

// A control that is refused, such as the potion of a dead player, returns `current`, so the
// earlier highlight stays instead of being reset.
int controlUnderMouse(const GameScr& screen, int current) {
    const GameCanvas& canvas = GameCanvas::gI();
    const bool isDead = Char::myCharz()->statusMe == Char::A_DEAD;
    if (canvas.isMouseFocus(chatButton(screen)))
        return TileMap::gI().isOfflineMap() ? current : TouchKey::CHAT;
    if (canvas.isMouseFocus(hud::potionButton()))
        return isDead ? current : TouchKey::POTION;
    if (canvas.isMouseFocus(fireButton(screen)))
        return isDead ? current : TouchKey::FIRE;
    const Command& menu = *screen.cmdMenu;
    return canvas.isMouseFocus(menu.x, menu.y, menu.w / 2, menu.h) ? int{TouchKey::MENU} : mScreen::TOUCH_NONE;
}

void updateNutSupport(const GameScr& screen) {
    // The loop may run on after a hit, because trackButton has cleared the tap and the remaining
    // buttons find none.
    for (const SupportButton& button : SUPPORT_BUTTONS) {
        if (!trackButton(button.area(screen), button.touchKey))
            continue;
        if (button.touchKey == TouchKey::EARRING)
            ModFunc::BongTai();
        else if (button.touchKey == TouchKey::CAPSULE)
            ModFunc::Capsule();
        else
            ModFunc::GI().ChangeZone();
    }
}

/// A tap on a row focuses that character, and a second one goes to it.
void updatePlayerList(GameScr& screen) {
    GameCanvas& canvas = GameCanvas::gI();
    const Ref<Char> tapped = canvas.isTapReleased() ? PlayerList::characterAt(canvas.pointer()) : nullptr;
    if (!tapped)
        return;
    const Ref<Char> me = Char::myCharz();
    if (me->charFocus == tapped) {
        Play::MoveTo(tapped->cx, tapped->cy);
        // Cleared after the call, so no earlier walk goes on and competes with the move to the
        // tapped character.
        me->currentMovePoint = nullptr;
        screen.clickMoving = false;
    } else {
        me->FocusManualTo(tapped);
    }
    // The list is handled before the buttons, and this keeps the tap on a row from reaching one
    // that lies beneath it.
    canvas.clearAllPointerEvent();
}

void updateGamePad(GameScr& screen, Char& me) {
    // Without the stick there are the three support buttons instead, and they respond only while
    // the player lives and the skill bar is shown.
    if (!screen.isAnalog) {
        if (isAlive(me) && hud::isSkillBarShown())
            updateNutSupport(screen);
        return;
    }
    // The pad is not updated while hidden, so it is released here rather than left as the finger
    // last held it.
    if (!isGamePadShown())
        return screen.gamePad.release();
    // A tap stands in for the confirm key, so firing takes the same path as on a keyboard.
    if (trackButton(fireButton(screen), TouchKey::FIRE))
        GameCanvas::gI().keyPressed[KeySlot::confirm()] = true;
    screen.gamePad.update();
    if (trackButton(focusButton(screen), TouchKey::FOCUS))
        me.findNextFocusByKey();
}

void updateSkillBar(GameScr& screen) {
    // A centre soft key, such as the death menu's, takes the taps that begin on it, where it stands.
    const GameCanvas& canvas = GameCanvas::gI();
    const Ref<Command>& key = screen.center;
    const Point first{canvas.pxFirst, canvas.pyFirst};
    // A key with y above 0 has been moved by placeCentreKey and is tested at its own area;
    // otherwise its usual soft key place counts. What matters is where the press began, so sliding
    // from the key onto a skill does not use the skill.
    if (key && (key->y > 0 ? key->tapArea().contains(first) : mScreen::isInSoftKeyPlace(mScreen::TOUCH_CENTER, first)))
        return;
    // Beside a small pad the potion's area reaches over the last column, where a skill goes first.
    for (int slot = 0; slot < GameScr::numSkill; ++slot) {
        const Ref<Skill> skill = screen.shownSkills()[slot];
        // Charging is tested last on purpose of order: trackButton still shows the slot as pressed
        // and uses up the tap, and only the selection is withheld.
        if (skill && trackButton(hud::skillButton(slot), TouchKey::FIRST_SKILL + slot) && !screen.isCharging())
            screen.doSelectSkill(skill, true);
    }
    // A finger resting on a skill has already set keyTouch, before any release, so the potion
    // beneath does not answer as well.
    if (mScreen::shared().keyTouch == mScreen::TOUCH_NONE && trackButton(hud::potionButton(), TouchKey::POTION))
        GameCanvas::gI().keyPressed[Key::STAR] = true;
}

void paintButton(mGraphics& g, int touchKey, const Ref<Image>& image, const Ref<Image>& pressedImage, Point centre) {
    g.drawImage(mScreen::shared().keyTouch == touchKey ? pressedImage : image, centre.x, centre.y,
                StaticObj::VCENTER_HCENTER);
}

} // namespace

bool GameScr::isNotPaintTouchControl() const {
    const GameCanvas& canvas = GameCanvas::gI();
    return (!canvas.isTouchControl && canvas.isCurrent<GameScr>()) || !canvas.isTouch || ChatTextField::gI().isShow ||
           InfoDlg::gI().isShow || canvas.currentDialog || ChatPopup::shared().currChatPopup || canvas.menu->showMenu ||
           canvas.panel->isShow || isPaintPopup();
}

void UpdateKeyTouchControl() {
    GameScr& screen = GameScr::gI();
    // When a dialog, menu or the like takes over, the stick is released too, since nothing further
    // down would update it.
    if (screen.isNotPaintTouchControl())
        return screen.gamePad.release();

    mScreen::Shared& controls = mScreen::shared();
    controls.keyTouch = mScreen::TOUCH_NONE;
    // keyTouch starts afresh on each pass, but the old keyMouse is handed in, as controlUnderMouse
    // may keep it.
    controls.keyMouse = controlUnderMouse(screen, controls.keyMouse);

    updatePlayerList(screen);
    const Ref<Char> me = Char::myCharz();
    // Returning ends the pass, so whatever the action opens is not followed by a further control
    // in the same update.
    if (const Ref<Command> menu = me->cmdMenu; menu && trackButton(playerMenuButton(*menu), TouchKey::PLAYER_MENU))
        return menu->performAction();
    if (hasChatButton() && trackButton(chatButton(screen), TouchKey::CHAT)) {
        ChatTextField::gI().startChat(&screen, "");
        return SoundMn::gI().buttonClick();
    }
    updateGamePad(screen, *me);
    // Tracked with TOUCH_NONE, as this button has no key of its own; paintModFucButton asks the
    // pointer directly whether it is held.
    if (hud::isInfoBarShown() && !ModFunc::GI().isEditButton && trackButton(modButton(), mScreen::TOUCH_NONE)) {
        ModFunc::GI().OpenMenu();
        return;
    }
    // isSkillBarShown is false while mobCapcha is set, so this and the skill bar below do not both
    // handle one press.
    if (screen.mobCapcha && me->statusMe != Char::A_DEAD)
        MobCapcha::gI().updateKeyTouch();
    if (hud::isSkillBarShown())
        updateSkillBar(screen);
}

void paintGamePad(mGraphics& g) {
    const GameScr& screen = GameScr::gI();
    // Does not test the skill bar itself; paintSelectedSkill calls it only after that test.
    if (!GameCanvas::gI().isTouch || !isAlive(*Char::myCharz()))
        return;
    if (!screen.isAnalog) {
        for (const SupportButton& button : SUPPORT_BUTTONS)
            paintButton(g, button.touchKey, screen.*button.image, screen.*button.pressedImage,
                        button.area(screen).center());
        return;
    }
    const HudImages& images = HudImages::gI();
    paintButton(g, TouchKey::FIRE, images.imgFire0, images.imgFire1, fireButtonCentre(screen));
    screen.gamePad.paint(g);
    paintButton(g, TouchKey::FOCUS, images.imgFocus, images.imgFocus2, {screen.xTG + 20, screen.yTG + 14});
    ScreenButtons::gI().PaintButton(g);
}

bool isGamePadShown() {
    // The conditions under which the stick takes input. Ticker::strip depends on them through
    // fireButtonPicture, which is empty when they fail.
    return GameCanvas::gI().isTouch && GameScr::gI().isAnalog && isAlive(*Char::myCharz()) && hud::isSkillBarShown();
}

Rect fireButtonPicture() {
    if (!isGamePadShown())
        return {};
    return Rect::centeredOn(fireButtonCentre(GameScr::gI()), HudImages::gI().imgFire0->size());
}

void paintTouchControl(mGraphics& g) {
    const GameScr& screen = GameScr::gI();
    if (screen.isNotPaintTouchControl() || !hasChatButton())
        return;
    const HudImages& images = HudImages::gI();
    const mScreen::Shared& controls = mScreen::shared();
    // Lit by a finger or by the mouse resting on it, unlike the other buttons here, which follow
    // only the touch.
    const bool isLit = controls.keyTouch == TouchKey::CHAT || controls.keyMouse == TouchKey::CHAT;
    g.drawImage(isLit ? images.imgChat2 : images.imgChat, screen.xC, screen.yC + mGraphics::keyboardShift());
}

Rect menuButtonHome() {
    const GameScr& screen = GameScr::gI();
    return {screen.xModFuc, screen.yModFuc, screen.imgModFuc->getWidth(), screen.imgModFuc->getHeight()};
}

Rect menuButtonArea() {
    // Empty while the info bar is hidden, when the button takes no taps either.
    return hud::isInfoBarShown() ? modButton() : Rect{};
}

void paintModFucButton(mGraphics& g) {
    const GameCanvas& canvas = GameCanvas::gI();
    const GameScr& screen = GameScr::gI();
    if (canvas.menu->showMenu || canvas.currentDialog || ChatTextField::gI().isShow)
        return;
    const Rect area = modButton();
    g.drawImage(canvas.isPointerHoldIn(area) ? screen.imgModFucF : screen.imgModFuc, area.x, area.y);

    const ModFunc& hub = ModFunc::GI();
    if (!hub.isEditButton)
        return;
    // In edit mode an outline is added: yellow while this button is the one selected, red
    // otherwise.
    g.setColor(ScreenButtons::gI().isMenuButtonSelected() ? 0xFFFF00 : 0xFF0000);
    g.drawRect(area);
    ScreenButtons::gI().PaintMenuCaption(g);
}

void paintPlayerMenuButton(mGraphics& g) {
    const Ref<Command> menu = Char::myCharz()->cmdMenu;
    if (!menu || !GameCanvas::gI().isTouch)
        return;
    const GameScr& screen = GameScr::gI();
    const HudImages& images = HudImages::gI();
    // Taps are tested at the command's own place, while painting adds the scroll position cmx, cmy
    // to the same rectangle. Changing playerMenuButton therefore moves both together.
    paintButton(g, TouchKey::PLAYER_MENU, images.imgChat, images.imgChat2,
                playerMenuButton(*menu).center() + Point{screen.cmx, screen.cmy});
}

} // namespace kav
