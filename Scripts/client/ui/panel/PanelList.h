#pragma once

#include "client/ui/Gliding.h"
#include "client/ui/panel/PanelView.h"

#include <optional>

namespace kav {

/// The scrolling and the selection of a panel's list, and the delay between choosing a row and firing it.
class PanelList {
public:
    static constexpr int KEY_DELAY = 2;

    explicit PanelList(const Panel& panel) : panel_(panel) {}

    /// Forgets what the tabs had scrolled to and selected.
    void reset(int tabCount);
    /// Returns to where a tab was left.
    void enterTab(int tab, const PanelView& view);
    /// Brings the scroll and the selection back into a list that may have changed.
    void fit(const PanelView& view);
    void scrollToTop() { cmtoY = 0; }
    /// Nothing on a touch screen, else the first row.
    void resetSelection();
    /// Only on a touch screen.
    void dropSelection();

    void update(PanelView& view);
    void updateKey(PanelView& view);
    void wheel(int steps, const PanelView& view);
    bool isPressed() const { return gesture_.isPressed(); }

    /// Fires the record that is selected now, if it is still listed by then.
    void fireIn(int updates, const PanelView& view);
    void cancelFire() { pending_.reset(); }

    int selected = PanelView::NONE;
    int cmy = 0;
    int cmtoY = 0;
    int cmyLim = 0;

private:
    struct TabMemory {
        int selected = PanelView::NONE;
        int cmy = 0;
    };
    struct PendingFire {
        int updates = 0;
        int choice = PanelView::NONE;
        int64_t key = 0;
    };

    void moveSelection(int direction, PanelView& view);
    void followPointer(PanelView& view);
    void releasePointer(PanelView& view);
    void runPendingFire(PanelView& view);

    const Panel& panel_;
    ScrollGesture gesture_;
    Table<TabMemory> memory_;
    int tab_ = 0;
    int cmdy = 0;
    int indexMouse = -1; ///< Where the wheel has scrolled to, in half rows.
    std::optional<PendingFire> pending_;
};

} // namespace kav
