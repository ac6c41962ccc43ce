#pragma once

#include "client/platform/Types.h"

namespace kav {

/// Turns the pointer on the world into a camera drag, a focus, a walk or an attack. A release is reacted to at once,
/// acted on as a single tap one update later, and opens a short window for a double tap.
class MapTaps {
public:
    static MapTaps& gI();

    void checkDrag();
    void checkClick();
    /// Shows the marker of a walk that was just ordered.
    void updateClickToArrow();

    Point clickTo;        ///< The map point of the last walk, or of the last object acted on.
    int tDoubleDelay = 0; ///< Updates before another target marker may be shown.

private:
    bool checkSingleClickEarly() const;
    void checkSingleClick() const;
    void checkDoubleClick() const;
    Point tappedPoint() const;

    bool isChangingCameraMode = false;
    Point ptFirstDown;
    Point ptLastDown;
    bool disableSingleClick = false; ///< The early reaction has dealt with the waiting release.
    bool isWaitingDoubleClick = false;
    int64_t timeStartDblClick = 0;
    Point lastClickCamera;
};

} // namespace kav
