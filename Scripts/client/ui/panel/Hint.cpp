/*
 * Works out, once per update, where the current task goes on, and animates a hand that taps there.
 * update() calls hint(), which resets the flags and lets guide() pick a target by task and step;
 * the tap animation then shifts that fresh target. paint() draws the result later: the hand at the
 * target, or a blinking arrow at the screen edge when a map target is out of view. The aim is
 * either in map or in screen coordinates, and isCamera tells which, so the two must be set
 * together.
 */
#include "client/ui/panel/Hint.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

// Values are the task ids compared with taskMaint. Their order matters as well, because hint()
// tests for ranges such as FIRST_STEPS to SEE_POTENTIAL.
enum GuidedTask { FIRST_STEPS = 0, FIRST_FIGHT = 1, FIND_ON_MAP = 2, SEE_POTENTIAL = 3, FLY_UP = 9 };

constexpr int TASK_ITEM = 73;
// Updates between the end of one tap and the start of the next.
constexpr int IDLE_UPDATES = 50;
constexpr int TAB_ROW_Y = 65;
constexpr int SKY_SIGN_Y = 24;

} // namespace

Hint& Hint::gI() {
    return perClient<Hint>();
}

// False as well when the character has no task.
bool Hint::isOnTask(int taskId, int index) {
    const auto task = Char::myCharz()->taskMaint;
    return task && task->taskId == taskId && task->index == index;
}

void Hint::aimAtScreen(int screenX, int screenY) {
    x = screenX;
    y = screenY;
    isCamera = false;
}

void Hint::aimAtMap(int mapX, int mapY) {
    x = mapX;
    y = mapY;
    isCamera = true;
}

void Hint::aimAtSign(const PopUp& sign) {
    aimAtMap(sign.cx + sign.sayWidth / 2, sign.cy + 30);
}

void Hint::aimAtCloseButton() {
    const Command& button = *firstPanel().cmdClose;
    aimAtScreen(button.x + 5, button.y + 5);
}

// Can only hide the hand. Code that runs later in the same update may still set isPaint again, as
// nextMap does.
void Hint::hideBehindPanel() {
    if (firstPanel().isShow)
        isPaint = false;
}

void Hint::showNothing() {
    isPaint = false;
    isPaintArrow = false;
}

void Hint::clickNpc() {
    hideBehindPanel();
    if (const auto npc = GameScr::gI().getNpcTask()) {
        aimAtMap(npc->cx, npc->cy);
        isMirrored = false;
        isDoubleTap = GameCanvas::gI().isTouch;
    }
}

// The index picks a sign among the shared popups. The hand is for touch screens and visible signs
// only, but isPaintArrow is left alone, so the arrow can still show the way elsewhere.
void Hint::nextMap(int index) {
    hideBehindPanel();
    const auto sign = PopUp::shared().vPopups.elementAt(index);
    if (firstPanel().isShow || !sign)
        return;
    aimAtSign(*sign);
    isPaint = !sign->isHide && sign->isPaint && GameCanvas::gI().isTouch;
    isDoubleTap = false;
    isMirrored = false;
}

// Marks the first living monster in one call and aims at it from the next call on. The mark keeps
// the hand on the same monster instead of jumping as the list changes; it is dropped once that
// monster is in MA_INHELL, and the following call then picks another.
void Hint::clickMob() {
    hideBehindPanel();
    isDoubleTap = true;
    const auto& mobs = GameScr::gI().vMob;
    if (const auto marked = mobs.find([](const Mob& mob) { return mob.isHintFocus; })) {
        aimAtMap(marked->x, marked->y + 5);
        marked->isHintFocus = marked->status != Mob::MA_INHELL;
    } else if (const auto alive = mobs.find([](const Mob& mob) { return mob.status != Mob::MA_INHELL; })) {
        alive->isHintFocus = true;
    }
}

