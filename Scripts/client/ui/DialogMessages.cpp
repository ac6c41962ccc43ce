/*
 * Turns server messages into dialogs, talk boxes, forms and wait notices. `registerDialogMessages`
 * binds one handler to each command id, and the controller calls it with the message. A handler
 * that needs fields reads them from the reader in sequence, so the order of the reads is the
 * message format and must not change. The player's answer leaves through a `Command` that carries
 * an action id and, where needed, a value from the message.
 */
#include "client/Mod/AutoPoint.h"
#include "client/Mod/ModActions.h"
#include "client/Mod/ModFunc.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/frame/GameCanvas.h"
#include "client/login/AutoLogin.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Res.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClientInput.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

void onTextBox(Message& message) {
    auto& reader = message.reader();
    const std::string title = reader.readUTF();
    const int boxId = reader.readShort();
    auto& canvas = GameCanvas::gI();
    // The box id rides along as the command's parameter, so the canvas gets it back when the
    // player accepts.
    canvas.inputDlg->show(title, makeRef<Command>(mResources::ACCEPT, &canvas, CanvasAction::SEND_TEXT_BOX, boxId),
                          TField::INPUT_TYPE_ANY);
}

void onRenameRequired(Message& message) {
    const int charId = message.reader().readInt();
    auto& canvas = GameCanvas::gI();
    // The loading flags and any open dialog are cleared first, so that neither outlasts the
    // arrival of the name prompt.
    canvas.isLoading = false;
    Char::shared().isLoadingMap = false;
    canvas.endDlg();
    canvas.inputDlg->show(mResources::changeNameChar,
                          makeRef<Command>(mResources::OK, &canvas, CanvasAction::CHANGE_NAME, charId),
                          TField::INPUT_TYPE_ANY);
}

void onDialogMessage(Message& message) {
    ServerListScreen::gI().testConnect = ServerListScreen::CONNECTED;
    const std::string content = message.reader().readUTF();
    // An empty text and this one phrase both end automatic point spending; the dialog below still
    // opens with the content as received.
    if (content.empty() || content == "Vui lòng mở giới hạn sức mạnh") {
        AutoPoint::getInstance().isAutoPoint = false;
        GameScr::gI().info1->addInfo("Chỉ số đã đạt tối đa");
    }

    auto& canvas = GameCanvas::gI();
    canvas.startOKDlg(content);
    // A dialog message also ends whatever was being waited for: the wait box, the continued login,
    // the map loading and the automatic login's pause.
    InfoDlg::gI().hide();
    LoginScr::shared().isContinueToLogin = false;
    Char::shared().isLoadingMap = false;
    if (canvas.isCurrent<LoginScr>())
        canvas.serverScreen->switchToMe();
    AutoLogin::gI().waitToNextLogin = false;
}

void onTopUpQuestion(Message& message) {
    auto& reader = message.reader();
    auto& canvas = GameCanvas::gI();
    const int kind = reader.readByte();
    // The menu closes for every kind, but only kind 0 goes on to read the two strings and ask the
    // question.
    canvas.menu->showMenu = false;
    if (kind != 0)
        return;
    const std::string question = reader.readUTF();
    const std::string address = reader.readUTF();
    canvas.startYesNoDlg(question, makeRef<Command>(mResources::YES, &canvas, CanvasAction::OPEN_SERVER_LINK, address),
                         makeRef<Command>(mResources::NO, &canvas, CanvasAction::DISMISS_3));
}

void onTradePartnerAccepted(Message&) {
    constexpr int ACCEPTED = 2;
    auto& game = GameScr::gI();
    game.typeTradeOrder = ACCEPTED;
    // The wait box appears only if this player's own `typeTrade` has already reached 2; otherwise
    // just the partner's state is recorded.
    if (game.typeTrade >= ACCEPTED)
        InfoDlg::gI().showWait();
}

