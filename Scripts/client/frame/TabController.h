#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <optional>
#include <string_view>

namespace kav {

class mGraphics;
class TabCommand;

/// The tab button in the top right corner, and the menu of the three tabs that it opens.
class TabController {
public:
    static TabController& gI();

    /// Names this client's tab after its character, or after its number alone when `reset` or the name is empty.
    void updateCharName(std::string_view name, bool reset);

    /// The button lies above every screen and takes its taps first.
    Rect buttonBounds();
    /// How far a notice along the top edge must move so that the button hides none of it: to the left where the info
    /// bar leaves room, else down.
    Point shiftClearOfButton(Rect notice);
    void paint(mGraphics& g);
    /// The button's place when it lies on the panel: right of it, else left of it, where the screen has room. None
    /// where it has none.
    static std::optional<Rect> clearOfPanel(Rect button, Rect panel);
    /// Opens the menu when a tap ends on the button, and tells whether it did.
    bool isPointerHoldInTab();
    void showTabSelect();
    /// Shows tab 0, 1 or 2, starting its client the first time. Ignores any other index.
    void TransferTabIndex(int index);

private:
    /// It steps aside for the second panel, whose header it would hide.
    TabCommand& button();

    Ref<TabCommand> firstCommand;
};

} // namespace kav
