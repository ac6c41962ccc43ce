/*
 * Keeps the friend and enemy lists of a client and shows them in one kind of panel view. Server
 * messages fill the lists and open the panel, and the menu of a row sends requests back. Removing
 * a contact does not touch the local list: a friend goes when the server reports it, and the enemy
 * list changes when a new one arrives. The views refer to the stored lists directly, so a change
 * shows at the next paint.
 */
#include "client/Mod/ModFunc.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

// The numbers serve in both directions: as the event byte of incoming messages and as the action
// in requests. FRIEND_ADD is sent but has no branch in onFriends.
enum FriendEvent { FRIEND_LIST = 0, FRIEND_ADD = 1, FRIEND_REMOVE = 2, FRIEND_PRESENCE = 3 };
enum EnemyEvent { ENEMY_LIST = 0, ENEMY_REVENGE = 1, ENEMY_REMOVE = 2 };

struct Contact {
    Ref<Char> who;
    // For a friend this is the power with its label, for an enemy a text from the server.
    std::string note;
    bool isOnline = false;
};

struct Contacts {
    MyVector<Contact> vFriend;
    MyVector<Contact> vEnemy;
};

/// The friends, or the enemies.
class ContactView : public PanelView {
public:
    // The view holds a reference to the stored vector. Reloading or forgetting the contacts
    // assigns to that same vector, so the reference remains valid.
    ContactView(Panel& owner, bool areEnemies)
        : PanelView(owner), areEnemies_(areEnemies),
          contacts_(areEnemies ? perClient<Contacts>().vEnemy : perClient<Contacts>().vFriend) {}

    int rowCount() const override { return contacts_.size(); }
    // The player's id rather than the row number, so a contact keeps its key when a reloaded list
    // has another order.
    int64_t keyOf(int row) const override { return contacts_.elementAt(row)->who->charID; }

    // Opens the menu and beside it a description made of name, presence and note. The chat command
    // carries the character, because the prompt needs the name, while the other commands carry
    // just the id; performContactAction unpacks them accordingly.
    void fire(int row) override {
        using namespace PanelAction;
        const Contact& contact = *contacts_.elementAt(row);
        const int id = contact.who->charID;
        MyVector<Command> entries;
        entries.addElement(panelCommand(mResources::CHAT, PRIVATE_CHAT, contact.who));
        entries.addElement(panelCommand(mResources::DELETE, areEnemies_ ? REMOVE_ENEMY : REMOVE_FRIEND, id));
        entries.addElement(panelCommand(mResources::den, TELEPORT, id));
        if (areEnemies_)
            entries.addElement(panelCommand(mResources::REVENGE, REVENGE, id));
        openMenu(std::move(entries));

        const std::string presence =
            contact.isOnline ? "|4|1|" + mResources::is_online : "|3|1|" + mResources::is_offline;
        panel.detail().show(text::concat("|0|1|", contact.who->cName, "\n", presence, "\n--\n|5|", contact.note),
                            {.charInfo = contact.who});
    }

    void paint(mGraphics& g) override {
        if (contacts_.empty())
            paintNotice(g, areEnemies_ ? mResources::no_enemy : mResources::no_friend);
        PanelView::paint(g);
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const Contact& contact = *contacts_.elementAt(row);
        // Offline contacts are grey in both lines; the colours mark presence, not whether the row
        // is a friend or an enemy.
        const mFont nameFont = contact.isOnline ? mFont::tahoma_7b_green : mFont::tahoma_7_grey;
        const mFont noteFont = contact.isOnline ? mFont::tahoma_7_blue : mFont::tahoma_7_grey;
        style::paintPlayerRow(g, box, contact.who->headICON, contact.who->head, isSelected);
        nameFont.drawString(g, contact.who->cName, box.x + 29, box.y, mFont::LEFT);
        noteFont.drawString(g, contact.note, box.x + 29, box.y + 11, mFont::LEFT);
    }

    bool areEnemies_;
    const MyVector<Contact>& contacts_;
};

