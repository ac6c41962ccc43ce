/*
 * Places, paints and handles the button that opens the menu of tabs. Painting, tap test and bounds
 * all go through button(), which makes the command on first use and works out its place anew on
 * every call, so the drawn button and the one that takes taps agree. A tap opens the menu, whose
 * entries carry their index to TransferTabIndex, and that sets the active tab and loads its scene.
 */
#include "client/frame/TabController.h"

#include "TabManagement.h"
#include "client/Mod/Overlay.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/platform/Client.h"
#include "client/platform/MyVector.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/TabCommand.h"
#include "client/ui/panel/Panel.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/TouchControls.h"
#include "engine/Engine.h"

namespace kav {
namespace {

constexpr int BUTTON_FROM_RIGHT = 80;
constexpr int BUTTON_FROM_TOP = 3;
constexpr int BUTTON_MARGIN = 2;
/// Left of this lie the info bar and, but for its rim, the button beside it.
constexpr int INFO_BAR_END = 186;

int ownTabNumber() {
    return Client::current().tabIndex() + 1;
}

} // namespace

TabController& TabController::gI() {
    return perClient<TabController>();
}

TabCommand& TabController::button() {
    if (!firstCommand)
        firstCommand = makeRef<TabCommand>(text::concat(ownTabNumber()), [this] { showTabSelect(); });
    const auto& canvas = GameCanvas::gI();
    const int besideSecondPanel = canvas.panel2 ? canvas.panel2->X - firstCommand->w - BUTTON_MARGIN : 0;
    const bool hasRoomThere = canvas.panel2 && besideSecondPanel >= canvas.panel->W;
    firstCommand->x = hasRoomThere ? besideSecondPanel : canvas.w - BUTTON_FROM_RIGHT;
    // On a narrow screen the usual place lies on the panel's close button: right of the panel there is room.
    const int besidePanel = canvas.panel->W + BUTTON_MARGIN;
    // On a canvas 240 wide with an open panel 176 wide, the usual x of 160 is short of 178, so a
    // button at most 62 wide goes to 178.
    if (!hasRoomThere && canvas.panel->isShow && firstCommand->x < besidePanel &&
        besidePanel + firstCommand->w <= canvas.w)
        firstCommand->x = besidePanel;
    // On a narrow screen the usual place lies on the automation's button and the map line: below them there is room.
    firstCommand->y = BUTTON_FROM_TOP;
    if (canvas.isCurrent<GameScr>() && !canvas.panel->isShow) {
        // The box is rebuilt on each turn, so the second check sees where the first one left the
        // button.
        for (const Rect taken : {menuButtonArea(), Overlay::mapLineBounds()}) {
            const Rect placed{firstCommand->x, firstCommand->y, firstCommand->w, firstCommand->h};
            if (placed.overlaps(taken))
                firstCommand->y = taken.bottom() + BUTTON_MARGIN;
        }
    }
    // A screen's placeTabButton must not ask for buttonBounds, which would lead back here without
    // end.
    if (canvas.currentScreen) {
        const Rect placed =
            canvas.currentScreen->placeTabButton({firstCommand->x, firstCommand->y, firstCommand->w, firstCommand->h});
        firstCommand->x = placed.x;
        firstCommand->y = placed.y;
    }
    return *firstCommand;
}

std::optional<Rect> TabController::clearOfPanel(Rect button, Rect panel) {
    if (!button.overlaps(panel))
        return button;
    const int width = GameCanvas::gI().w;
    // The shift counts from the button's own x: for a panel ending at 330 and a button at 300 it
    // is 32, which puts the button at 332.
    if (const Rect right = button.moved({panel.right() + BUTTON_MARGIN - button.x, 0}); right.right() <= width)
        return right;
    if (const Rect left = button.moved({panel.x - BUTTON_MARGIN - button.right(), 0}); left.x >= 0)
        return left;
    return std::nullopt;
}

// For tab index 1 and the name "abc" this stores "Tab 2" with "[abc]" on a second line, which
// showTabSelect uses as the menu entry.
void TabController::updateCharName(std::string_view name, bool reset) {
    TabManagement::gI().tabNames[Client::current().tabIndex()] =
        text::format(reset || name.empty() ? "Tab {0}" : "Tab {0}\n[{1}]", ownTabNumber(), name);
}

Rect TabController::buttonBounds() {
    const TabCommand& tab = button();
    return {tab.x, tab.y, tab.w, tab.h};
}

Point TabController::shiftClearOfButton(Rect notice) {
    const Rect taken = buttonBounds().grown(BUTTON_MARGIN);
    if (!taken.overlaps(notice))
        return {};
    // With taken.x at 238, a notice 50 wide at x 200 would start at 188, so it moves by 238 - 250
    // = -12. One 60 wide would start at 178, over the info bar, and goes down instead.
    if (taken.x - notice.w >= INFO_BAR_END)
        return {taken.x - notice.right(), 0};
    return {0, taken.bottom() - notice.y};
}

void TabController::paint(mGraphics& g) {
    button().paint(g);
}

bool TabController::isPointerHoldInTab() {
    if (!button().isPointerInside())
        return false;
    button().Invoke();
    return true;
}

void TabController::showTabSelect() {
    MyVector<Command> entries;
    for (int index = 0; index < TAB_COUNT; ++index)
        entries.addElement(
            makeRef<Command>(TabManagement::gI().tabNames[index], [this, index] { TransferTabIndex(index); }));
    GameCanvas::gI().menu->startAt(std::move(entries));
}

void TabController::TransferTabIndex(int index) {
    if (index < 0 || index >= TAB_COUNT)
        return;
    const auto tab = static_cast<TabType>(index);
    // Comes before the check below, which asks whether this client is still the one shown after
    // the change.
    TabManagement::SetActiveTab(tab);
    // The switch comes in the middle of this client's step, whose screen would still act on what was pressed.
    if (!TabManagement::isCurrentClientShown())
        Input::gI().releaseAll();
    guarded("tab switch", [&] { Client::current().engine().loop().loadScene(TabManagement::sceneName(tab)); });
}

} // namespace kav
