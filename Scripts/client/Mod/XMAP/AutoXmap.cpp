/*
 * Passes the game's events on to the travel code: updates drive the graph and the controller,
 * notices can end a journey, and a chosen row of the transfer panel either goes to the server or
 * starts a journey. The public flags choose between these paths.
 */
#include "client/Mod/XMAP/AutoXmap.h"

#include "client/Mod/Play.h"
#include "client/Mod/XMAP/XmapController.h"
#include "client/Mod/XMAP/XmapData.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/world/map/TileMap.h"

namespace kav {
namespace {

/// The number in the last brackets of a row; -1 for none.
int GetIdMapFromPanelXmap(std::string_view row) {
    const int open = text::lastIndexOf(row, "[");
    const int close = text::lastIndexOf(row, "]");
    // At least one character must stand between the brackets: "[]" gives -1, while "[5]" has open
    // 0 and close 2 and yields 5.
    if (open < 0 || close < open + 2)
        return -1;
    return text::parseInt(text::substring(row, open + 1, close - open - 1)).value_or(-1);
}

} // namespace

AutoXmap& AutoXmap::gI() {
    return perClient<AutoXmap>();
}

void AutoXmap::Update() {
    if (auto& graph = XmapData::GI(); graph.IsLoading)
        graph.Update();
    if (IsXmapRunning)
        XmapController::gI().Update();
}

void AutoXmap::Info(std::string_view text) {
    // These phrases count only during a journey and in either letter case; the one below must
    // match exactly and counts at all times.
    const bool endsJourney =
        IsXmapRunning && Play::containsAny(text::toLower(text), {"chức năng bảo vệ", "đã hủy xmap"});
    if (endsJourney || text == "Bạn chưa thể đến khu vực này")
        XmapController::gI().FinishXmap();
}

void AutoXmap::ShowPanelMapTrans() {
    IsMapTransAsXmap = false;
    // The flag is set again here, so clearing it suppresses a single list.
    if (!std::exchange(IsShowPanelMapTrans, true))
        return;
    const auto panel = GameCanvas::gI().panel;
    panel->setTypeMapTrans();
    panel->show();
}

void AutoXmap::SelectMapTrans(int row) {
    if (!IsMapTransAsXmap)
        return chooseCapsuleRow(row);
    InfoDlg::gI().hide();
    XmapController::gI().StartRunToMapId(GetIdMapFromPanelXmap(Panel::shared().mapNames.valueOr(row)));
}

void AutoXmap::chooseCapsuleRow(int row) {
    IdMapCapsuleReturn = TileMap::gI().mapID;
    Service::gI().requestMapSelect(row);
}

} // namespace kav
