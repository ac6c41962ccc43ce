/*
 * Runs the start screen: it lays out the buttons, turns taps, keys and dialog answers into action
 * numbers for perform, and keeps trying to reach the selected server. The flags loadScreen and
 * bigOk decide whether the buttons or the download button respond. Each update first advances a
 * server change ordered from outside, then the attempt timer, and then may start an attempt, so a
 * wait that runs out leads to the next attempt in the same tick. Switching server or leaving one
 * closes the session and resets the attempt count, and the loop does the rest.
 */
#include "client/login/ServerListScreen.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/login/AccountManagerScreen.h"
#include "client/login/AutoLogin.h"
#include "client/login/Backdrop.h"
#include "client/login/LoginRecords.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerList.h"
#include "client/login/ServerScr.h"
#include "client/net/Controller.h"
#include "client/net/GameDataDownload.h"
#include "client/net/ResourceRecords.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffectManager.h"
#include "client/world/map/TileMap.h"

#include <algorithm>

namespace kav {

namespace {

// Commands built with this screen as listener bring these numbers back to perform. isOwnDialogUp
// also recognises the server question by CHANGE_SERVER, so another dialog must not use it on its
// left button.
enum Action {
    START_DOWNLOAD = 2,
    PLAY = 3,
    ABANDON_DOWNLOAD = 4,
    SHOW_LOGIN_FORM = 7,
    SHOW_ACCOUNTS = 8,
    ASK_TO_WIPE = 14,
    WIPE = 15,
    KEEP_DATA = 16,
    SHOW_PICKER = 17,
    CHANGE_SERVER = 18,
    KEEP_SERVER = 19,
    NEW_GUEST = 10100,
};

// From the top of one button to the top of the next, so it includes the button's height.
constexpr int BUTTON_PITCH = 30;
/// Between the last button and the bottom edge of a short screen.
constexpr int BOTTOM_MARGIN = 2;
// Counts characters of the user name alone, without the words before it.
constexpr int MAX_PLAY_CAPTION = 23;
/// Between a caption and its button's rounded ends.
constexpr int CAPTION_MARGIN = 6;

// The connection loop, in ticks
constexpr int FIRST_ATTEMPT_DELAY = 50;
// Also the time that the question about changing server stays up before the loop looks again.
constexpr int ATTEMPT_LENGTH = 100;
// The count is raised just before it is compared, so attempts run at counts 1 to 4 and the
// question comes at 5.
constexpr int MAX_ATTEMPTS = 4;
// While connected, the count still rises each tick although no attempt is made; past this value it
// returns to zero.
constexpr int MAX_COUNT = 100'000;
constexpr int ORDERED_SELECTION_TICK = 50;
constexpr int ORDERED_LOGIN_TICK = 100;

// A name of 23 characters is shown whole; one of 30 keeps its first 23, followed by dots.
std::string playCaption(const std::string& user, bool hasGuest) {
    if (user.empty())
        return hasGuest ? mResources::choitiep : mResources::playNew;
    const bool isCut = text::length(user) > MAX_PLAY_CAPTION;
    return text::concat(mResources::playAcc, ": ", text::substring(user, 0, MAX_PLAY_CAPTION), isCut ? "..." : "");
}

struct Column {
    int top = 0;
    int pitch = BUTTON_PITCH;
};

/// The buttons' column from `top`, with its last button's bottom on the screen. A short screen would cut the last
/// one off: there the buttons close up, to a small gap between them, and then the column moves up.
Column layOutColumn(int top, int count, int buttonHeight, int screenHeight) {
    constexpr int LEAST_GAP = 2;
    Column column{top};
    // Captures the column by reference, so each call reflects the current top and pitch.
    const auto bottom = [&] { return column.top + column.pitch * (count - 1) + buttonHeight; };
    const int room = screenHeight - BOTTOM_MARGIN;
    // The test for fewer than two buttons also keeps the division below from dividing by zero.
    if (count < 2 || bottom() <= room)
        return column;
    // For top 100, five buttons of height 24 and a screen of 240, room is 238 and the pitch (238 -
    // 124) / 4 = 28, so the column ends at 236. Rounding down keeps it within the room.
    column.pitch = std::max(buttonHeight + LEAST_GAP, (room - top - buttonHeight) / (count - 1));
    // Reached when the least gap is still too much. On a screen of 200 the pitch stays at 26 and
    // the column would end at 228, so top moves from 100 to 70.
    if (bottom() > room)
        column.top = std::max(0, room - column.pitch * (count - 1) - buttonHeight);
    return column;
}

} // namespace

ServerListScreen& ServerListScreen::gI() {
    return perClient<ServerListScreen>();
}

void ServerListScreen::create() {
    lamp = GameCanvas::loadImage("/mainImage/lamp.png");
    initCommand();
}

void ServerListScreen::createDeleteRMS() {
    const auto& canvas = GameCanvas::gI();
    cmdDeleteRMS = makeRef<Command>("", this, ASK_TO_WIPE, nullptr, canvas.w - 78, canvas.h - 26);
}

// Builds every button anew from the stored user, the guest id and the selected server. It has to
// run again when one of these changes, or the captions and the set of buttons go stale.
void ServerListScreen::initCommand() {
    const std::string user = LoginRecords::user();
    const bool hasGuest = !LoginRecords::guestId().empty();
    cmdServer =
        makeRef<Command>(text::concat(mResources::server, ": ", ServerList::gI().selectedName()), this, SHOW_PICKER);

    cmd = {makeRef<Command>(playCaption(user, hasGuest), this, PLAY)};
    // With neither a user nor a guest, the first button already offers a new game, so a second one
    // would repeat it.
    if (!user.empty() || hasGuest)
        cmd.push_back(makeRef<Command>(mResources::playNew, this, NEW_GUEST));
    cmd.push_back(makeRef<Command>(mResources::change_account, this, SHOW_LOGIN_FORM));
    cmd.push_back(cmdServer);
    cmd.push_back(makeRef<Command>(AccountManagerScreen::TITLE, this, SHOW_ACCOUNTS));

    const auto& canvas = GameCanvas::gI();
    for (const Ref<Command>& button : cmd)
        button->setType();
    // Starts 15 higher for each button, which keeps the column centred around one height: five
    // buttons start at hh - 47, four at hh - 32.
    const Column column =
        layOutColumn(canvas.hh + 28 - BUTTON_PITCH / 2 * cmd.size(), cmd.size(), cmd[0]->paintedBounds().h, canvas.h);
    for (int i = 0; i < cmd.size(); ++i) {
        cmd[i]->moveTo((canvas.w - cmd[i]->w) / 2, column.top + column.pitch * i);
        cmd[i]->caption = mFont::tahoma_7b_white.shorten(cmd[i]->caption, cmd[i]->w - 2 * CAPTION_MARGIN);
    }
    // The set may have shrunk: a selection of 4 becomes 3 when only four buttons remain.
    selected = std::min(selected, cmd.size() - 1);
    setCenterAction(cmd[selected]->idAction);
}

// Holds what the confirm key does. It must be set again whenever the highlighted button changes,
// as the two are not linked.
void ServerListScreen::setCenterAction(int idAction) {
    center = makeRef<Command>("", this, idAction);
}

void ServerListScreen::switchToMe() {
    TabController::gI().updateCharName("", true);
    EffectManager::gI().remove();
    Char::shared().isLoadingMap = false;
    switchToMe2();
}

void ServerListScreen::switchToMe2() {
    Backdrop::resetCamera();
    initCommand();
    isWait = false;
    GameCanvas::gI().loginScr = nullptr;
    if (ResourceRecords::hasUsableVersion()) {
        loadScreen = true;
        Backdrop::load(TileMap::TRAIDAT_DOINUI);
    }
    // Set even without a usable version, so the buttons respond although loadScreen may still be
    // false; the connection loop, however, needs loadScreen.
    bigOk = true;
    mSystem::resetCurInapp();
    GameDataDownload::gI().isUpdateAll = false;
    AutoLogin::gI().waitToNextLogin = false;
    mScreen::switchToMe();
}

void ServerListScreen::show2() {
    initCommand();
    loadScreen = bigOk = isGetData = false;
    percent = demPercent = nBig = 0;
    strWait = mResources::PLEASEWAIT;
    Char::shared().isLoadingMap = false;

    const auto& canvas = GameCanvas::gI();
    placeDownloadButton(mResources::taidulieu, START_DOWNLOAD, canvas.hh + 45);
    // Must follow initCommand, which has just pointed the confirm key at the selected button.
    setCenterAction(START_DOWNLOAD);
    // Calls the base class directly, since this class's own switchToMe would set bigOk and bring
    // the buttons back.
    mScreen::switchToMe();
}

void ServerListScreen::showInCurrentMode() {
    if (loadScreen)
        switchToMe();
    else
        show2();
}

void ServerListScreen::placeDownloadButton(std::string_view caption, int idAction, int y) {
    const auto& canvas = GameCanvas::gI();
    // Keeps the button at least 26 above the bottom edge. startDownload relies on this when it
    // passes the full screen height for a client without touch.
    cmdDownload = makeRef<Command>(caption, this, idAction, nullptr, canvas.hw - 38, std::min(y, canvas.h - 26));
}

void ServerListScreen::startDownload() {
    const auto& canvas = GameCanvas::gI();
    stopDownload = false;
    placeDownloadButton(mResources::huy, ABANDON_DOWNLOAD, canvas.isTouch ? canvas.hh + 65 : canvas.h);
    // Sends the requests only on the first press; show2 and abandonDownload clear the flag, so a
    // later press asks again.
    if (std::exchange(isGetData, true))
        return;
    Service::gI().updateData();
    Service::gI().getResource(Service::RESOURCES_START);
}

void ServerListScreen::cancel() {
    // show2 leaves this flag alone, so it stays set until startDownload clears it.
    stopDownload = true;
    Controller::gI().isLoadingData = false;
    show2();
}

void ServerListScreen::abandonDownload() {
    Session_ME::gI().close();
    Controller::gI().isLoadingData = false;
    countDieConnect = 0;
    loadScreen = true;
    // Stops the loop from reconnecting by itself after the session was closed; restartConnecting
    // turns it on again.
    isAutoConect = false;
    testConnect = NOT_CONNECTED;
    isGetData = false;
    // Comes before switchToMe, which reads the records to build the buttons and to look for a
    // usable version.
    Rms::clearAll();
    switchToMe();
}

void ServerListScreen::selectServer() {
    GameCanvas::gI().startWaitDlg(mResources::PLEASEWAIT);
    Session_ME::gI().close();
    auto& list = ServerList::gI();
    // The index stays the same, but this call stores it and copies the entry into the connection
    // settings that the next attempt uses.
    list.select(list.ipSelect);
    initCommand();

    loadScreen = true;
    restartConnecting();
    testConnect = CONNECTING;
    // No connection is opened here. The timer counts these 50 ticks down, closes the wait dialog
    // at zero, and update then makes the first attempt.
    flagServer = FIRST_ATTEMPT_DELAY;
}

// Leaves flagServer as it is, so a wait in progress runs out before the next attempt.
void ServerListScreen::restartConnecting() {
    countDieConnect = 0;
    isAutoConect = true;
}

void ServerListScreen::leaveServer() {
    Session_ME::gI().close();
    restartConnecting();
    switchToMe();
}

void ServerListScreen::doUpdateServer() {
    auto& list = ServerList::gI();
    list.GetServerList(list.linkDefault);
}

void ServerListScreen::update() {
    // An automatic login that is at work takes the whole tick, so the timers below stand still.
    if (AutoLogin::gI().update())
        return;
    updateOrderedLogin();
    updateAttemptTimer();
    for (int i = 0; i < cmd.size(); ++i)
        cmd[i]->isFocus = i == selected;
    Backdrop::scroll();
    // The download button is of no use once the buttons are back or everything has arrived.
    if (!loadScreen && (bigOk || percent == 100))
        cmdDownload = nullptr;

    // An attempt starts only when the previous wait is over and this screen is the current one, so
    // the loop pauses behind other screens.
    if (!Char::shared().isLoadingMap && loadScreen && isAutoConect && GameCanvas::gI().isCurrent<ServerListScreen>() &&
        testConnect != CONNECTED && flagServer <= 0)
        updateConnecting();
}

void ServerListScreen::updateOrderedLogin() {
    if (!waitToLogin)
        return;
    // The ticks below are matched by equality, and the counter is not reset here, so an order has
    // to start it from zero.
    ++tWaitToLogin;
    if (tWaitToLogin == ORDERED_SELECTION_TICK) {
        // Sets a delay of 50 that the timer already lowers in this same tick. It reaches zero on
        // tick 99, so the first attempt comes just before the login on tick 100.
        selectServer();
    } else if (tWaitToLogin == ORDERED_LOGIN_TICK) {
        GameCanvas::gI().loginForm()->doLogin();
        Service::gI().finishUpdate();
        waitToLogin = false;
    }
}

void ServerListScreen::updateAttemptTimer() {
    if (flagServer > 0) {
        // A connection ends the wait at once instead of letting the remaining ticks run, and the
        // dialog closes with it.
        flagServer = testConnect == CONNECTED ? 0 : flagServer - 1;
        if (flagServer == 0)
            closeOwnDialog();
    }
    // Counts only between waits: each attempt sets flagServer to 100, so the count rises once per
    // 100 ticks while the server does not answer.
    if (flagServer <= 0 && isAutoConect && ++countDieConnect > MAX_COUNT)
        countDieConnect = 0;
}

void ServerListScreen::updateConnecting() {
    auto& canvas = GameCanvas::gI();
    // Why the connection was lost, or a question that the player is reading, stays up while the loop goes on.
    const bool isDialogFree = !canvas.currentDialog || isOwnDialogUp();
    if (countDieConnect <= MAX_ATTEMPTS) {
        flagServer = ATTEMPT_LENGTH;
        if (isDialogFree)
            canvas.startWaitDlg(mResources::PLEASEWAIT);
        canvas.connect();
    } else if (Session_ME::gI().isConnected()) {
        // The session is open although testConnect does not say so yet, so a new round begins
        // instead of the question.
        countDieConnect = 0;
    } else {
        // Set even when no question can be shown, so the dialog is looked at again only after
        // another 100 ticks.
        flagServer = ATTEMPT_LENGTH;
        // A message that merely offers to close may be replaced by the question; a dialog with any
        // other centre command is left up. When isDialogFree is false there is a current dialog,
        // so the access is valid.
        const bool isPlainMessage = !isDialogFree && canvas.currentDialog->center &&
                                    canvas.currentDialog->center->idAction == CanvasAction::CLOSE;
        if (isDialogFree || isPlainMessage)
            ask(text::concat(GameCanvas::noConnectionText(), ". ", mResources::confirmChangeServer), CHANGE_SERVER,
                KEEP_SERVER);
    }
}

void ServerListScreen::ask(std::string_view question, int yes, int no) {
    GameCanvas::gI().startYesNoDlg(question, makeRef<Command>(mResources::YES, this, yes),
                                   makeRef<Command>(mResources::NO, this, no));
}

// The canvas's message dialog serves many purposes, so being current is not enough: it must be in
// its wait state or carry this screen's CHANGE_SERVER command on the left.
bool ServerListScreen::isOwnDialogUp() const {
    const auto& canvas = GameCanvas::gI();
    const MsgDlg& dialog = *canvas.msgdlg;
    const bool isQuestion =
        dialog.left && dialog.left->actionListener == this && dialog.left->idAction == CHANGE_SERVER;
    return canvas.currentDialog == canvas.msgdlg && (dialog.isWait || isQuestion);
}

void ServerListScreen::closeOwnDialog() {
    if (isOwnDialogUp())
        GameCanvas::gI().endDlg();
}

void ServerListScreen::updateDeleteData() {
    if (cmdDeleteRMS && !GameCanvas::gI().isScreenCovered() && cmdDeleteRMS->isPointerPressInside())
        cmdDeleteRMS->performAction();
}

void ServerListScreen::updateKey() {
    auto& canvas = GameCanvas::gI();
    updateDeleteData();
    if (!canvas.isScreenCovered()) {
        updateButtonTaps();
        updateButtonKeys();
    }
    // Runs even when the screen is covered, so that a key pressed then does not act on a button
    // later.
    canvas.clearKeyPressed();
}

void ServerListScreen::updateButtonTaps() {
    if (!showsButtons()) {
        // Holds its own reference, because the action replaces cmdDownload while the command is
        // still running.
        if (const Ref<Command> button = cmdDownload; button && button->isPointerPressInside())
            button->performAction();
        return;
    }
    // A copy, since an action may rebuild the buttons.
    for (const Ref<Command>& button : Table(cmd)) {
        // Until the server is connected, only the button that picks another server takes a tap.
        if (button->isPointerPressInside() && (testConnect == CONNECTED || button == cmdServer))
            button->performAction();
    }
}

void ServerListScreen::updateButtonKeys() {
    auto& canvas = GameCanvas::gI();
    // Down gives 1, up gives -1, and both together cancel out. The keys are taken even when no
    // buttons are shown.
    const int step = int{canvas.takeKey(KeySlot::PAD_DOWN)} - int{canvas.takeKey(KeySlot::PAD_UP)};
    if (step != 0 && showsButtons()) {
        // Adding the size keeps the remainder from going negative: from 0 upwards in a column of
        // five, (0 - 1 + 5) % 5 = 4.
        selected = (selected + step + cmd.size()) % cmd.size();
        setCenterAction(cmd[selected]->idAction);
    }
    // The centre key is not drawn, so it takes no tap.
    if (canvas.takeKey(KeySlot::confirm()))
        Ref(center)->performAction();
}

void ServerListScreen::play() {
    if (LoginRecords::user().empty() && LoginRecords::guestId().empty()) {
        playAsNewGuest();
        // Looked at after playAsNewGuest has tried to connect and put up its wait dialog; without
        // a session the player gets the message instead.
        if (!Session_ME::gI().isConnected()) {
            Char::shared().isLoadingMap = false;
            GameCanvas::gI().startOKDlg(GameCanvas::noConnectionText());
        }
        return;
    }
    showLoginForm()->doLogin();
}

void ServerListScreen::playAsNewGuest() {
    auto& canvas = GameCanvas::gI();
    showLoginForm();
    // The connection is requested before the login, which needs a session to travel on.
    canvas.connect();
    Service::gI().login2("");
    canvas.startWaitDlg();
}

Ref<LoginScr> ServerListScreen::showLoginForm() {
    const Ref<LoginScr> form = GameCanvas::gI().loginForm();
    LoginScr::shared().serverName = ServerList::gI().selectedName();
    form->switchToMe();
    return form;
}

void ServerListScreen::perform(int idAction, const ActionParam&) {
    auto& canvas = GameCanvas::gI();
    switch (idAction) {
    case START_DOWNLOAD:
        startDownload();
        break;
    case ABANDON_DOWNLOAD:
        abandonDownload();
        break;
    case PLAY:
        play();
        break;
    case NEW_GUEST:
        playAsNewGuest();
        break;
    case SHOW_LOGIN_FORM:
        showLoginForm();
        break;
    case SHOW_ACCOUNTS:
        AccountManagerScreen::gI().switchToMe();
        break;
    case ASK_TO_WIPE:
        ask(mResources::deletaDataNote, WIPE, KEEP_DATA);
        break;
    case WIPE:
        Rms::clearAllDataAndAccounts();
        // The dialog's action is to quit, since the running program still holds state read from
        // the wiped records.
        canvas.startOK(mResources::plsRestartGame, CanvasAction::QUIT);
        break;
    case KEEP_DATA:
        canvas.endDlg();
        break;
    case CHANGE_SERVER:
        // The question is closed before the picker opens; from here on the case is the same as the
        // picker's own button.
        canvas.endDlg();
        [[fallthrough]];
    case SHOW_PICKER:
        canvas.serverScr->switchToMe();
        break;
    case KEEP_SERVER:
        canvas.endDlg();
        // Staying with the server grants a fresh round of attempts, except on the JAVA client
        // type, where the dialog just closes.
        if (mSystem::gI().clientType != mSystem::JAVA) {
            restartConnecting();
            testConnect = NOT_CONNECTED;
        }
        break;
    default:
        break;
    }
}

} // namespace kav
