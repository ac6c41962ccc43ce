/*
 * Carries out a single hop: NextMap looks up the link from the current map and, by its type, walks
 * to an exit, talks to an NPC or picks a capsule row. No method reports success; the controller
 * learns the outcome from the map the character is on afterwards. If a menu link's NPC is absent,
 * Fixtl calls NextMap again with a neighbouring map to go looking for it. The graph must be loaded
 * before any hop.
 */
#include "client/Mod/XMAP/XmapController.h"

#include "client/Mod/Play.h"
#include "client/Mod/XMAP/AutoXmap.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUp.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

// One NPC wanders over these three maps.
constexpr int PATROL_FIRST = 27;
constexpr int PATROL_MIDDLE = 28;
constexpr int PATROL_LAST = 29;

// The way from this map to the next has no caption to go by.
constexpr int UNSIGNED_EXIT_MAP = 123;
constexpr int UNSIGNED_EXIT_TARGET = 124;

constexpr int EDGE_ZONE = 60;
constexpr int EDGE_MARGIN = 15;
constexpr int ITEM_TIME_RING = 992;

/// Menus whose rows move about: for these destinations a row is known by a word in it.
struct RowWord {
    // Sought in captions that went through Play::normalised, so it has to be written in that form.
    std::string_view word;
    int firstMap;
    int lastMap;

    bool leadsTo(int map) const { return map >= firstMap && map <= lastMap; }
};
constexpr RowWord ROW_WORDS[] = {{"võ thuật", 129, 129}, {"tương lai", 92, 103}, {"sabrith", 131, 133}};
// Kept out of the list above because these destinations have their own answer when a row lacks the
// word.
constexpr RowWord PLANT_WORLD{"thực vật", 161, 164};

Ref<Waypoint> FindWaypoint(int id, int destination) {
    const auto& map = TileMap::gI();
    if (destination == UNSIGNED_EXIT_TARGET && map.mapID == UNSIGNED_EXIT_MAP)
        return map.vGo.elementAt(map.vGo.size() - 1);
    // A caption may span several lines, so they are joined with spaces before both names are
    // normalised and compared.
    const std::string name = Play::normalised(XmapData::GetMapName(id));
    return map.vGo.find(
        [&](const Waypoint& exit) { return Play::normalised(text::join(exit.popup->says, " ")) == name; });
}

int standingX(const Waypoint& exit) {
    const int width = TileMap::gI().pxw;
    // On a map 1000 wide, an exit ending at 40 gives x = 15, one starting at 950 gives 985, and
    // one from 400 to 480 gives 430.
    const int x = exit.maxX < EDGE_ZONE           ? EDGE_MARGIN
                  : exit.minX > width - EDGE_ZONE ? width - EDGE_MARGIN
                                                  : exit.minX + EDGE_ZONE / 2;
    // An exit narrower than the offset is entered at its middle: from 400 to 420, the 430 found
    // above lies outside, so 410 is used.
    return exit.contains(x, exit.maxY) ? x : (exit.minX + exit.maxX) / 2;
}

/// True when a row of the NPC's open menu settled the hop.
bool chooseRowByCaption(int npc, int next) {
    const auto& rows = GameCanvas::gI().menu->menuItems;
    for (int row = 0; row < rows.size(); ++row) {
        const std::string caption = Play::normalised(rows.elementAt(row)->caption);
        const auto names = [&](const RowWord& rule) {
            return rule.leadsTo(next) && text::contains(caption, rule.word);
        };
        if (std::ranges::any_of(ROW_WORDS, names) || names(PLANT_WORLD)) {
            Service::gI().confirmMenu(npc, row);
            return true;
        }
        // For maps 161 to 164 a row without the word ends the search, and the ring is used instead
        // if it lies in a slot up to 127. The result is true even without a ring, which keeps the
        // caller from sending the link's fixed rows.
        if (PLANT_WORLD.leadsTo(next)) {
            if (const int slot = Play::FindItemIndex(ITEM_TIME_RING); slot >= 0 && slot <= INT8_MAX)
                Play::useBagSlot(slot);
            return true;
        }
    }
    return false;
}

void talkTo(int npc) {
    Play::GotoNpc(npc);
    Service::gI().openMenu(npc);
}

} // namespace

void XmapController::NextMap(int id) {
    const auto& links = XmapData::GI().MyLinkMaps.value()[TileMap::gI().mapID];
    const auto found = std::ranges::find(links, id, &MapNext::MapID);
    if (found == links.end())
        return Play::notify("Lỗi tại dữ liệu");

    // A copy, so the hop does not depend on the graph staying unchanged while it is carried out.
    const MapNext link = *found;
    switch (link.Type) {
    case TypeMapNext::AutoWaypoint:
        return NextMapAutoWaypoint(id);
    case TypeMapNext::NpcMenu:
        return NextMapNpcMenu(link);
    // Info holds the NPC, the menu row that opens its panel, and the entry to select there, sent
    // in that order.
    case TypeMapNext::NpcPanel:
        talkTo(link.Info[0]);
        Service::gI().confirmMenu(link.Info[0], link.Info[1]);
        return Service::gI().requestMapSelect(link.Info[2]);
    case TypeMapNext::Position:
        GameCanvas::gI().startOKDlg("Đây là lỗi, vui lòng báo cáo lại với ADMIN");
        return InfoDlg::gI().hide();
    case TypeMapNext::Capsule:
        return AutoXmap::gI().chooseCapsuleRow(link.Info[0]);
    }
}

void XmapController::NextMapAutoWaypoint(int id) const {
    const auto exit = FindWaypoint(id, IdMapEnd);
    // Nothing is sent without a matching exit; the map stays the same, so the controller tries the
    // hop again after its pauses.
    if (!exit)
        return;
    Play::MoveTo(standingX(*exit), exit->maxY);
    const auto me = Char::myCharz();
    // Walking there is not enough for exits of these kinds: their popup's command has to be
    // triggered as well.
    if (me->isInEnterOnlinePoint() || me->isInEnterOfflinePoint())
        exit->popup->command->performAction();
}

void XmapController::NextMapNpcMenu(const MapNext& link) {
    const int npc = link.Info[0];
    if (!GameScr::gI().findNPCInMap(npc))
        return Fixtl();
    talkTo(npc);
    if (Play::isMenuOfNpcShown(npc) && chooseRowByCaption(npc, link.MapID))
        return;
    // Info[0] is the NPC, so the rows start at 1. An Info of {8, 1, 0} answers the first menu with
    // row 1 and the next with row 0.
    for (int i = 1; i < link.Info.size(); ++i)
        Service::gI().confirmMenu(npc, link.Info[i]);
}

// Sweeps the three maps back and forth. Map 27 leads to 28 and on to 29, where the flag turns, so
// that 28 then leads to 27. The direction has to be a field, because the middle map alone does not
// tell where the character came from, and it outlives a new plan.
void XmapController::Fixtl() {
    const int here = TileMap::gI().mapID;
    const bool isAtAnEnd = here == PATROL_FIRST || here == PATROL_LAST;
    if (isAtAnEnd)
        isPatrollingBack_ = here == PATROL_LAST;
    NextMap(isAtAnEnd ? PATROL_MIDDLE : isPatrollingBack_ ? PATROL_FIRST : PATROL_LAST);
}

} // namespace kav