// Does more than answer: when an item with template TASK_ITEM that belongs to this player lies on
// the map, the hand is aimed at it.
bool Hint::isHaveItem() {
    hideBehindPanel();
    const int myId = Char::myCharz()->charID;
    const auto item = GameScr::gI().vItemMap.find(
        [&](const ItemMap& lying) { return lying.playerId == myId && lying.template_->id == TASK_ITEM; });
    if (!item)
        return false;
    isDoubleTap = true;
    aimAtMap(item->x, item->y + 5);
    return true;
}

void Hint::hint() {
    const auto& canvas = GameCanvas::gI();
    const Ref<Task> task = canvas.isCurrent<GameScr>() ? Char::myCharz()->taskMaint : nullptr;
    if (!task) {
        showNothing();
        return;
    }
    // Reset on every update, because the guides set only the flags that differ from these
    // defaults.
    isMirrored = isDoubleTap = isCamera = false;
    // In the first task the hand stays visible over an open menu, since step 4 points into that
    // menu. In later tasks an open menu hides it.
    isPaint = task->taskId < FIRST_FIGHT || !canvas.menu->showMenu;
    isPaintArrow = true;

    // During a talk, or when dead, the first four tasks all point at the bottom centre of the
    // screen, whatever their step.
    const bool isTalking = ChatPopup::shared().currChatPopup || Char::myCharz()->statusMe == Char::A_DEAD;
    if (isTalking && task->taskId >= FIRST_STEPS && task->taskId <= SEE_POTENTIAL)
        aimAtScreen(canvas.w / 2, canvas.h - 15);
    else
        guide(task->taskId, task->index);
}

// Tasks 2 and 3 share one route at step 0, which is why the task id is passed on to
// guideThroughMap. Task 9 is guided at step 2 alone.
void Hint::guide(int taskId, int step) {
    if (taskId == FIRST_STEPS)
        guideFirstSteps(step);
    else if (taskId == FIRST_FIGHT)
        guideFirstFight(step);
    else if ((taskId == FIND_ON_MAP || taskId == SEE_POTENTIAL) && step == 0)
        guideThroughMap(taskId);
    else if (taskId == FLY_UP && step == 2)
        guideToSkySign();
    else if (taskId != FIND_ON_MAP || step == 1)
        showNothing();
}

void Hint::guideFirstSteps(int step) {
    const auto& canvas = GameCanvas::gI();
    switch (step) {
    case 0:
        if (const auto exit = TileMap::gI().vGo.elementAt(0))
            aimAtMap(exit->minX - 100, exit->minY + 40);
        break;
    case 1:
        nextMap(0);
        break;
    case 2:
    case 5:
        clickNpc();
        break;
    case 3:
        guideToChest();
        break;
    // What lies on top is dealt with first: an open panel has to be closed, then the menu
    // answered, and only then is the NPC the target.
    case 4:
        if (canvas.panel->isShow)
            aimAtCloseButton();
        else if (canvas.menu->showMenu)
            aimAtScreen(canvas.w / 2, canvas.h - 20);
        else
            clickNpc();
        break;
    }
}

// Follows the player through the panel: first the NPC while the panel is closed, then the tab
// heads if tab 1 is open, then the list of tab 0.
void Hint::guideToChest() {
    const Panel& panel = firstPanel();
    if (!panel.isShow)
        clickNpc();
    else if (panel.currentTabIndex == 1)
        aimAtScreen(panel.startTabPos + 10, TAB_ROW_Y);
    else if (panel.currentTabIndex == 0 && !panel.cp)
        aimAtScreen(panel.listArea().center().x, panel.yScroll + 20);
    else if (panel.currentTabIndex == 0 && GameCanvas::gI().menu->tDelay != 0)
        aimAtScreen(panel.xScroll + 25, panel.yScroll + 60);
}

// Step 0 leads out of the home map through sign 0 and then to a monster. Step 1 leads back through
// sign 1 and then to the NPC at home.
void Hint::guideFirstFight(int step) {
    const bool isAtHome = TileMap::gI().isOfflineMap();
    if (step == 0)
        isAtHome ? nextMap(0) : clickMob();
    else if (step == 1)
        isAtHome ? clickNpc() : nextMap(1);
}

