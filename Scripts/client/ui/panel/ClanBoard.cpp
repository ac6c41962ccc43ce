/*
 * Carries the clan traffic between the server and the client's state. The handlers bound in
 * registerClanMessages decode answers into ClanBoard, the player's Char and the shared ClanImage
 * list, while the ask methods and performClanAction send requests and return without waiting.
 * Several requests raise the wait dialog, which the handler of the answer hides. Fields must be
 * read in exactly the order they arrive, because one skipped or extra read shifts all that follow.
 * Answers to a search or a member request also switch ClanBoard::mode, which decides the list on
 * view.
 */
#include "client/ui/panel/ClanBoard.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/ClanImage.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

/// Of `Service::getClan`, and of the server's answer.
enum ClanEdit { ICONS_FOR_NEW_CLAN = 1, ICONS_FOR_CHANGE = 3, CHANGE = 4 };
// These values, 0 to 2, arrive as the first byte of a member update, so the order of the names is
// part of the protocol.
enum MemberEvent { JOINED, LEFT, CHANGED };

// Read from the server as the own clan's id when there is none, and sent as the clan of a chat
// line.
constexpr int NO_CLAN = -1;
// Sent in place of a role to expel a member.
constexpr int NO_ROLE = -1;

// The chooser is made on first use and kept on the panel until onOwnClan drops it. The name is the
// one typed in askNewClan's prompt, or empty when an existing clan changes its emblem.
void showIconChooser(const std::string& newClanName) {
    Panel& panel = firstPanel();
    if (!panel.tabIcon)
        panel.tabIcon = makeRef<TabClanIcon>();
    panel.tabIcon->text = newClanName;
    panel.tabIcon->show(false);
    panel.prompt().close();
}

// The stretch that a search result and the own clan have in common. The id is read before it by
// the callers, and what comes after differs: a date in one, the role, points and level in the
// other.
void readClanHead(myReader& reader, Clan& clan) {
    clan.name = reader.readUTF();
    clan.slogan = reader.readUTF();
    clan.imgID = reader.readUnsignedByte();
    clan.powerPoint = reader.readUTF();
    clan.leaderName = reader.readUTF();
    clan.currMember = reader.readUnsignedByte();
    clan.maxMember = reader.readUnsignedByte();
}

// Only the full list of the own clan carries the extra capsule number. Passing true for another
// message would take the join time for capsules and misread the rest.
Ref<Member> readMember(myReader& reader, bool hasOwnCapsules = false) {
    const auto member = makeRef<Member>();
    member->ID = reader.readInt();
    member->head = reader.readShort();
    member->headICON = reader.readShort();
    member->leg = reader.readShort();
    member->body = reader.readShort();
    member->name = reader.readUTF();
    member->role = reader.readByte();
    member->powerPoint = reader.readUTF();
    member->donate = reader.readInt();
    member->receive_donate = reader.readInt();
    member->clanPoint = reader.readInt();
    if (hasOwnCapsules)
        member->curClanPoint = reader.readInt();
    member->joinTime = CorvidUtil::getDate(reader.readInt());
    return member;
}

// Replaces the previous result and shows the search list even when nothing was found.
void onSearchResult(Message& message) {
    auto& reader = message.reader();
    ClanBoard& board = ClanBoard::gI();
    InfoDlg::gI().hide();
    board.clans.removeAllElements();
    for (int left = reader.readByte(); left > 0; --left) {
        const auto clan = makeRef<Clan>();
        clan->ID = reader.readInt();
        readClanHead(reader, *clan);
        clan->date = reader.readInt();
        board.clans.addElement(clan);
    }
    // Set whether or not clans came, since the view shows it only while the list is empty; it
    // replaces the "finding" text of openDefault.
    board.clanReport = mResources::cannot_find_clan;
    board.mode = ClanBoard::Mode::Search;
}

// Refills an existing Clan in place, so whoever holds a reference to it sees the new values. The
// founding date is not part of this message and stays as it was.
void readOwnClan(myReader& reader, int id) {
    Char& me = *Char::myCharz();
    if (!me.clan)
        me.clan = makeRef<Clan>();
    me.clan->ID = id;
    readClanHead(reader, *me.clan);
    me.role = reader.readByte();
    me.clan->clanPoint = reader.readInt();
    me.clan->level = reader.readByte();

    auto& members = ClanBoard::gI().myMember;
    members.removeAllElements();
    // No separate count is sent: the member count read with the clan's head says how many records
    // follow.
    while (members.size() < me.clan->currMember)
        members.addElement(readMember(reader, true));
}

