/*
 * Runs the scrolling, the selection and the delayed firing of a list. `updateKey` turns keys and
 * pointer into a gesture, a new selection or a pending fire, and `update` moves the scroll and
 * counts the pending fire down. `cmy` is where the list is and `cmtoY` where it glides to; code
 * that wants a jump sets both. Each tab has its own memory of scroll and selection, so `reset`
 * must have made room for a tab before `enterTab` uses it.
 */
#include "client/ui/panel/PanelList.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/SoundMn.h"

namespace kav {
namespace {

constexpr int NONE = PanelView::NONE;
constexpr int TAP_DELAY = 10;
constexpr int LONG_PRESS_DELAY = 1;
constexpr int WHEEL_STEP = 12;
constexpr int PULL_OVER = 50;

int initialSelection() {
    return GameCanvas::gI().isTouch ? NONE : 0;
}

/// Where a record is now that was at `choice`; NONE when it is gone.
int findChoice(const PanelView& view, int choice, int64_t key) {
    // The old place is tried first, then the whole list: a record with key 77 chosen at 4 is still
    // found after it has moved to 6.
    if (choice < view.choiceCount() && view.keyOf(choice) == key)
        return choice;
    for (int other = 0; other < view.choiceCount(); ++other) {
        if (view.keyOf(other) == key)
            return other;
    }
    return NONE;
}

} // namespace

void PanelList::reset(int tabCount) {
    memory_ = Table<TabMemory>(tabCount, {.selected = initialSelection()});
}

void PanelList::enterTab(int tab, const PanelView& view) {
    tab_ = tab;
    gesture_ = {};
    pending_.reset();
    indexMouse = -1;
    selected = memory_[tab].selected;
    cmy = cmtoY = memory_[tab].cmy;
    fit(view);
    // `fit` may have pulled `cmtoY` back into range, and copying it makes the tab open there at
    // once instead of gliding.
    cmy = cmtoY;
}

void PanelList::fit(const PanelView& view) {
    cmyLim = view.scrollLimit();
    cmtoY = std::clamp(cmtoY, 0, cmyLim);
    // Only the upper end is limited: in a list that shrank to three choices, a selection of 5
    // becomes 2.
    selected = std::min(selected, view.choiceCount() - 1);
}

void PanelList::resetSelection() {
    selected = memory_[tab_].selected = initialSelection();
}

void PanelList::dropSelection() {
    if (GameCanvas::gI().isTouch)
        selected = NONE;
}

void PanelList::update(PanelView& view) {
    const auto& canvas = GameCanvas::gI();
    // The release went to something else: a dialog, or the other panel.
    if (isPressed() && !canvas.isPointerDown && !canvas.isPointerJustRelease)
        gesture_.release();

    fit(view);
    // While the list is pressed the pointer alone moves it, so coasting and gliding wait.
    if (!isPressed()) {
        gesture_.coast(cmy, cmtoY, cmyLim);
        glide(cmy, cmdy, cmtoY);
    }
    memory_[tab_].cmy = cmy;
    runPendingFire(view);
}

void PanelList::fireIn(int updates, const PanelView& view) {
    fit(view);
    // Stores the key along with the place, since the list may be reordered before the fire is due.
    pending_ = PendingFire{updates, selected, selected == NONE ? 0 : view.keyOf(selected)};
}

void PanelList::runPendingFire(PanelView& view) {
    // With a delay of 2, the first update lowers it to 1 and returns, and the second fires.
    if (!pending_ || --pending_->updates > 0)
        return;
    // Emptied before the view is called, so that firing may schedule another fire without losing
    // it.
    const PendingFire due = *std::exchange(pending_, std::nullopt);
    selected = due.choice == NONE ? NONE : findChoice(view, due.choice, due.key);
    memory_[tab_].selected = selected;
    // Having chosen nothing and having chosen a record that is gone differ: the first calls
    // `fireWithoutChoice`, the second fires nothing.
    if (due.choice == NONE)
        view.fireWithoutChoice();
    else if (selected != NONE)
        view.fire(selected);
}

void PanelList::updateKey(PanelView& view) {
    auto& canvas = GameCanvas::gI();
    if (view.rowCount() < 1)
        return;
    if (canvas.takeKey(KeySlot::up()))
        moveSelection(-1, view);
    else if (canvas.takeKey(KeySlot::down()))
        moveSelection(1, view);

    if (canvas.isPointerDown) {
        if (isPressed())
            followPointer(view);
        else if (panel_.listArea().contains(canvas.pointer()))
            gesture_.press(canvas.py);
    }
    if (canvas.isPointerJustRelease && isPressed())
        releasePointer(view);
    canvas.clearKeyHold();
}

void PanelList::moveSelection(int direction, PanelView& view) {
    selected = memory_[tab_].selected = view.step(selected, direction);
    const int row = selected == NONE ? 0 : view.rowOf(selected);
    // Brings the row near the middle: row 10 at a height of 24 in a view of 100 gives 240 - 50 =
    // 190, kept within the limits.
    cmy = cmtoY = std::clamp(view.rowHeight() * row - panel_.hScroll / 2, 0, cmyLim);
}

void PanelList::followPointer(PanelView& view) {
    const Point pointer = GameCanvas::gI().pointer();
    if (gesture_.hold(pointer.y)) {
        selected = view.pick(pointer);
        return;
    }
    indexMouse = -1;
    if (gesture_.drag(pointer.y, cmy, cmtoY, cmyLim) != 0)
        selected = NONE;
}

void PanelList::releasePointer(PanelView& view) {
    auto& canvas = GameCanvas::gI();
    canvas.isPointerJustRelease = false;
    if (gesture_.isTap(canvas.py)) {
        // A tap also stops the list where it is, so the picked row does not glide away before it
        // fires.
        cmtoY = cmy;
        selected = view.pick(canvas.pointer());
        fireIn(TAP_DELAY, view);
        SoundMn::gI().panelClick();
    } else if (selected != NONE && gesture_.wasHeldLong()) {
        fireIn(LONG_PRESS_DELAY, view);
    } else if (selected == NONE && !gesture_.stoppedCoasting()) {
        gesture_.fling(canvas.py, cmy, cmtoY, cmyLim);
    }
    gesture_.release();

    // Tells the view when the list was let go more than 50 pixels past its top or bottom.
    if (cmy < -PULL_OVER)
        view.onPulledOver(-1);
    else if (cmy > cmyLim + PULL_OVER)
        view.onPulledOver(1);
}

void PanelList::wheel(int steps, const PanelView& view) {
    if (steps == 0)
        return;
    if (indexMouse < 0 && selected != NONE)
        indexMouse = view.rowOf(selected);
    // The extra step makes the very end reachable: a limit of 100 allows index 100 / 12 + 1 = 9,
    // and 9 * 12 = 108 is then cut to 100.
    indexMouse = std::clamp(indexMouse - steps, 0, cmyLim / WHEEL_STEP + 1);
    cmtoY = std::min(WHEEL_STEP * indexMouse, cmyLim);
}

} // namespace kav
