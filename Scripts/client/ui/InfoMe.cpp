/*
 * Queues short texts and shows them one after another in a gliding bubble. Texts enter through
 * addInfo or addInfoWithChar; update moves the bubble toward the target (cmtoX, cmtoY), aims it
 * anew at the character's back or the screen's corner, and then lets the shown item run out. paint
 * draws from the current anchor (cmx, cmy) and changes no state. isDone joins the two halves:
 * leave sets it so that the target above the screen holds, and a new text clears it so that the
 * bubble is aimed again.
 */
#include "client/ui/InfoMe.h"

#include "client/Mod/Crystallisation.h"
#include "client/Mod/XMAP/AutoXmap.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Gliding.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/side/CrackBallScr.h"

#include <algorithm>
#include <array>

namespace kav {

namespace {

constexpr int ABOVE_SCREEN = -40;
constexpr int LEAVING_STEPS = 20;
constexpr int LINGER_STEPS = 200;
constexpr int STEPS_PER_ICON_FRAME = 5;
constexpr int DROPPED_ON_OVERFLOW = 5;
constexpr int EDGE_MARGIN = 24;
/// The icon's middle stands this far below the anchor, and one more pixel on every other bob.
constexpr int SPROUT_DROP = 3;
constexpr int SPROUT_GAP = 2;

// World position less the view's scroll, so the result is in screen pixels and may lie outside the
// screen.
Point ownScreenPosition() {
    const auto& game = GameScr::gI();
    return Char::myCharz()->position() - Point{game.cmx, game.cmy};
}

Rect placed(Rect box, Point anchor) {
    return {box.x + anchor.x, box.y + anchor.y, box.w, box.h};
}

// Twenty pixels to the left of the character when cdir is 1, otherwise twenty to the right.
int xBehindOwnCharacter() {
    return ownScreenPosition().x + (Char::myCharz()->cdir == 1 ? -20 : 20);
}

/// Whether the item's countdown has just run out.
bool tick(InfoItem& item) {
    // At most one tenth goes off per call, however late it comes: a gap of 350 ms still costs 1,
    // since last moves to now.
    const int64_t now = mSystem::currentTimeMillis();
    if (now - item.last < 100)
        return false;
    item.last = now;
    return --item.timeCount == 0;
}

} // namespace

void InfoMe::addInfo(std::string_view s, int kind) {
    std::string notice = Res::changeString(s);
    AutoXmap::gI().Info(notice);
    if (const auto stopNotice = Crystallisation::gI().stopOnShortage(notice))
        notice = *stopNotice;

    const auto& queue = info.infoWaitToShow;
    // Compared after the replacements above, and with the newest queued text alone; an equal text
    // further ahead does not stop this one.
    if (!queue.empty() && queue.lastElement()->s == notice)
        return;
    if (queue.size() >= Info::MAX_QUEUED)
        info.dropOldest(DROPPED_ON_OVERFLOW);
    info.addInfo(notice, kind);
    // queue refers to the live list, so size 1 means that this text has just entered an empty
    // queue. The bubble then starts from the top edge near the character instead of from where it
    // last stood.
    if (queue.size() == 1) {
        cmx = xBehindOwnCharacter();
        cmy = 0;
    }
    isDone = false;
}

void InfoMe::addInfoWithChar(std::string_view s, Ref<Char> sender, bool isChatServer) {
    // Read before sender is moved away below; sender must not be null.
    playerID = sender->charID;
    info.addInfo(s, Info::WORLD_CHAT, std::move(sender), isChatServer);
    isDone = false;
}

void InfoMe::hide() {
    info.hide();
    timeDelay = 0;
}

void InfoMe::loadCharId() {
    charId = {};
}

bool InfoMe::isWorldChatBox() const {
    return GameScr::gI().info2 == this;
}

void InfoMe::update() {
    // These two run even while isUpdate is off, so a pending panel still opens and an idle bubble
    // is still parked.
    countDownToMessagePanel();
    parkWhenIdle();
    if (!isUpdate || (isWorldChatBox() && GameScr::gI().popUpYesNo))
        return;
    animate();
    if (!info.info)
        return;
    if (!isDone)
        followCharacter();
    advanceQueue();
}

void InfoMe::countDownToMessagePanel() {
    // Opens on the step from 1 to 0: a delay of 3 opens the panel on the third update, and 0 means
    // that nothing is pending.
    if (timeDelay <= 0 || --timeDelay > 0)
        return;
    const Ref<Panel> panel = GameCanvas::gI().panel;
    panel->setTypeMessage();
    panel->show();
}

void InfoMe::parkWhenIdle() {
    // The order of the tests matters: timeW falls only while the queue is empty and the bubble is
    // not yet parked.
    if (info.infoWaitToShow.empty() && cmy != ABOVE_SCREEN && --timeW <= 0) {
        cmy = ABOVE_SCREEN;
        timeW = LINGER_STEPS;
    }
}

void InfoMe::animate() {
    glide(cmx, cmdx, cmtoX);
    glide(cmy, cmdy, cmtoY);
    if (++tF == STEPS_PER_ICON_FRAME) {
        f = 1 - f;
        tF = 0;
    }
}

void InfoMe::followCharacter() {
    const auto& canvas = GameCanvas::gI();
    const Point own = ownScreenPosition();
    dir = cmx <= own.x ? 1 : -1;
    // The target is renewed on every third game tick; in between the bubble glides on toward the
    // old one.
    if (canvas.gameTick % 3 != 0)
        return;
    if (info.info->charInfo) {
        aimAtCorner();
        return;
    }
    cmtoX = xBehindOwnCharacter();
    // Near a side edge the target moves inward by half the text's width: with cdir 1 and the
    // character at x 30 it would be 10, and a sayWidth of 100 makes it 60.
    if (cmtoX <= EDGE_MARGIN)
        cmtoX += info.sayWidth / 2;
    if (cmtoX >= canvas.w - EDGE_MARGIN)
        cmtoX -= info.sayWidth / 2;
    // More lines push the anchor down, which leaves them room above it: three lines keep y at 58
    // or more.
    cmtoY = std::max(own.y - 40, 12 * info.says.size() + 22);
    // A tall bubble would reach the HUD's bars; it stands below them, with its speaker, and beside the skill keys
    // where it would meet them there.
    const hud::BubblePlace place = hud::placeBubble(info.speechBox().moved({cmtoX, cmtoY}), Info::POINTER_HEIGHT);
    cmtoX += place.shift.x;
    cmtoY += place.shift.y;
    isAside = place.isAside;
}

void InfoMe::aimAtCorner() {
    const auto& canvas = GameCanvas::gI();
    // With W 100 on a canvas 320 wide, 270 > 255 holds, and the anchor goes to x 320 - 50 - 60 =
    // 210, y H + 10. On 240 by 320 it does not hold, which gives x 240 - 50 - 20 = 170 and y H +
    // 45.
    const bool fitsBesideInfoBar = canvas.w - 50 > info.W + 155;
    const bool goesBelowInfoBar = !fitsBesideInfoBar && canvas.w <= canvas.h && canvas.w > 219;
    const Point corner{canvas.w - info.W / 2 - (fitsBesideInfoBar ? 60 : 20), info.H + (goesBelowInfoBar ? 45 : 10)};
    const Point target = corner + TabController::gI().shiftClearOfButton(placed(info.worldChatBox(), corner));
    cmtoX = target.x;
    cmtoY = target.y;
}

Rect InfoMe::worldChatBounds() const {
    return info.info && info.info->charInfo && isVisible() ? placed(info.worldChatBox(), {cmx, cmy}) : Rect{};
}

Rect InfoMe::sproutBounds() const {
    const Rect bubble = info.speechBox().moved({cmx, cmy});
    const Size icon = SmallImage::sizeOf(charId[Char::myCharz()->cgender][f]);
    if (bubble.empty() || icon.w <= 0 || icon.h <= 0)
        return {};
    const int h = icon.h + 1;
    const Rect under{cmx - icon.w / 2, cmy + SPROUT_DROP - icon.h / 2, icon.w, h};
    const std::vector<Rect> keys = hud::shownSkillKeys();
    const auto meetsKeys = [&](Rect r) { return std::ranges::any_of(keys, [&](Rect key) { return key.overlaps(r); }); };
    if (!meetsKeys(under))
        return under;
    // Beside the box, level with its foot, on the pointer's side first.
    const int y = cmy + info.Y + info.H - h;
    const Rect left{bubble.x - SPROUT_GAP - icon.w, y, icon.w, h};
    const Rect right{bubble.right() + SPROUT_GAP, y, icon.w, h};
    const int width = GameCanvas::gI().w;
    for (const Rect beside : dir == 1 ? std::array{left, right} : std::array{right, left}) {
        if (beside.x >= 0 && beside.right() <= width && !meetsKeys(beside))
            return beside;
    }
    // Neither side is free, so the icon stays under the bubble and overlaps a key.
    return under;
}

void InfoMe::advanceQueue() {
    const Ref<InfoItem> item = info.info;
    const bool isLast = info.infoWaitToShow.size() == 1;
    if (item->timeCount != 0) {
        if (!tick(*item))
            return;
        if (isLast)
            leave();
        info.dropOldest(1);
        return;
    }

    if (++info.time < item->speed)
        return;
    if (!isLast) {
        // The last item outlives its time by 20 steps so that the bubble can glide away with its
        // text: with speed 50 it leaves at step 50 and is hidden at step 70.
        info.dropOldest(1);
    } else if (info.time >= item->speed + LEAVING_STEPS) {
        info.hide();
        timeW = LINGER_STEPS;
    } else if (!isDone) {
        leave();
    }
}

void InfoMe::leave() {
    isDone = true;
    isAside = false;
    cmtoX = xBehindOwnCharacter();
    cmtoY = ABOVE_SCREEN;
}

bool InfoMe::isVisible() const {
    const auto& canvas = GameCanvas::gI();
    const auto& game = GameScr::gI();
    if (!canvas.isCurrent<GameScr>() && !canvas.isCurrent<CrackBallScr>())
        return false;
    if (isWorldChatBox() && (game.isVS() || game.popUpYesNo || canvas.panel->isShow))
        return false;
    return game.isPaint && isUpdate && !ChatPopup::shared().serverChatPopUp && !Char::shared().ischangingMap;
}

void InfoMe::paint(mGraphics& g) const {
    if (!info.info || !isVisible())
        return;
    const auto& canvas = GameCanvas::gI();
    canvas.resetTrans(g);
    info.paint(g, cmx, cmy, dir, {}, isAside);
    if (!info.info->charInfo) {
        const int bob = canvas.gameTick % 10 > 5 ? 1 : 0;
        // An icon still on its way has no size yet, and is asked for where it will stand at first.
        const Rect sprout = sproutBounds();
        // The spare row for the bob is taken off again before halving, so both places give the
        // same middle for the same icon.
        const Point middle = sprout.empty() ? Point{cmx, cmy + SPROUT_DROP}
                                            : Point{sprout.x + sprout.w / 2, sprout.y + (sprout.h - 1) / 2};
        SmallImage::drawSmallImage(g, charId[Char::myCharz()->cgender][f], middle.x, middle.y + bob,
                                   dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR,
                                   mGraphics::HCENTER | mGraphics::VCENTER);
    }
}

} // namespace kav
