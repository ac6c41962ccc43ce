/*
 * Turns four server messages into menus. Three handlers build the commands themselves and hand
 * them to the canvas's menu, with the canvas as the commands' target; the fourth passes its
 * answers to the game screen and adds a question bubble. Fields have to be read in the order in
 * which they were sent, even those that are not used. registerMenuMessages ties the handlers to
 * their commands.
 */
#include "client/Mod/Crystallisation.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

Ref<Command> canvasCommand(std::string_view caption, int action, ActionParam p = {}) {
    return makeRef<Command>(caption, &GameCanvas::gI(), action, std::move(p));
}

void onMenuWithIds(Message& message) {
    auto& reader = message.reader();
    reader.readUTF(); // A title, which the menu has no place for.
    const int count = reader.readByte();
    MyVector<Command> entries;
    for (int i = 0; i < count; ++i) {
        const std::string caption = reader.readUTF();
        const int id = reader.readShort();
        entries.addElement(canvasCommand(caption, CanvasAction::SEND_MENU_ID, id));
    }
    // The player has to choose an entry, as this menu cannot be dismissed.
    GameCanvas::gI().menu->startWithoutCloseButton(std::move(entries));
}

void onSingleEntryMenu(Message& message) {
    MyVector<Command> entries;
    entries.addElement(canvasCommand(message.reader().readUTF(), CanvasAction::NPC_MENU));
    GameCanvas::gI().menu->startAt(std::move(entries));
}

void onNpcMenu(Message& message) {
    auto& canvas = GameCanvas::gI();
    InfoDlg::gI().hide();
    canvas.clearKeyHold();
    canvas.clearKeyPressed();

    auto& reader = message.reader();
    MyVector<Command> entries;
    // The message gives no count, so captions are read until fewer than two bytes are left.
    while (reader.available() >= 2)
        entries.addElement(canvasCommand(reader.readUTF(), CanvasAction::NPC_MENU_EXTRA));

    const Ref<Npc> npc = Char::myCharz()->npcFocus;
    // Without a focused character no menu opens, not even for the entries just read; the wait box
    // and the keys are already cleared.
    if (!npc)
        return;
    // The character's own groups follow the server's entries; the whole row travels with the
    // command, and its first text is the caption.
    for (const Table<std::string>& row : npc->template_->menu)
        entries.addElement(canvasCommand(row.valueOr(0), CanvasAction::NPC_MENU_GROUP, row));
    canvas.menu->startAt(std::move(entries));
}

void onNpcQuestion(Message& message) {
    auto& reader = message.reader();
    const int templateId = reader.readShort();
    const std::string question = reader.readUTF();
    Table<std::string> answers(reader.checkedCount(reader.readByte(), 2));
    for (std::string& answer : answers)
        answer = reader.readUTF();

    Ref<Npc> npc = Char::myCharz()->npcFocus;
    const bool isInFocus = npc && npc->template_->npcTemplateId == templateId;
    if (!isInFocus) {
        // The avatar is optional and is read only when a temporary speaker is needed; 0 takes its
        // place when the message ends early.
        const int avatar = reader.available() >= 2 ? reader.readShort() : 0;
        npc = makeRef<Npc>(templateId, 0, -100, 100, templateId, avatar);
    }

    // Opening the menu drops every box, so the question comes second.
    auto& game = GameScr::gI();
    game.createMenu(answers, npc);
    ChatPopup::addChatPopup(question, ChatPopup::UNTIL_CLOSED, npc);

    // Told last, when the answers and the question are already set up.
    if (templateId == Crystallisation::NPC)
        Crystallisation::gI().onNpcQuestion(question);
}

} // namespace

void registerMenuMessages(Controller& controller) {
    controller.on(Cmd::OPEN_MENU_ID, onMenuWithIds);
    controller.on(Cmd::OPEN_UI_NEWMENU, onSingleEntryMenu);
    controller.on(Cmd::OPEN_UI_MENU, onNpcMenu);
    controller.on(Cmd::OPEN_UI_CONFIRM, onNpcQuestion);
}

} // namespace kav
