/*
 * Opens and closes the message boxes. They share one msgdlg, so a new message replaces the text
 * and buttons of the one before. A button normally carries an action id and its parameter back to
 * GameCanvas::perform. During play startOKDlg may put a message on the info line instead.
 */
#include "client/frame/GameCanvas.h"

#include "client/Mod/ModFunc.h"
#include "client/login/LoginScr.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

/// In the game, a message with one of these is a routine refusal: it must not stop the player with a dialog.
constexpr std::string_view NOTICE_WORDS[] = {"giây", "đủ", "không", "cần"};
constexpr int LAG_CHECK_SECONDS = 30;

// Finds the words anywhere in the text, even inside longer ones. The text is lowered first, so the
// table must hold lower-case words: "Không đủ vàng" matches through "đủ".
bool isRoutineRefusal(std::string_view info) {
    const std::string lowered = text::toLower(info);
    return std::any_of(std::begin(NOTICE_WORDS), std::end(NOTICE_WORDS),
                       [&](std::string_view word) { return text::contains(lowered, word); });
}

/// The listener of `startOK2`.
class AddressScr : public IActionListener {
public:
    // Ignores the id and only closes the dialog.
    void perform(int, const ActionParam&) override { GameCanvas::gI().endDlg(); }
};

} // namespace

// The info line is used only on the game screen, with dangLogin off and a refusal word in the
// text. If one of these fails, the player gets a dialog with an OK button.
void GameCanvas::startOKDlg(std::string_view info) {
    auto& mod = ModFunc::GI();
    if (isCurrent<GameScr>() && !mod.dangLogin && isRoutineRefusal(info)) {
        GameScr::gI().info1->addInfo(info, 0);
        mod.isVaoKhu = false;
        mod.currentCheckLag = LAG_CHECK_SECONDS;
        return;
    }
    msgdlg->setInfo(info, nullptr, makeRef<Command>(mResources::OK, this, CanvasAction::CLOSE), nullptr);
    currentDialog = msgdlg;
}

// The flag has no effect, and despite the name the dialog is the waiting one, with Cancel.
void GameCanvas::startOKDlg(std::string_view info, bool /*isError*/) {
    startWaitDlg(info);
}

void GameCanvas::startWaitDlg(std::string_view info) {
    msgdlg->setInfo(info, nullptr, makeRef<Command>(mResources::CANCEL, this, CanvasAction::CLOSE), nullptr);
    msgdlg->isWait = true;
    currentDialog = msgdlg;
}

// Opens no dialog: it raises isLoadingMap, which isWaiting reports.
void GameCanvas::startWaitDlg() {
    Char::shared().isLoadingMap = true;
}

void GameCanvas::startOK(std::string_view info, int actionID, ActionParam p) {
    msgdlg->setInfo(info, nullptr, makeRef<Command>(mResources::OK, this, actionID, std::move(p)), nullptr);
    msgdlg->show();
}

void GameCanvas::startOK2(std::string_view info, int actionID, ActionParam p) {
    if (!adsScr)
        adsScr = makeRef<AddressScr>();
    startOK(info, actionID, std::move(p));
    // startOK builds a new command on each call, so the listener has to be replaced afterwards.
    // From then on the button only closes the dialog, and actionID and p go unused.
    msgdlg->center->actionListener = adsScr;
}

void GameCanvas::startYesNoDlg(std::string_view info, Ref<Command> cmdYes, Ref<Command> cmdNo) {
    msgdlg->setInfo(info, std::move(cmdYes), nullptr, std::move(cmdNo));
    msgdlg->show();
}

void GameCanvas::startYesNoDlg(std::string_view info, int iYes, ActionParam pYes, int iNo, ActionParam pNo) {
    // The middle command has no caption and repeats Yes, so the fire key confirms. Both commands
    // need pYes, hence it is not moved.
    const auto yesByFireKey = makeRef<Command>("", this, iYes, pYes);
    msgdlg->setInfo(info, makeRef<Command>(mResources::YES, this, iYes, pYes), yesByFireKey,
                    makeRef<Command>(mResources::NO, this, iNo, std::move(pNo)));
    msgdlg->show();
}

void GameCanvas::askForRestart() {
    startOK(mResources::pls_restart_game_error, CanvasAction::QUIT);
}

void GameCanvas::endDlg() {
    // Takes back a limit set by a prompt, such as the six characters of the protection code. The
    // input dialog may not exist yet.
    if (inputDlg)
        inputDlg->tfInput->maxTextLenght = TField::DEFAULT_MAX_LENGTH;
    currentDialog = nullptr;
    InfoDlg::gI().hide();
}

bool GameCanvas::isWaiting() const {
    return InfoDlg::gI().isShow || Char::shared().isLoadingMap || LoginScr::shared().isContinueToLogin;
}

} // namespace kav
