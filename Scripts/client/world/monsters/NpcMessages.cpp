/*
 * Applies server messages about NPCs and the magic tree to the game screen. registerNpcMessages
 * ties each handler to its command; a handler reads its fields in wire order, finds its target
 * through GameScr and leaves an absent target alone. The tree's menu needs no tree, since it only
 * fills the canvas menu.
 */
#include "client/frame/CanvasAction.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Streams.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

enum TreeAction { STATE = 0, MENU = 1, HARVEST = 2 };

void onShownOrHidden(Message& message) {
    if (const auto npc = GameScr::gI().findNPCInMap(message.reader().readByte()))
        npc->isHide = message.reader().readByte() == 0;
}

void onPictures(Message& message) {
    auto& reader = message.reader();
    // This number is matched against the template id, not against npcId.
    const auto npc = GameScr::gI().findNPCInMap(reader.readShort());
    if (!npc)
        return;
    // Each picture is read as a short, hence 2 bytes per entry.
    npc->duahau.resize(reader.checkedCount(reader.readByte(), 2));
    for (int& picture : npc->duahau)
        picture = reader.readShort();
    // Read into a local first: C++ does not fix the order in which arguments are evaluated, so two
    // reads in one call could swap.
    const int index = reader.readByte();
    npc->setStatus(index, reader.readInt());
}

void openTreeMenu(myReader& reader) {
    auto& canvas = GameCanvas::gI();
    MyVector<Command> entries;
    // The message carries no entry count, so captions are read until fewer than two bytes remain.
    while (reader.available() >= 2)
        entries.addElement(makeRef<Command>(reader.readUTF(), &canvas, CanvasAction::MAGIC_TREE_MENU));
    canvas.menu->startAt(std::move(entries), 3);
}

void onTree(Message& message) {
    auto& reader = message.reader();
    const auto tree = GameScr::gI().magicTree;
    const int action = reader.readByte();
    if (action == MENU) {
        openTreeMenu(reader);
    } else if (tree && action == STATE) {
        tree->readState(reader);
    } else if (tree && action == HARVEST) {
        const int beansLeft = reader.readShort();
        tree->harvest(beansLeft, reader.readInt());
    }
}

} // namespace

void registerNpcMessages(Controller& controller) {
    controller.on(Cmd::NPC_ADD_REMOVE, onShownOrHidden);
    controller.on(Cmd::DUAHAU, onPictures);
    controller.on(Cmd::MAGIC_TREE, onTree);
}

} // namespace kav
