#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <optional>
#include <string>

namespace kav {

class mGraphics;

/// The automation's buttons beside the game pad, and the mode in which the player drags them about.
class ScreenButtons {
public:
    static ScreenButtons& gI();
    ScreenButtons();

    void LoadButtonPositions();
    void changeStatusEditButton();
    void UpdateTouch();

    void PaintButton(mGraphics& g) const;
    /// Where the shown buttons take taps; none while they are hidden.
    Table<Rect> areas() const;
    /// The save and reset buttons of the edit mode.
    void PaintEditButton(mGraphics& g) const;
    bool isMenuButtonSelected() const { return drag_ && drag_->button == MENU_BUTTON; }

private:
    static constexpr int MENU_BUTTON = -1;

    struct Button {
        std::string name;
        /// Empty until the player has placed it.
        std::optional<Point> placed;

        /// Of its centre from the game pad's anchor.
        Point offset() const;
    };
    struct Drag {
        int button;
        /// The pointer, from the point by which the button is placed.
        Point grip;
    };

    void InitButtonPositions();
    void SaveButtonPositions() const;
    void updateTaps() const;
    void updateEditing();
    void beginDrag(Point pointer);
    void dragTo(Point pointer);

    Table<Button> buttonPositions;
    std::optional<Drag> drag_;
};

} // namespace kav