void onOwnClan(Message& message) {
    auto& reader = message.reader();
    Panel& panel = firstPanel();
    InfoDlg::gI().hide();
    if (const int id = reader.readInt(); id == NO_CLAN) {
        Char::myCharz()->clan = nullptr;
        ClanMessage::shared().vMessage.removeAllElements();
        // Without this, shownMembers() would go on preferring the other clan's list.
        ClanBoard::gI().member.reset();
        ClanBoard::gI().myMember.removeAllElements();
    } else {
        panel.tabIcon = nullptr;
        readOwnClan(reader, id);
        for (int left = reader.readUnsignedByte(); left > 0; --left)
            ClanMessage::readClanMsg(message, ClanMessage::APPEND);
    }
    // Having a clan or not decides the tab's list, buttons and header, so an open tab is set up
    // again.
    if (panel.isShowingClanTab())
        panel.setUpTab();
}

// Fills the optional `member`, which shownMembers() prefers to the own list until showOwnMembers
// resets it.
void onOtherMembers(Message& message) {
    auto& reader = message.reader();
    InfoDlg::gI().hide();
    MyVector<Member> members;
    for (int left = reader.readByte(); left > 0; --left)
        members.addElement(readMember(reader));
    ClanBoard::gI().member = std::move(members);
    ClanBoard::gI().mode = ClanBoard::Mode::Members;
}

void onMemberEvent(Message& message) {
    auto& reader = message.reader();
    ClanBoard& board = ClanBoard::gI();
    const int event = reader.readByte();
    if (event == JOINED) {
        board.myMember.addElement(readMember(reader));
    } else if (event == LEFT) {
        // The one who left is named by position, not by id, so `myMember` must keep the server's
        // order; newcomers therefore go to the end.
        board.myMember.removeElementAt(reader.readByte());
    } else if (event == CHANGED) {
        const Ref<Member> changed = readMember(reader);
        const Ref<Member> listed = board.findOwnMember(changed->ID);
        if (!listed)
            return;
        // The update lacks this number, so it is carried over from the old record before that is
        // overwritten in place.
        changed->curClanPoint = listed->curClanPoint;
        *listed = *changed;
        // The own role is also kept on the character, and the tab's buttons and menus go by that
        // copy.
        if (Char& me = *Char::myCharz(); changed->ID == me.charID)
            me.role = changed->role;
    }
}

// Clearing the list leaves just the icons on offer. For an id it does not find, require() adds an
// entry and asks for its pictures, which come later through onIconPictures.
void readIcons(myReader& reader) {
    ClanImage::shared().vClanImage.removeAllElements();
    for (int left = reader.readUnsignedByte(); left > 0; --left) {
        ClanImage& icon = *ClanImage::require(reader.readUnsignedByte());
        icon.name = reader.readUTF();
        icon.xu = reader.readInt();
        icon.luong = reader.readInt();
    }
}

void onClanEdit(Message& message) {
    auto& reader = message.reader();
    const Ref<Clan> clan = Char::myCharz()->clan;
    InfoDlg::gI().hide();
    const int edit = reader.readByte();
    if (edit == ICONS_FOR_NEW_CLAN || edit == ICONS_FOR_CHANGE) {
        GameCanvas::gI().endDlg();
        readIcons(reader);
        // A player without a clan gets the chooser from askNewClan's prompt instead, which knows
        // the new name.
        if (clan && firstPanel().isShow)
            showIconChooser("");
    } else if (edit == CHANGE && clan) {
        clan->imgID = reader.readUnsignedByte();
        clan->slogan = reader.readUTF();
    }
}

void onIconPictures(Message& message) {
    auto& reader = message.reader();
    const Ref<ClanImage> icon = ClanImage::getClanImage(reader.readUnsignedByte());
    Table<int> pictures(reader.readUnsignedByte());
    for (int& picture : pictures)
        picture = reader.readShort();
    // The pictures are read in any case, but dropped when the emblem is no longer registered, for
    // instance after readIcons cleared the list.
    if (icon)
        icon->idImage = std::move(pictures);
}

void onInvitation(Message& message) {
    auto& reader = message.reader();
    const std::string invitation = reader.readUTF();
    const int clanId = reader.readInt();
    const int code = reader.readInt();
    GameScr::gI().clanInvite(invitation, clanId, code);
}

} // namespace

