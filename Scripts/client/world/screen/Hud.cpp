/*
 * Paints the smaller pieces of the display and tells other layout code how much room some of them
 * take. The painters keep almost nothing between frames: they read the current state from
 * `GameScr`, `GameCanvas` and the own character each time, and expect a graphics object without
 * the camera's translation. `ageNoticeArea` and `clockArea` repeat the layout of their painters
 * from the same constants, so each pair has to change together. Health and experience widths go
 * through `share`, which copes with empty and very large totals.
 */
#include "client/world/screen/Hud.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Res.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Clan.h"
#include "client/world/character/Char.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/items/ItemTime.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav::hud {
namespace {

constexpr int BAR_FRAME = 0x33283B;
constexpr int BAR_RED = 0xD83A3F;
constexpr FixedTable GORBO_MAPS{127, 128};
/// At most this wide, the age notice lies at the bottom left; on wider screens at the top.
constexpr int NARROW_SCREEN = 250;
constexpr int AGE_TEXT_X = 222;
constexpr int AGE_TEXT_Y = 25;
constexpr int AGE_LINE_PITCH = 10;
constexpr int AGE_ICON_Y = 29;
constexpr int AGE_ICON_GAP = 4;
// The narrow layout reuses the first line and spells the other two out as one string in
// `paintAgeNotice`, so a new wording has to be entered in both places.
constexpr FixedTable<std::string_view, 3> TOP_AGE_LINES{
    {"Dành cho người chơi trên 12 tuổi.", "Chơi quá 180 phút mỗi ngày ", "sẽ hại sức khỏe."}};

// Nearest is judged by horizontal distance alone, and of two equally near the earlier in the list
// wins. The result is empty when no NPC is wanted (-1) or none of that template is on the map.
Ref<Npc> nearestTaskNpc(const GameScr& screen, const Char& me) {
    const int templateId = screen.getTaskNpcId();
    Ref<Npc> nearest;
    if (templateId == -1)
        return nearest;
    for (const Ref<Npc>& npc : screen.vNpc) {
        if (npc->template_->npcTemplateId == templateId &&
            (!nearest || std::abs(npc->cx - me.cx) < std::abs(nearest->cx - me.cx)))
            nearest = npc;
    }
    return nearest;
}

/// One of eight directions; an axis counts when its distance is at least half the other's.
Point headingOf(Point offset) {
    const int across = std::abs(offset.x);
    const int along = std::abs(offset.y);
    // An offset of (100, 30) gives right, as 60 is less than 100; (100, 60) gives right and down,
    // as 120 is not.
    return {2 * across >= along ? Res::sign(offset.x) : 0, 2 * along >= across ? Res::sign(offset.y) : 0};
}

/// The picture's first frame points right, its second up and to the right.
void paintArrow(mGraphics& g, const Ref<Image>& arrow, Point heading, Point at) {
    constexpr Size FRAME{13, 16};
    const bool isDiagonal = heading.x != 0 && heading.y != 0;
    int transform = heading.x < 0 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    // Straight up and down are turned from the frame that points right. The last branch is thus
    // left with the downward diagonals, made from the frame that points up and right: half a turn
    // gives down and left, an upside-down flip gives down and right. Upward diagonals need at most
    // the mirror.
    if (heading.x == 0)
        transform = heading.y > 0 ? mGraphics::TRANS_ROT90 : mGraphics::TRANS_ROT270;
    else if (heading.y > 0)
        transform = heading.x < 0 ? mGraphics::TRANS_ROT180 : mGraphics::TRANS_MIRROR_ROT180;
    g.drawRegion(arrow, 0, isDiagonal ? FRAME.h : 0, FRAME.w, FRAME.h, transform, at.x, at.y,
                 StaticObj::VCENTER_HCENTER);
}

void paintOutlined(mGraphics& g, std::string_view line, int x, int y, int align = mFont::LEFT) {
    mFont::tahoma_7_white.drawStringBorder(g, line, x, y, align, mFont::tahoma_7);
}

} // namespace

// Rounds down: 45 of 60 in a width of 30 gives 22. A negative value gives 0, and one above `full`
// gives the whole width.
int share(int width, int64_t value, int64_t full) {
    if (full <= 0)
        return 0;
    // Both are halved together until their product with the width fits.
    value = std::clamp<int64_t>(value, 0, full);
    // With width 100, 1.5 of 6 billion is halved twice to 375 million of 1.5 billion and still
    // gives 25. Afterwards both factors fit in 31 bits, so the 64-bit product cannot overflow.
    while (full > INT32_MAX) {
        value /= 2;
        full /= 2;
    }
    return static_cast<int>(width * value / full);
}

