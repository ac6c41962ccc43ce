/*
 * Draws a tappable button and runs what is tied to it. `isPointerPressInside` reports a tap and
 * also sets the highlight that `paint` uses, and `performAction` runs the stored function and then
 * passes the id to the listener or, without one, to the game screen. A button is either a single
 * picture or a caption on a strip built from three pieces, whose images `loadImages` must have put
 * into the shared state before a text button is painted.
 */
#include "client/ui/Command.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/mResources.h"
#include "client/world/items/ItemMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int NORMAL_WIDTH = 76;
constexpr int WIDE_WIDTH = 160;
constexpr int PIECE_WIDTH = 10;
constexpr int PIECE_HEIGHT = 24;
/// Room kept between a caption and the button's rim.
constexpr int CAPTION_MARGIN = 6;

} // namespace

Command::Shared& Command::shared() {
    return perClient<Shared>();
}

void Command::loadImages() {
    auto& images = shared();
    images.btn0left = GameCanvas::loadImage("/mainImage/btn0left.png");
    images.btn0mid = GameCanvas::loadImage("/mainImage/btn0mid.png");
    images.btn0right = GameCanvas::loadImage("/mainImage/btn0right.png");
    images.btn1left = GameCanvas::loadImage("/mainImage/btn1left.png");
    images.btn1mid = GameCanvas::loadImage("/mainImage/btn1mid.png");
    images.btn1right = GameCanvas::loadImage("/mainImage/btn1right.png");
}

Command::Command() : w(mScreen::shared().cmdW), h(mScreen::shared().cmdH) {}

Command::Command(std::string_view caption, Link<IActionListener> listener, int idAction, ActionParam p, int x, int y)
    : caption(caption), actionListener(std::move(listener)), idAction(idAction), p(std::move(p)), x(x), y(y),
      w(mScreen::shared().cmdW), h(mScreen::shared().cmdH) {}

Command::Command(std::string_view caption, int idAction, ActionParam p)
    : Command(caption, nullptr, idAction, std::move(p)) {}

Command::Command(std::string_view caption, int idAction, int x, int y)
    : Command(caption, nullptr, idAction, {}, x, y) {}

Command::Command(std::string_view caption, std::function<void()> action) : Command(caption, nullptr, 0) {
    this->action = std::move(action);
}

void Command::performAction() {
    // Works on a copy, because the action may replace the reference that keeps this command alive,
    // as a rebuilt pair of buttons does.
    const Command copy = *this;
    // Clears the tap before acting, so that whatever the action opens does not take the same tap
    // as its own.
    GameCanvas::gI().clearAllPointerEvent();
    if (copy.action)
        copy.action();

    const bool isAudible = copy.img || (!copy.caption.empty() && copy.caption != mResources::saying);
    if (copy.isPlaySoundButton && isAudible)
        SoundMn::gI().buttonClick();

    // An id below 1 means that the function was the whole action, as for a command built from a
    // caption and a function. With a function and an id of 1 or more, both run.
    if (copy.idAction < 1)
        return;
    if (copy.actionListener)
        copy.actionListener->perform(copy.idAction, copy.p);
    else
        GameScr::gI().actionPerform(copy.idAction, copy.p);
}

void Command::perform(const std::string& text) const {
    if (actionChat)
        actionChat(text);
}

void Command::setType() {
    type = WIDE;
    w = WIDE_WIDTH;
    hw = WIDE_WIDTH / 2;
}

void Command::setTypeDelete() {
    type = COMPACT;
    w = 50;
    // Puts the caption's centre 28 from the left edge, 3 beyond the middle of a width of 50.
    hw = 28;
}

Rect Command::paintedBounds() const {
    if (img)
        return {x, y, img->getWidth(), img->getHeight()};
    // A plain button is painted 76 wide whatever its `w`, while a compact one follows `w`.
    return {x, y, type == WIDE ? WIDE_WIDTH : type == COMPACT ? w : NORMAL_WIDTH, PIECE_HEIGHT};
}

