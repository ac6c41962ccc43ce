/*
 * Paints the boxes that pop-ups are drawn in, and runs the signs that float over the map. Signs
 * live in a per-client list that addPopUp fills and that updateAll and paintAll walk through. A
 * sign's box is worked out once from its map point by placeAbove; after that, update sets the
 * flags for distance, delayed command and exit delay, and paint obeys them. The box painters take
 * their pictures from the same Shared, so loadBg has to come before them.
 */
#include "client/ui/PopUp.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Hint.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int TOP_LEFT = mGraphics::TOP | mGraphics::LEFT;
constexpr int BOX_TILE = 10;
constexpr int PEACH_FILL = 0xFFE5C7;
constexpr int GREEN_FILL = 0xB7E8B0;

constexpr int LINE_HEIGHT = 12;
constexpr int MAP_TILE = 24;
constexpr int MAP_MARGIN = 30;
// The greatest horizontal distance between the player and the middle of a sign that still shows
// it, outside the first task.
constexpr int SIGHT = 100;
// Counted in updates, not in milliseconds.
constexpr int EXIT_SIGN_DELAY = 50;
constexpr int FIRST_TASK = 0;

void paintTiledBox(mGraphics& g, Rect box, bool isGreen) {
    // The order is that of the tiles in the picture, which stand in one column: EAST is 4, so it
    // is cut out at y 40. Reordering the names would mix up the frame.
    enum Tile { NORTH_WEST, NORTH, NORTH_EAST, WEST, EAST, SOUTH_WEST, SOUTH, SOUTH_EAST };
    const Ref<Image>& sheet = isGreen ? PopUp::shared().imgPopUp2 : PopUp::shared().imgPopUp;
    const auto draw = [&](Tile tile, int x, int y, int w = BOX_TILE, int h = BOX_TILE) {
        g.drawRegion(sheet, 0, tile * BOX_TILE, w, h, mGraphics::TRANS_NONE, x, y, TOP_LEFT);
    };

    const Rect inner = box.grown(-BOX_TILE);
    draw(NORTH_WEST, box.x, box.y);
    draw(NORTH_EAST, inner.right(), box.y);
    draw(SOUTH_WEST, box.x, inner.bottom());
    draw(SOUTH_EAST, inner.right(), inner.bottom());
    // The last tile of an edge is cut short, or it would square off the corner.
    for (int x = inner.x; x < inner.right(); x += BOX_TILE) {
        const int w = std::min(BOX_TILE, inner.right() - x);
        draw(NORTH, x, box.y, w);
        draw(SOUTH, x, inner.bottom(), w);
    }
    for (int y = inner.y; y < inner.bottom(); y += BOX_TILE) {
        const int h = std::min(BOX_TILE, inner.bottom() - y);
        draw(WEST, box.x, y, BOX_TILE, h);
        draw(EAST, inner.right(), y, BOX_TILE, h);
    }
    g.setColor(isGreen ? GREEN_FILL : PEACH_FILL);
    g.fillRect(inner);
}

void paintPlainBox(mGraphics& g, Rect box, int color) {
    const auto [x, y, w, h] = box;
    g.setColor(0);
    // Both the black shape and the coloured one on top are made of two crossing rectangles, which
    // leaves the corners free. The coloured one is smaller, so black remains around it as an
    // outline.
    g.fillRect(x + 6, y, w - 13, h);
    g.fillRect(x, y + 6, w, h - 11);
    g.setColor(color);
    g.fillRect(x + 6, y + 1, w - 12, h - 2);
    g.fillRect(x + 1, y + 6, w - 2, h - 12);

    const Ref<Image>& corner = PopUp::shared().goc;
    // One 7 by 6 picture is mirrored and turned for the four corners.
    g.drawRegion(corner, 0, 0, 7, 6, mGraphics::TRANS_NONE, x, y, TOP_LEFT);
    g.drawRegion(corner, 0, 0, 7, 6, mGraphics::TRANS_MIRROR, x + w - 7, y, TOP_LEFT);
    g.drawRegion(corner, 0, 0, 7, 6, mGraphics::TRANS_MIRROR_ROT180, x, y + h - 6, TOP_LEFT);
    g.drawRegion(corner, 0, 0, 7, 6, mGraphics::TRANS_ROT180, x + w - 7, y + h - 6, TOP_LEFT);
}

int roundedUpToTens(int length) {
    // Integer division drops the remainder: 62 becomes 70, and 70 stays 70.
    return (length + 9) / 10 * 10;
}

} // namespace

PopUp::Shared& PopUp::shared() {
    return perClient<Shared>();
}

void PopUp::loadBg() {
    const auto load = [](Ref<Image>& image, std::string_view path) {
        // Pictures that are already there are kept, so a repeated call loads just those still
        // null.
        if (!image)
            image = GameCanvas::loadImage(path);
    };
    load(shared().goc, "/mainImage/myTexture2dbd3.png");
    load(shared().imgPopUp, "/mainImage/myTexture2dimgPopup.png");
    load(shared().imgPopUp2, "/mainImage/myTexture2dimgPopup2.png");
}

void PopUp::paintPopUp(mGraphics& g, int x, int y, int w, int h, int color, bool isButton) {
    if (isButton)
        paintTiledBox(g, {x, y, w, h}, color == 1);
    else
        paintPlainBox(g, {x, y, w, h}, color);
}

