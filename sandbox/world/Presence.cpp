/*
 * Takes players from one place to another and shows them to those around. A move happens in two
 * halves: moveTo leaves the old place, sets the new one and sends the map, and enterPlace makes
 * the player visible once the client reports FINISH_LOADMAP. In between, isInPlace is false, and
 * enterPlace and leavePlace use that flag to run once per visit. Exits, zone changes and the chat
 * words all lead through moveTo.
 */
#include "sandbox/world/Presence.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Rest.h"

#include <algorithm>

namespace sandbox {
namespace {

/// A client's last report may lag behind the step that took it into an exit.
constexpr int EXIT_TOLERANCE = 40;
/// How far from a walked-through exit one arrives, so that a client does not take it again at once.
constexpr int BESIDE_EXIT = 36;
constexpr int BACKGROUND_COUNT = 20;

// Carries the arrival byte from sendMap to enterPlace, which runs on a later message and shows it
// to the others.
struct Arrival {
    int kind = 0;
};

/// In an entrance that leads back, or just inside the map beside a walked-through one, clear of it.
Point arrivalPoint(const Map& map, int from) {
    // The first exit that leads to the map just left; without one the player lands where moveToMap
    // would put it.
    const auto back = std::ranges::find(map.exits, from, &Exit::target);
    if (back == map.exits.end())
        return map.terrain.groundAt(START_POINT.x);
    const Rect area = back->area;
    if (back->isEntrance)
        return map.terrain.groundAt(area.center().x);
    // The side facing the middle of the map is the clear one: an exit from x 0 to 24 at the left
    // end gives x 60, and one that starts at 1000 near the right end gives 964.
    const bool isAtLeftEnd = area.center().x < map.terrain.width() / 2;
    return map.terrain.groundAt(isAtLeftEnd ? area.right() + BESIDE_EXIT : area.x - BESIDE_EXIT);
}

void takeExit(Server& server, Player& player) {
    for (const Exit& exit : mapOf(server, player.place.map).exits) {
        // The request names no exit, so the first one near the last known point is taken. The
        // arguments are worked out before moveTo changes the place, so arrivalPoint still gets the
        // map being left.
        if (exit.area.grown(EXIT_TOLERANCE).contains(player.at))
            return moveTo(server, player, {exit.target, 0}, arrivalPoint(mapOf(server, exit.target), player.place.map));
    }
    // No exit is near: the client is put back to the point that the server knows.
    player.send(Packet(Cmd::RESET_POINT).point(player.at));
}

void onMove(Server& server, Player& player, Reader& reader) {
    if (reader.readBoolean()) // In the air.
        payForFlight(player);
    const int x = reader.readShort();
    // A message that ends after x keeps the old height: from (100, 336), x 130 alone gives (130,
    // 336).
    walkTo(server, player, {x, reader.available() > 0 ? reader.readShort() : player.at.y});
    // Comes after walkTo, so that listeners find the new point.
    server.walked(player);
}

void onZoneChange(Server& server, Player& player, Reader& reader) {
    const int zone = reader.readByte();
    // The current zone is refused like one out of range, and on the maps in HOMES no change is
    // possible.
    if (zone < 0 || zone >= ZONE_COUNT || zone == player.place.zone || HOMES.contains(player.place.map))
        return player.send(Packet(Cmd::DIALOG_MESSAGE).utf("Không thể đổi sang khu vực này"));
    // The map stays the same, so the old point still fits its terrain.
    moveTo(server, player, {player.place.map, zone}, player.at);
}

} // namespace

void installPresence(Server& server) {
    server.on(Cmd::PLAYER_MOVE, std::bind_front(onMove, std::ref(server)));
    server.on(Cmd::ZONE_CHANGE, std::bind_front(onZoneChange, std::ref(server)));
    // Both commands are treated alike: the player's point decides which exit is meant.
    for (const int8_t command : {Cmd::MAP_CHANGE, Cmd::MAP_OFFLINE})
        server.on(command, [&server](Player& player, Reader&) { takeExit(server, player); });
    server.on(Cmd::FINISH_LOADMAP, [&server](Player& player, Reader&) { enterPlace(server, player); });

    onChatWord(server, {"map", text::concat("0 - ", MAP_COUNT - 1), "tới bản đồ số đó"},
               [&server](Player& player, const std::string& id) {
                   if (const auto map = numberIn(id, 0, MAP_COUNT - 1))
                       return moveToMap(server, player, *map);
                   explainWord(server, player, "map");
               });
    onChatWord(server,
               {"sky", text::concat("[0 - ", BACKGROUND_COUNT - 1, "]"), "đổi nền trời, không số là nền kế tiếp"},
               [&server](Player& player, const std::string& type) {
                   // A reference into the map itself, so the choice holds for all its zones and
                   // for whoever is sent the map later.
                   int& background = mapOf(server, player.place.map).background;
                   // Without a number the last background wraps round to the first: (19 + 1) % 20
                   // is 0.
                   const auto chosen =
                       type.empty() ? (background + 1) % BACKGROUND_COUNT : numberIn(type, 0, BACKGROUND_COUNT - 1);
                   if (!chosen)
                       return explainWord(server, player, "sky");
                   background = *chosen;
                   // Moving to the same point sends the map again with the new sky. The others
                   // there are not sent it now.
                   moveTo(server, player, player.place, player.at);
               });
}

void moveTo(Server& server, Player& player, Place place, Point at, int arrival) {
    // Comes first, while player.place still names the place being left. The new place and point
    // are passed by value, so a caller may hand in the player's own.
    leavePlace(server, player);
    player.place = place;
    player.at = at;
    player.send(Packet(Cmd::MAP_CLEAR));
    sendMap(server, player, arrival);
}

void moveToMap(Server& server, Player& player, int map) {
    moveTo(server, player, {map, 0}, mapOf(server, map).terrain.groundAt(START_POINT.x));
}

void sendMap(Server& server, Player& player, int arrival) {
    const Map& map = mapOf(server, player.place.map);
    player.state<Arrival>().kind = arrival;
    MapContents contents;
    // Listeners such as describeNpcs read player.place, so it must name the new map by now.
    server.describingMap(player, contents);

    Packet packet(Cmd::MAP_INFO);
    packet.i8(player.place.map).i8(map.planet).i8(map.planet + 1).i8(map.background).i8(0);
    packet.utf(map.name).i8(player.place.zone).point(player.at);
    packet.list8(map.exits, [&](Packet& out, const Exit& exit) {
        out.point(exit.area.origin()).point({exit.area.right(), exit.area.bottom()});
        out.flag(exit.isEntrance).flag(exit.isOffline).utf(mapOf(server, exit.target).name);
    });
    packet.list8(contents.monsters, writePiece).i8(0);
    packet.list8(contents.npcs, writePiece).list8(contents.groundItems, writePiece);
    packet.list16(contents.scenery, writePiece);
    packet.list16(contents.settings, [](Packet& out, const auto& pair) { out.utf(pair.first).utf(pair.second); });
    player.send(packet.i8(0).i8(arrival).flag(false));
}

void enterPlace(Server& server, Player& player) {
    if (player.isInPlace)
        return;
    for (const Player* other : server.playersIn(player.place)) {
        // The newcomer is shown with its arrival; those already there are sent to it without one.
        other->send(appearancePacket(player, player.state<Arrival>().kind));
        player.send(appearancePacket(*other));
    }
    // Set before the listeners are told, so that they find the player in its place.
    player.isInPlace = true;
    server.enteredPlace(player);
}

void leavePlace(Server& server, Player& player) {
    // A player who moves on before FINISH_LOADMAP was not shown here, so no removal is sent and
    // leftPlace does not fire.
    if (!std::exchange(player.isInPlace, false))
        return;
    server.sendAround(player, Packet(Cmd::PLAYER_REMOVE).i32(player.id));
    server.leftPlace(player);
}

void walkTo(Server& server, Player& player, Point to) {
    player.at = to;
    server.sendAround(player, Packet(Cmd::PLAYER_MOVE).i32(player.id).point(to));
}

} // namespace sandbox
