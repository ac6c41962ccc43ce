/*
 * Runs the client's logic step: clocks first, then the topmost widget and the current screen, then
 * connection events, the notice ticker and the loading watchdog. Widgets and screen read the same
 * key and pointer fields, so their order decides who sees an input first. Requests to return to
 * the start screen are kept in a flag and served at a fixed point of the step, outside the
 * screen's own update.
 */
#include "client/frame/GameCanvas.h"

#include "client/Mod/Logo.h"
#include "client/Mod/ModFunc.h"
#include "client/frame/Main.h"
#include "client/frame/TabController.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/net/ConnectionEvents.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Image.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/map/MapEntry.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int LAST_TICK = 10'000;
constexpr int TICKS_PER_CLOCK_READING = 5;
constexpr int SHORT_PULSE_MS = 780;
constexpr int LONG_PULSE_MS = 7800;
constexpr int LOGIN_IDLE_MS = 20'000;

constexpr int TICKER_SPEED = 2;
constexpr int TICKER_REST_STEPS = 150;

// The pulse lasts one call: a set pulse is cleared by the next call whatever the time. Counting
// restarts from now, so a long stall yields one pulse and not a burst to catch up.
void updatePulse(bool& pulse, int64_t& lastPulse, int64_t now, int period) {
    pulse = !pulse && now - lastPulse >= period;
    if (pulse)
        lastPulse = now;
}

Rect areaOf(const Panel& panel) {
    return {panel.X, panel.Y, panel.W, panel.H};
}

} // namespace

GameCanvas& GameCanvas::gI() {
    return perClient<GameCanvas>();
}

std::string GameCanvas::getMoneys(int64_t amount) {
    return CorvidUtil::getMoneys(amount);
}

Ref<LoginScr> GameCanvas::loginForm() {
    if (!loginScr)
        loginScr = makeRef<LoginScr>();
    return loginScr;
}

bool GameCanvas::isScreenCovered() const {
    return currentDialog || menu->showMenu || isLoadingScreenShown();
}

bool GameCanvas::isLoadingScreenShown() const {
    return Char::shared().isLoadingMap || LoginScr::shared().isContinueToLogin || serverScreen->waitToLogin ||
           serverScreen->isWait;
}

void GameCanvas::update() {
    // The next notice leaves the queue only once the ticker is free, so notices run one after
    // another in order of arrival.
    if (!thongBaoTest && !messageServer.empty()) {
        startserverThongBao(messageServer[0]);
        messageServer.removeAt(0);
    }
    updateClocks();

    // Guarded by itself: a screen that fails in every step must not keep the client from noticing a lost connection.
    if (!TabController::gI().isPointerHoldInTab() && currentScreen)
        guarded("GameCanvas::updateScreen", [this] { updateScreen(); });

    InfoDlg::gI().update();
    GameScr::gI().updateLockTick();
    MapEntry::gI().checkGridTimeout();
    // The flag is cleared before the reset runs, so a request made during the reset is kept for
    // the next step. One raised by updateLoadingState below also waits until then.
    if (std::exchange(resetToLoginScr, false))
        doResetToLoginScr(serverScreen);
    reactToConnectionEvents();
    updateResume();
    updateTicker();
    updateLoadingState();
    Logo::gI().update();
}

void GameCanvas::updateClocks() {
    const int64_t now = mSystem::currentTimeMillis();
    if (gameTick % TICKS_PER_CLOCK_READING == 0)
        timeNow = now;
    updatePulse(isEff1, timeTickEff1, now, SHORT_PULSE_MS);
    updatePulse(isEff2, timeTickEff2, now, LONG_PULSE_MS);

    // The idle check runs only when the counter wraps, after 10001 steps, so the message comes at
    // the first wrap that finds more than 20 seconds without a press.
    if (++gameTick <= LAST_TICK)
        return;
    gameTick = 0;
    if (isCurrent<LoginScr>() && now - lastTimePress > LOGIN_IDLE_MS)
        startOKDlg(mResources::maychutathoacmatsong);
}

void GameCanvas::updateScreen() {
    ModFunc::GI().updateStopControls();
    updateTopWidget();

    // Each call holds its screen, which may replace itself.
    keepTapForSoftKeys();
    // Loading stops the screen's update but not its key handling, which only the panel or a server
    // popup holds back.
    if (!isLoading)
        Ref(currentScreen)->update();
    if (!panel->isShow && !ChatPopup::shared().serverChatPopUp)
        Ref(currentScreen)->updateKey();
    // Lowered once the screen has read its keys, so the kept release is not carried into the next
    // step.
    isReleaseKeptForSoftKeys = false;
    Hint::gI().update();
    SoundMn::gI().update();
}

/// The command bar is painted over the screen, so a tap on one of its keys is that key's alone: a control of the screen
/// that lies beneath it must not act on the same tap, whatever order the screen reads its controls in.
void GameCanvas::keepTapForSoftKeys() {
    const auto& popups = ChatPopup::shared();
    // An open chat field counts as covering the bar only on a PC.
    const bool isBarUncovered = !isScreenCovered() && !panel->isShow && !popups.serverChatPopUp &&
                                !popups.currChatPopup && !(ChatTextField::gI().isShow && Main::gI().isPC);
    if (isBarUncovered && isTapReleased() && currentScreen->isOnSoftKey(pointer())) {
        // With this cleared, isTapReleased is false for the screen's ordinary controls, while the
        // soft keys can still recognise the tap by the flag set next.
        isPointerJustRelease = false;
        isReleaseKeptForSoftKeys = true;
    }
}