// The role is the index into the names: 0 leader, 1 co-leader, 2 member. A role outside the table
// gives an empty text.
std::string_view Member::getRole(int role) {
    constexpr FixedTable NAMES{mResources::clan_leader, mResources::clan_coleader, mResources::member};
    return NAMES.has(role) ? NAMES[role] : "";
}

ClanBoard& ClanBoard::gI() {
    return perClient<ClanBoard>();
}

void ClanBoard::openDefault() {
    mode = Char::myCharz()->clan ? Mode::Messages : Mode::Search;
    if (mode == Mode::Search) {
        clanReport = mResources::findingClan;
        Service::gI().searchClan("");
    }
}

// Both must go: `member` so that shownMembers() returns the own list, and `currClan` so that
// shownClan() returns the own clan.
void ClanBoard::showOwnMembers() {
    mode = Mode::Members;
    member.reset();
    currClan = nullptr;
}

Ref<Clan> ClanBoard::shownClan() const {
    return currClan ? currClan : Char::myCharz()->clan;
}

Ref<Member> ClanBoard::findOwnMember(int id) const {
    return myMember.find([&](const Member& listed) { return listed.ID == id; });
}

void ClanBoard::askSearch() {
    firstPanel().prompt().ask({mResources::input_clan_name, mResources::clan_name}, [](const std::string& name) {
        InfoDlg::gI().showWait();
        Service::gI().searchClan(name);
    });
}

// The icons are requested at once, not after the name is typed, so they can load meanwhile.
// Answering the prompt sends nothing; it hands the name to the icon chooser.
void ClanBoard::askNewClan() {
    InfoDlg::gI().showWait();
    firstPanel().prompt().ask({mResources::input_clan_name_to_create, mResources::input_clan_name}, showIconChooser);
    Service::gI().getClan(ICONS_FOR_NEW_CLAN, -1, "");
}

void ClanBoard::askChatLine() {
    firstPanel().prompt().ask({mResources::chat_clan, mResources::CHAT}, [](const std::string& line) {
        InfoDlg::gI().showWait();
        Service::gI().clanMessage(ClanMessage::CHAT, line, NO_CLAN);
    });
}

// The clan is looked up when the answer is given, as it may be gone by then. The request carries
// emblem and slogan together, so the present emblem is sent along.
void ClanBoard::askSlogan() {
    const auto change = [](const std::string& slogan) {
        if (const Ref<Clan> clan = Char::myCharz()->clan)
            Service::gI().getClan(CHANGE, clan->imgID, slogan);
    };
    firstPanel().prompt().ask({mResources::input_clan_slogan, mResources::input_clan_slogan}, change);
}

void ClanBoard::requestIcons() {
    Service::gI().getClan(ICONS_FOR_CHANGE, -1, "");
}

// The parameter is a clan id for joining and viewing members, and a member's id for the role
// changes. Actions not listed here do nothing.
void performClanAction(int idAction, const ActionParam& p) {
    auto& service = Service::gI();
    switch (idAction) {
    case PanelAction::JOIN_CLAN:
        GameCanvas::gI().endDlg();
        return service.clanMessage(ClanMessage::JOIN_REQUEST, "", p.asInt());
    case PanelAction::VIEW_MEMBERS:
        InfoDlg::gI().showWait();
        ClanBoard::gI().clanReport = mResources::PLEASEWAIT;
        return service.clanMember(p.asInt());
    case PanelAction::MAKE_LEADER:
        return service.clanRemote(p.asInt(), Member::LEADER);
    case PanelAction::MAKE_CO_LEADER:
        return service.clanRemote(p.asInt(), Member::CO_LEADER);
    case PanelAction::DEMOTE:
        return service.clanRemote(p.asInt(), Member::PLAIN);
    case PanelAction::EXPEL:
        return service.clanRemote(p.asInt(), NO_ROLE);
    }
}

void registerClanMessages(Controller& controller) {
    controller.on(Cmd::CLAN_SEARCH, onSearchResult);
    controller.on(Cmd::CLAN_INFO, onOwnClan);
    controller.on(Cmd::CLAN_MEMBER, onOtherMembers);
    controller.on(Cmd::CLAN_UPDATE, onMemberEvent);
    controller.on(Cmd::CLAN_CREATE_INFO, onClanEdit);
    controller.on(Cmd::CLAN_IMAGE, onIconPictures);
    controller.on(Cmd::CLAN_INVITE, onInvitation);
}

} // namespace kav