void paintStrip(mGraphics& g, const Ref<Image>& image, Point at, int width) {
    if (image && width > 0)
        g.drawRegion(image, 0, 0, width, image->getHeight(), mGraphics::TRANS_NONE, at.x, at.y, StaticObj::TOP_LEFT);
}

bool isBlinkOn() {
    return GameCanvas::gI().gameTick % 10 > 5;
}

void paint_xp_bar(mGraphics& g) {
    const GameCanvas& canvas = GameCanvas::gI();
    const int y = canvas.h - 2;
    g.setColor(0x808080);
    g.fillRect(0, y, canvas.w, 2);
    g.setColor(0xFFFFFF);
    // `cLevelPercent` counts hundredths of a percent: 2500 fills a quarter, 80 of 320 pixels.
    g.fillRect(0, y, share(canvas.w, Char::myCharz()->cLevelPercent, 10'000), 2);
    g.setColor(0x000000);
    // The marks come last so that the filled part does not hide them. Multiplying before dividing
    // keeps them spread over the full width: at width 325 the third stands at 97, not 96.
    for (int tenth = 1; tenth < 10; ++tenth)
        g.fillRect(canvas.w * tenth / 10, y, 1, 2);
}

void paintArrowPointToNPC(mGraphics& g) {
    const GameCanvas& canvas = GameCanvas::gI();
    const GameScr& screen = GameScr::gI();
    if (ChatPopup::shared().currChatPopup || canvas.gameTick % 10 < 5)
        return;
    const Ref<Char> me = Char::myCharz();
    const Ref<Npc> npc = nearestTaskNpc(screen, *me);
    const Rect view{screen.cmx, screen.cmy, screen.gW, screen.gH};
    // No arrow is needed for an NPC whose position lies inside the view, taken one pixel smaller
    // on each side.
    if (!npc || npc->statusMe == Char::A_HIDE || view.grown(-1).contains(npc->position()))
        return;

    // The direction is seen from the own character, not from the middle of the screen. An axis
    // without a direction puts the arrow at the middle of that axis, the other at an edge.
    const Point heading = headingOf(npc->position() - me->position());
    const int bottomMargin = canvas.isTouch ? 95 : 10;
    const int x = heading.x == 0 ? screen.gW2 : heading.x < 0 ? 10 : screen.gW - 10;
    const int y = heading.y == 0 ? screen.gH2 : heading.y < 0 ? 10 : screen.gH - bottomMargin;
    paintArrow(g, screen.arrow, heading, {x, y});
}

// Follows the wide layout of `paintAgeNotice`. The icon hangs by its top right corner at x 218, so
// one 20 wide begins at 198. The lines stand at y 25, 35 and 45, and the bottom is that of the
// icon or of the last line, whichever is lower.
Rect ageNoticeArea() {
    const GameCanvas& canvas = GameCanvas::gI();
    if (!canvas.open3Hour || canvas.w <= NARROW_SCREEN || !canvas.img12)
        return {};
    int textWidth = 0;
    for (const std::string_view line : TOP_AGE_LINES)
        textWidth = std::max(textWidth, mFont::tahoma_7_white.getWidth(line));
    const int iconX = AGE_TEXT_X - AGE_ICON_GAP - canvas.img12->getWidth();
    const int lastLine = AGE_TEXT_Y + AGE_LINE_PITCH * (TOP_AGE_LINES.size() - 1);
    const int bottom = std::max(AGE_ICON_Y + canvas.img12->getHeight(), lastLine + mFont::tahoma_7_white.getHeight());
    return {iconX, AGE_TEXT_Y, AGE_TEXT_X + textWidth - iconX, bottom - AGE_TEXT_Y};
}

void paintAgeNotice(mGraphics& g) {
    const GameCanvas& canvas = GameCanvas::gI();
    if (!canvas.open3Hour)
        return;
    if (canvas.w <= NARROW_SCREEN) {
        g.drawImage(canvas.img12, 5, canvas.h - 130);
        paintOutlined(g, TOP_AGE_LINES[0], 5, canvas.h - 105);
        paintOutlined(g, "Chơi quá 180 phút mỗi ngày sẽ hại sức khỏe.", 5, canvas.h - 95);
        return;
    }
    g.drawImage(canvas.img12, AGE_TEXT_X - AGE_ICON_GAP, AGE_ICON_Y, StaticObj::TOP_RIGHT);
    for (int line = 0; line < TOP_AGE_LINES.size(); ++line)
        paintOutlined(g, TOP_AGE_LINES[line], AGE_TEXT_X, AGE_TEXT_Y + AGE_LINE_PITCH * line);
}

void paintGorboProgress(mGraphics& g) {
    if (!GORBO_MAPS.contains(TileMap::gI().mapID))
        return;
    g.setColor(BAR_FRAME);
    g.fillRect(3, 88, 54, 8);
    g.setColor(BAR_RED);
    // One pixel per unit, so the bar is full from 50 on; the frame leaves 2 pixels around it.
    g.fillRect(5, 90, std::clamp(GameScr::gI().gorboPercent, 0, 50), 4);
    mFont::tahoma_7b_white.drawString(g, "Gorbo", 30, 98, mFont::CENTER, mFont::tahoma_7b_dark);
}

void paintTimers(mGraphics& g) {
    int x = 40;
    for (const Ref<ItemTime>& timer : Char::shared().vItemTime) {
        timer->paint(g, x, 62);
        x += 24;
    }
    // On the Gorbo maps the column starts lower, because the progress bar and its label take up
    // the space from y 88.
    int y = GORBO_MAPS.contains(TileMap::gI().mapID) ? 112 : 90;
    for (const Ref<ItemTime>& timer : GameScr::gI().textTime) {
        timer->paintText(g, 4, y);
        y += 12;
    }
}

void paintClanMembers(mGraphics& g) {
    constexpr int BAR_WIDTH = 30;
    const Ref<Char> me = Char::myCharz();
    if (!me->clan)
        return;
    const GameCanvas& canvas = GameCanvas::gI();
    int leftY = canvas.hh - 20;
    int rightY = leftY;
    for (const Ref<Char>& member : GameScr::gI().vCharInMap) {
        if (member->clanID != me->clan->ID || Char::isCharInScreen(*member))
            continue;
        const bool isLeft = member->cx < me->cx;
        const int x = isLeft ? 20 : canvas.w - 25;
        // A reference, so that the step at the end of the loop moves only the column this member
        // was put in. Left and right fill up independently.
        int& y = isLeft ? leftY : rightY;
        paintOutlined(g, member->cName, x, y, isLeft ? mFont::LEFT : mFont::RIGHT);
        const Rect bar{isLeft ? x : x - BAR_WIDTH, y + 12, BAR_WIDTH, 3};
        g.setColor(BAR_FRAME);
        g.fillRect(bar.grown(1));
        g.setColor(BAR_RED);
        g.fillRect(bar.x, bar.y, share(bar.w, member->cHP, member->cHPFull), bar.h);
        y += 19;
    }
}

namespace {

constexpr Point CLOCK_AT{4, 38};

// Shared by `paintClock` and `clockArea`, so the measured text has the same form as the painted
// one. `deltaTime` is taken off the local clock.
std::string clockLine() {
    return CorvidUtil::getDate2(mSystem::currentTimeMillis() - GameScr::gI().deltaTime);
}

} // namespace

void paintClock(mGraphics& g) {
    if (mResources::language() == mResources::VIETNAM)
        paintOutlined(g, clockLine(), CLOCK_AT.x, CLOCK_AT.y);
}

Rect clockArea() {
    if (mResources::language() != mResources::VIETNAM)
        return {};
    constexpr mFont FONT = mFont::tahoma_7_white;
    return {CLOCK_AT.x, CLOCK_AT.y, FONT.getWidth(clockLine()), FONT.getHeight()};
}

} // namespace kav::hud

namespace kav {

void GameScr::paintBlackSky(mGraphics& g) const {
    const GameCanvas& canvas = GameCanvas::gI();
    if (!canvas.lowGraphic)
        g.fillTrans(0, 0, canvas.w, canvas.h);
}

// `length` is the size of the whole bar and `width` the part of it that shows: the bar is always
// painted in full and cut off by the clip.
void GameScr::paintOngMauPercent(const Ref<Image>& leftEnd, const Ref<Image>& middle, const Ref<Image>& rightEnd, int x,
                                 int y, int width, int length, mGraphics& g) const {
    constexpr int PIECE = 15;
    g.setClip(x, y, width, 13);
    for (int piece = 1; piece <= length / PIECE - 2; ++piece)
        g.drawImage(middle, x + piece * PIECE, y);
    g.drawImage(leftEnd, x, y);
    // Closes the gap the loop leaves when `length` is no multiple of 15. At 70 the loop paints
    // middles at 15 and 30, this one covers 40 to 55, and the right end follows at 55. Below 45 it
    // reaches over the left end.
    g.drawImage(middle, x + length - 2 * PIECE, y);
    g.drawImage(rightEnd, x + length - PIECE, y);
    const GameCanvas& canvas = GameCanvas::gI();
    // A clip is given in translated coordinates, so the negated translation makes it cover the
    // whole canvas. A clip the caller had set before is not restored.
    g.setClip(-g.getTranslateX(), -g.getTranslateY(), canvas.w, canvas.h);
}

} // namespace kav