void Command::moveTo(int newX, int newY) {
    x = newX;
    y = newY;
}

Rect Command::tapArea() const {
    // A short screen has low buttons, whose pictures reach below the box: the whole picture takes taps. The width
    // stays the box's, although a plain button is painted wider.
    return {x, y, w, std::max(h, paintedBounds().h)};
}

bool Command::isPointerPressInside() {
    return trackTap(tapArea(), isFocus);
}

bool trackTap(Rect area, bool& isHeld) {
    const auto& canvas = GameCanvas::gI();
    // Worked out again on each call, so the highlight goes out once the pointer lifts or slides
    // off the area; the tap itself is judged separately.
    isHeld = canvas.isPointerDown && area.contains(canvas.pointer());
    return canvas.isTapIn(area);
}

void Command::paint(mGraphics& g) const {
    if (img)
        paintImageButton(g);
    else if (!caption.empty())
        paintTextButton(g);
}

void Command::paintImageButton(mGraphics& g) const {
    g.drawImage(img, x, y);
    if (isFocus) {
        const Ref<Image>& flare = ItemMap::shared().imageFlare;
        if (imgFocus)
            g.drawImage(imgFocus, x, y);
        else if (cmdClosePanel)
            g.drawImage(flare, x + 8, y + 8, mGraphics::HCENTER | mGraphics::VCENTER);
        else
            g.drawImage(flare, img == GameScr::gI().imgMenu ? x - 10 : x, y);
    }
    if (caption != "menu") {
        const mFont font = isFocus ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
        font.drawString(g, caption, x + img->getWidth() / 2, y + img->getHeight() / 2 - 5, mFont::CENTER);
    }
}

void Command::paintTextButton(mGraphics& g) const {
    const auto& images = shared();
    const int size = paintedBounds().w;
    if (isFocus)
        paintOngMau(images.btn1left, images.btn1mid, images.btn1right, x, y, size, g);
    else
        paintOngMau(images.btn0left, images.btn0mid, images.btn0right, x, y, size, g);

    const int centre = type == WIDE || type == COMPACT ? hw : NORMAL_WIDTH / 2;
    // Leaves 6 free on either side: 64 for the caption of a plain button, 148 for a wide one and
    // 38 for a compact one.
    const auto [font, line] = fittedCaption(caption, size - 2 * CAPTION_MARGIN);
    font.drawString(g, line, x + centre, y + 7, mFont::CENTER);
}

std::pair<mFont, std::string> Command::fittedCaption(const std::string& caption, int width) {
    // A name that is too wide in bold is written in the plain face, which is as tall but narrower, and only cut
    // where even that does not fit.
    if (mFont::tahoma_7b_white.getWidth(caption) <= width)
        return {mFont::tahoma_7b_white, caption};
    return {mFont::tahoma_7_white, mFont::tahoma_7_white.shorten(caption, width)};
}

void Command::paintOngMau(const Ref<Image>& left, const Ref<Image>& mid, const Ref<Image>& right, int x, int y,
                          int size, mGraphics& g) {
    // At size 76 the middle piece is drawn at 10, 20, 30, 40 and 50 and covers 10 to 60, a cut
    // piece of 6 fills 60 to 66, and the right end starts at 66. At 160 nothing is left over, and
    // the whole pieces reach the right end at 150.
    for (int at = PIECE_WIDTH; at <= size - 2 * PIECE_WIDTH; at += PIECE_WIDTH)
        g.drawImage(mid, x + at, y);
    if (const int rest = size % PIECE_WIDTH; rest > 0)
        g.drawRegion(mid, 0, 0, rest, PIECE_HEIGHT, mGraphics::TRANS_NONE, x + size - rest - PIECE_WIDTH, y,
                     mGraphics::LEFT | mGraphics::TOP);
    g.drawImage(left, x, y);
    g.drawImage(right, x + size - PIECE_WIDTH, y);
}

} // namespace kav
