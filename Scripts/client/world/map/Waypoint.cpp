/*
 * Makes the exits of a map usable. `add` drops exits closed to the character, gives the others a
 * sign and lists them in `TileMap`; it judges by the current map's number, so the identity must be
 * read first. Using a sign comes back through `perform`, which walks to the exit or enters it, and
 * `enter` walks there first when the character is still outside.
 */
#include "client/world/map/Waypoint.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/PopUp.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

/// By gender: the map whose offline exit leads to that gender's home.
constexpr FixedTable PLANET_EXIT_MAPS{0, 7, 14};
/// The map below the air maps, whose signs are placed like theirs.
constexpr int SKY_TOWER_MAP = 47;

} // namespace

Waypoint::Waypoint(int minX, int minY, int maxX, int maxY, bool isEnter, bool isOffline)
    : minX(minX), minY(minY), maxX(maxX), maxY(maxY), isEnter(isEnter), isOffline(isOffline) {}

void Waypoint::add(const Ref<Waypoint>& exit, const std::string& name) {
    if (exit->isClosedToMe())
        return;
    exit->placeSign(Res::changeString(name));
    TileMap::gI().vGo.addElement(exit);
}

bool Waypoint::isClosedToMe() const {
    const TileMap& map = TileMap::gI();
    if (map.isHomeMap())
        return minX >= 0 && minX < 25;
    if (isOffline && PLANET_EXIT_MAPS.contains(map.mapID)) {
        const int gender = Char::myCharz()->cgender;
        // Gender 1 finds the offline exit open in map 7 and closed in maps 0 and 14. A gender
        // without an entry finds it closed in all three.
        return !PLANET_EXIT_MAPS.has(gender) || PLANET_EXIT_MAPS[gender] != map.mapID;
    }
    return map.isInAirMap() && minY > 150;
}

void Waypoint::placeSign(const std::string& caption) {
    const TileMap& map = TileMap::gI();
    const int middle = minX + (maxX - minX) / 2;
    // An exit that touches the top of the map gets its sign at 32, since 16 pixels above it would
    // be off the map.
    Point at{middle, minY == 0 ? 32 : minY - 16};
    int action = ACTION_ENTER;
    // Tested before `isEnter`, so in these maps even an entrance is walked to.
    if (map.isInAirMap() || map.mapID == SKY_TOWER_MAP) {
        at = {middle, maxY - (minX <= 100 ? 48 : 24)};
        action = ACTION_WALK;
    } else if (!isEnter && !isOffline) {
        at = {minX, minY - 24};
        action = ACTION_WALK;
    } else if (map.isTrainingMap()) {
        at = {minX, minY - 16};
    }

    popup = makeRef<PopUp>(caption, at.x, at.y);
    popup->command = makeRef<Command>("", this, action);
    popup->isWayPoint = true;
    popup->isPaint = false;
    PopUp::addPopUp(popup);
}

void Waypoint::perform(int idAction, const ActionParam&) {
    GameScr::gI().auto_ = 0;
    if (idAction == ACTION_WALK) {
        // An exit taller than one cell is approached at its middle, a lower one at its bottom
        // edge: 100 to 200 gives 150, 100 to 120 gives 120.
        walkTo(minY + TileMap::size < maxY ? (minY + maxY) / 2 : maxY, nullptr);
        Service::gI().charMove();
    } else if (idAction == ACTION_ENTER) {
        enter();
    }
}

void Waypoint::walkTo(int y, Ref<Command> onArrival) const {
    const Ref<Char> me = Char::myCharz();
    const int x = (minX + maxX) / 2;
    me->walkTo(x, y, std::move(onArrival));
    me->cdir = me->cx > x ? -1 : 1;
}

void Waypoint::enter() {
    const Ref<Char> me = Char::myCharz();
    Service& service = Service::gI();
    if (me->isInEnterOfflinePoint()) {
        // The position goes out ahead of the request, so the server has the character in the exit
        // when it handles the change.
        service.charMove();
        InfoDlg::gI().showWait();
        service.getMapOffline();
        Char::shared().ischangingMap = true;
    } else if (me->isInEnterOnlinePoint()) {
        service.charMove();
        service.requestChangeMap();
        Char::shared().ischangingMap = true;
        // The lock lasts until the next map is built, where `resetKeys` decides it anew. Keys
        // already held are cleared so that they do not go on moving the character.
        Char::shared().isLockKey = true;
        GameCanvas::gI().clearKeyHold();
        GameCanvas::gI().clearKeyPressed();
        InfoDlg::gI().showWait();
    } else if (!contains(me->cx, me->cy)) {
        // Standing in an exit that is closed to the character is as far as the walk goes: walking on would arrive
        // again at once, every step.
        walkTo(maxY, makeRef<Command>("", this, ACTION_ENTER));
    }
}

} // namespace kav
