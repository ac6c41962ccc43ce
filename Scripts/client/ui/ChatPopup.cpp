/*
 * Builds, places, scrolls and closes the boxes in which characters and the server speak. A box is
 * a plain timed one, a page of a talk (currChatPopup) or the server's box (serverChatPopUp, with
 * its scroller scr), and all of them start in addChatPopup, which puts them in the effect list.
 * From there update counts a box down, places it and takes it out, while updateKey turns keys and
 * touches into scrolling or commands that come back through perform. Talks and server boxes lock
 * the player's keys when they open, and returnControl must run at the end to unlock them.
 */
#include "client/ui/ChatPopup.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/mResources.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"

#include <algorithm>

namespace kav {

namespace {

// The updates for which a new box ignores its page button. Waiting notices are left alone for the
// same time.
constexpr int PAGE_BUTTON_DELAY = 10;
/// A box with one line.
constexpr int MIN_HEIGHT = ChatPopup::LINE_HEIGHT + 25;
/// The steps that a notice still stays once a box has cut it short.
constexpr int SHORT_STAY = 10;

InfoMe& notices() {
    return *GameScr::gI().info1;
}

// A menu on show takes its menuX off the width of a longer text. Without one, a canvas 300 wide
// gives 270, and one 480 wide gives 450, cut to 320.
int widthFor(std::string_view chat) {
    const auto& canvas = GameCanvas::gI();
    if (canvas.w == 128)
        return 128;
    if (text::length(chat) <= 9)
        return 64;
    return std::min(canvas.w - 30 - (canvas.menu->showMenu ? canvas.menu->menuX : 0), 320);
}

// Clearing chatPopup also closes the box on screen if it has a speaker, because update removes
// such a box once chatPopup is no longer that box.
void returnControl() {
    Char::shared().chatPopup = nullptr;
    Char::shared().isLockKey = false;
    notices().isUpdate = true;
}

// Shortens just the notices that still have the placeholder's stay, so that real ones keep their
// time.
void releasePlaceholderNotices() {
    Info& bubble = notices().info;
    bubble.time = 0;
    for (const Ref<InfoItem>& item : bubble.infoWaitToShow) {
        if (item->speed == Info::PLACEHOLDER_STAY)
            item->speed = SHORT_STAY;
    }
}

// Runs at each update of a box once performDelay is used up, so the bubble's time keeps going back
// to 0 while the box is there. Notices that already have the minimum stay are not lengthened to
// SHORT_STAY.
void holdAndShortenNotices() {
    Info& bubble = notices().info;
    bubble.time = 0;
    for (const Ref<InfoItem>& item : bubble.infoWaitToShow) {
        if (item->speed != Info::MIN_STAY)
            item->speed = SHORT_STAY;
    }
}

void startQueuedTalk() {
    auto& boxes = ChatPopup::shared();
    // Text and speaker are copied out first, because dropQueuedTalk clears both fields. The text
    // must exist: callers check it or have just set it.
    const std::string chat = *boxes.nextMultiChatPopUp;
    const Ref<Npc> speaker = boxes.nextChar;
    ChatPopup::dropQueuedTalk();
    ChatPopup::addChatPopupMultiLine(chat, ChatPopup::UNTIL_CLOSED, speaker);
}

void scrollServerBox(Scroll& scroll) {
    auto& canvas = GameCanvas::gI();
    if (canvas.isTouch)
        scroll.updateKey();
    if (canvas.keyHold[KeySlot::up()])
        scroll.cmtoY = std::max(0, scroll.cmtoY - ChatPopup::LINE_HEIGHT);
    if (canvas.keyHold[KeySlot::down()]) {
        canvas.keyPressed[KeySlot::down()] = false;
        scroll.cmtoY = std::min(scroll.cmyLim, scroll.cmtoY + ChatPopup::LINE_HEIGHT);
    }
}

// Takes a null button, as a box may have no command at all; the touched key is reset either way.
void press(const Ref<Command>& button) {
    if (button)
        button->performAction();
    mScreen::shared().keyTouch = mScreen::TOUCH_NONE;
}

} // namespace

ChatPopup::Shared& ChatPopup::shared() {
    return perClient<Shared>();
}

// The common start of each kind of box. Making it the current chatPopup also pushes out an earlier
// box with a speaker at that box's next update.
Ref<ChatPopup> ChatPopup::addChatPopup(std::string_view chat, int howLong, Ref<Npc> speaker) {
    const auto box = makeRef<ChatPopup>();
    box->sayWidth = widthFor(chat);
    box->says = mFont::tahoma_7_red.splitFontArray(chat, box->sayWidth - 10);
    box->c = std::move(speaker);
    box->delay = howLong;
    // Room for the lines plus 25, but at least 80 pixels less than the screen; on a canvas 240
    // high the box stops at 160.
    box->ch = std::min(LINE_HEIGHT * box->says.size() + 25, GameCanvas::gI().h - 80);
    Char::shared().chatPopup = box;
    Effect2::shared().vEffect2.addElement(box);

    auto& boxes = shared();
    boxes.performDelay = PAGE_BUTTON_DELAY;
    boxes.last = mSystem::currentTimeMillis();
    boxes.isHavePetNpc = box->c && box->c->charID == MASCOT_ID;
    // An empty notice stands in the queue while the mascot speaks; the closing functions later
    // shorten its stay.
    if (boxes.isHavePetNpc)
        notices().addInfo("", Info::PLACEHOLDER);
    return box;
}

Ref<ChatPopup> ChatPopup::addChatPopupWithIcon(std::string_view chat, int howLong, Ref<Npc> speaker, int idIcon) {
    const Ref<ChatPopup> box = addChatPopup(chat, howLong, std::move(speaker));
    box->iconID = idIcon;
    // Added after the height was capped, so the box can pass that cap by 15 until standOn trims
    // it.
    box->ch += 15;
    return box;
}

// Each line of the text becomes a page of its own. The first is shown now and carries the whole
// table, from which turnPage takes the others.
void ChatPopup::addChatPopupMultiLine(std::string_view chat, int howLong, Ref<Npc> speaker) {
    const auto& canvas = GameCanvas::gI();
    const Table<std::string> pages = text::split(chat, "\n");
    Char::shared().isLockKey = true;

    const Ref<ChatPopup> talk = addChatPopup(pages[0], howLong, std::move(speaker));
    talk->lines = pages;
    talk->cmdNextLine = makeRef<Command>(pages.size() == 1 ? mResources::CLOSE : mResources::CONTINUE, talk, NEXT_PAGE,
                                         nullptr, canvas.w / 2 - 35, canvas.h - 35);
    shared().currChatPopup = talk;
    SoundMn::gI().openDialog();
}

// Holds one waiting talk: a second call replaces the first. It starts at once if no talk is open,
// otherwise when turnPage ends the current one.
void ChatPopup::addNextPopUpMultiLine(std::string_view chat, Ref<Npc> speaker) {
    auto& boxes = shared();
    boxes.nextMultiChatPopUp = chat;
    boxes.nextChar = std::move(speaker);
    if (!boxes.currChatPopup)
        startQueuedTalk();
}

// The speaker must not be null, since its charID is read here, before the Ref is moved into the
// box.
void ChatPopup::addBigMessage(std::string_view chat, int howLong, Ref<Npc> speaker) {
    if (speaker->charID != MASCOT_ID && notices().isDone)
        notices().isUpdate = false;
    Char::shared().isLockKey = true;

    const Ref<ChatPopup> box = addChatPopup(chat, howLong, std::move(speaker));
    // The box has to be placed before the scroller is set up, which takes its position from cx and
    // the text window.
    box->placeAboveButtons();

    auto& boxes = shared();
    boxes.serverChatPopUp = box;
    boxes.scr = makeRef<Scroll>();
    const Rect window = box->serverTextWindow();
    boxes.scr->setStyle(box->says.size(), LINE_HEIGHT, box->cx, window.y, box->sayWidth + 2, window.h, true, 1);
    SoundMn::gI().openDialog();
}

// Ends the open talk without showing its other pages. While the server's box is open the keys stay
// locked, and closeServerBox unlocks them.
void ChatPopup::dropTalk() {
    auto& boxes = shared();
    if (!std::exchange(boxes.currChatPopup, nullptr))
        return;
    if (!boxes.serverChatPopUp)
        returnControl();
    releasePlaceholderNotices();
}

void ChatPopup::dropQueuedTalk() {
    shared().nextMultiChatPopUp.reset();
    shared().nextChar = nullptr;
}

void ChatPopup::update() {
    auto& boxes = shared();
    // Notices stand still as long as the server box's scroller exists.
    notices().isUpdate = !boxes.scr;
    if (boxes.scr)
        boxes.scr->updatecm();
    place();

    if (delay > 0)
        --delay;
    if (boxes.performDelay > 0)
        --boxes.performDelay;
    else
        holdAndShortenNotices();
    if (sayRun > 1)
        --sayRun;

    // A box with a speaker goes as soon as another takes its place in chatPopup; one without a
    // speaker goes only when its delay is used up. With a delay of 100, it goes at the 100th
    // update.
    if ((c && Char::shared().chatPopup != this) || delay <= 0) {
        Effect2::shared().vEffect2Outside.removeElement(this);
        Effect2::shared().vEffect2.removeElement(this);
    }
}

// Repeated at each update, because a menu or a button may appear or vanish while the box is open.
void ChatPopup::place() {
    const auto& canvas = GameCanvas::gI();
    const auto& game = GameScr::gI();
    if (canvas.menu->showMenu)
        standOn(canvas.menu->menuY, 0);
    else if (game.left || game.center || game.right || cmdNextLine || cmdMsg1)
        placeAboveButtons();
    else
        standOn(canvas.h - 5, 0);
    letLinesScroll();
}

void ChatPopup::placeAboveButtons() {
    standOn(GameCanvas::gI().h - 20, 5);
}

void ChatPopup::standOn(int bottom, int textLift) {
    cx = GameCanvas::gI().w / 2 - sayWidth / 2 - 1;
    cy = bottom - ch;
    strY = textLift;
    // A box too tall for its place stays inside the screen and below the HUD's bars, with its speaker's portrait.
    const Rect bars = hud::barsArea();
    const bool meetsBars = bars.overlaps({cx, bars.y, sayWidth + 2, bars.h});
    const int top = (meetsBars ? bars.bottom() : 0) + 1 + (c ? SmallImage::sizeOf(c->avatar).h : 0);
    // With bottom 220, height 160 and top 91, cy would be 60, so the box shrinks to 129 and starts
    // at 91. If less than MIN_HEIGHT would be left, it keeps its size and overlaps instead. The
    // height is not raised again here.
    if (cy < top && bottom - top >= MIN_HEIGHT) {
        ch = bottom - top;
        cy = top;
    }
}

// The server's box scrolls by its own scroller; in any other, the lines that the box has no room for scroll.
void ChatPopup::letLinesScroll() {
    const auto& boxes = shared();
    if (boxes.scr && boxes.serverChatPopUp == this)
        return;
    // A box at its full height, lines plus 25, gives -9 and so 0: scrolling starts once more than
    // 9 pixels are cut off.
    lim = std::max(0, LINE_HEIGHT * says.size() + 16 - ch);
    // The position goes back to the top only when this box is first clipped. Doing it at each
    // update would undo the player's scrolling.
    if (lim > 0 && !std::exchange(isClip, true))
        shared().cmyText = 0;
}

void ChatPopup::updateKey() {
    if (isClip)
        scrollClippedText();
    if (const Ref<Scroll> scroll = shared().scr)
        scrollServerBox(*scroll);
    updateButtons();
}

void ChatPopup::doKeyText(int lineCount) {
    scrollTextBy(LINE_HEIGHT * lineCount);
}

// The position is shared between boxes, while the limit is this box's own. It stays within 0 and
// lim.
void ChatPopup::scrollTextBy(int pixels) const {
    int& scroll = shared().cmyText;
    scroll = std::max(0, std::min(scroll + pixels, lim));
}

void ChatPopup::scrollClippedText() {
    auto& canvas = GameCanvas::gI();
    if (canvas.takeKey(KeySlot::down()))
        doKeyText(1);
    if (canvas.takeKey(KeySlot::up()))
        doKeyText(-1);

    if (!canvas.isPointerHoldIn(cx, 0, sayWidth + 2, ch))
        return;
    // pyy is the pointer's height at the last step, and 0 means that no drag has begun, so the
    // first move scrolls by nothing. Going from 100 up to 92 scrolls the text on by 8.
    if (canvas.isPointerMove)
        scrollTextBy(pyy == 0 ? 0 : pyy - canvas.py);
    pyy = canvas.isPointerMove ? canvas.py : 0;
}

// The box's own buttons come first, because the screen's centre key lies over a part of them.
void ChatPopup::updateButtons() {
    auto& canvas = GameCanvas::gI();
    const Ref<Scroll> scroll = shared().scr;
    // While the server's text is being dragged, touches on the box's buttons and the soft keys are
    // ignored, so that the end of a drag does not press one.
    const bool isDragging = scroll && scroll->pointerIsDowning();
    // The list holds its own Refs, which keep a command alive even if its action clears the box's
    // field.
    for (const Ref<Command>& button : {cmdNextLine, cmdMsg1, cmdMsg2}) {
        if (button && !isDragging && button->isPointerPressInside())
            return press(button);
    }

    // Confirm takes the first command that exists, in this order. The branches exclude each other,
    // so one update presses at most one button.
    if (canvas.takeKey(KeySlot::confirm()) || mScreen::getCmdPointerLast(canvas.currentScreen->center))
        press(cmdNextLine ? cmdNextLine : cmdMsg1 ? cmdMsg1 : cmdMsg2);
    else if (!isDragging && cmdMsg1 && canvas.takeKey(KeySlot::LEFT_SOFT))
        press(cmdMsg1);
    else if (!isDragging && cmdMsg2 && canvas.takeKey(KeySlot::RIGHT_SOFT))
        press(cmdMsg2);
}

// The listener for the commands of a box. OPEN_LINK needs a text parameter, as asText fails on any
// other kind; unknown actions do nothing.
void ChatPopup::perform(int idAction, const ActionParam& p) {
    switch (idAction) {
    case OPEN_LINK:
        GameMidlet::platformRequest(p.asText());
        GameCanvas::gI().endDlg();
        if (Main::gI().isPC)
            closeServerBox();
        else
            GameMidlet::notifyDestroyed();
        break;
    case CLOSE_SERVER_BOX:
        closeServerBox();
        break;
    case NEXT_PAGE:
        turnPage();
        break;
    default:
        break;
    }
}

// Works on the shared current talk and not on `this`. With three pages, currentLine goes 0, 1, 2,
// and the next press finds no page 3 and ends the talk.
void ChatPopup::turnPage() {
    auto& boxes = shared();
    const Ref<ChatPopup> talk = boxes.currChatPopup;
    if (!talk || boxes.performDelay > 0)
        return;

    if (const int next = talk->currentLine + 1; talk->lines.has(next)) {
        // Each page is a new box that takes over the delay still left. addChatPopup also restarts
        // performDelay, so a quick second press does not skip a page.
        const Ref<ChatPopup> page = addChatPopup(talk->lines[next], talk->delay, talk->c);
        page->lines = talk->lines;
        page->currentLine = next;
        page->cmdNextLine = talk->cmdNextLine;
        // The same command serves all pages, so its listener must move to the box now on screen.
        page->cmdNextLine->actionListener = page;
        boxes.currChatPopup = page;
        return;
    }

    // The old talk is cleared and the keys unlocked before a queued talk starts, because that talk
    // sets currChatPopup, chatPopup and the lock anew; the other order would wipe them.
    boxes.currChatPopup = nullptr;
    returnControl();
    if (boxes.nextMultiChatPopUp)
        startQueuedTalk();
    else if (boxes.isHavePetNpc)
        releasePlaceholderNotices();
}

// Without scr, the box's scroller no longer holds the notices back. The notice now on show is cut
// short only if the last box opened was the mascot's.
void ChatPopup::closeServerBox() {
    auto& boxes = shared();
    boxes.scr = nullptr;
    boxes.serverChatPopUp = nullptr;
    returnControl();
    if (Info& bubble = notices().info; boxes.isHavePetNpc && bubble.info) {
        bubble.time = 0;
        bubble.info->speed = SHORT_STAY;
    }
}

} // namespace kav
