/*
 * Turns incoming server messages into text on the screen: notices, chat lines, NPC speech and
 * ticker lines. registerNoticeMessages ties the commands to the handlers, and a handler then takes
 * its fields from the message's reader and passes them to the part of the interface that shows
 * them. The reader moves forward with each read, so the order of reads in a handler is the message
 * format and can't be changed on this side alone.
 */
#include "client/Mod/VerifiedTicker.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

void onNotice(Message& message) {
    GameScr::gI().info1->addInfo(message.reader().readUTF());
}

void onWorldChat(Message& message) {
    auto& canvas = GameCanvas::gI();
    auto& game = GameScr::gI();
    // On another screen an open dialog stays.
    if (canvas.isCurrent<GameScr>())
        canvas.endDlg();

    auto& reader = message.reader();
    const std::string name = reader.readUTF();
    const std::string line = Res::changeString(reader.readUTF());
    InfoDlg::gI().hide();
    // A line without a sender is shown as a plain notice. The sender fields are not read then, so
    // such a message may end after its text.
    if (name.empty()) {
        game.info1->addInfo(line);
        return;
    }

    // A fresh Char is made just to carry what the chat line shows; it is not looked up among the
    // characters on the map.
    const auto sender = makeRef<Char>();
    sender->cName = name;
    sender->charID = reader.readInt();
    sender->head = reader.readShort();
    sender->headICON = reader.readShort();
    sender->body = reader.readShort();
    sender->bag = reader.readShort();
    sender->leg = reader.readShort();
    // The two flag bytes work in opposite ways: 0 turns this one on, while 1 turns the next one
    // on.
    const bool isChatServer = reader.readByte() == 0;
    sender->isTichXanh = reader.readByte() == 1;
    game.info2->addInfoWithChar(line, sender, isChatServer);
}

void onPkPoints(Message& message) {
    const int points = message.reader().readByte();
    Char::myCharz()->cPk = points;
    GameScr::gI().info1->addInfo(text::concat(mResources::PK_NOW, " ", points));
}

void onRefusal(Message& message) {
    GameCanvas::gI().endDlg();
    GameScr::gI().resetButton();
    // onNotice reads the text from this same message, so nothing may be read from it before this
    // call.
    onNotice(message);
}

void onClanMessage(Message& message) {
    InfoDlg::gI().hide();
    ClanMessage::readClanMsg(message, 0);
    // Comes after readClanMsg, so that the panel reacts to the messages as they are once the new
    // one has been read.
    GameCanvas::gI().panel->onClanMessagesChanged();
}

void onTickerLine(Message& message) {
    GameScr::gI().chatVip(Res::changeString(message.reader().readUTF()));
}

void onNpcSpeech(Message& message) {
    auto& reader = message.reader();
    const int templateId = reader.readShort();
    const std::string line = reader.readUTF();
    // If the map has no NPC with this template id, the speech is dropped.
    if (const Ref<Npc> npc = GameScr::gI().findNPCInMap(templateId))
        npc->addInfo(line);
}

void onVerifiedPlayerNotice(Message& message) {
    VerifiedTicker::gI().AddNotifTichXanh(message.reader().readUTF());
}

} // namespace

void registerNoticeMessages(Controller& controller) {
    controller.on(Cmd::SERVER_MESSAGE, onNotice);
    controller.on(Cmd::SERVER_ALERT, onNotice);
    controller.on(Cmd::CHAT_THEGIOI_SERVER, onWorldChat);
    controller.onNotMap(Cmd::UPDATE_PK, onPkPoints);
    controller.onNotMap(Cmd::NOT_USEACC, onRefusal);
    controller.on(Cmd::CLAN_MESSAGE, onClanMessage);
    controller.on(Cmd::CHAT_VIP, onTickerLine);
    controller.on(Cmd::NPC_CHAT, onNpcSpeech);
    // Here CLEAR_TASK_ORDER carries a text for the VerifiedTicker, whatever its name suggests.
    controller.on(Cmd::CLEAR_TASK_ORDER, onVerifiedPlayerNotice);
}

} // namespace kav
