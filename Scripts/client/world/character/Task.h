#pragma once

#include "client/platform/Table.h"

#include <string>

namespace kav {

/// The own character's main task.
struct Task {
    int taskId = 0;
    int index = 0;              ///< The current step.
    int count = 0;              ///< Progress within that step.
    Table<std::string> names;   ///< The name, wrapped to the panel.
    Table<std::string> details; ///< The description, wrapped to the panel.

    // One entry per step.
    Table<std::string> subNames;
    Table<std::string> contentInfo;
    Table<int> counts; ///< The step's target; -1 for none.
};

struct TaskOrder {
    int taskId = 0; ///< The kind of order.
    int count = 0;
    int maxCount = 0;
    std::string name;
    std::string description;
    int killId = 0;
    int mapId = 0;
};

} // namespace kav
