/*
 * Keeps the clans in the server's state and answers the clan packets. A handler looks up the
 * sender's clan by clanId, changes it, and then either announces a single note to the members or
 * refreshes them with the whole clan. Membership is stored twice, in the clan's list and in the
 * player's clanId, and found, admit and dismiss keep the two in step. Figures are the exception:
 * they can be listed without a clanId. The neighbours must exist before installClans runs, because
 * the first of them leads the starting clan.
 */
#include "sandbox/company/Clans.h"

#include "sandbox/company/Neighbours.h"

#include <algorithm>
#include <ctime>
#include <deque>
#include <utility>

namespace sandbox {
namespace {

// A lower number ranks higher. writeHead and onRole compare the numbers, and the client gets them
// as they are. EXPELLED is a request to onRole and is not stored in a member.
enum Role { EXPELLED = -1, LEADER, CO_LEADER, PLAIN };
// The values travel as bytes in both directions, so their order is fixed by the protocol.
enum NoteType { CHAT, PEA_REQUEST, JOIN_REQUEST };
/// A leader's answer to a join request, as the row's buttons send it: the right one ("Nhận") sends 0 and admits, the
/// left one ("Hủy") sends 1; anything but 0 turns the request away.
constexpr int ACCEPTED = 0;
// The client sends 1 or 3 to ask for the icons, then 2 or 4 with the chosen icon and a text.
enum Edit { ICONS_FOR_NEW_CLAN = 1, CREATE, ICONS_FOR_CHANGE, CHANGE };
// Also sent to the client as "no clan". Real ids count up from 1, so find gives nullptr for it.
constexpr int NO_CLAN = -1;
constexpr int CAPACITY = 10;
constexpr int PEAS_ASKED = 5;
// A fixed moment for the starting clans and their members; a clan founded during play takes the
// current time.
constexpr int FOUNDED = 1'700'000'000;
// An icon's id is its position here, 0 to 2, and the same number completes its art name, such as
// "clan0".
constexpr FixedTable ICON_NAMES{"Cờ lửa", "Cờ biển", "Cờ rừng"};

// The player is pointed to, not owned. giveAPast fills the fields by position, so a new or moved
// field must be matched there.
struct Member {
    Player* who = nullptr;
    int role = PLAIN;
    /// What the member has done for the clan since it joined: peas given and received, capsules given and kept.
    int peasGiven = 0;
    int peasReceived = 0;
    int capsules = 0;
    int ownCapsules = 0;
    /// Seconds since 1970.
    int joined = static_cast<int>(std::time(nullptr));
};

// The author is a copy: its role stays as it was at posting, while the name is read through the
// pointer. The author of a join request is not in the clan, so only the pointer is set and the
// role is PLAIN.
struct Note {
    int id = 0;
    NoteType type = CHAT;
    Member author;
    std::string line;
    // Given so far to a pea request, from 0 up to PEAS_ASKED.
    int peas = 0;
};

// found fills the first five fields by position, so their order matters.
struct Clan {
    int id = 0;
    std::string name;
    std::string slogan;
    int icon = 0;
    // New members go to the end. onNote looks at the first one to decide whether a join request
    // waits for an answer.
    Table<Member> members;
    /// Preformatted, as the clan's header shows it.
    std::string achievement = "0";
    int capsules = 0;
    /// Seconds since 1970.
    int founded = static_cast<int>(std::time(nullptr));
    /// The newest first.
    std::deque<Note> board;
    // A player's clanBox may point here, so dismiss has to clear that pointer when the player
    // goes.
    Slots box{Slots(BOX_SLOTS)};

