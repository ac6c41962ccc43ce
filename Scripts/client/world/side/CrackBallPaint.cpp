/*
 * Draws the prize game over the living world: `paint` lets the world's screen paint itself, goes
 * over to map coordinates for the balls and the beam, then back to screen coordinates for the
 * purse, the prizes and the buttons. The helpers are const and only read what `update` has left in
 * the balls, the step and the counters. `buttonBox` serves the touch code too, so a button is
 * pressed exactly where it is drawn. `loadPictures` must have run before the first `paint`, since
 * the beam and the buttons use `pictures` unchecked.
 */
#include "client/world/side/CrackBallScr.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int CENTRE = StaticObj::VCENTER_HCENTER;
constexpr int BUTTON_SIZE = 28;
constexpr int BAR_HEIGHT = 20;
constexpr int ICON_AND_GAP = 30;
// The height equals the -40 at which `yP` starts, so the panel begins just above the screen's top
// edge.
constexpr Size PRIZE_PANEL{230, 40};
constexpr int TICKS_PER_BEAM_FRAME = 3;

/// Draws an icon and an amount in a bar, and gives the x at which the next pair begins.
int paintAmount(mGraphics& g, const Ref<Image>& icon, std::string_view amount, mFont font, int x, int barY) {
    g.drawImage(icon, x + 8, barY + BAR_HEIGHT / 2, CENTRE);
    font.drawString(g, amount, x + 19, barY + 4, mFont::LEFT);
    // An amount 40 wide in a pair at x = 4 covers 23 to 63, and the next pair begins at 4 + 40 +
    // 30 = 74.
    return x + font.getWidth(amount) + ICON_AND_GAP;
}

} // namespace

struct CrackBallScr::Pictures {
    FrameImage beam{GameCanvas::loadImage("/e/e_0.png"), 68, 65};
    FrameImage orb{GameCanvas::loadImage("/e/e_1.png"), 30, 30};
    FrameImage impact{GameCanvas::loadImage("/e/e_2.png"), 66, 70};
    Ref<Image> imgReplay = GameCanvas::loadImage("/e/nut2.png");
    Ref<Image> imgX = GameCanvas::loadImage("/e/nut3.png");
};

void CrackBallScr::loadPictures() {
    // The pictures outlive a round, so later rounds find them loaded.
    if (!pictures)
        pictures = makeRef<Pictures>();
}

Rect CrackBallScr::buttonBox(int button) const {
    const auto& canvas = GameCanvas::gI();
    // In the order of `Button`: CRACK at the left, LEAVE at the right and AUTO_PLAY midway. On a
    // canvas 320 wide that is 16, 280 and 148.
    const FixedTable xSkill{16, canvas.w - 40, (16 + canvas.w - 40) / 2};
    return {xSkill[button], canvas.h - 41, BUTTON_SIZE, BUTTON_SIZE};
}

void CrackBallScr::paint(mGraphics& g) {
    auto& screen = GameScr::gI();
    screen.paint(g);
    GameScr::resetTranslate(g);
    // Balls and beam are kept in map coordinates. `updateTouch` makes the opposite conversion for
    // a tap, so the two must agree or taps will miss the balls.
    g.translate(-screen.cmx, worldShift() - screen.cmy);
    paintBalls(g);
    if (isTulse)
        paintBeam(g);
    GameScr::resetTranslate(g);
    paintPurse(g);
    if (step == COLLECTING)
        paintPrizes(g);
    paintButtons(g);
}

void CrackBallScr::paintBalls(mGraphics& g) const {
    for (const Ball& ball : listBall) {
        if (!ball.isPaint)
            continue;
        // Drawn at the landing height and not at the ball's own, so it marks the spot from the
        // choice on, while the ball is still falling.
        if (ball.isChosen)
            g.drawImage(TileMap::gI().bong, ball.at.x, ball.yTo + 9, CENTRE);
        SmallImage::drawSmallImage(g, ball.idImg, ball.at.x, ball.at.y, 0, CENTRE);
    }
}

