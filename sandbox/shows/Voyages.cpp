/*
 * Takes players from one village to the next, by two kinds of journey that the ferryman's menu
 * offers. A trip only starts the ride, and the move waits for the client's own TRANSPORT request;
 * a ship moves the player at once. Both lead to the village that nextVillage picks from the
 * current map's planet.
 */
#include "sandbox/shows/Voyages.h"

#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"
#include "sandbox/world/Presence.h"

namespace sandbox {
namespace {

enum Vehicle { SPACESHIP, SUBMARINE };
enum Ship { OWN_SHIP = 1, LARGE_SHIP = 3 };
constexpr int FERRYMAN = 30;
constexpr int TRIP_SECONDS = 8;
constexpr int ARRIVAL_Y = 5;

int nextVillage(const Player& player, Server& server) {
    // The remainder leads from the last planet back to the first village.
    return VILLAGES[(mapOf(server, player.place.map).planet + 1) % RACE_COUNT];
}

void startTrip(Vehicle vehicle, Player& player) {
    player.send(Packet(Cmd::TRANSPORT).i16(TRIP_SECONDS).i8(vehicle));
}

void fly(Server& server, Ship ship, Player& player) {
    // Broadcast before the move, while player.place is still the place being left, so those who
    // stay behind see the ship.
    server.broadcast(player.place, Packet(Cmd::TELEPORT).i32(player.id).i8(ship));
    moveTo(server, player, {nextVillage(player, server), 0}, {START_POINT.x, ARRIVAL_Y}, ship);
}

} // namespace

void installVoyages(Server& server) {
    server.on(Cmd::TRANSPORT,
              [&server](Player& player, Reader&) { moveToMap(server, player, nextVillage(player, server)); });
    addNpc(server, FERRYMAN, {"Bác Lái Đò", {61, 62, 63}}, "Sang làng bên, cháu đi bằng gì?").rows = {
        {"Phi thuyền", std::bind_front(startTrip, SPACESHIP)},
        {"Tàu ngầm", std::bind_front(startTrip, SUBMARINE)},
        {"Tàu nhỏ", std::bind_front(fly, std::ref(server), OWN_SHIP)},
        {"Tàu lớn", std::bind_front(fly, std::ref(server), LARGE_SHIP)},
    };
    for (const int village : VILLAGES)
        placeNpc(server, FERRYMAN, village, 1140);
    answerChatWord(server, "ferry", FERRYMAN);
}

} // namespace sandbox
