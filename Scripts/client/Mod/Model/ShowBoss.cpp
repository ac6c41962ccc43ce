/*
 * Takes a boss notice apart into the boss's name and the map's name, looks up the map's id and
 * stamps the time of creation.
 */
#include "client/Mod/Model/ShowBoss.h"

#include "client/Mod/XMAP/XmapData.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"

namespace kav {

ShowBoss::ShowBoss(std::string_view notice) : time(mSystem::currentTimeMillis()) {
    // "BOSS <name> vừa xuất hiện tại <map> khu vực <zone>"
    constexpr int OPENING_LENGTH = 5;
    std::string marked(notice);
    if (text::length(notice) >= OPENING_LENGTH)
        marked = text::replace(marked, text::substring(notice, 0, OPENING_LENGTH), "|");
    marked = text::replace(text::replace(marked, " vừa xuất hiện tại", "|"), " khu vực", "|");

    // "BOSS X vừa xuất hiện tại M khu vực 3" has become "|X| M| 3": piece 1 is the name, piece 2
    // the map, and the zone is not kept. Without any separator the whole text serves as the name.
    const auto pieces = text::split(marked, "|");
    nameBoss = text::trim(pieces.valueOr(1, pieces[0]));
    mapName = text::trim(pieces.valueOr(2));
    mapID = XmapData::GetMapID(mapName);
}

} // namespace kav
