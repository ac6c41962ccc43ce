#pragma once

#include "TabType.h"
#include "client/platform/Table.h"

#include <functional>
#include <string>

namespace kav {

class Client;

/// The tab selector: the one piece of game state that the three clients share.
class TabManagement {
public:
    static TabManagement& gI();

    static void SetActiveTab(TabType shown);
    /// Whether the current client's tab is the shown one.
    static bool isCurrentClientShown();
    /// Runs `step` inside each client that has started.
    static void forEachClient(const std::function<void()>& step);
    /// The engine scene of a tab.
    static std::string sceneName(TabType sceneTab);

    TabType tab = TabType::Tab1;
    int tabIndex = 0;
    FixedTable<std::string, TAB_COUNT> tabNames{"Tab 1", "Tab 2", "Tab 3"};
    /// Null until that tab is first shown.
    FixedTable<Client*, TAB_COUNT> clients;
};

} // namespace kav