void PopUp::paintClipPopUp(mGraphics& g, int x, int y, int w, int h, bool isFocus) {
    g.fillRect(x, y, w, h, isFocus ? 0xFFFFFF : 0, isFocus ? 90 : 77);
}

void PopUp::addPopUp(int x, int y, std::string_view info) {
    addPopUp(makeRef<PopUp>(info, x, y));
}

void PopUp::addPopUp(Ref<PopUp> sign) {
    shared().vPopups.addElement(std::move(sign));
}

void PopUp::removePopUp(const Ref<PopUp>& sign) {
    shared().vPopups.removeElement(sign);
}

void PopUp::updateAll() {
    for (const Ref<PopUp>& sign : shared().vPopups)
        sign->update();
}

void PopUp::paintAll(mGraphics& g) {
    for (const Ref<PopUp>& sign : shared().vPopups)
        sign->paint(g);
}

PopUp::PopUp(std::string_view info, int x, int y) {
    // A canvas 128 wide gets signs of 128. Elsewhere, texts of up to nine characters get 60 and
    // longer ones 100, wrapped 10 narrower than that.
    sayWidth = GameCanvas::gI().w == 128 ? 128 : text::length(info) <= 9 ? 60 : 100;
    says = mFont::tahoma_7b_dark.splitFontArray(info, sayWidth - 10);
    placeAbove(x, y);
}

void PopUp::updateXYWH(Table<std::string> lines, int x, int y) {
    says = std::move(lines);
    int widest = 0;
    for (const std::string& line : says)
        widest = std::max(widest, mFont::tahoma_7b_dark.getWidth(line));
    // These lines come already split, so the width follows the widest one: 70 gives 90, and
    // placeAbove rounds the box up to 100.
    sayWidth = widest + 20;
    placeAbove(x, y);
}

void PopUp::placeAbove(int x, int y) {
    cx = x - sayWidth / 2 - 1;
    // With two lines and y at 200, the box starts at 158 and is 40 high, so it ends at 198, just
    // above the point.
    cy = y - LINE_HEIGHT * says.size() - 18;
    cw = roundedUpToTens(sayWidth + 2);
    ch = roundedUpToTens(LINE_HEIGHT * says.size() + 13);

    const int mapWidth = MAP_TILE * TileMap::gI().tmw;
    // A point in the top row of tiles has no room above it, so the sign moves to its right. Near
    // the right end of the map it moves to the left instead.
    if (y <= MAP_TILE)
        cx += cw / 2 + 30;
    if (x >= mapWidth - MAP_TILE && x <= mapWidth)
        cx -= cw / 2 + 6;
    while (cx <= MAP_MARGIN)
        cx += 2;
    // Runs after the push from the left, so on a map too narrow for both margins the right one
    // wins.
    while (cx + cw >= mapWidth - MAP_MARGIN)
        cx -= 2;
}

void PopUp::update() {
    isHide = !isInSight();
    // A delay of 3 performs the command in the third update. Zero means that nothing is pending,
    // so the command runs once per delay, even if the sign is hidden by then.
    if (timeDelay > 0 && --timeDelay == 0 && command)
        command->performAction();
    if (isWayPoint)
        revealExit();
}

bool PopUp::isInSight() const {
    const auto& canvas = GameCanvas::gI();
    const auto& game = GameScr::gI();
    const Ref<Char> me = Char::myCharz();
    if (cy + ch < game.cmy || cy > game.cmy + canvas.h)
        return false;
    // During the first task, signs anywhere across the screen are shown; later the player has to
    // be near.
    if (me->taskMaint && me->taskMaint->taskId == FIRST_TASK)
        return cx + cw >= game.cmx && cx <= game.cmx + canvas.w;
    return std::abs(cx + cw / 2 - me->cx) <= SIGHT;
}

// An exit's sign appears a moment after the map, and in the first task only on the step that leads there.
void PopUp::revealExit() {
    const Ref<Task> task = Char::myCharz()->taskMaint;
    if (task && task->taskId == FIRST_TASK) {
        // Steps outside 0 to 5 leave the flag as it was.
        if (task->index >= 0 && task->index <= 5)
            isPaint = task->index == 1;
    } else if (!isPaint) {
        // isPaint starts out true, so the delay applies just to signs that had it cleared. The
        // count isn't reset: a sign hidden again after its delay comes back with the next update.
        isPaint = ++tDelay >= EXIT_SIGN_DELAY;
        if (!task)
            Hint::gI().isPaint = isPaint;
    }
}

void PopUp::paint(mGraphics& g) const {
    // An open chat pop-up hides all signs.
    if (!isPaint || isHide || ChatPopup::shared().currChatPopup)
        return;
    const bool isTapped = timeDelay != 0;
    const int top = cy - GameCanvas::gI().transY;
    paintClipPopUp(g, cx, top, cw, ch, isTapped);

    const mFont font = isTapped ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_white;
    // Centres the lines in the box: two lines in a height of 40 start 8 below its top.
    const int firstLine = top + ch / 2 - LINE_HEIGHT * says.size() / 2;
    for (int i = 0; i < says.size(); ++i)
        font.drawString(g, says[i], cx + cw / 2, firstLine + LINE_HEIGHT * i, mFont::CENTER);
}

} // namespace kav
