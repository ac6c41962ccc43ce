/*
 * Sorts the current map's exits from left to right, assigns them to the sides, and moves the
 * character to the wanted one before asking the server for the map change. A side without an exit
 * only moves the character there, and a map for which ModFunc::MapBKQ() holds skips the exits
 * altogether.
 */
#include "client/Mod/XMAP/ManualXmap.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/net/Service.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/PopUp.h"
#include "client/world/character/Char.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {
namespace {

using ManualXmap::Side;

constexpr int EDGE_MARGIN = 60;
/// Outweighs any distance when the centre exit is chosen.
constexpr int ENTRANCE_BONUS = 1000;

bool IsVeltoMap(int id) {
    return id >= 45 && id <= 47;
}

bool isBlackStarKeeper(const Npc& npc) {
    return npc.template_->npcTemplateId >= 30 && npc.template_->npcTemplateId <= 36;
}

int centreX(const Ref<Waypoint>& exit) {
    return (exit->minX + exit->maxX) / 2;
}

// Scans column x downwards a tile at a time and returns the height 2 pixels above the first hit on
// T_TOP, or 770 when there is none.
int GetYGround(int x) {
    constexpr int FIRST_ROW = 74;
    constexpr int LAST_ROW = 770;
    for (int y = FIRST_ROW; y <= LAST_ROW; y += TileMap::size) {
        if (TileMap::gI().tileTypeAt(x, y, TileMap::T_TOP))
            return y - 2;
    }
    return LAST_ROW;
}

void moveToSide(Side side) {
    const int width = TileMap::gI().pxw;
    const int x = side == Side::Left ? EDGE_MARGIN : side == Side::Right ? width - EDGE_MARGIN : width / 2;
    Play::MoveTo(x, GetYGround(x));
}

struct ExitsBySide {
    Ref<Waypoint> left, center, right;
};

/// `exits` are sorted from left to right.
ExitsBySide classify(const Table<Ref<Waypoint>>& exits, int width) {
    if (exits.empty())
        return {};
    const auto& first = exits[0];
    const auto& last = exits.back();
    // The sum is twice the centre: an exit from 60 to 130 fails the first test, but 190 is below
    // 200, so it still counts as left.
    const bool firstLooksLeft = first->maxX <= 120 || first->minX + first->maxX < 200;
    const bool lastLooksRight = last->minX >= width - 120 || centreX(last) > width - 100;

    if (exits.size() == 1)
        return firstLooksLeft   ? ExitsBySide{.left = first}
               : lastLooksRight ? ExitsBySide{.right = first}
                                : ExitsBySide{.center = first};
    if (exits.size() == 2) {
        // When both exits or neither look like their side, order alone decides; otherwise the one
        // that does not fit its edge becomes the centre.
        if (firstLooksLeft == lastLooksRight)
            return {.left = first, .right = last};
        return firstLooksLeft ? ExitsBySide{.left = first, .center = last}
                              : ExitsBySide{.center = first, .right = last};
    }
    const auto offCentre = [&](const Ref<Waypoint>& exit) {
        // In a map 1000 wide, a plain exit at 520 scores 20 and an entrance at 800 scores 300 -
        // 1000 = -700, so the entrance wins.
        return std::abs(centreX(exit) - width / 2) - (exit->isEnter || exit->isOffline ? ENTRANCE_BONUS : 0);
    };
    // At least three exits are left here, so the range between the outer two is not empty and its
    // minimum can be dereferenced.
    return {first, *std::ranges::min_element(exits.begin() + 1, exits.end() - 1, {}, offCentre), last};
}

ExitsBySide LoadWaypointsInMap() {
    Table<Ref<Waypoint>> exits;
    for (const auto& exit : TileMap::gI().vGo) {
        exit->popup->isPaint = true;
        exits.push_back(exit);
    }
    std::ranges::sort(exits, {}, centreX);
    return classify(exits, TileMap::gI().pxw);
}

void EnterWaypoint(const Ref<Waypoint>& exit) {
    // An exit taller than one tile is entered at half its height, a lower one at its bottom edge.
    const bool isTall = exit->minY + TileMap::size < exit->maxY;
    Play::MoveTo(centreX(exit), isTall ? (exit->minY + exit->maxY) / 2 : exit->maxY);
    if (exit->isOffline || TileMap::gI().isTrainingMap()) {
        InfoDlg::gI().showWait();
        Service::gI().getMapOffline();
    } else {
        Service::gI().requestChangeMap();
    }
    // While this is set, LoadMap returns at once, so a second press sends no second request.
    Char::shared().ischangingMap = true;
}

void TeleportInBKQMap(Side side) {
    if (side != Side::Center)
        return moveToSide(side);
    if (const auto keeper = GameScr::gI().vNpc.find(isBlackStarKeeper)) {
        Char::myCharz()->npcFocus = keeper;
        Play::MoveTo(keeper->cx, keeper->cy - 3);
    }
}

} // namespace

void ManualXmap::LoadMap(Side side) {
    const int map = TileMap::gI().mapID;
    if (Char::shared().ischangingMap || Char::shared().isLoadingMap || Play::IsMyCharDie() || IsVeltoMap(map))
        return;
    if (ModFunc::MapBKQ())
        return TeleportInBKQMap(side);

    const ExitsBySide exits = LoadWaypointsInMap();
    if (const auto& exit = side == Side::Left ? exits.left : side == Side::Right ? exits.right : exits.center)
        EnterWaypoint(exit);
    else
        moveToSide(side);
}

} // namespace kav
