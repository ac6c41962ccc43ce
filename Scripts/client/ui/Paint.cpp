/*
 * Draws the soft keys and several dialog frames out of plain rectangles and small pictures.
 * Drawing a key and asking for its rectangle go through the same helpers, hasOwnPlace, keySlotX
 * and keyTop, so the picture and the area reported for it stay together. The key pictures belong
 * to the game screen, while the corners and crests of paintPopUp come from the per-client Shared,
 * which loadbg fills and which therefore has to run first.
 */
#include "client/ui/Paint.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int PROMPT_LINE = 0xCE5E0C;
constexpr int PROMPT_FILL = 0xDAC9B4;
constexpr int DIALOG_LINE = 0x8E855B;
constexpr int DIALOG_BAND = 0xDFD08F;
constexpr int SIMPLE_LINE = 0x664400;

constexpr int TOP_LEFT = mGraphics::TOP | mGraphics::LEFT;
constexpr int TOP_RIGHT = mGraphics::TOP | mGraphics::RIGHT;
constexpr int BOTTOM_LEFT = mGraphics::BOTTOM | mGraphics::LEFT;
constexpr int BOTTOM_RIGHT = mGraphics::BOTTOM | mGraphics::RIGHT;

// Decides between a free-standing button and a key in the bar. A command still at (0, 0) belongs
// to the bar, because y has to be at least 1; x may be 0 for the left key but not for the others.
bool hasOwnPlace(const Command& key, int touchIndex) {
    const int leastX = touchIndex == mScreen::TOUCH_LEFT ? 0 : 1;
    return key.x >= leastX && key.y >= 1;
}

// On a screen 320 wide the keys start at x 1, 125 and 249.
int keySlotX(int touchIndex) {
    const int width = GameCanvas::gI().w;
    return touchIndex == mScreen::TOUCH_LEFT ? 1 : touchIndex == mScreen::TOUCH_CENTER ? width / 2 - 35 : width - 71;
}

/// A short screen has a low bar, and there a key's picture, taller than the bar, stands on the bottom edge.
int keyTop() {
    const int height = GameCanvas::gI().h;
    const Ref<Image>& picture = GameScr::gI().imgLbtn;
    const int barTop = height - mScreen::shared().cmdH;
    // With a height of 240, a bar of 24 and a picture 30 high, the bar starts at 216 but the key
    // at 211. It is drawn one pixel above that, at 210, and so ends exactly at 240, which is why 1
    // is added here.
    return picture ? std::min(barTop, height - picture->getHeight() + 1) : barTop;
}

void paintKey(mGraphics& g, const Ref<Command>& key, int touchIndex, int captionX) {
    if (!key || key->caption.empty())
        return;
    if (hasOwnPlace(*key, touchIndex)) {
        key->paint(g);
        return;
    }
    const auto& game = GameScr::gI();
    const int top = keyTop();
    // keyPicture reports this same position, including the pixel taken off the top, so change both
    // together.
    g.drawImage(mScreen::shared().keyTouch == touchIndex ? game.imgLbtnFocus : game.imgLbtn, keySlotX(touchIndex),
                top - 1);
    mFont::tahoma_7b_dark.drawString(g, key->caption, captionX, top + 6, mFont::CENTER);
}

} // namespace

Paint::Shared& Paint::shared() {
    return perClient<Shared>();
}

void Paint::loadbg() {
    auto& goc = shared().goc;
    // The files count from 1 and the table from 0: goc[0] holds the picture numbered 1.
    for (int i = 0; i < goc.size(); ++i)
        goc[i] = GameCanvas::loadImage(text::concat("/mainImage/myTexture2dgoc", i + 1, ".png"));
}

void Paint::paintCmdBar(mGraphics& g, const Ref<Command>& left, const Ref<Command>& center, const Ref<Command>& right) {
    const int width = GameCanvas::gI().w;
    paintKey(g, left, mScreen::TOUCH_LEFT, 35);
    paintKey(g, center, mScreen::TOUCH_CENTER, width / 2);
    paintKey(g, right, mScreen::TOUCH_RIGHT, width - 35);
}

Rect Paint::cmdBarKey(const Ref<Command>& key, int touchIndex) {
    // Has to make the same choices as paintKey, or the rectangle would no longer match what is
    // drawn.
    if (!key || key->caption.empty())
        return {};
    if (hasOwnPlace(*key, touchIndex))
        return key->bounds();
    return keyPicture(touchIndex);
}

Rect Paint::keyPicture(int touchIndex) {
    const Ref<Image>& image = GameScr::gI().imgLbtn;
    if (!image)
        return {};
    return {keySlotX(touchIndex), keyTop() - 1, image->getWidth(), image->getHeight()};
}

