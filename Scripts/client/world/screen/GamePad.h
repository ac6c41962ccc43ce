#pragma once

#include "client/platform/Types.h"

namespace kav {

class mGraphics;

/// The on-screen stick of phones: a thumb dragged in a zone at the lower left holds the movement keys.
class GamePad {
public:
    enum class SizeClass { Small, Medium, Large };

    GamePad() = default;
    explicit GamePad(Size screen);

    void update();
    /// Sends the stick home and lets go of its keys.
    void release();
    void paint(mGraphics& g) const;

    /// The stick is on screen, and the pointer is in its zone or among the buttons at the right edge.
    bool disableClickMove() const;

    SizeClass sizeClass() const { return sizeClass_; }
    Rect zone() const { return zone_; }
    /// What the stick covers while no one holds it.
    Rect restingArea() const;

private:
    void moveThumb(Point delta);

    SizeClass sizeClass_ = SizeClass::Small;
    Rect zone_;
    Point home_;
    Point centre_;
    Point thumb_;
    bool isGamePad = false; ///< A press is being followed.
};

} // namespace kav
