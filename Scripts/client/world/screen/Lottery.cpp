/*
 * Plays a lottery draw as a row of turning digits. showWinNumber() starts it, and each update()
 * either turns the reels or, once they stand, counts tShow down and finally posts the closing
 * text. While tShow is 0, update() and paint() do nothing.
 */
#include "client/world/screen/Lottery.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"

namespace kav {
namespace {

constexpr int RESULT_UPDATES = 100;
constexpr int LAST_TURNING_SECOND = 20;
constexpr int SLOWEST = 15;
constexpr Rect BOX{20, 45, 95, 35};
constexpr int BESIDE_MENU = 2;

} // namespace

Lottery& Lottery::gI() {
    return perClient<Lottery>();
}

void Lottery::showWinNumber(std::string_view digits, std::string closingText) {
    // The reels are built apart and moved in at the end, so digits rejected here don't disturb a
    // draw already running.
    Table<Reel> reels;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            fail("a lottery number with other than digits");
        reels.push_back({digit - '0', Res::random(0, 10)});
    }
    reels_ = std::move(reels);
    moveIndex = secondXS = 0;
    strFinish = std::move(closingText);
    tShow = RESULT_UPDATES;
    lastXS = mSystem::currentTimeMillis();
}

void Lottery::update() {
    if (tShow == 0)
        return;
    if (Util::CanDoWithTime(lastXS, 1000)) {
        lastXS = mSystem::currentTimeMillis();
        ++secondXS;
    }
    // tShow doesn't fall while reels turn, so the result stays for its full 100 updates. An empty
    // number skips straight to that countdown.
    if (secondXS <= LAST_TURNING_SECOND && moveIndex < reels_.size())
        return turnReels();

    // Needed when time runs out: reels still turning after 20 seconds jump to their winning
    // digits.
    for (Reel& reel : reels_)
        reel.shown = reel.winning;
    if (--tShow == 0) {
        yourNumber.clear();
        GameScr::gI().info1->addInfo(strFinish);
    }
}

void Lottery::turnReels() {
    Reel& slowing = reels_[moveIndex];
    if (slowing.tMove < SLOWEST) {
        if (GameCanvas::gI().gameTick % 5 == 0)
            ++slowing.tMove;
    } else if (slowing.shown == slowing.winning) {
        // The loop below starts at moveIndex, so this reel no longer turns.
        ++moveIndex;
    } else if ((slowing.shown + 1) % 10 == slowing.winning) {
        // One digit before the winning one the reel lingers: with tMove at 15, it moves on at the
        // 26th update.
        slowing.delayMove = 10;
    }

    for (int index = moveIndex; index < reels_.size(); ++index) {
        Reel& reel = reels_[index];
        if (++reel.moveCount > reel.delayMove + reel.tMove) {
            reel.moveCount = 0;
            reel.shown = (reel.shown + 1) % 10;
        }
    }
}

std::string Lottery::shownDigits() const {
    Table<std::string> digits;
    for (const Reel& reel : reels_)
        digits.push_back(text::concat(reel.shown));
    return text::join(digits, " ");
}

Rect Lottery::box() {
    const GameScr& screen = GameScr::gI();
    const Rect button = screen.left == screen.cmdMenu ? hud::menuKeyPicture() : Rect{};
    if (button.empty())
        return BOX;
    // A button whose right edge is at 30 moves the box by 12, to x 32.
    return button.overlaps(BOX) ? BOX.moved({button.right() + BESIDE_MENU - BOX.x, 0}) : BOX;
}

void Lottery::paint(mGraphics& g) const {
    if (tShow == 0)
        return;
    const Rect area = box();
    const int middle = area.x + 48;
    PopUp::paintPopUp(g, area.x, area.y, area.w, area.h, 0xFFFFFF, false);
    mFont::tahoma_7b_dark.drawString(g, mResources::kquaVongQuay, middle, area.y + 5, mFont::CENTER);
    mFont::tahoma_7b_dark.drawString(g, shownDigits(), middle, area.y + 20, mFont::CENTER);
}

} // namespace kav
