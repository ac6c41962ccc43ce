#pragma once

namespace kav {

class mGraphics;

/// An empty window that a hot key toggles over the game.
class NewBagUI {
public:
    static NewBagUI& GI();

    void OpenBag() { isShow = !isShow; }
    void Paint(mGraphics& g) const;

    bool isShow = false;
};

} // namespace kav
