/*
 * Paints the score of two teams near the top of the screen: a framed bar for each, filled by its
 * points, with name, number and row of lives, and a picture and countdown in the middle.
 * paintPhuBanBar stops at once unless the current map is of the right kind. Otherwise it asks
 * scoreBarY for the row and passes it to paintTeam for either side. scoreBarY and paintTeam both
 * rely on barWidth, so the block tested against the age notice spans the bars that are painted.
 */
#include "client/frame/GameCanvas.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/panel/Panel.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/HudImages.h"
#include "client/world/screen/InfoPhuBan.h"

namespace kav::hud {
namespace {

constexpr int BAR_Y = 56;
constexpr int CLOCK_ABOVE = 19; ///< The clock's top, above the bars.
constexpr int BAR_HEIGHT = 14;
constexpr int CLEARANCE = 2;
constexpr int GAP = 10; ///< Between the middle of the screen and each bar.
constexpr int BORDER = 2;
constexpr int URGENT_SECONDS = 60;
constexpr FixedTable TEAM_COLOURS{6, 4}; ///< The panel's red and blue.

/// Repeats one piece of a strip of `frames` over `width` pixels.
void paintPieces(mGraphics& g, const Ref<Image>& strip, int frames, int frame, int x, int y, int width) {
    // At least 1, because a picture of width 0 would leave `done` unchanged and the loop below
    // would not end.
    const int pieceW = std::max(1, strip->getWidth());
    const int pieceH = strip->getHeight() / frames;
    // The last piece is cut to what remains: pieces of 8 over a width of 20 give 8, 8 and 4. A
    // width of zero or less paints nothing.
    for (int done = 0; done < width; done += pieceW)
        g.drawRegion(strip, 0, frame * pieceH, std::min(pieceW, width - done), pieceH, mGraphics::TRANS_NONE, x + done,
                     y, StaticObj::TOP_LEFT);
}

void paintFrame(mGraphics& g, Rect bar) {
    const Ref<Image>& pieces = HudImages::gI().fra_PVE_Bar_1;
    const int end = pieces->getWidth();
    paintPieces(g, pieces, 3, 0, bar.x, bar.y, end);
    paintPieces(g, pieces, 3, 1, bar.x + end, bar.y, bar.w - 2 * end);
    paintPieces(g, pieces, 3, 2, bar.right() - end, bar.y, end);
}

int barWidth() {
    // `hw` is half the canvas width. With 160 the limit of 96 holds; with 120 the bar shrinks to
    // 80 and, starting 10 from the middle, leaves 30 to the edge.
    return std::min(96, GameCanvas::gI().hw - 4 * GAP);
}

/// Both bars fill, and both rows of lives grow, away from the middle of the screen.
void paintTeam(mGraphics& g, const InfoPhuBan& score, int side, int barY) {
    const HudImages& images = HudImages::gI();
    const GameCanvas& canvas = GameCanvas::gI();
    const InfoPhuBan::Team& team = score.teams[side];
    const int width = barWidth();
    const bool isLeft = side == 0;
    const Rect bar{isLeft ? canvas.hw - GAP - width : canvas.hw + GAP, barY, width, BAR_HEIGHT};
    paintFrame(g, bar);

    const Rect inside = bar.grown(-BORDER);
    const int filled = share(inside.w, team.points, score.maxPoint);
    // The left fill is anchored at its inner end: of 92 pixels with 30 filled, it starts 62 in,
    // while the right one starts at 0.
    paintPieces(g, images.fra_PVE_Bar_0, 2, side, isLeft ? inside.right() - filled : inside.x, inside.y, filled);

    Panel::setTextColor(TEAM_COLOURS[side], 1)
        .drawStringBorder(g, team.name, bar.center().x, bar.y - 12, mFont::CENTER, mFont::tahoma_7);
    mFont::bigNumber_While.drawString(g, text::concat(team.points), bar.center().x, bar.y, mFont::CENTER);
    for (int life = 0; life < team.lives; ++life) {
        // Lives stand 20, 30, 40 pixels from the middle, mirrored for the left team.
        const int distance = GAP + 10 + life * 10;
        g.drawImage(images.imgLife, canvas.hw + (isLeft ? -distance : distance), bar.bottom() + 2,
                    StaticObj::TOP_CENTER);
    }
}

} // namespace

int scoreBarY() {
    const int middle = GameCanvas::gI().hw;
    const int reach = GAP + barWidth();
    const int lives = HudImages::gI().imgLife ? HudImages::gI().imgLife->getHeight() : 0;
    // From the clock's top at 56 - 19 = 37 down past the lives; lives 10 high make it 45 high. The
    // height of the lives counts as 0 while their picture is absent.
    const Rect block{middle - reach, BAR_Y - CLOCK_ABOVE, 2 * reach, CLOCK_ABOVE + BAR_HEIGHT + CLEARANCE + lives};
    const Rect notice = ageNoticeArea();
    // The clock hangs 19 above the returned row, so that much is added: a notice ending at 50
    // gives 71, with the clock at 52.
    return block.overlaps(notice) ? notice.bottom() + CLEARANCE + CLOCK_ABOVE : BAR_Y;
}

void paintPhuBanBar(mGraphics& g) {
    if (!TileMap::gI().mapPhuBang())
        return;
    const InfoPhuBan& score = *GameScr::gI().phuban_Info;
    const int middle = GameCanvas::gI().hw;
    const int barY = scoreBarY();
    paintTeam(g, score, 0, barY);
    paintTeam(g, score, 1, barY);
    g.drawImage(HudImages::gI().imgVS, middle, barY + BAR_HEIGHT / 2, StaticObj::VCENTER_HCENTER);

    // Whole seconds: of 300, after 245900 ms, 300 - 245 = 55 are left and the clock is yellow. It
    // is still green at 61 and turns at 60.
    const int64_t secondsLeft = score.timeSecond - (mSystem::currentTimeMillis() - score.timeStart) / 1000;
    const mFont font = secondsLeft > URGENT_SECONDS ? mFont::tahoma_7b_green : mFont::tahoma_7b_yellow;
    font.drawStringBorder(g, mSystem::getTimeCountDown(score.timeStart, score.timeSecond, true, false), middle,
                          barY - CLOCK_ABOVE, mFont::CENTER, mFont::tahoma_7b_dark);
}

} // namespace kav::hud