    // Gives the end iterator for a player who is not listed; check it before use unless membership
    // is certain.
    auto find(const Player& who) { return std::ranges::find(members, &who, &Member::who); }
};

// The map keeps each clan at its address while others are added, so references and box pointers
// stay good. Clans and notes draw ids from the same counter, so a clan with id 4 is followed by a
// note with id 5.
struct Clans {
    std::map<int, Clan> byId;
    int nextId = 1;
};

/// The invitation that a player may still accept; its clan and code come back with the answer.
struct Invitation {
    // The default matches no clan, so a spent invitation cannot be accepted again.
    int clanId = NO_CLAN;
    int code = 0;
};

// The leader shown is the member with the lowest role number, the first in the list among equals.
// If the LEADER has left, a CO_LEADER (1) therefore comes before a PLAIN member (2). A clan
// without members shows an empty name.
void writeHead(Packet& packet, const Clan& clan) {
    const auto leader = std::ranges::min_element(clan.members, {}, &Member::role);
    packet.i32(clan.id).utf(clan.name).utf(clan.slogan).i8(clan.icon).utf(clan.achievement);
    packet.utf(leader == clan.members.end() ? "" : leader->who->name).i8(clan.members.size()).i8(CAPACITY);
}

// Returns the packet so that callers can append their own ending: onMembers adds the joining time,
// sendOwn the member's own capsules and then the time. The power is cut to whole thousands, so
// 1,999 reads "1 k".
Packet& writeMember(Packet& packet, const Member& member) {
    const Player& who = *member.who;
    packet.i32(who.id).i16(who.look.head).i16(-1).i16(who.look.leg).i16(who.look.body).utf(who.name).i8(member.role);
    packet.utf(text::concat(who.power / 1000, " k"));
    return packet.i32(member.peasGiven).i32(member.peasReceived).i32(member.capsules);
}

/// The clans that the sandbox starts with have a past: points, capsules and members of long standing.
void giveAPast(Clan& clan) {
    constexpr int CAPSULES_EACH = 40, OWN_CAPSULES_EACH = 6;
    clan.achievement = "1,5 Tr";
    clan.founded = FOUNDED;
    for (Member& member : clan.members) {
        // Replaces the whole record and keeps just the player and the role.
        member = {member.who, member.role, 12, 7, CAPSULES_EACH, OWN_CAPSULES_EACH, FOUNDED};
        // A clan of three goes from 0 to 120 capsules, a leader alone to 40.
        clan.capsules += member.capsules;
    }
}

// The ending depends on the type: chat adds its line, a pea request its count and goal, and a join
// request nothing.
void writeNote(Packet& packet, const Note& note) {
    packet.i8(note.type).i32(note.id).i32(note.author.who->id).utf(note.author.who->name).i8(note.author.role);
    // The time of sending, less a fixed offset. A note stores no time of its own, so this is
    // worked out anew whenever the board is sent.
    packet.i32(std::time(nullptr) - 1'000'000'000);
    if (note.type == CHAT)
        packet.utf(note.line).i8(0);
    else if (note.type == PEA_REQUEST)
        packet.i8(note.peas).i8(PEAS_ASKED).flag(note.peas == 0);
}

// Holds two references and nothing else, so every copy works on the same clans. That is why
// temporary instances will do, and why const methods can still change a clan.
class ClanHouse {
public:
    explicit ClanHouse(Server& server) : server_(server), clans_(server.state<Clans>()) {}

    Clan* find(int id) const { return clans_.byId.contains(id) ? &clans_.byId.at(id) : nullptr; }

    // Sends nothing and does not look at an earlier clan: the caller checks that first and
    // refreshes afterwards.
    Clan& found(Player& leader, std::string name, int icon) const {
        const int id = clans_.nextId++;
        leader.clanId = id;
        return clans_.byId[id] = {id, std::move(name), "Cùng nhau luyện tập", icon, {{&leader, LEADER}}};
    }

    void furnish(Player& leader) const {
        const auto& figures = neighbours(server_);
        Clan& clan = found(leader, "Hội " + leader.name, 0);
        // Put on the list directly instead of through admit, so the role can be chosen and the
        // figure's clanId stays untouched.
        clan.members.push_back({figures[1], CO_LEADER});
        clan.members.push_back({figures[2], PLAIN});
        giveAPast(clan);
        post(clan, {.type = CHAT, .author = clan.members[1], .line = "Tối nay cả hội đi săn nhé"});
        // One pea is already given, so four more donations fill the request.
        post(clan, {.type = PEA_REQUEST, .author = clan.members[2], .peas = 1});
        post(clan, {.type = JOIN_REQUEST, .author = {figures[3]}});
    }

    // Sends the whole clan as this player sees it, or just NO_CLAN. Entering the game, refresh and
    // dismiss all use it.
    void sendOwn(const Player& player) const {
        Clan* clan = find(player.clanId);
        // The role is read from the member's entry below, so a player missing from the list must
        // be turned away here.
        if (!clan || clan->find(player) == clan->members.end())
            return player.send(Packet(Cmd::CLAN_INFO).i32(NO_CLAN));
        Packet packet(Cmd::CLAN_INFO);
        writeHead(packet, *clan);
        packet.i8(clan->find(player)->role).i32(clan->capsules).i8(2); // The level.
        packet.each(clan->members, [](Packet& out, const Member& member) {
            writeMember(out, member).i32(member.ownCapsules).i32(member.joined);
        });
        player.send(packet.list8(clan->board, writeNote));
    }

    void onSearch(Player& player, Reader& reader) const {
        const std::string wanted = reader.readUTF();
        Table<const Clan*> hits;
        for (const auto& [id, clan] : clans_.byId) {
            // A clan stays in the map after its last member has left; it is merely not found any
            // more.
            if (text::contains(clan.name, wanted) && !clan.members.empty())
                hits.push_back(&clan);
        }
        player.send(Packet(Cmd::CLAN_SEARCH).list8(hits, [](Packet& out, const Clan* clan) {
            writeHead(out, *clan);
            out.i32(clan->founded);
        }));
    }

    // An unknown clan id gets no answer.
    void onMembers(Player& player, Reader& reader) const {
        if (const Clan* clan = find(reader.readInt()))
            player.send(Packet(Cmd::CLAN_MEMBER).list8(clan->members, [](Packet& out, const Member& member) {
                writeMember(out, member).i32(member.joined);
            }));
    }

    // One command carries four edits. Both icon requests return early, because no icon or text
    // follows them. CREATE works only without a clan and CHANGE only within one; other
    // combinations do nothing.
    void onEdit(Player& player, Reader& reader) const {
        const int edit = reader.readByte();
        if (edit == ICONS_FOR_NEW_CLAN || edit == ICONS_FOR_CHANGE) {
            // Counted up by the lambda in table order, so the ids agree with those that onIcon
            // accepts.
            int id = 0;
            return player.send(
                Packet(Cmd::CLAN_CREATE_INFO).i8(edit).list8(ICON_NAMES, [&](Packet& out, const char* name) {
                    out.i8(id++).utf(name).i32(10'000).i32(0);
                }));
        }
        const int icon = reader.readUnsignedByte();
        // The slogan for CHANGE, the name for CREATE.
        std::string line = reader.readUTF();
        if (Clan* clan = find(player.clanId); clan && edit == CHANGE) {
            clan->icon = icon;
            // An empty text changes the icon alone.
            clan->slogan = line.empty() ? clan->slogan : line;
            refresh(*clan);
        } else if (!clan && edit == CREATE) {
            // found sends nothing, so this is how the founder gets the new clan; showClanOf then
            // tells the place.
            refresh(found(player, std::move(line), icon));
            showClanOf(player);
        }
    }

    void onIcon(Player& player, Reader& reader) const {
        if (const int id = reader.readUnsignedByte(); ICON_NAMES.has(id))
            player.send(Packet(Cmd::CLAN_IMAGE).i8(id).i8(1).i16(server_.art.icon(text::concat("clan", id))));
    }

    // Chat and pea requests need a clan, a join request needs the lack of one. The clan id is read
    // only for a join request, as the other two do not carry it. The request waits on the board if
    // the clan's first member is connected; otherwise admit runs at once. An empty clan also
    // admits at once, and the newcomer leads it.
    void onNote(Player& player, Reader& reader) const {
        const int type = reader.readByte();
        Clan* own = find(player.clanId);
        if (own && (type == CHAT || type == PEA_REQUEST)) {
            post(*own,
                 {.type = NoteType(type), .author = *own->find(player), .line = type == CHAT ? reader.readUTF() : ""});
        } else if (Clan* wanted = !own && type == JOIN_REQUEST ? find(reader.readInt()) : nullptr) {
            // A figure lets everybody in.
            if (!wanted->members.empty() && wanted->members[0].who->connection)
                post(*wanted, {.type = JOIN_REQUEST, .author = {&player}});
            else
                admit(*wanted, player);
        }
    }

    // Once five peas are given, further donations are ignored. The note is announced again under
    // its old id with the new count.
    void onDonation(Player& player, Reader& reader) const {
        if (Note* note = noteFor(player, reader.readInt(), PEA_REQUEST); note && note->peas < PEAS_ASKED) {
            ++note->peas;
            announce(*find(player.clanId), *note);
        }
    }

    void onJoinAnswer(Player& player, Reader& reader) const {
        Note* note = noteFor(player, reader.readInt(), JOIN_REQUEST);
        if (!note)
            return;
        // The answer follows the note's id in the packet, so it can be read only after noteFor has
        // taken the id.
        const bool isAccepted = reader.readByte() == ACCEPTED;
        // As a chat line the note no longer matches JOIN_REQUEST, so a second answer finds
        // nothing. This is done before admit, whose refresh sends the board out again.
        note->type = CHAT;
        note->line = isAccepted ? "Đã được nhận vào bang" : "Đã bị từ chối";
        if (isAccepted)
            admit(*find(player.clanId), *note->author.who);
        else
            refresh(*find(player.clanId));
    }

    void onRole(Player& player, Reader& reader) const {
        Clan* clan = find(player.clanId);
        Player* other = server_.findPlayer(reader.readInt());
        // The sender must strictly outrank the other: a leader (0) may change a co-leader (1), but
        // a co-leader may not change another, and nobody may change himself.
        if (!clan || !other || clan->find(*other) == clan->members.end() ||
            clan->find(player)->role >= clan->find(*other)->role)
            return;
        const int role = reader.readByte();
        if (role == EXPELLED)
            return dismiss(*clan, *other, "Bạn đã bị loại khỏi bang ");
        // Whoever hands over the lead becomes PLAIN in the same step.
        if (role == LEADER)
            clan->find(player)->role = PLAIN;
        clan->find(*other)->role = role;
        refresh(*clan);
    }

    void onLeave(Player& player, Reader&) const {
        if (Clan* clan = find(player.clanId))
            dismiss(*clan, player, "Bạn đã rời bang ");
    }

    // The id means a player when asking and a clan when answering.
    void onInvitation(Player& player, Reader& reader) const {
        enum { ASK, ACCEPT, REFUSE };
        const int step = reader.readByte();
        const int id = reader.readInt();
        if (Player* guest = step == ASK ? server_.findPlayer(id) : nullptr)
            return inviteToClan(server_, player, *guest);
        // Also ends an ASK whose player was not found.
        if (step != ACCEPT && step != REFUSE)
            return;
        // Only the invitation that was sent, and only once.
        const Invitation invitation = std::exchange(player.state<Invitation>(), {});
        // The stored invitation is already cleared here, so a refusal or a wrong code uses it up
        // as well.
        const int code = reader.readInt();
        Clan* clan = find(id);
        if (step != ACCEPT)
            return;
        if (clan && invitation.clanId == id && invitation.code == code)
            moveInto(*clan, player);
        else
            player.tell("Lời mời này không còn nữa");
    }

private:
    // Searches the board of the player's own clan only, so ids from other boards give nullptr, as
    // does a note of another type. The pointer leads into the board, so changes made through it
    // last.
    Note* noteFor(const Player& player, int id, NoteType type) const {
        Clan* clan = find(player.clanId);
        if (!clan)
            return nullptr;
        const auto note = std::ranges::find(clan->board, id, &Note::id);
        return note != clan->board.end() && note->type == type ? &*note : nullptr;
    }

    void post(Clan& clan, Note note) const {
        constexpr size_t BOARD_SIZE = 20;
        // Callers leave the id at 0; it is given here.
        note.id = clans_.nextId++;
        clan.board.push_front(note);
        // The 21st note pushes out the oldest. The minimum matters for a short board: a plain
        // resize to 20 would pad it with notes whose author has no player, and writeNote reads
        // through that pointer.
        clan.board.resize(std::min(clan.board.size(), BOARD_SIZE));
        announce(clan, note);
    }

    // One packet serves all members, since nothing in a note depends on who receives it.
    static void announce(const Clan& clan, const Note& note) {
        Packet packet(Cmd::CLAN_MESSAGE);
        writeNote(packet, note);
        for (const Member& member : clan.members)
            member.who->send(packet);
    }

    // Builds a packet for each connected member, because sendOwn includes the receiver's own role.
    void refresh(const Clan& clan) const {
        for (const Member& member : clan.members) {
            if (member.who->connection)
                sendOwn(*member.who);
        }
    }

    /// Out of the old clan, if any, and into this one; nothing changes when there is no room.
    void moveInto(Clan& clan, Player& who) const {
        // Without this a member would be dismissed and taken back as a PLAIN newcomer, losing role
        // and counts.
        if (who.clanId == clan.id)
            return who.tell("Bạn đã ở trong bang " + clan.name);
        // Checked before the old clan is left; the same test in admit would come too late to keep
        // the player there.
        if (clan.members.size() >= CAPACITY)
            return who.tell(text::concat("Bang ", clan.name, " đã đủ thành viên"));
        // Must come before admit, which takes only players whose clanId is NO_CLAN.
        if (Clan* old = find(who.clanId))
            dismiss(*old, who, "Bạn đã rời bang ");
        admit(clan, who);
    }

    /// A figure may be on several clans' lists; its own clan stays what it was.
    void admit(Clan& clan, Player& who) const {
        const bool isAdmitted =
            clan.members.size() < CAPACITY && who.clanId == NO_CLAN && clan.find(who) == clan.members.end();
        const bool isFigure = neighbours(server_).contains(&who);
        if (isAdmitted) {
            // The first to enter an empty clan leads it.
            clan.members.push_back({&who, clan.members.empty() ? LEADER : PLAIN});
            // A figure keeps NO_CLAN and can so be admitted to further clans. Mai has a clan from
            // the start, so admit refuses her.
            who.clanId = isFigure ? NO_CLAN : clan.id;
        }
        // Runs even if nobody was admitted, since onJoinAnswer relies on it to show the answered
        // note.
        refresh(clan);
        if (isAdmitted && !isFigure) {
            showClanOf(who);
            who.tell("Bạn đã gia nhập bang " + clan.name);
        }
    }

    /// `notice` is told with the clan's name after it.
    void dismiss(Clan& clan, Player& who, std::string_view notice) const {
        // The player must be on the list, as the position is used unchecked.
        clan.members.removeAt(static_cast<int>(clan.find(who) - clan.members.begin()));
        // The pointer is cleared before boxPacket is built from the player.
        if (who.clanBox == &clan.box) {
            who.clanBox = nullptr;
            who.send(boxPacket(who));
        }
        // Not so for a figure listed here without a clanId; it leaves the list and is told
        // nothing.
        if (who.clanId == clan.id) {
            who.clanId = NO_CLAN;
            // With clanId cleared, this sends NO_CLAN.
            sendOwn(who);
            showClanOf(who);
            who.tell(text::concat(notice, clan.name));
        }
        refresh(clan);
    }

    /// The clan id beside a character's name, for everybody in its place, itself too.
    void showClanOf(const Player& who) const {
        server_.broadcast(who.place, Packet(Cmd::UPDATE_CLANID).i32(who.id).i32(who.clanId));
    }

    Server& server_;
    Clans& clans_;
};

} // namespace

void installClans(Server& server) {
    // bind_front stores a copy in each handler, so this local may go out of scope.
    const ClanHouse house(server);
    giveAPast(house.found(*neighbours(server)[0], "Gió Nam", 1));
    server.enteredGame.listen(std::bind_front(&ClanHouse::sendOwn, house));
    server.on(Cmd::CLAN_SEARCH, std::bind_front(&ClanHouse::onSearch, house));
    server.on(Cmd::CLAN_MEMBER, std::bind_front(&ClanHouse::onMembers, house));
    server.on(Cmd::CLAN_CREATE_INFO, std::bind_front(&ClanHouse::onEdit, house));
    server.on(Cmd::CLAN_IMAGE, std::bind_front(&ClanHouse::onIcon, house));
    server.on(Cmd::CLAN_MESSAGE, std::bind_front(&ClanHouse::onNote, house));
    server.on(Cmd::CLAN_DONATE, std::bind_front(&ClanHouse::onDonation, house));
    server.on(Cmd::CLAN_JOIN, std::bind_front(&ClanHouse::onJoinAnswer, house));
    server.on(Cmd::CLAN_REMOTE, std::bind_front(&ClanHouse::onRole, house));
    server.on(Cmd::CLAN_LEAVE, std::bind_front(&ClanHouse::onLeave, house));
    server.on(Cmd::CLAN_INVITE, std::bind_front(&ClanHouse::onInvitation, house));
}

void foundClanWithMembers(Server& server, Player& leader) {
    ClanHouse(server).furnish(leader);
}

// The pointer outlasts the call: clans are not erased, and the map does not move them.
Slots* clanBoxOf(Server& server, int clanId) {
    Clan* clan = ClanHouse(server).find(clanId);
    return clan ? &clan->box : nullptr;
}

void inviteToClan(Server& server, const Player& inviter, Player& guest) {
    const Clan* clan = ClanHouse(server).find(inviter.clanId);
    if (!clan)
        return;
    // A newer invitation replaces an unanswered one. The code is the guest's id, and onInvitation
    // compares both values with what the client returns.
    const Invitation& invitation = guest.state<Invitation>() = {clan->id, guest.id};
    guest.send(Packet(Cmd::CLAN_INVITE)
                   .utf(text::concat(inviter.name, " mời bạn vào bang ", clan->name))
                   .i32(invitation.clanId)
                   .i32(invitation.code));
}

} // namespace sandbox
