/*
 * Draws an empty window over the screen while isShow is set, from one instance per client.
 */
#include "client/ui/NewBagUI.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/mGraphics.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"

namespace kav {

NewBagUI& NewBagUI::GI() {
    return perClient<NewBagUI>();
}

void NewBagUI::Paint(mGraphics& g) const {
    if (!isShow)
        return;
    constexpr int MARGIN = 40;
    const auto& canvas = GameCanvas::gI();
    // The tiled box uses its colour just to tell green (1) from peach, so -1 means peach. On a 320
    // by 240 canvas the box is 240 by 160.
    PopUp::paintPopUp(g, MARGIN, MARGIN, canvas.w - 2 * MARGIN, canvas.h - 2 * MARGIN, -1, true);
    // Only the hot key closes the window.
    g.drawImage(Panel::shared().imgX, MARGIN, MARGIN);
}

} // namespace kav