void onNpcTalk(Message& message) {
    auto& reader = message.reader();
    InfoDlg::gI().hide();
    const int templateId = reader.readShort();
    const std::string talk = Res::changeString(reader.readUTF());

    Ref<Npc> speaker = GameScr::gI().findNPCInMap(templateId);
    if (!speaker) {
        const int portrait = reader.readShort();
        speaker = makeRef<Npc>(templateId, 0, 0, 0, templateId, portrait);
        if (templateId == ChatPopup::MASCOT_ID)
            speaker->charID = ChatPopup::MASCOT_ID;
    }
    ChatPopup::addChatPopupMultiLine(talk, ChatPopup::UNTIL_CLOSED, speaker);
    GameCanvas::gI().panel->hideNow();
}

void onBigMessage(Message& message) {
    constexpr int WITH_LINK = 1;
    auto& canvas = GameCanvas::gI();
    canvas.endDlg();
    // While `tanSat` is on, the message is dropped unread and the hunting action is performed
    // instead of opening a box.
    if (PickMob::gI().tanSat)
        return ModFunc::GI().perform(ModAction::HUNT_MOBS, true);

    auto& reader = message.reader();
    const int portrait = reader.readShort();
    const std::string content = reader.readUTF();
    const bool hasLink = reader.readByte() == WITH_LINK;
    // The address and the caption are read only if the flag byte is 1; reading them otherwise
    // would run past the fields sent.
    const std::string address = hasLink ? reader.readUTF() : "";
    const std::string linkCaption = hasLink ? reader.readUTF() : "";

    ChatPopup::addBigMessage(content, ChatPopup::UNTIL_CLOSED, makeRef<Npc>(-1, 0, 0, 0, 0, portrait));
    // Fetched after `addBigMessage`, so that the buttons below are attached to the box that is now
    // shared.
    const Ref<ChatPopup> box = ChatPopup::shared().serverChatPopUp;
    const int middle = canvas.w / 2;
    const int y = canvas.h - 35;
    // With a link the two buttons sit side by side: on a canvas 320 wide, the link at x = 85 and
    // the close button at 171. Without one, the close button stands at 125.
    box->cmdMsg1 = makeRef<Command>(mResources::CLOSE, box, ChatPopup::CLOSE_SERVER_BOX, nullptr,
                                    hasLink ? middle + 11 : middle - 35, y);
    if (hasLink)
        box->cmdMsg2 = makeRef<Command>(linkCaption, box, ChatPopup::OPEN_LINK, address, middle - 75, y);
}

void onInputForm(Message& message) {
    // Not in the order of TField's own numbers.
    constexpr FixedTable INPUT_TYPES{TField::INPUT_TYPE_NUMERIC, TField::INPUT_TYPE_ANY, TField::INPUT_TYPE_PASSWORD};
    ChatTextField::gI().close();

    auto& reader = message.reader();
    const std::string title = reader.readUTF();
    const int count = reader.readUnsignedByte();
    // The count is checked before `init`, so a rejected message leaves the existing form
    // untouched. The chat field has been closed by then all the same.
    if (count < 1 || count > ClientInput::MAX_FIELDS)
        return;

    auto& form = ClientInput::gI();
    form.init(title, count);
    form.switchToMe();
    for (const Ref<TField>& field : form.tf) {
        field->name = reader.readUTF();
        // The type byte is read for each field, even if it is not in the table, which keeps the
        // next name in step. Byte 0 means numeric, 1 any text and 2 a password; other values leave
        // the field's type as it was.
        if (const int type = reader.readByte(); INPUT_TYPES.has(type))
            field->setIputType(INPUT_TYPES[type]);
    }
}

} // namespace

void registerDialogMessages(Controller& controller) {
    controller.on(Cmd::OPEN_TEXT_BOX_ID, onTextBox);
    controller.onNotMap(Cmd::CHANGE_NAME, onRenameRequired);
    controller.on(Cmd::DIALOG_MESSAGE, onDialogMessage);
    controller.on(Cmd::ANDROID_IAP, onTopUpQuestion);
    controller.on(Cmd::ME_OPEN_LOCK, onTradePartnerAccepted);
    controller.on(Cmd::OPEN_UI_SAY, onNpcTalk);
    controller.on(Cmd::BIG_MESSAGE, onBigMessage);
    controller.on(Cmd::CLIENT_INPUT, onInputForm);
}

} // namespace kav
