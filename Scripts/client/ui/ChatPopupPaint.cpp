#include "client/ui/ChatPopup.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/LineMarkup.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {

/// How the lines differ between the white box and the dark cards of the collection book.
struct ChatPopup::Look {
    int firstRow;
    int ruleColor;
    int ruleInset;
    mFont (*fontOf)(int colorCode);
};

namespace {

constexpr int CENTERED = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int STAR_PITCH = 20;
constexpr int MOST_STARS_IN_ONE_ROW = 4;
/// The height of the server's box beyond its lines: the margin above them and the buttons' room below.
constexpr int SERVER_BOX_EDGES = 25;

mFont fontOnWhite(int code) {
    return code == 8 ? mFont::tahoma_7b_yellow : fontOfColorCode(code);
}

mFont fontOnDark(int code) {
    constexpr FixedTable FONTS{mFont::tahoma_7b_white, mFont::tahoma_7b_green, mFont::tahoma_7b_red};
    return FONTS.has(code) ? FONTS[code] : mFont::tahoma_7_white;
}

/// The stars `first` to `first + count - 1` of an item, of which the first `filled` are lit.
void paintStarRow(mGraphics& g, Point middle, int first, int count, int filled) {
    const auto& pictures = Panel::shared();
    const auto draw = [&](const Ref<Image>& star, int k) {
        if (star)
            g.drawImage(star, middle.x + STAR_PITCH * k + star->getWidth() - STAR_PITCH / 2 * count, middle.y,
                        CENTERED);
    };
    for (int k = 0; k < count; ++k)
        draw(pictures.imgMaxStar, k);
    for (int k = 0; k < filled; ++k)
        draw(first > 0 && first + k >= ChatPopup::numSlot ? pictures.imgStar8 : pictures.imgStar, k);
}

} // namespace

// The server's box shows its lines inside the frame, from the first row's top down to the buttons, and only as many
// as fit whole: a scrolled line leaves by the window's edge, never over the frame.
Rect ChatPopup::serverTextWindow() const {
    const int rows = std::max(0, (ch - SERVER_BOX_EDGES) / LINE_HEIGHT);
    return {cx + 1, cy + LINE_HEIGHT - strY, sayWidth, rows * LINE_HEIGHT};
}

bool ChatPopup::isPlaced() const {
    return (cx >= 1 && cy > 0) || GameCanvas::gI().panel->isShow;
}

void ChatPopup::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    const auto& game = GameScr::gI();
    if (game.activeZerath && game.isUseFreez)
        return;
    canvas.resetTrans(g);
    if (!isPlaced())
        return;

    const int width = sayWidth + 2;
    PopUp::paintPopUp(g, cx, cy, width, ch, 0xFFFFFF, false);
    const int bob = canvas.gameTick % 10 < 3 ? 1 : 0;
    if (c)
        SmallImage::drawSmallImage(g, c->avatar, cx + 14, cy + bob, mGraphics::TRANS_NONE,
                                   mGraphics::BOTTOM | mGraphics::LEFT);
    if (iconID != 0)
        SmallImage::drawSmallImage(g, iconID, cx + width / 2, cy + bob + ch - 15, mGraphics::TRANS_NONE, CENTERED);

    const auto& boxes = shared();
    if (boxes.scr) {
        g.setClip(serverTextWindow());
        g.translate(0, -boxes.scr->cmy);
    }
    if (isClip) {
        // The stars need the foot of the box; without them the last line does.
        g.setClip(cx, cy + 1, width, ch - (maxStarSlot > 0 ? 17 : 4));
        g.translate(0, -boxes.cmyText);
    }
    paintLines(g, {.firstRow = LINE_HEIGHT, .ruleColor = 0, .ruleInset = 18, .fontOf = fontOnWhite});
    canvas.resetTrans(g);
    paintStars(g);
    paintCmd(g);
}

void ChatPopup::paintCmd(mGraphics& g) const {
    GameCanvas::gI().resetTrans(g);
    Paint::paintCmdBar(g, nullptr, cmdNextLine, nullptr);
    if (cmdMsg1)
        Paint::paintCmdBar(g, cmdMsg1, nullptr, cmdMsg2);
}

void ChatPopup::paintRada(mGraphics& g, int scroll) {
    if (!isPlaced())
        return;
    g.translate(0, -scroll);
    paintLines(g, {.firstRow = 0, .ruleColor = 0xFFFFFF, .ruleInset = 20, .fontOf = fontOnDark});
    g.translate(0, scroll);
}

void ChatPopup::paintLines(mGraphics& g, const Look& look) {
    int color = MarkedLine::NO_COLOR;
    for (int i = 0; i < says.size(); ++i) {
        const int y = cy + sayRun + look.firstRow + LINE_HEIGHT * i;
        if (says[i].starts_with("--")) {
            g.setColor(look.ruleColor);
            g.fillRect(cx + 10, y - 6, sayWidth - look.ruleInset, 1);
            continue;
        }
        const MarkedLine line =
            says[i].starts_with('<') ? MarkedLine{countdownText(says[i]), std::nullopt} : MarkedLine::parse(says[i]);
        color = line.color.value_or(color);
        if (line.align == mFont::RIGHT)
            look.fontOf(color).drawString(g, line.text, cx + sayWidth - 5, y - strY, mFont::RIGHT);
        else if (line.align == mFont::CENTER)
            look.fontOf(color).drawString(g, line.text, cx + sayWidth / 2, y - strY, mFont::CENTER);
    }
}

// The line reads "<tag>seconds>rest". It starts again once it has run out.
std::string ChatPopup::countdownText(const std::string& line) {
    const Table<std::string> parts = text::split(line, ">");
    const std::optional<int> seconds = parts.size() == 3 ? text::parseInt(parts[1]) : std::nullopt;
    if (!seconds)
        return line;

    int64_t& last = shared().last;
    if (second == 0) {
        second = *seconds;
    } else if (Util::hasSecondPassed(last)) {
        --second;
    }
    return text::concat(second, " ", parts[2]);
}

void ChatPopup::paintStars(mGraphics& g) const {
    if (maxStarSlot < 1)
        return;
    const int middle = cx + (sayWidth + 2) / 2;
    const int bottom = cy + ch;
    if (maxStarSlot <= MOST_STARS_IN_ONE_ROW) {
        paintStarRow(g, {middle, bottom - 13}, 0, maxStarSlot, starSlot);
        return;
    }
    const int upper = (maxStarSlot + 1) / 2;
    paintStarRow(g, {middle, bottom - 17}, 0, upper, std::min(starSlot, upper));
    paintStarRow(g, {middle, bottom - 8}, upper, maxStarSlot - upper, starSlot - upper);
}

} // namespace kav
