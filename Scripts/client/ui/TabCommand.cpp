/*
 * Draws a tab button, tracks taps on it and runs its action. The two button images are shared
 * within a client, and loadBG has to load them before they show; until then paint draws the
 * caption alone.
 */
#include "client/ui/TabCommand.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"

namespace kav {

TabCommand::Shared& TabCommand::shared() {
    return perClient<Shared>();
}

void TabCommand::loadBG() {
    shared().menu = GameCanvas::loadImage("/mainImage/myTexture2dnut.png");
    shared().menu1 = GameCanvas::loadImage("/mainImage/myTexture2dnutf.png");
}

TabCommand::TabCommand(std::string_view caption, std::function<void()> action)
    : caption(caption), action(std::move(action)) {}

bool TabCommand::isPointerInside() {
    return trackTap({x, y, w, h}, isFocus);
}

void TabCommand::Invoke() const {
    // The pointer events are cleared before the action runs, so that whatever it opens does not
    // react to the same tap.
    GameCanvas::gI().clearAllPointerEvent();
    if (action)
        action();
}

void TabCommand::paint(mGraphics& g) const {
    const auto& images = shared();
    if (images.menu && images.menu1)
        g.drawImage(isFocus ? images.menu1 : images.menu, x, y);
    const mFont font = mFont::tahoma_7b_dark;
    font.drawString(g, caption, x + w / 2, y + h / 2 - font.getHeight() / 2, mFont::CENTER);
}

} // namespace kav