// The sheets point left, as the beam does.
void CrackBallScr::paintBeam(mGraphics& g) const {
    const Point hands = Char::myCharz()->position() - Point{20, 14};
    const int frame = countTulse / TICKS_PER_BEAM_FRAME;
    const int piece = pictures->beam.frameWidth;
    int end = hands.x;
    // The beam is laid in pieces from the hands leftwards until less than half a piece is missing
    // to the ring's left edge. With hands at 450, that edge at 310 and pieces of 68, the ends go
    // 450, 382, 314, and the impact is drawn at 314. A width of 0 would never move `end`, hence
    // the first test.
    for (; piece > 0 && end > centre.x - rO + piece / 2; end -= piece)
        pictures->beam.drawFrame(frame, end, hands.y, 0, mGraphics::RIGHT | mGraphics::VCENTER, g);
    pictures->impact.drawFrame(frame, end, hands.y, 0, CENTRE, g);
    pictures->orb.drawFrame(frame, hands.x, hands.y, 0, CENTRE, g);
}

void CrackBallScr::paintPurse(mGraphics& g) const {
    const auto me = Char::myCharz();
    const auto& icons = Panel::shared();
    const int width = GameCanvas::gI().w;
    const mFont owned = mFont::tahoma_7b_yellow;
    g.setColor(0x005E0C);
    g.fillRect(0, 0, width, BAR_HEIGHT);
    int x = paintAmount(g, icons.imgXu, me->xuStr, owned, 4, 0);
    x = paintAmount(g, icons.imgLuong, me->luongStr, owned, x, 0);
    x = paintAmount(g, icons.imgLuongKhoa, me->luongKhoaStr, owned, x, 0);
    paintAmount(g, icons.imgTicket, std::to_string(numTicket), owned, x, 0);

    // No wider than its text, since the balls circle just below the top bar.
    const mFont spent = mFont::tahoma_7b_red;
    // Both amounts count landed balls only, so they grow when a ball comes down and not when it is
    // chosen.
    const std::string money = text::concat(" -", cost());
    const std::string tickets = text::concat(" -", checkTicket());
    g.setColor(0x009F84);
    g.fillRect(0, BAR_HEIGHT, spent.getWidth(money) + spent.getWidth(tickets) + 2 * ICON_AND_GAP, BAR_HEIGHT);
    x = paintAmount(g, typePrice == 0 ? icons.imgXu : icons.imgLuong, money, spent, 4, BAR_HEIGHT);
    paintAmount(g, icons.imgTicket, tickets, spent, x, BAR_HEIGHT);
}

void CrackBallScr::paintPrizes(mGraphics& g) const {
    const Rect box{(GameCanvas::gI().w - PRIZE_PANEL.w) / 2, yP, PRIZE_PANEL.w, PRIZE_PANEL.h};
    PopUp::paintPopUp(g, box.x, box.y, box.w, box.h, -1, true);
    // Prizes stand 30 apart until that would overfill the box: ten of them get 220 / 10 = 22. The
    // inner `max` keeps an empty list from dividing by zero.
    const int pitch = std::min(30, (box.w - 10) / std::max(idItem.size(), 1));
    for (int i = 0; i < idItem.size(); ++i) {
        // Spreads the row evenly about the middle: two prizes at a pitch of 30 stand at -15 and
        // +15, three at -30, 0 and +30.
        const int x = box.center().x + pitch * (2 * i + 1 - idItem.size()) / 2;
        SmallImage::drawSmallImage(g, idItem[i], x, box.center().y, 0, CENTRE);
    }
}

void CrackBallScr::paintButtons(mGraphics& g) const {
    const auto& screen = GameScr::gI();
    for (int button = 0; button < BUTTONS; ++button) {
        const Point at = buttonBox(button).center();
        // AUTO_PLAY is lit for as long as its mode is on, the other two while they are the last
        // button pressed.
        const bool isLit = button == AUTO_PLAY ? isAutoCrackBall : button == indexSkillSelect;
        g.drawImage(isLit ? screen.imgSkill2 : screen.imgSkill, at.x, at.y, CENTRE);
        if (button == AUTO_PLAY)
            mFont::tahoma_7b_white.drawString(g, "Auto", at.x + 1, at.y - 6, mFont::CENTER, mFont::tahoma_7b_dark);
        else if (button == LEAVE)
            g.drawImage(pictures->imgX, at.x, at.y, CENTRE);
        else if (step > CHOOSING)
            g.drawImage(pictures->imgReplay, at.x, at.y, CENTRE);
        else
            pictures->orb.drawFrame(ballsDone() > 0 ? gameTick() / 5 % 2 : 0, at.x, at.y, 0, CENTRE, g);
    }
}

} // namespace kav
