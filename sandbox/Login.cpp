/*
 * Takes a client from its login to a character on a map. `onLogin` finds or makes the account and
 * ties it to the session; `onFinishUpdate` then offers the account's characters or enters with the
 * chosen one, and `onCreateCharacter` enters with a new one. Both go through `enterGame`, which
 * links session, player and connection, and `leaveGame` undoes those links. Accounts are kept in
 * the server's state under lower-case names and only point to their characters, which the server
 * owns.
 */
#include "sandbox/Login.h"

#include "BuildSettings.h"
#include "sandbox/Downloads.h"
#include "sandbox/GameData.h"
#include "sandbox/company/Clans.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"
#include "sandbox/world/Tasks.h"

#include <algorithm>

namespace sandbox {

struct Account {
    std::string password;
    bool isGuest = false;
    bool hasShownItsCase = false;
    Table<Player*> characters;
};

namespace {

constexpr int GUEST_LOGIN = 1;
constexpr int PING_MILLIS = 30'000;
constexpr FixedTable FIRST_HEADS{64, 9, 6};

struct Accounts {
    std::map<std::string, Account> byName;
};

Packet refusal(std::string_view reason) {
    return Packet(Cmd::DIALOG_MESSAGE).utf(reason);
}

/// A player's new character begins at the first task; those of the shown cases are further on.
Player& addCharacter(Server& server, Account& account, std::string name, int race, int head, bool isNew) {
    Player& player = server.addPlayer(std::move(name));
    player.race = race;
    player.look = BARE_LOOKS[race];
    // After `BARE_LOOKS`, which sets the whole look and would overwrite the chosen head.
    player.look.head = head;
    player.place = {VILLAGES[race], 0};
    player.at = START_POINT;
    if (isNew)
        beginFirstTask(server, player);
    // Listeners find race, look, place and first task already set.
    server.characterCreated(player);
    account.characters.push_back(&player);
    return player;
}

/// Some account names show one way that a login can go, the first time. True when the login goes no further.
bool showDemoCase(Server& server, Session& session, Account& account, const std::string& name) {
    // Only the first call for an account goes on, so the second login as `queue` is an ordinary
    // one. The password was checked before, so a refused login does not use the case up.
    if (std::exchange(account.hasShownItsCase, true))
        return false;
    if (name == "two" || name == "three") {
        // Names are unique on a server, as are the clans named after them.
        constexpr FixedTable TWO{"MâyTrắng", "SóngXanh"};
        constexpr FixedTable THREE{"MâyTím", "SóngBiếc", "LửaHồng"};
        const int count = name == "two" ? 2 : RACE_COUNT;
        for (int race = 0; race < count; ++race) {
            const char* characterName = name == "two" ? TWO[race] : THREE[race];
            Player& player = addCharacter(server, account, characterName, race, FIRST_HEADS[race], false);
            // Grows with the race: a power of 120,000 becomes 240,000 for race 1 and 360,000 for
            // race 2.
            player.power *= race + 1;
            foundClanWithMembers(server, player);
        }
    }
    if (name == "novice")
        addCharacter(server, account, "TânBinh", 0, FIRST_HEADS[0], true);

    const std::map<std::string, Packet> detours{
        {"queue", Packet(Cmd::LOGIN_DE).i16(5)},
        {"moved", Packet(Cmd::AUTO_SERVER).i8(1)},
        {"details", Packet(Cmd::USER_INFO).i8(0)},
    };
    if (detours.contains(name))
        session.send(detours.at(name));
    // On a detour `onLogin` stops before it sets the session's account, so this login does not
    // count as one.
    return detours.contains(name);
}

void onLogin(Server& server, Session& session, Reader& reader) {
    const std::string name = text::toLower(reader.readUTF());
    const std::string password = reader.readUTF();
    reader.readUTF(); // The client's version.
    const bool asGuest = reader.readByte() == GUEST_LOGIN;

    auto& accounts = server.state<Accounts>().byName;
    // `try_emplace` leaves a known account as it is. An unknown name gets a new account with the
    // password and guest flag of this request, so a first login that is not a guest's passes the
    // check below.
    Account& account = accounts.try_emplace(name, Account{password, asGuest}).first->second;
    const bool isGuestPassword = password.empty() || password == kav::BuildSettings::GUEST_PASSWORD;
    // The account's own flag counts here, not the one in the request.
    if (account.isGuest ? !isGuestPassword : password != account.password)
        return session.send(refusal("Sai tài khoản hoặc mật khẩu"));
    if (showDemoCase(server, session, account, name))
        return;

    // The session may still have a character in the game from an earlier login; without this it
    // would go on playing it under the new account.
    leaveGame(server, session);
    session.account = &account;
    sendPictureVersions(server, session);
    session.send(versionsPacket(server));
}

void onNewGuest(Server&, Session& session, Reader&) {
    // Not the server's repeatable numbers: a client keeps its guest id when the sandbox restarts.
    session.send(Packet(Cmd::LOGIN2).utf(text::concat("guest", std::random_device()())));
}

void onRegister(Server& server, Session& session, Reader& reader) {
    const std::string name = text::toLower(reader.readUTF());
    const std::string password = reader.readUTF();
    const std::string guestId = reader.available() > 0 ? reader.readUTF() : "";

    auto& accounts = server.state<Accounts>().byName;
    if (accounts.contains(name))
        return session.send(Packet(Cmd::REGISTER).flag(false).utf("Tài khoản này đã có người dùng"));
    Account& account = accounts[name] = {password};
    // Only a guest's characters can be taken over; any other id leaves the new account empty. The
    // exchange clears the guest's table, so no character ends up in two accounts.
    if (const auto guest = accounts.find(guestId); guest != accounts.end() && guest->second.isGuest)
        account.characters = std::exchange(guest->second.characters, {});
    session.send(Packet(Cmd::REGISTER).flag(true));
}

void onAccountDetails(Server&, Session& session, Reader&) {
    session.send(refusal("Đã lưu thông tin, hãy đăng nhập lại"));
    session.send(Packet(Cmd::SERVERSCREEN));
}

void enterGame(Server& server, Session& session, Player& player) {
    for (Session& other : server.sessions()) {
        // The character may be in the game on another connection. That session has to leave before
        // `player.connection` is set below, because `leaveGame` clears it.
        if (other.player == &player && &other != &session) {
            leaveGame(server, other);
            other.connection->close();
        }
    }
    leaveGame(server, session);
    session.player = &player;
    player.connection = session.connection;
    // Comes first because a dead character gets `maxHp` as its HP on the next line: with a `maxHp`
    // of 500, 0 becomes 500, while 120 stays 120.
    countWornItems(player);
    player.hp = player.isDead() ? player.maxHp : player.hp;

    player.send(tileRulesPacket());
    player.send(fullLoadPacket(server, player));
    player.send(pointsPacket(player));
    server.enteredGame(player);
    sendMap(server, player);
}

void onFinishUpdate(Server& server, Session& session, Reader& reader) {
    if (!session.account)
        return;
    const auto& characters = session.account->characters;
    // With an id the request picks a character, without one it asks for the list. An id is looked
    // up in this account only, and nothing is sent when it is not there.
    if (reader.available() > 0) {
        const auto chosen = std::ranges::find(characters, reader.readInt(), &Player::id);
        if (chosen != characters.end())
            enterGame(server, session, **chosen);
    } else if (characters.empty()) {
        session.send(Packet(Cmd::CREATE_PLAYER));
    } else {
        session.send(Packet(Cmd::LOGIN).list8(characters, [](Packet& out, const Player* player) {
            const Look& look = player->look;
            out.i32(player->id).utf(player->name).i16(look.head).i16(look.body).i16(look.leg).i64(player->power);
        }));
    }
}

void onCreateCharacter(Server& server, Session& session, Reader& reader) {
    const std::string name = reader.readUTF();
    const int race = reader.readByte();
    const int head = reader.readByte();
    if (!session.account)
        return;
    // Compared exactly, and with every character on the server, including those that have no
    // connection.
    if (std::ranges::find(server.players(), name, &Player::name) != server.players().end())
        return session.send(refusal("Tên này đã có người dùng"));
    enterGame(server, session, addCharacter(server, *session.account, name, race, head, true));
}

void ping(Server& server) {
    // The first ping comes at about 30,000 ms, where the quotient is 1, and sends `CHECK_MAP`; the
    // next, at about 60,000 ms, has 2 and sends `CHECK_CONTROLLER`.
    const bool isEvenTurn = server.now() / PING_MILLIS % 2 == 0;
    for (const Session& session : server.sessions()) {
        if (session.isMain)
            session.send(Packet(isEvenTurn ? Cmd::CHECK_CONTROLLER : Cmd::CHECK_MAP));
    }
}

} // namespace

void installLogin(Server& server) {
    const auto serve = [&](Server::Request request, auto handler) {
        server.onSession(request, std::bind_front(handler, std::ref(server)));
    };
    serve({Cmd::NOT_LOGIN, Cmd::LOGIN}, onLogin);
    serve(Cmd::LOGIN2, onNewGuest);
    serve({Cmd::NOT_LOGIN, Cmd::REGISTER}, onRegister);
    serve(Cmd::USER_INFO, onAccountDetails);
    serve(Cmd::FINISH_UPDATE, onFinishUpdate);
    serve({Cmd::NOT_MAP, Cmd::CREATE_PLAYER}, onCreateCharacter);
    server.every(PING_MILLIS, [&server] { ping(server); });
}

void leaveGame(Server& server, Session& session) {
    // Clearing the session's player first makes a second call do nothing. The account stays, so
    // the client can choose another character.
    if (Player* player = std::exchange(session.player, nullptr)) {
        // Before `leavePlace`, because from here on `Player::send` drops whatever is meant for
        // this player.
        player->connection = nullptr;
        leavePlace(server, *player);
        server.leftGame(*player);
    }
}

Packet fullLoadPacket(const Server& server, const Player& player) {
    Packet packet(Cmd::SUB_COMMAND, Cmd::ME_LOAD_ALL);
    packet.i32(player.id).i8(player.taskId).i8(player.race).i16(player.look.head).utf(player.name);
    packet.i8(0).i8(player.pkMode).i64(player.power).i16(0).i16(0).i8(player.race).list8(player.skills, &Packet::i16);
    // Locked gems come before gems here; `moneyPacket` has them the other way round.
    packet.i64(player.gold).i32(player.lockedGems).i32(player.gems);
    // The character's own box, even while `openBox` would give the clan's.
    packet.list8(player.worn, writeSlot).list8(player.bag, writeSlot).list8(player.box, writeSlot);
    packet.list16(server.catalog.avatars, [](Packet& out, const auto& pair) { out.i16(pair.first).i16(pair.second); });
    // The notice icon of each race: it stands for every frame, so all races get the same open-eyed seedling.
    for (int race = 0; race < RACE_COUNT; ++race)
        packet.i16(server.art.icon("mascot_0"));
    packet.flag(player.isFused).i32(Server::unixSeconds()).flag(player.isVerified);
    return packet.i16(player.aura).i8(player.setGlow).i16(player.hat);
}

} // namespace sandbox
