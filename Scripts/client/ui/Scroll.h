#pragma once

#include "client/platform/Types.h"
#include "client/ui/Gliding.h"

namespace kav {

struct ScrollResult {
    bool isDowning = false;
    int selected = -1;
    /// A tap or a long press has just made the choice final.
    bool isFinish = false;
};

/// Scrolls a list by dragging and flinging. The owner draws the list shifted by `cmy` or `cmx`.
class Scroll {
public:
    static Scroll& gIz();

    /// Keeps the offsets.
    void setStyle(int nItem, int itemSize, int x, int y, int w, int h, bool isVertical, int itemsPerLine);
    /// With `isGetSelectNow`, the selection of a vertical list follows the pointer while it is held.
    ScrollResult updateKey(bool isGetSelectNow = false);
    /// Coasts and eases; call it once per update.
    void updatecm();
    /// Centres the item that starts at this offset.
    void moveTo(int to);
    void clear();
    bool pointerIsDowning() const { return gesture.isPressed(); }

    int cmx = 0;
    int cmy = 0;
    int cmtoX = 0;
    int cmtoY = 0;
    int cmxLim = 0;
    int cmyLim = 0;
    int xPos = 0;
    int yPos = 0;
    int width = 0;
    int height = 0;
    int selectedItem = 0;
    int ITEM_SIZE = 0;
    int nITEM = 0;
    int ITEM_PER_LINE = 0;
    bool styleUPDOWN = true;

private:
    struct Axis {
        int& offset;
        int& target;
        int limit;
    };

    Axis axis();
    int pointerOnAxis() const;
    int lineUnderPointer();
    int itemUnderPointer();
    void followPress(bool selectsAtOnce);
    bool finishPress(bool selectsAtOnce);

    ScrollGesture gesture;
    int cmdx = 0;
    int cmdy = 0;
};

} // namespace kav
