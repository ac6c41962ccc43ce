#pragma once

#include "sandbox/Art.h"
#include "sandbox/Player.h"

#include <list>
#include <optional>
#include <random>
#include <string>

namespace sandbox {

struct Account;

/// What the server knows of one connection.
struct Session {
    Connection* connection = nullptr;
    bool isMain = true;
    int zoom = 1;
    bool isGreeted = false;
    Account* account = nullptr;
    Player* player = nullptr;

    void send(const Packet& packet) const { connection->send(packet.command(), packet.bytes()); }
};

/// The lists of a map entry, each entry already written out.
struct MapContents {
    Table<Packet> monsters;
    Table<Packet> npcs;
    Table<Packet> groundItems;
    Table<Packet> scenery;
    Table<std::pair<std::string, std::string>> settings;
};

/// The sandbox without its sockets: a transport or a test feeds it requests and time, all on one thread.
/// Each topic installs its handlers and listeners here; Topics.cpp lists them.
class Server : public TopicStates {
public:
    explicit Server(std::string artFolder);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // For transports

    /// A connection has its key. `isMain` is false on the second port, which only serves downloads.
    void opened(Connection& connection, bool isMain = true);
    void received(Connection& connection, int8_t command, Bytes payload);
    void closed(Connection& connection);
    /// To be called about every 50 ms, with any steady clock.
    void update(int64_t nowMillis);
    /// Each request, before it is handled.
    Event<const Session&, int8_t> requested;
    /// A request that could not be handled, or a timer that failed; the connection stays.
    Event<const std::string&> failed;

    // For topics

    using SessionHandler = std::function<void(Session&, Reader&)>;
    using Handler = std::function<void(Player&, Reader&)>;
    struct Request {
        Request(int8_t command) : command(command) {}
        Request(int8_t group, int8_t subCommand) : command(group), subCommand(subCommand) {}
        auto operator<=>(const Request&) const = default;

        int8_t command;
        int8_t subCommand = 0;
    };

    /// Handles a request from a character in the game: `on(Cmd::CHAT_MAP, ...)`, `on({Cmd::NOT_MAP, Cmd::X}, ...)`.
    void on(Request request, Handler handler);
    /// Handles a request that needs no character.
    void onSession(Request request, SessionHandler handler);
    void after(int64_t millis, std::function<void()> action);
    void every(int64_t millis, std::function<void()> action);

    /// Gives a new character its belongings.
    Event<Player&> characterCreated;
    /// After the character's own data was sent, before its first map.
    Event<Player&> enteredGame;
    Event<Player&> leftGame;
    Event<Player&, MapContents&> describingMap;
    /// The character's client has loaded the map, and it and the others have been shown to each other.
    Event<Player&> enteredPlace;
    Event<Player&> leftPlace;

    // What a character does, as far as the server sees it

    /// Its client told where it walks.
    Event<Player&> walked;
    /// It asked an NPC for its menu; the NPC may stand on another map.
    Event<Player&, int> askedNpc;
    /// Its blow defeated a monster of that kind, which stood at that point of the killer's place.
    Event<Player&, int, Point> defeatedMonster;
    Event<Player&, const Item&> pickedUp;
    Event<Player&, const Item&> putOn;
    Event<Player&, const Item&> tookFromBox;
    Event<Player&> spentPotential;
    /// It picked the beans of its magic tree.
    Event<Player&> harvested;

    /// Milliseconds since the server started.
    int64_t now() const { return now_; }
    /// The real time, in seconds since 1970, which clients show as the server's.
    static int64_t unixSeconds();
    /// From `low` to `high`, both included. The sequence is the same in every run.
    int random(int low, int high);

    /// A new character with an id of its own. It lives as long as the server.
    Player& addPlayer(std::string name);
    std::list<Player>& players() { return players_; }
    Player* findPlayer(int id);
    Table<Player*> playersIn(Place place);
    void broadcast(Place place, const Packet& packet, const Player* except = nullptr);
    /// To everybody who sees this character, but not to itself.
    void sendAround(const Player& player, const Packet& packet) { broadcast(player.place, packet, &player); }
    std::list<Session>& sessions() { return sessions_; }

    const Art art;
    Catalog catalog;

private:
    Session& sessionOf(Connection& connection);
    void attempt(std::string_view what, const std::function<void()>& action);

    std::map<Request, SessionHandler> handlers_;
    std::multimap<int64_t, std::function<void()>> timers_;
    std::list<Session> sessions_;
    std::list<Player> players_;
    std::optional<int64_t> clockStart_;
    int64_t now_ = 0;
    std::minstd_rand random_;
};

} // namespace sandbox
