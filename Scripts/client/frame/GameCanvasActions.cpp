// What the buttons of the screen manager's dialogs and of the server's menus do. Each group of actions tells whether
// the id was one of its own.

#include "client/frame/GameCanvas.h"

#include "client/frame/GameMidlet.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Service.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

using namespace CanvasAction;

// Limits what the prompt accepts and what takeProtectionCode lets through. parseProtectionCode
// states the same length as the range 100000 to 999999, so the two must change together.
constexpr int PROTECTION_CODE_LENGTH = 6;

bool performDialogAction(GameCanvas& canvas, int id, const ActionParam& p) {
    // Bound before the switch, so inputDlg must exist whichever id arrives, also for the ids that
    // never read the text.
    const std::string& input = canvas.inputDlg->tfInput->text;
    switch (id) {
    // Does more than endDlg: it also switches off isAutoConect and zeroes countDieConnect on the
    // server screen. The buttons of startOKDlg and startWaitDlg both lead here. The input field's
    // length limit is left as it is.
    case CLOSE:
        InfoDlg::gI().hide();
        canvas.currentDialog = nullptr;
        canvas.serverScreen->isAutoConect = false;
        canvas.serverScreen->countDieConnect = 0;
        return true;
    case CLOSE_BANNER:
    case END_DIALOG:
    case DISMISS:
    case DISMISS_2:
    case DISMISS_3:
        canvas.endDlg();
        return true;
    case OPEN_WEB:
    case OPEN_SERVER_LINK:
        GameMidlet::platformRequest(p.asText());
        canvas.currentDialog = nullptr;
        return true;
    case QUIT:
        GameMidlet::exit();
        return true;
    case SEND_TEXT_BOX:
        Service::gI().textBoxId(p.asInt(), input);
        canvas.endDlg();
        return true;
    // An empty name is ignored and the prompt stays open, yet the id still counts as handled. With
    // a name, the wait notice goes up and the prompt is not closed here.
    case CHANGE_NAME:
        if (!input.empty()) {
            Service::gI().changeName(input, p.asInt());
            InfoDlg::gI().showWait();
        }
        return true;
    default:
        return false;
    }
}

// Looks the id up in a table of fixed texts. MESSAGE_SENT, for example, finds sendMsgSuccess with
// isWait set and so opens a wait dialog. An id without a row gives false, which lets the next
// group try it.
bool performReport(GameCanvas& canvas, int id, const ActionParam&) {
    struct Report {
        int id;
        std::string_view text;
        // Chooses startWaitDlg, with its Cancel button, over startOKDlg, which during play may
        // turn the text into an info line instead of a dialog.
        bool isWait;
    };
    static constexpr Report REPORTS[] = {
        {SMS_SENT, mResources::SENTMSG, false},
        {SMS_NOT_SENT, mResources::NOSENDMSG, false},
        {MESSAGE_SENT, mResources::sendMsgSuccess, true},
        {MESSAGE_NOT_SENT, mResources::cannotSendMsg, true},
        {GUESS_SENT, mResources::sendGuessMsgSuccess, false},
        {GUESS_NOT_SENT, mResources::sendMsgFail, false},
    };
    for (const Report& report : REPORTS) {
        if (report.id != id)
            continue;
        if (report.isWait)
            canvas.startWaitDlg(report.text);
        else
            canvas.startOKDlg(report.text);
        return true;
    }
    return false;
}

void finishDownload(GameCanvas& canvas) {
    SmallImage::loadBigRMS();
    mSystem::gcc();
    canvas.serverScreen->bigOk = true;
    canvas.serverScreen->loadScreen = true;
    GameScr::gI().loadGameScr();
    // A player already on the login screen stays there; from another screen the server screen
    // takes over.
    if (!canvas.isCurrent<LoginScr>())
        canvas.serverScreen->switchToMe2();
}