// Has three stages: point at the menu button until the player has looked at the panel, guide
// inside the panel while it is open, then lead to the task map and its target. Task 2 remembers
// the look in isViewMap, task 3 in isViewPotential.
void Hint::guideThroughMap(int taskId) {
    const auto& screen = GameScr::gI();
    // Being on an online map during task 2 counts as having looked at the map, so the player is
    // not sent back to the menu.
    if (taskId == FIND_ON_MAP && !TileMap::gI().isOfflineMap())
        isViewMap = true;
    const bool hasLooked = taskId == FIND_ON_MAP ? isViewMap : isViewPotential;

    if (firstPanel().isShow) {
        guideInPanel(taskId, hasLooked);
    } else if (hasLooked) {
        // On the right map a task item on the ground comes before the next monster; clickMob runs
        // only when isHaveItem found none.
        if (screen.getTaskMapId() != TileMap::gI().mapID)
            nextMap(0);
        else if (!isHaveItem())
            clickMob();
        // Stays set once true. From then on guideInPanel hides the hand instead of pointing at the
        // close button.
        isCloseMap = isCloseMap || isViewMap;
    } else {
        aimAtScreen(screen.cmdMenu->x, screen.cmdMenu->y + 13);
        isMirrored = true;
    }
    // Comes last so that it overrides whichever target was chosen above when no MP is left.
    if (Char::myCharz()->cMP <= 0)
        aimAtScreen(screen.xHP + 5, screen.yHP + 13);
}

void Hint::guideInPanel(int taskId, bool hasLooked) {
    const Panel& panel = firstPanel();
    const Rect list = panel.listArea();
    if (hasLooked && isCloseMap)
        isPaint = false;
    else if (hasLooked)
        aimAtCloseButton();
    else if (taskId == SEE_POTENTIAL)
        aimAtScreen(list.x + 100, TAB_ROW_Y);
    else if (panel.currentTabIndex == 0)
        aimAtScreen(list.center().x, list.bottom() - (GameCanvas::gI().h < 301 ? 10 : 15));
    else
        aimAtScreen(panel.startTabPos + 10, TAB_ROW_Y);
}

// Only the arrow is used here. It needs a popup whose cy is at most SKY_SIGN_Y; without one,
// nothing is painted.
void Hint::guideToSkySign() {
    const auto sign = PopUp::shared().vPopups.find([](const PopUp& popup) { return popup.cy <= SKY_SIGN_Y; });
    isPaint = false;
    isPaintArrow = static_cast<bool>(sign);
    if (sign)
        aimAtSign(*sign);
}

void Hint::update() {
    // Must run before the animation: it sets the aim anew, so a push moves the hand for one update
    // and the shifts do not add up.
    hint();
    ++t;
    if (!activeClick) {
        paintFlare = false;
        if (t >= IDLE_UPDATES) {
            t = 0;
            activeClick = true;
        }
    } else if (isDoubleTap) {
        animateDoubleTap();
    } else {
        animateSingleTap();
    }
}

/// The words rise in the world beside the hand, so they go with a hand that is painted there and in view.
bool Hint::isLabelled() const {
    const auto& screen = GameScr::gI();
    return isCamera && isHandShown() && Rect{0, 0, screen.gW, screen.gH}.contains(onScreen());
}

/// Jerks the hand towards its point, or back, for this one update.
void Hint::push(int strength) {
    // A strength of 2 moves the hand 4 right and 4 up, or 4 left and 4 up when mirrored.
    x += strength * (isMirrored ? -2 : 2);
    y -= strength * 2;
    paintFlare = strength > 0;
}

// Runs for four updates: the hand jumps forward at t 2 and back at t 4, with the flare lit at 2
// and 3. If the target changed from a double tap and t is already 5 or more, the tap simply ends.
void Hint::animateSingleTap() {
    if (t == 2)
        push(2);
    if (t == 4) {
        push(-2);
        t = 0;
    }
    activeClick = t > 0 && t < 5;
}

