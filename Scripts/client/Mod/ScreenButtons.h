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

    /// A line of the edit mode's captions, and what it covers with its border.
    struct Caption {
        std::string line;
        Rect box;
    };

    void PaintButton(mGraphics& g) const;
    /// Where the shown buttons take taps; none while they are hidden.
    Table<Rect> areas() const;
    /// In edit mode, the name and the offset of each shown button, and the menu button's name first, each where it
    /// meets no button, no other caption and nothing that the screen keeps in its place; none otherwise.
    Table<Caption> captions() const;
    /// What the buttons and their captions cover.
    Table<Rect> coveredAreas() const;
    /// In edit mode, the menu button's name.
    void PaintMenuCaption(mGraphics& g) const;
    /// The save and reset buttons of the edit mode.
    void PaintEditButton(mGraphics& g) const;
    /// What they cover: empty while the edit mode is off.
    Rect editButtonsBounds() const;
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

    static void paintCaption(mGraphics& g, const Caption& caption);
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