bool performLoginAction(GameCanvas& canvas, int id, const ActionParam&) {
    switch (id) {
    case SHOW_LOGIN:
        canvas.endDlg();
        canvas.loginForm()->switchToMe();
        return true;
    case DOWNLOAD_DONE:
        canvas.endDlg();
        finishDownload(canvas);
        return true;
    // connect does nothing if the main session is already up, so this serves both cases. The
    // client type is sent before the login. LOGIN_AGAIN, by contrast, neither closes the dialog
    // nor connects.
    case RECONNECT_AND_LOGIN:
        canvas.endDlg();
        canvas.connect();
        Service::gI().setClientType();
        canvas.loginForm()->doLogin();
        return true;
    case LOGIN_AGAIN:
        canvas.loginForm()->doLogin();
        return true;
    case SHOW_START_SCREEN:
        canvas.endDlg();
        canvas.serverScreen->showInCurrentMode();
        return true;
    default:
        return false;
    }
}

// Each known id sends its answer and breaks out to the shared endDlg. A foreign id must return
// from the default branch, or it would close a dialog that belongs to another group. The
// parameter's type depends on the id: text for ADD_FRIEND and ACCEPT_PARTY_REQUEST, an item table
// for LOCK_CRYSTALS, a number for ACCEPT_PARTY, REFUSE_PARTY and ACCEPT_TRADE.
bool performAnswer(GameCanvas& canvas, int id, const ActionParam& p) {
    auto& service = Service::gI();
    switch (id) {
    case ADD_FRIEND:
        service.addFriend(p.asText());
        break;
    case ACCEPT_PARTY:
        service.addPartyAccept(p.asInt());
        break;
    case REFUSE_PARTY:
        service.addPartyCancel(p.asInt());
        break;
    case ACCEPT_PARTY_REQUEST:
        service.acceptPleaseParty(p.asText());
        break;
    case ACCEPT_TRADE:
        service.acceptInviteTrade(p.asInt());
        break;
    case REFUSE_TRADE:
        service.cancelInviteTrade();
        break;
    case LOCK_CRYSTALS:
        service.crystalCollectLock(p.as<Table<Ref<Item>>>());
        break;
    default:
        return false;
    }
    canvas.endDlg();
    return true;
}

// Needs a focused NPC, since it reads the template id straight from it. The server is told the
// NPC's template, the menu entry and the option below it; an entry without options sends option 0.
void answerFocusedNpc(int menuId, int optionId) {
    const Ref<Npc> npc = Char::myCharz()->npcFocus;
    const int npcId = npc->template_->npcTemplateId;
    ChatPopup::addChatPopup("", 1, npc);
    Service::gI().menu(npcId, menuId, optionId);
}

// The first caption is not offered as an entry, so fewer than two captions means there is nothing
// to choose and the group is answered at once. Three captions give a menu of two entries.
void openMenuGroup(GameCanvas& canvas, const Table<std::string>& captions) {
    if (!Char::myCharz()->npcFocus)
        return;
    // Read before the second menu opens and carried in each entry's command, because by the time
    // NPC_SUB_MENU arrives menuSelectedItem holds the choice in that second menu.
    const int group = canvas.menu->menuSelectedItem;
    if (captions.size() < 2) {
        answerFocusedNpc(group, 0);
        return;
    }
    MyVector<Command> entries;
    for (int i = 1; i < captions.size(); ++i)
        entries.addElement(makeRef<Command>(captions[i], &canvas, NPC_SUB_MENU, group));
    canvas.menu->startAt(std::move(entries), 3);
}

// What menuSelectedItem means depends on the id: for NPC_MENU it is the menu entry, for
// NPC_SUB_MENU the option, with the entry coming in p. Picking item 1 below group 2 thus sends
// menu 2, option 1. MAGIC_TREE_MENU names its NPC itself and needs no focus.
bool performMenuAction(GameCanvas& canvas, int id, const ActionParam& p) {
    const int selected = canvas.menu->menuSelectedItem;
    switch (id) {
    case NPC_MENU:
    case NPC_MENU_EXTRA:
        answerFocusedNpc(selected, 0);
        return true;
    case NPC_MENU_GROUP:
        openMenuGroup(canvas, p.as<Table<std::string>>());
        return true;
    case NPC_SUB_MENU:
        answerFocusedNpc(p.asInt(), selected);
        return true;
    case SEND_MENU_ID:
        Service::gI().menuId(p.asInt());
        return true;
    case MAGIC_TREE_MENU:
        Service::gI().menu(Npc::MAGIC_TREE, selected, 0);
        return true;
    default:
        return false;
    }
}

