#pragma once

#include <string_view>

namespace kav {

/// Where the game meets automatic travel.
class AutoXmap {
public:
    static AutoXmap& gI();

    /// Once in each update of the in-game screen.
    void Update();
    /// Hears every notice line: some of them end a journey.
    void Info(std::string_view text);
    /// The server's transfer list has arrived in the panel.
    void ShowPanelMapTrans();
    /// The player chose a row of the transfer list.
    void SelectMapTrans(int row);
    /// Sends the choice of a row of the server's list.
    void chooseCapsuleRow(int row);

    bool IsXmapRunning = false;
    /// The transfer list shows the travel menu's maps, not the server's.
    bool IsMapTransAsXmap = false;
    /// Clear while the graph waits for a capsule's list, which the player is not to see.
    bool IsShowPanelMapTrans = true;
    /// Where a capsule was last used.
    int IdMapCapsuleReturn = -1;
};

} // namespace kav
