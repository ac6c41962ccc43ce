/*
 * Passes requests to their handlers, fires timers and keeps the sessions and characters. The
 * constructor lets the topics add their handlers; after that a transport reports connections and
 * requests and drives the clock through `update`. Requests, timers and the leaving of a closed
 * session run inside `attempt`, which turns a `std::exception` into a `failed` event. Sessions and
 * players are in lists, whose entries keep their address, as other code holds pointers to them.
 */
#include "sandbox/Server.h"

#include "sandbox/Login.h"
#include "sandbox/Topics.h"

#include <algorithm>
#include <chrono>

namespace sandbox {
namespace {

constexpr int FIRST_PLAYER_ID = 1001;

bool hasSubCommand(int8_t command) {
    return command == Cmd::NOT_LOGIN || command == Cmd::NOT_MAP || command == Cmd::SUB_COMMAND;
}

} // namespace

Server::Server(std::string artFolder) : art(std::move(artFolder)) {
    installTopics(*this);
}

void Server::opened(Connection& connection, bool isMain) {
    sessions_.push_back({.connection = &connection, .isMain = isMain});
}

void Server::received(Connection& connection, int8_t command, Bytes payload) {
    attempt(text::concat("request ", command), [&] {
        Session& session = sessionOf(connection);
        requested(session, command);
        Reader reader(std::move(payload));
        // For these commands the first payload byte is the subcommand, and reading it here leaves
        // the handler at the byte after it. Other commands are looked up with subcommand 0. A
        // request without a handler is ignored and raises no `failed`.
        const auto handler = handlers_.find(hasSubCommand(command) ? Request(command, reader.readByte()) : command);
        if (handler != handlers_.end())
            handler->second(session, reader);
    });
}

void Server::closed(Connection& connection) {
    attempt("hang-up", [&] { leaveGame(*this, sessionOf(connection)); });
    // Outside `attempt`, so the session goes even when leaving the game has failed.
    sessions_.remove_if([&](const Session& session) { return session.connection == &connection; });
}

void Server::update(int64_t nowMillis) {
    clockStart_ = clockStart_.value_or(nowMillis);
    // The first update is time 0: calls with 5,000 and 5,050 give 0 and 50.
    now_ = nowMillis - *clockStart_;
    // A timer is taken out before it runs, so its action may add timers, and a failed one is not
    // retried.
    while (!timers_.empty() && timers_.begin()->first <= now_)
        attempt("timer", timers_.extract(timers_.begin()).mapped());
}

int64_t Server::unixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Server::on(Request request, Handler handler) {
    onSession(request, [handler = std::move(handler)](Session& session, Reader& reader) {
        if (session.player)
            handler(*session.player, reader);
    });
}

void Server::onSession(Request request, SessionHandler handler) {
    if (!handlers_.emplace(request, std::move(handler)).second)
        kav::fail(text::concat("two handlers for request ", request.command, '/', request.subCommand));
}

void Server::after(int64_t millis, std::function<void()> action) {
    // At least 1 ms ahead: a timer that is due at once and sets itself again would keep the loop
    // in `update` from ending.
    timers_.emplace(now_ + std::max<int64_t>(millis, 1), std::move(action));
}

void Server::every(int64_t millis, std::function<void()> action) {
    after(millis, [this, millis, action = std::move(action)] {
        // Set again before the action runs, so that an action that throws still gets its next
        // turn.
        every(millis, action);
        action();
    });
}

int Server::random(int low, int high) {
    return std::uniform_int_distribution(low, high)(random_);
}

Player& Server::addPlayer(std::string name) {
    Player& player = players_.emplace_back();
    // The size already counts the new player, so the first gets 1001 and the second 1002.
    player.id = FIRST_PLAYER_ID + static_cast<int>(players_.size()) - 1;
    player.name = std::move(name);
    return player;
}

Player* Server::findPlayer(int id) {
    const auto found = std::ranges::find(players_, id, &Player::id);
    return found == players_.end() ? nullptr : &*found;
}

Table<Player*> Server::playersIn(Place place) {
    Table<Player*> present;
    for (Player& player : players_) {
        if (player.isInPlace && player.place == place)
            present.push_back(&player);
    }
    return present;
}

void Server::broadcast(Place place, const Packet& packet, const Player* except) {
    for (const Player* player : playersIn(place)) {
        if (player != except)
            player->send(packet);
    }
}

Session& Server::sessionOf(Connection& connection) {
    const auto found = std::ranges::find(sessions_, &connection, &Session::connection);
    if (found == sessions_.end())
        kav::fail("the connection is not open");
    return *found;
}

void Server::attempt(std::string_view what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        failed(text::concat(what, ": ", error.what()));
    }
}

} // namespace sandbox
