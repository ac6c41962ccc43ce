#pragma once

#include "client/Mod/XMAP/XmapData.h"

namespace kav {

namespace XmapAlgorithm {

/// The shortest route, both ends included, that does not visit the future just to come back; empty when there is none.
/// Of equal routes, that with the earlier links wins.
Table<int> FindWay(const LinkMaps& links, int start, int end);

} // namespace XmapAlgorithm

} // namespace kav
