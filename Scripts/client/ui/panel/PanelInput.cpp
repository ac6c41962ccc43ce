/*
 * Hands one round of input to the panel's parts in order of precedence. `updateKey` first gives
 * way to chat, combining, information dialogs and the clan icons, then tries the frame's keys, the
 * tabs and finally the view. A step that uses a key or a release consumes it, so that later steps
 * do not act on it again. `updateFrameKeys` ends the round when it has closed or changed the
 * panel, since the view may no longer be the one shown.
 */
#include "client/frame/GameCanvas.h"
#include "client/platform/SoundMn.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/panel/PanelLayout.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelPrompt.h"

namespace kav {
namespace {

bool isPointerOver(const Ref<Panel>& panel) {
    return panel && Rect{panel->X, panel->Y, panel->W, panel->H}.contains(GameCanvas::gI().pointer());
}

} // namespace

void Panel::updateKey() {
    auto& canvas = GameCanvas::gI();
    // Sets the flag and reads its old value in one go: further calls do nothing until the flag is
    // false again.
    if (std::exchange(hasTakenKeys, true))
        return;
    if (canvas.panel->isChatShown() || !isDoneCombine() || InfoDlg::gI().isShow)
        return;
    if (tabIcon && tabIcon->isShow) {
        tabIcon->updateKey();
        return;
    }
    if (isClose || !isShow)
        return;

    // Keeps the panel alive to the end of the method, even if an action run below drops the other
    // references to it.
    const Ref<Panel> self = refOf(this);
    if (!updateFrameKeys())
        return;
    if (!view()->isDragging()) {
        updateTabKeys(*view());
        updateTabTaps();
    }
    // Fetched anew, because the tab keys or a tap may just have changed the view.
    const Ref<PanelView> shown = view();
    shown->updateKey();

    // A tap between two panels is left to the screen manager, which closes them.
    const bool keepsRelease =
        canvas.isPointerJustRelease && canvas.panel2 && !isPointerOver(canvas.panel) && !isPointerOver(canvas.panel2);
    // `keepsRelease` is worked out before this and written back after it, so the clearing cannot
    // lose a release that must live on.
    canvas.clearKeyPressed();
    canvas.isPointerJustRelease = keepsRelease;
}

/// False when the input closed or replaced the view.
bool Panel::updateFrameKeys() {
    auto& canvas = GameCanvas::gI();
    if (position == LEFT && cmdClose->isPointerPressInside()) {
        cmdClose->performAction();
        return false;
    }
    // The settings key toggles the panel itself, so on the settings list it closes rather than steps back.
    if (canvas.keyAsciiPress == 'v' || canvas.keyAsciiPress == 'V') {
        Panel& first = firstPanel();
        if (first.type == TYPE_MODFUNC)
            first.close();
        else
            first.SetTypeModFunc();
        canvas.keyAsciiPress = 0;
        canvas.clearKeyPressed();
        return false;
    }
    if (canvas.takeKey(KeySlot::RIGHT_SOFT)) {
        if (type == TYPE_MAP)
            setTypeMain();
        else
            hide();
        return false;
    }
    if (canvas.takeKey(KeySlot::LEFT_SOFT) || canvas.takeKey(KeySlot::confirm()))
        list_->fireIn(PanelList::KEY_DELAY, *view());

    // Only a lone left panel closes on a tap outside it; a drag that ends out there does not
    // count.
    const bool isAlone = position == LEFT && !canvas.panel2;
    if (isAlone && canvas.isPointerJustRelease && !isPointerOver(canvas.panel) && !view()->isDragging()) {
        hide();
        canvas.isPointerJustRelease = false;
        return false;
    }
    return true;
}

void Panel::updateTabKeys(PanelView& shown) {
    auto& canvas = GameCanvas::gI();
    int index = currentTabIndex;
    // With three tabs, right goes from 0 to 1 to 2, and then to the second panel or, without one,
    // back to 0. Left from 0 gives (0 + 3 - 1) % 3 = 2. A view that takes the side key itself is
    // left to do so.
    if (!shown.takesSideKey(1) && canvas.takeKey(KeySlot::right())) {
        if (index + 1 < tabCount())
            ++index;
        else if (canvas.panel2)
            canvas.isFocusPanel2 = true;
        else
            index = 0;
    } else if (!shown.takesSideKey(-1) && canvas.takeKey(KeySlot::left())) {
        index = (index + tabCount() - 1) % tabCount();
        canvas.isFocusPanel2 = false;
    }
    if (index != currentTabIndex)
        selectTab(index);
}

void Panel::updateTabTaps() {
    auto& canvas = GameCanvas::gI();
    keyTouchTab = -1;
    for (int i = 0; i < tabCount(); ++i) {
        if (canvas.isPointerHoldIn(tabBox(i)))
            keyTouchTab = i;
    }
    if (keyTouchTab < 0 || !canvas.isPointerJustRelease)
        return;

    // Consumed here, or the list below would also take the release as its own.
    canvas.isPointerJustRelease = false;
    if (layout_->onTitleTap) {
        layout_->onTitleTap();
    } else if (keyTouchTab != currentTabIndex) {
        selectTab(keyTouchTab);
    } else {
        list_->scrollToTop();
        list_->resetSelection();
    }
}

void Panel::selectTab(int index) {
    currentTabIndex = lastTabIndex[type] = index;
    SoundMn::gI().panelClick();
    const Ref<PanelView> shown = view();
    // `enterTab` restores the scroll and the selection before `setUp` runs; the second `fit` then
    // adapts them to the rows the view has after it.
    list_->enterTab(index, *shown);
    shown->setUp();
    list_->fit(*shown);
}

void Panel::chatTFUpdateKey() {
    prompt_->updateKey();
}

void Panel::updateScroolMouse(int steps) {
    if (GameCanvas::gI().pxMouse <= wScroll)
        list_->wheel(steps, *view());
}

} // namespace kav