std::optional<int> parseProtectionCode(std::string_view typed) {
    const auto code = text::parseInt(typed);
    // The range also turns away six characters that do not make a six-digit number: 012345 has the
    // value 12345 and falls below the minimum, as does a negative number.
    return code && *code >= 100'000 && *code <= 999'999 ? code : std::nullopt;
}

/// Closes the prompt and gives its code; without one it shows the complaint.
std::optional<int> takeProtectionCode(GameCanvas& canvas, std::string_view complaint) {
    // Comes first because a later endDlg would close the complaint opened below. It does not clear
    // the typed text, which is read next.
    canvas.endDlg();
    const std::string typed = text::trim(canvas.inputDlg->tfInput->text);
    // The length is checked as well as the range: 0123456 has the value 123456, which is in range,
    // but its seven characters are refused. Spaces around the code do not count.
    const auto code = text::length(typed) == PROTECTION_CODE_LENGTH ? parseProtectionCode(typed) : std::nullopt;
    if (!code)
        canvas.startOKDlg(complaint);
    return code;
}

void askProtectionCode(GameCanvas& canvas) {
    InputDlg& prompt = *canvas.inputDlg;
    prompt.show(mResources::INPUT_PRIVATE_PASS, makeRef<Command>(mResources::ACCEPT, &canvas, ACTIVATE_PROTECTION),
                TField::INPUT_TYPE_NUMERIC);
    // Holds for this prompt only: endDlg puts the default limit back.
    prompt.tfInput->maxTextLenght = PROTECTION_CODE_LENGTH;
    prompt.tfInput->isMasked = true;
}

// A refused code still returns true, because the id belongs here and takeProtectionCode has
// already shown the complaint.
bool performProtectionAction(GameCanvas& canvas, int id, const ActionParam& p) {
    switch (id) {
    case ASK_PROTECTION_CODE:
        askProtectionCode(canvas);
        return true;
    case ACTIVATE_PROTECTION:
        if (const auto code = takeProtectionCode(canvas, mResources::ALERT_PRIVATE_PASS_1))
            Service::gI().activeAccProtect(*code);
        return true;
    case UNLOCK_PROTECTION:
        if (const auto code = takeProtectionCode(canvas, mResources::ALERT_PRIVATE_PASS_2))
            Service::gI().openLockAccProtect(*code);
        return true;
    // Clearing takes two steps. The code is checked here, then travels as text in the Yes button's
    // parameter, since the prompt is closed by the time the player confirms. CLEAR_PROTECTION
    // parses that text again before sending it.
    case ASK_CLEAR_PROTECTION:
        if (const auto code = takeProtectionCode(canvas, mResources::ALERT_PRIVATE_PASS_1))
            canvas.startYesNoDlg(mResources::cancelAccountProtection, CLEAR_PROTECTION, std::to_string(*code), CLOSE,
                                 {});
        return true;
    case CLEAR_PROTECTION:
        canvas.endDlg();
        if (const auto code = parseProtectionCode(p.asText()))
            Service::gI().clearAccProtect(*code);
        return true;
    default:
        return false;
    }
}

} // namespace

// Offers the id to the groups in this order and stops at the first that returns true, so an id
// handled by two groups would reach only the earlier one. An id that no group knows has no effect.
void GameCanvas::perform(int idAction, const ActionParam& p) {
    const bool isComplete = guarded("GameCanvas::perform", [&] {
        for (const auto group : {performDialogAction, performReport, performLoginAction, performAnswer,
                                 performMenuAction, performProtectionAction}) {
            if (group(*this, idAction, p))
                return;
        }
    });
    // After an action that failed midway the dialog is dropped, so that it does not stay in front
    // of the screen.
    if (!isComplete)
        currentDialog = nullptr;
}

} // namespace kav