void GameCanvas::updateTopWidget() {
    const auto& popups = ChatPopup::shared();
    // One branch runs per step, so a popup keeps input from the dialog, the dialog from the menu,
    // and the menu from the panels. The local references keep a popup or dialog alive if it closes
    // itself while updating.
    if (const Ref<ChatPopup> popup = popups.serverChatPopUp ? popups.serverChatPopUp : popups.currChatPopup) {
        popup->update();
        popup->updateKey();
    } else if (const Ref<Dialog> dialog = currentDialog) {
        dialog->update();
    } else if (menu->showMenu) {
        menu->updateMenu();
        menu->updateMenuKey();
    } else if (panel->isShow) {
        updatePanels();
    }
}

void GameCanvas::updatePanels() {
    panel->update();
    // Focus follows the pointer and stays with the panel last touched while the pointer is
    // elsewhere.
    if (isPointerHoldIn(areaOf(*panel)))
        isFocusPanel2 = false;
    if (const Ref<Panel> second = panel2; second && second->isShow) {
        second->update();
        if (isPointerHoldIn(areaOf(*second)))
            isFocusPanel2 = true;
    }
    Ref(panel2 && isFocusPanel2 ? panel2 : panel)->updateKey();

    // Read again, because the calls above may have replaced or removed the second panel.
    const Ref<Panel> second = panel2;
    if (panel->isChatShown())
        panel->chatTFUpdateKey();
    else if (second && second->isChatShown())
        second->chatTFUpdateKey();
    else if (!second || isPointerHoldIn(areaOf(*panel)))
        panel->updateKey();
    else if (second->isShow && isPointerHoldIn(areaOf(*second)))
        second->updateKey();

    // The gap assumes that the second panel is as wide as the first. With w = 400 and a first
    // panel 176 wide at x = 0, it runs from 176 to 224. A tap there closes the panel, unless a
    // chat field is open or a combination is still in progress.
    const Rect betweenPanels{panel->X + panel->W, panel->Y, w - 2 * panel->W, panel->H};
    const bool isTyping = panel->isChatShown() || (second && second->isChatShown());
    if (isTapIn(betweenPanels) && panel->isDoneCombine() && !isTyping)
        panel->hide();
}

void GameCanvas::updateResume() {
    // The resume flag is consumed even when no dialog is open, so it cannot close one that opens
    // later.
    if (!std::exchange(Main::gI().isResume, false) || !currentDialog)
        return;
    // Only a dialog whose left key merely closes it is dismissed; one that asks for a decision
    // stays.
    if (const Ref<Command> left = currentDialog->left; left && left->idAction == CanvasAction::CLOSE)
        left->performAction();
}

void GameCanvas::startserverThongBao(std::string text) {
    thongBaoTest = std::move(text);
    dir_ = -1;
    xThongBaoTranslate = w - TICKER_MARGIN;
    tickWaitThongBao = 0;
}

void GameCanvas::updateTicker() {
    // Away from the game screen the ticker freezes and later goes on from the same position.
    if (!thongBaoTest || !isCurrent<GameScr>())
        return;
    xThongBaoTranslate += TICKER_SPEED * dir_;
    const Ref<Image>& badge = Panel::shared().imgNew;
    // With w = 400 and a badge 20 wide, the text starts at 340 and moves 2 per step, reaching 80
    // after 130 steps. There it stops, rests for 150 more steps and is removed, which frees the
    // ticker for the next notice.
    if (xThongBaoTranslate - (badge ? badge->getWidth() : 0) > TICKER_MARGIN)
        return;
    dir_ = 0;
    if (++tickWaitThongBao > TICKER_REST_STEPS)
        thongBaoTest.reset();
}

void GameCanvas::armLoadingWatchdog() {
    timeBreakLoading = mSystem::currentTimeMillis() + LOADING_TIMEOUT_MS;
}

void GameCanvas::updateLoadingState() {
    // Remembers this step's state and tells whether the previous step was not loading; the value
    // matters only if loading is on now.
    const bool hasBegun = !std::exchange(wasLoading_, isLoadingScreenShown());
    if (!wasLoading_)
        return;
    if (LoginScr::shared().timeLogin <= 0)
        startWaitDlg();
    // Waiting for the map's grid does not count as being stuck, since MapEntry has a timeout of
    // its own for it.
    if (mSystem::currentTimeMillis() <= timeBreakLoading || MapEntry::gI().isAwaitingGrid())
        return;

    // Renewed before acting, so a wait that persists is broken off again after another 30 seconds
    // and not in every step.
    armLoadingWatchdog();
    // A deadline that had passed before this wait began was an earlier wait's.
    if (hasBegun)
        return;
    // In the game the view goes back to the player's own character; on the login screens the
    // client returns to the start. On other screens only the deadline is renewed.
    if (isCurrent<GameScr>())
        GameScr::gI().switchToMe();
    else if (isCurrent<LoginScr>() || isCurrent<ServerListScreen>() || isCurrent<ChooseCharScr>())
        resetToLoginScr = true;
}

} // namespace kav
