#pragma once

#include "client/platform/Table.h"

#include <string>

namespace kav {

struct NpcTemplate {
    int npcTemplateId = 0;
    std::string name;
    int headId = 0;
    int bodyId = 0;
    int legId = 0;
    /// Each entry is a list of lines, of which the first is its caption.
    Table<Table<std::string>> menu;
};

} // namespace kav
