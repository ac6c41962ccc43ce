/*
 * Keeps the shown tab and the table of clients in one process-wide object, and enters each
 * client's scope in turn for work that concerns them all.
 */
#include "TabManagement.h"

#include "client/platform/Client.h"
#include "client/platform/Text.h"

namespace kav {

TabManagement& TabManagement::gI() {
    static TabManagement selector;
    return selector;
}

void TabManagement::SetActiveTab(TabType shown) {
    gI().tab = shown;
    gI().tabIndex = static_cast<int>(shown);
}

bool TabManagement::isCurrentClientShown() {
    return gI().tab == Client::current().tab();
}

void TabManagement::forEachClient(const std::function<void()>& step) {
    for (Client* client : gI().clients) {
        if (client) {
            const Client::Scope scope(*client);
            step();
        }
    }
}

std::string TabManagement::sceneName(TabType sceneTab) {
    // Scene names count from 1: `Tab1`, value 0, gives "Kav1".
    return text::format("Kav{0}", static_cast<int>(sceneTab) + 1);
}

} // namespace kav