// Runs for ten updates: a strong push at 2 and a weaker one at 6, with the flare lit at 2, 3, 6
// and 7.
void Hint::animateDoubleTap() {
    // Tested before the push, so the text starts from the target itself and not from the shifted
    // hand.
    if (t == 2 && GameCanvas::gI().isTouch && isLabelled())
        GameScr::gI().startFlyText(mResources::press_twice, x, y + 10, 0, 20, mFont::MISS_ME);
    if (t == 2 || t == 6)
        push(t == 2 ? 2 : 1);
    else if (t == 4 || t == 8 || t == 10)
        push(-1);
    if (t >= 10) {
        activeClick = false;
        t = 0;
    }
}

// The condition shared by hand and arrow; isHandShown adds the ones that concern the hand alone.
bool Hint::isShown() const {
    const auto& canvas = GameCanvas::gI();
    const auto& popups = ChatPopup::shared();
    const Char& me = *Char::myCharz();
    return canvas.isCurrent<GameScr>() && !popups.serverChatPopUp && !me.isUsePlane && !me.isTeleport;
}

// The chat bar takes every tap while it is open, so a hand over it would point at what cannot be tapped.
bool Hint::isHandShown() const {
    const auto& canvas = GameCanvas::gI();
    const bool isPanelSliding = canvas.panel->isShow && canvas.panel->cmx != 0;
    return isShown() && isPaint && canvas.menu->tDelay == 0 && !ChatPopup::shared().scr &&
           !Char::shared().ischangingMap && !isPanelSliding && !ChatTextField::gI().isShow;
}

// A map x of 500 with the camera at 420 gives 80 on the screen.
Point Hint::onScreen() const {
    const auto& screen = GameScr::gI();
    return isCamera ? Point{x - screen.cmx, y - screen.cmy} : Point{x, y};
}

void Hint::paint(mGraphics& g) const {
    if (!isShown())
        return;
    GameCanvas::gI().resetTrans(g);
    // Painted before the test for the hand, because guideToSkySign shows the arrow while the hand
    // is hidden.
    paintArrowPointToHint(g);
    if (!isHandShown())
        return;
    const Point at = onScreen();
    const Ref<Image>& hand = Panel::shared().imgBantay;
    if (isMirrored)
        g.drawRegion(hand, 0, 0, 14, 16, mGraphics::TRANS_MIRROR, at.x + 15, at.y, StaticObj::TOP_RIGHT);
    else
        g.drawImage(hand, at.x - 15, at.y);
    if (paintFlare)
        g.drawImage(ItemMap::shared().imageFlare, at.x, at.y, StaticObj::VCENTER_HCENTER);
}

void Hint::paintArrowPointToHint(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    const auto& screen = GameScr::gI();
    const bool isInView = Rect{screen.cmx, screen.cmy, screen.gW, screen.gH}.grown(-1).contains({x, y});
    const bool isCovered = ChatPopup::shared().currChatPopup || canvas.panel->isShow;
    // The arrow blinks: it is skipped for five of every ten ticks. A screen target never gets one.
    if (!isPaintArrow || !isCamera || isInView || isCovered || canvas.gameTick % 10 < 5)
        return;

    const auto paintAt = [&](int arrowX, int arrowY, int transform) {
        g.drawRegion(screen.arrow, 0, 0, 13, 16, transform, arrowX, arrowY, StaticObj::VCENTER_HCENTER);
    };
    const Point away = Point{x, y} - Char::myCharz()->position();
    const int sideY = screen.gH / 2 + (canvas.isTouch ? 10 : 30);
    // The larger distance picks the edge: a target 80 right and 60 up gives the right edge, one 30
    // right and 90 up the top. Equal distances count as sideways, and no distance at all gives the
    // bottom arrow.
    if (away.x != 0 && std::abs(away.x) >= std::abs(away.y)) {
        if (away.x > 0)
            paintAt(screen.gW - 10, sideY, mGraphics::TRANS_NONE);
        else
            paintAt(10, sideY, mGraphics::TRANS_ROT180);
    } else if (away.y >= 0) {
        paintAt(screen.gW / 2, screen.gH - 10, mGraphics::TRANS_ROT90);
    } else {
        paintAt(screen.gW / 2, 10, mGraphics::TRANS_ROT270);
    }
}

} // namespace kav