void Paint::paintInputDlg(mGraphics& g, int x, int y, int w, int h, const Table<std::string>& lines) {
    paintFrame(x, y, w, h, g);
    const mFont font = mFont::tahoma_8b;
    // The first line stands one line height above y + 20. With a font 12 high, the lines start at
    // y + 8, y + 20 and y + 32.
    for (int i = 0; i < lines.size(); ++i)
        font.drawString(g, lines[i], x + w / 2, y + 20 + (i - 1) * font.getHeight(), mFont::CENTER);
}

void Paint::paintFrame(int x, int y, int w, int h, mGraphics& g) {
    g.setColor(PROMPT_LINE);
    // A narrow tall outline and a wide flat one cross, which leaves the corners open for the
    // pictures. The second pair lies one pixel further in and thickens the line.
    g.drawRect(x + 6, y, w - 12, h);
    g.drawRect(x, y + 6, w, h - 12);
    g.drawRect(x + 7, y + 1, w - 14, h - 2);
    g.drawRect(x + 1, y + 7, w - 2, h - 14);
    g.setColor(PROMPT_FILL);
    g.fillRect(x + 8, y + 2, w - 16, h - 3);
    g.fillRect(x + 2, y + 8, w - 3, h - 14);

    const Ref<Image>& corner = GameCanvas::gI().imgBorder[2];
    g.drawImage(corner, x, y);
    // One 16 by 16 picture serves all four corners, turned or mirrored to fit.
    g.drawRegion(corner, 0, 0, 16, 16, mGraphics::TRANS_MIRROR, x + w + 1, y, TOP_RIGHT);
    g.drawRegion(corner, 0, 0, 16, 16, mGraphics::TRANS_MIRROR_ROT180, x, y + h + 1, BOTTOM_LEFT);
    g.drawRegion(corner, 0, 0, 16, 16, mGraphics::TRANS_ROT180, x + w + 1, y + h + 1, BOTTOM_RIGHT);
}

// The top and bottom edges leave a gap in the middle, which a crest closes.
void Paint::paintPopUp(int x, int y, int w, int h, mGraphics& g) {
    // For a width of 236, half is 100: the left part runs from x + 18 to x + 86 and the right part
    // starts at x + 150. The middle of that gap is x + 118, just where the crests are centred.
    const int half = (w - 36) / 2;
    const int pastGap = x + half + 50;

    g.setColor(DIALOG_LINE);
    g.drawRect(x + 18, y, half - 32, h);
    g.drawRect(pastGap, y, half - 22, h);
    g.drawRect(x, y + 8, w, h - 17);

    g.setColor(COLORBACKGROUND);
    g.fillRect(x + 18, y + 3, half - 32, h - 4);
    g.fillRect(pastGap - 1, y + 3, (w - 38) / 2 - 22, h - 4);
    // This wide fill also covers the gap between the two halves, so the middle has the same
    // background.
    g.fillRect(x + 1, y + 6, w - 1, h - 11);

    g.setColor(DIALOG_BAND);
    g.fillRect(x + 18, y + 1, half - 32, 2);
    g.fillRect(pastGap, y + 1, half - 12, 2);
    g.fillRect(x + 18, y + h - 2, half - 31, 2);
    g.fillRect(pastGap, y + h - 2, half - 31, 2);
    g.fillRect(x + 1, y + 11, 2, h - 18);
    g.fillRect(x + w - 2, y + 11, 2, h - 18);

    const auto& goc = shared().goc;
    // Drawn last to cover the ends of the lines and bands. The table goes down the left side
    // first: top left, bottom left, top right, bottom right, then the top and bottom crests.
    g.drawImage(goc[0], x - 3, y - 2, TOP_LEFT);
    g.drawImage(goc[2], x + w + 3, y - 2, TOP_RIGHT);
    g.drawImage(goc[1], x - 3, y + h + 3, BOTTOM_LEFT);
    g.drawImage(goc[3], x + w + 4, y + h + 2, BOTTOM_RIGHT);
    g.drawImage(goc[4], x + w / 2, y, mGraphics::TOP | mGraphics::HCENTER);
    g.drawImage(goc[5], x + w / 2, y + h + 1, mGraphics::BOTTOM | mGraphics::HCENTER);
}

void Paint::paintFrameSimple(int x, int y, int w, int h, mGraphics& g) {
    g.setColor(SIMPLE_LINE);
    g.fillRect(x, y, w, h);
    g.setColor(PROMPT_FILL);
    // The second fill is one pixel smaller on all sides, and what remains of the first one is the
    // border.
    g.fillRect(x + 1, y + 1, w - 2, h - 2);
}

} // namespace kav
