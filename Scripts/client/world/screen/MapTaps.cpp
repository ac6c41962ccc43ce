/*
 * Turns presses, drags and taps on the map into camera movement, focus, walks and attacks.
 * checkDrag() follows the pointer and swallows the release that ends a drag, so it has to run
 * before checkClick(), which takes the remaining releases for taps. The screen's methods below
 * find the tapped object and carry out the walk or attack. They leave clickTo and clickMoving
 * behind, from which updateClickToArrow() decides whether to show a walk marker.
 */
#include "client/world/screen/MapTaps.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUp.h"
#include "client/ui/PopUpYesNo.h"
#include "client/world/character/Char.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/MobCapcha.h"

namespace kav {
namespace {

constexpr int DRAG_THRESHOLD = 15;
constexpr int DOUBLE_TAP_MS = 300;
constexpr int HIT_MARGIN = 30;
/// Updates from a tap on a sign or a notice to its action.
constexpr int TAP_DELAY = 10;
/// On this arena map a tap on the focused NPC walks there instead of talking.
constexpr int REFEREE_MAP = 51;

constexpr int WALK_MARKER = 134;
constexpr int ATTACK_MARKER = 135;
constexpr int APPROACH_MARKER = 136;

template <class T>
bool isFocus(const Link<T>& focus, const Ref<IMapObject>& object) {
    // The object is tested first because an empty focus would otherwise equal a null object.
    return object && focus.lock() == object;
}

bool isReferee(const Ref<IMapObject>& object) {
    return TileMap::gI().mapID == REFEREE_MAP && isFocus(Char::myCharz()->npcFocus, object);
}

/// In a duel, a tap on an onlooker must not take the focus off the opponent.
bool isOnlooker(const Char& me, const Ref<IMapObject>& object) {
    const Ref<Char> other = object.as<Char>();
    // Players with PK_TUDO, or with an attack status of their own, don't count as onlookers and
    // can still take the focus.
    return me.isAttacPlayerStatus() && me.charFocus && other && me.charFocus != other &&
           other->cTypePk != Char::PK_TUDO && !other->isAttacPlayerStatus();
}

bool isOutOfBounds(GameScr& screen, const Ref<IMapObject>& object) {
    // While a mobCapcha is up, only the focused NPC can be acted on.
    return (screen.mobCapcha && !isFocus(Char::myCharz()->npcFocus, object)) || screen.checkClickToBotton(object);
}

bool isFarApart(Point a, Point b) {
    // Each axis counts by itself: a move of 15 by 15 is still a tap, 16 along one axis is a drag.
    return std::abs(a.x - b.x) > DRAG_THRESHOLD || std::abs(a.y - b.y) > DRAG_THRESHOLD;
}

/// Of a drag beyond the map's edge, the less counts the farther it has gone.
int resistance(int beyond, int move) {
    // The result is the part of the move to take back. For a move of 12 it is 6 at 6 pixels beyond
    // the edge and 11 at 30 pixels. Below 3 pixels, and inside the map, where `beyond` is
    // negative, it is 0.
    const int stiffness = beyond / 3;
    return stiffness > 0 ? move - move / stiffness : 0;
}

void dragCamera(GameScr& screen, Point move) {
    // The camera goes against the pointer, so that the map seems to stick to the finger.
    screen.cmx -= move.x;
    screen.cmy -= move.y;
    screen.cmx += resistance(TileMap::size - screen.cmx, move.x);
    screen.cmx = std::max(screen.cmx, TileMap::size);
    screen.cmx += resistance(screen.cmx - screen.cmxLim, move.x);
    screen.cmy += resistance(-screen.cmy, move.y);
    screen.clampCamera();
    // Copied only after clamping, so that both pairs agree on a position within the limits.
    screen.cmtoX = screen.cmx;
    screen.cmtoY = screen.cmy;
    screen.updateTileWindow();
}

bool checkClickToPopup(Point at) {
    for (const Ref<PopUp>& sign : PopUp::shared().vPopups) {
        if (!sign->bounds().contains(at))
            continue;
        // Here a sign near the top of the map doesn't react, and the search ends, so the tap can
        // still become a walk.
        if (sign->cy <= TileMap::size && TileMap::gI().isInAirMap() && Char::myCharz()->cTypePk != Char::PK_NORMAL)
            return false;
        if (sign->isPaint) {
            // The sign isn't triggered here, only its delay is started. Signs that aren't painted
            // are passed over.
            sign->timeDelay = TAP_DELAY;
            return true;
        }
    }
    return false;
}

bool checkClipTopChatPopUp(Point at) {
    const GameScr& screen = GameScr::gI();
    InfoMe& notice = *screen.info2;
    const Info& bubble = notice.info;
    if (bubble.infoWaitToShow.empty() || !bubble.info || !bubble.info->charInfo)
        return false;
    const Rect area{bubble.X + std::abs(notice.cmx) - 40, bubble.Y + std::abs(notice.cmy), 200, bubble.H};
    // The bubble is placed on the screen but the tap on the map, so the camera is subtracted
    // first.
    if (!area.contains(at - Point{screen.cmx, screen.cmy}))
        return false;
    notice.timeDelay = TAP_DELAY;
    return true;
}

/// The top of the ground at x that is nearest below y, or else above it.
std::optional<int> findLanding(int x, int y, int reach) {
    // Searches downwards in steps of a tile, then upwards. A reach of 0 still finds ground less
    // than 60 pixels below or 40 above; a reach of 1000 extends this to 1060 and 1040.
    const TileMap& map = TileMap::gI();
    for (int down = 0; down < reach + 60 && y + down < map.pxh - TileMap::size; down += TileMap::size) {
        if (map.tileTypeAt(x, y + down, TileMap::T_TOP))
            return TileMap::tileYofPixel(y + down);
    }
    for (int up = 0; up < reach + 40; up += TileMap::size) {
        if (map.tileTypeAt(x, y - up, TileMap::T_TOP))
            return TileMap::tileYofPixel(y - up);
    }
    return std::nullopt;
}

/// A tap near a side of the map means that side, where the exits are.
std::optional<int> edgeNear(int x) {
    // On a map 1000 wide, x from 953 to 999 gives 1000 and x from 1 to 31 gives 0. On very narrow
    // maps these ranges overlap, and the order of the tests decides.
    const int width = TileMap::gI().pxw;
    if (x >= width - 31 && x < width)
        return width;
    if (x >= 1 && x <= 31)
        return 0;
    if (x >= width - 47 && x < width)
        return width;
    return std::nullopt;
}

} // namespace

MapTaps& MapTaps::gI() {
    return perClient<MapTaps>();
}

void MapTaps::checkDrag() {
    GameCanvas& canvas = GameCanvas::gI();
    GameScr& screen = GameScr::gI();
    if (screen.isAnalog)
        return;
    const Ref<Char> me = Char::myCharz();
    const Point pointer = canvas.pointer();
    // Set again on every call, and cleared below only while a drag lasts, so it comes back by
    // itself afterwards.
    me->cmtoChar = true;
    if (std::exchange(canvas.isPointerJustDown, false)) {
        screen.isPointerDowning = true;
        isChangingCameraMode = false;
        ptFirstDown = ptLastDown = pointer;
    }
    if (!screen.isPointerDowning)
        return;

    const bool isFarFromPress = isFarApart(pointer, ptFirstDown);
    // This is the movement since the last call, while the drag test measures from the press.
    const Point move = pointer - std::exchange(ptLastDown, pointer);
    // Once begun, a drag stays one, even if the pointer comes back to where it started.
    isChangingCameraMode = isChangingCameraMode || isFarFromPress;
    if (isChangingCameraMode) {
        me->cmtoChar = false;
        dragCamera(screen, move);
    }
    // A widget may have taken the release.
    if (canvas.isPointerJustRelease || !canvas.isPointerDown) {
        screen.isPointerDowning = false;
        // Cleared so that checkClick() doesn't take the end of a drag for a tap.
        if (isFarFromPress)
            canvas.isPointerJustRelease = false;
    }
}

void MapTaps::checkClick() {
    GameCanvas& canvas = GameCanvas::gI();
    GameScr& screen = GameScr::gI();
    if (screen.isCharging())
        return;
    if (const Ref<PopUpYesNo> invitation = screen.popUpYesNo;
        invitation && invitation->cmdYes->isPointerPressInside()) {
        // The events are cleared before the action, so that this press doesn't also count as a tap
        // on the map.
        canvas.clearAllPointerEvent();
        return invitation->cmdYes->performAction();
    }
    if (screen.mobCapcha && canvas.isPointerHoldIn(MobCapcha::gI().keyRow()))
        return;

    const int64_t now = mSystem::currentTimeMillis();
    // A release noted by an earlier call is handled now. Setting the time to 0 makes sure that
    // happens once.
    if (std::exchange(screen.lastSingleClick, 0) != 0) {
        canvas.isPointerJustDown = false;
        // If the early reaction has already acted on the object, there is neither a single tap nor
        // a wait for a second one.
        if (!disableSingleClick) {
            checkSingleClick();
            canvas.isPointerJustRelease = false;
            isWaitingDoubleClick = true;
            timeStartDblClick = now;
        }
    }
    if (!canvas.isPointerJustRelease)
        return;
    // The 300 milliseconds run from the handling of the single tap, not from the first release.
    if (isWaitingDoubleClick && now - timeStartDblClick < DOUBLE_TAP_MS) {
        isWaitingDoubleClick = false;
        checkDoubleClick();
    }
    // The double tap's action may have consumed the release.
    if (std::exchange(canvas.isPointerJustRelease, false)) {
        disableSingleClick = checkSingleClickEarly();
        screen.lastSingleClick = now;
        // Kept for tappedPoint(), which runs in a later call, when the camera may have moved on.
        lastClickCamera = {screen.cmx, screen.cmy};
    }
}

Point MapTaps::tappedPoint() const {
    return lastClickCamera + GameCanvas::gI().pointer();
}

// True only if the tap hit the monster or item already in focus and was acted on at once. Any
// other object at most takes the focus or causes a walk, and the tap stays open for
// checkSingleClick().
bool MapTaps::checkSingleClickEarly() const {
    GameScr& screen = GameScr::gI();
    const Ref<Char> me = Char::myCharz();
    const Point at = Point{screen.cmx, screen.cmy} + GameCanvas::gI().pointer();
    const Ref<IMapObject> object = screen.findClickToItem(at.x, at.y);
    if (!object)
        return false;
    if (isFocus(me->mobFocus, object) || isFocus(me->itemFocus, object)) {
        screen.doDoubleClickToObj(object);
        return true;
    }
    if (isOnlooker(*me, object) || isReferee(object)) {
        screen.checkClickMoveTo(at.x, at.y);
    } else if (!me->skillPaint && !me->arr && !me->dart) {
        me->FocusManualTo(object);
        object->stopMoving();
    }
    return false;
}

void MapTaps::checkSingleClick() const {
    const Point at = tappedPoint();
    if (!checkClickToPopup(at) && !checkClipTopChatPopUp(at))
        GameScr::gI().checkClickMoveTo(at.x, at.y);
}

void MapTaps::checkDoubleClick() const {
    GameScr& screen = GameScr::gI();
    const Point at = tappedPoint();
    const Ref<IMapObject> object = screen.findClickToItem(at.x, at.y);
    if (!object) {
        // On a PC a double tap on empty ground orders no further walk.
        if (!checkClickToPopup(at) && !checkClipTopChatPopUp(at) && !Main::gI().isPC)
            screen.checkClickMoveTo(at.x, at.y);
        return;
    }
    if (const Ref<Mob> mob = object.as<Mob>(); mob && !screen.isMeCanAttackMob(mob))
        return screen.checkClickMoveTo(at.x, at.y);
    if (isOutOfBounds(screen, object))
        return;
    if (isOnlooker(*Char::myCharz(), object) || isReferee(object))
        screen.checkClickMoveTo(at.x, at.y);
    else
        screen.doDoubleClickToObj(object);
}

void MapTaps::updateClickToArrow() {
    GameScr& screen = GameScr::gI();
    if (tDoubleDelay > 0)
        --tDoubleDelay;
    // Taking the flag back shows the marker once for each order.
    if (!std::exchange(screen.clickMoving, false))
        return;
    const Ref<IMapObject> object = screen.findClickToItem(clickTo.x, clickTo.y);
    // No walk marker appears on an object, except on the referee, where a tap does mean a walk.
    if (!object || isReferee(object))
        ServerEffect::addServerEffect(WALK_MARKER, clickTo.x, clickTo.y + GameCanvas::gI().transY / 2, 3);
}

Ref<IMapObject> GameScr::findClickToItem(int x, int y) const {
    const Ref<Mob> ownPet = Char::myCharz()->mobMe;
    Ref<IMapObject> nearest;
    int nearestDistance = 0;
    const auto consider = [&](const Ref<IMapObject>& object) {
        // An object's position is the middle of its lower edge, so the box extends upwards from it
        // and to both sides.
        const Rect box{object->getX() - object->getW() / 2, object->getY() - object->getH(), object->getW(),
                       object->getH()};
        if (object->isInvisible() || object == ownPet || !box.grown(HIT_MARGIN).contains({x, y}))
            return;
        const int distance = std::abs(x - object->getX()) + std::abs(y - object->getY());
        // On equal distance the object considered first stays, so a monster wins over an NPC, item
        // or player.
        if (!nearest || distance < nearestDistance) {
            nearest = object;
            nearestDistance = distance;
        }
    };

    for (const Ref<Mob>& mob : vMob)
        consider(mob);
    const bool hitsMonster = bool(nearest);
    for (const Ref<Npc>& npc : vNpc) {
        consider(npc);
        // If no monster was hit, the first NPC hit wins outright, even if another NPC, an item or
        // a player is nearer. If one was hit, all kinds compete by distance.
        if (nearest && !hitsMonster)
            return nearest;
    }
    for (const Ref<ItemMap>& item : vItemMap)
        consider(item);
    for (const Ref<Char>& other : vCharInMap)
        consider(other);
    return nearest;
}

void GameScr::checkClickMoveTo(int x, int y) {
    if (gamePad.disableClickMove() || ChatTextField::gI().isShow || ModFunc::GI().isEditButton)
        return;
    const Ref<Char> me = Char::myCharz();
    // A walk to an edge returns before clickTo and clickMoving are set, so it shows no marker, and
    // it leaves auto_ and isAutoPlay as they are.
    if (const auto edge = edgeNear(x))
        return me->walkTo(*edge, y);

    me->delayFall = 0;
    // A tap below the player and less than 12 pixels to the side is ignored.
    if (y > me->cy && std::abs(x - me->cx) < 12)
        return;
    // Who can fly goes to the very point, unless ground is close to it.
    const auto landing = findLanding(x, y, me->canFly && me->cMP > 0 ? 0 : 1000);
    // Set only for a point in the air, more than 50 pixels above the player.
    if (!landing && y < me->cy - 50)
        me->delayFall = 20;

    const Point to{x, landing.value_or(y)};
    MapTaps::gI().clickTo = to;
    clickMoving = true;
    // Automatic fire and play end here, so that they don't compete with the walk just ordered.
    auto_ = 0;
    isAutoPlay = false;
    if (me->conditions.holder)
        me->removeHoleEff();
    me->walkTo(to.x, to.y);
    me->cdir = me->cx > x ? -1 : 1;
}

void GameScr::doDoubleClickToObj(const Ref<IMapObject>& obj) {
    const auto& hunt = PickMob::gI();
    const Ref<Mob> focus = Char::myCharz()->mobFocus;
    // This only tells the player that the focused monster isn't on the hunting list; the attack
    // follows all the same.
    if (focus && obj == focus && hunt.tanSat && !hunt.hunts(focus->templateId))
        info1->addInfo("Quái đang đánh không có trong danh sách tàn sát");
    fireAt(obj);
}

void GameScr::fireAt(const Ref<IMapObject>& obj) {
    if (isOutOfBounds(*this, obj))
        return;
    checkEffToObj(obj, false);
    const Ref<Char> me = Char::myCharz();
    // The player's movement and the target's are both stopped before firing.
    me->currentMovePoint = nullptr;
    me->cvx = me->cvy = 0;
    obj->stopMoving();
    auto_ = REPEAT_FIRE_START;
    doFire(false, true);
    // With clickTo on the object, updateClickToArrow() normally finds it there and adds no walk
    // marker.
    MapTaps::gI().clickTo = {obj->getX(), obj->getY()};
    clickMoving = true;
}

void GameScr::checkEffToObj(const Ref<IMapObject>& obj, bool isRun) {
    int& delay = MapTaps::gI().tDoubleDelay;
    if (!obj || delay > 0)
        return;
    // Further markers are held back until updateClickToArrow() has counted this down, so quick
    // repeated taps don't pile them up.
    delay = 10;

    const Ref<Char> me = Char::myCharz();
    const int distance = std::abs(me->cx - obj->getX());
    // Only the horizontal distance counts: 80 pixels give 1 loop, 150 give 2, 400 give 3 and 401
    // give 4.
    const int loops = distance <= 80 ? 1 : distance <= 200 ? 2 : distance <= 400 ? 3 : 4;
    const bool isPlayer = isFocus(me->charFocus, obj);
    const bool isFoe = isFocus(me->mobFocus, obj) || (isPlayer && me->isMeCanAttackOtherPlayer(me->charFocus));
    // When running, any object gets the approach marker; otherwise it must be in focus, and one
    // that can be attacked gets the attack marker.
    if (isRun || isFoe || isPlayer || isFocus(me->npcFocus, obj) || isFocus(me->itemFocus, obj))
        ServerEffect::addServerEffect(isFoe && !isRun ? ATTACK_MARKER : APPROACH_MARKER, obj->getX(), obj->getY(),
                                      loops);
}

} // namespace kav
