/*
 * Finds a route by depth-first search over the links, extending and shortening one shared path and
 * keeping the best complete one. The result is empty when no route exists, and the start alone
 * when it is also the end.
 */
#include "client/Mod/XMAP/XmapAlgorithm.h"

#include <utility>

namespace kav {
namespace {

constexpr int FUTURE = 102;
constexpr FixedTable GATES_TO_FUTURE{27, 28, 29};

bool IsWayGoFutureAndBack(const Table<int>& way) {
    for (int i = 1; i + 1 < way.size(); ++i) {
        if (way[i] == FUTURE && way[i + 1] == XmapData::ID_MAP_TTVT_BASE && GATES_TO_FUTURE.contains(way[i - 1]))
            return true;
    }
    return false;
}

bool IsWayBetter(const Table<int>& a, const Table<int>& b) {
    // False sorts before true, so a route without the detour beats one with it, however much
    // shorter that is. At equal rank neither is better, and the first one found stays.
    return std::pair(IsWayGoFutureAndBack(a), a.size()) < std::pair(IsWayGoFutureAndBack(b), b.size());
}

/// Tries every continuation of `way` that visits no map twice.
void search(const LinkMaps& links, int end, Table<int>& way, Table<int>& best) {
    // Growing makes no route better.
    if (!best.empty() && !IsWayBetter(way, best))
        return;
    if (way.back() == end) {
        best = way;
        return;
    }
    const auto exits = links.find(way.back());
    if (exits == links.end())
        return;
    for (const MapNext& link : exits->second) {
        if (way.contains(link.MapID))
            continue;
        way.push_back(link.MapID);
        search(links, end, way, best);
        way.removeAt(way.size() - 1);
    }
}

} // namespace

Table<int> XmapAlgorithm::FindWay(const LinkMaps& links, int start, int end) {
    Table<int> way{start};
    Table<int> best;
    search(links, end, way, best);
    return best;
}

} // namespace kav