// Reads one entry, whose layout differs between the lists. The bag is a short for enemies and an
// unsigned byte for friends, and enemies have the note before the presence where friends have it
// after. A field read in the wrong width or order would shift the entries that follow.
Ref<Contact> readContact(myReader& reader, bool isEnemy) {
    const auto contact = makeRef<Contact>(Contact{makeRef<Char>()});
    Char& who = *contact->who;
    who.charID = reader.readInt();
    who.head = reader.readShort();
    who.headICON = reader.readShort();
    who.body = reader.readShort();
    who.leg = reader.readShort();
    who.bag = isEnemy ? reader.readShort() : reader.readUnsignedByte();
    who.cName = reader.readUTF();
    if (isEnemy) {
        contact->note = reader.readUTF();
        contact->isOnline = reader.readBoolean();
    } else {
        contact->isOnline = reader.readBoolean();
        contact->note = text::concat(mResources::power, ": ", reader.readUTF());
    }
    return contact;
}

MyVector<Contact> readContacts(myReader& reader, bool areEnemies) {
    MyVector<Contact> contacts;
    // The count is unsigned, so a list can hold up to 255 contacts.
    for (int left = reader.readUnsignedByte(); left > 0; --left)
        contacts.addElement(readContact(reader, areEnemies));
    return contacts;
}

void onFriends(Message& message) {
    auto& reader = message.reader();
    auto& friends = perClient<Contacts>().vFriend;
    const int event = reader.readByte();
    // The dialog is hidden for whatever event arrives, before the event is looked at.
    InfoDlg::gI().hide();
    if (event == FRIEND_LIST) {
        // The new list is in place before the panel opens, so the view starts with the right rows.
        friends = readContacts(reader, false);
        showPanel(Panel::TYPE_FRIEND);
    } else if (event == FRIEND_REMOVE || event == FRIEND_PRESENCE) {
        const int id = reader.readInt();
        // An id that is not in the list is ignored. The presence flag is then left unread, which
        // does no harm because nothing is read after it.
        const Ref<Contact> known = friends.find([&](const Contact& contact) { return contact.who->charID == id; });
        if (known && event == FRIEND_REMOVE)
            friends.removeElement(known);
        else if (known)
            known->isOnline = reader.readBoolean();
    }
}

void onEnemies(Message& message) {
    auto& reader = message.reader();
    InfoDlg::gI().hide();
    // Other events end the wait dialog but change nothing in the list.
    if (reader.readByte() == ENEMY_LIST) {
        perClient<Contacts>().vEnemy = readContacts(reader, true);
        showPanel(Panel::TYPE_ENEMY);
    }
}

void askPrivateLine(const Char& addressee) {
    const std::string placeholder = text::concat(mResources::chat_with, " ", addressee.cName);
    // The callback copies the id instead of keeping the reference, as the character may be gone by
    // the time the line is typed. A line addressed to the player's own character is dropped.
    firstPanel().prompt().ask({mResources::chat_player, placeholder}, [id = addressee.charID](const std::string& line) {
        if (id != Char::myCharz()->charID)
            Service::gI().chatPlayer(line, id);
    });
}

} // namespace

// Empties both lists in place, so an open view shows its notice for an empty list.
void forgetContacts() {
    perClient<Contacts>() = {};
}

PanelLayout friendLayout(Panel& panel) {
    return titled<ContactView>(mResources::friend_, panel, false);
}

PanelLayout enemyLayout(Panel& panel) {
    return titled<ContactView>(mResources::enemy, panel, true);
}

// Requests go out without changing the lists. Revenge closes the panel, and removing an enemy
// shows the wait dialog, which the next enemy message hides in onEnemies.
void performContactAction(int idAction, const ActionParam& p) {
    auto& service = Service::gI();
    switch (idAction) {
    case PanelAction::PRIVATE_CHAT:
        return askPrivateLine(*p.asRef<Char>());
    case PanelAction::ADD_FRIEND:
        return service.friend_(FRIEND_ADD, p.asInt());
    case PanelAction::REMOVE_FRIEND:
        return service.friend_(FRIEND_REMOVE, p.asInt());
    case PanelAction::TELEPORT:
        return ModFunc::TeleportToPlayer(p.asInt());
    case PanelAction::REVENGE:
        service.enemy(ENEMY_REVENGE, p.asInt());
        return firstPanel().hideNow();
    case PanelAction::REMOVE_ENEMY:
        service.enemy(ENEMY_REMOVE, p.asInt());
        return InfoDlg::gI().showWait();
    }
}

void registerContactMessages(Controller& controller) {
    controller.on(Cmd::FRIEND, onFriends);
    controller.on(Cmd::ENEMY_LIST, onEnemies);
}

} // namespace kav
