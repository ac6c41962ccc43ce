/*
 * Lets a player travel by capsule and look at the zones of the current map. Using a capsule notes
 * its bag slot in the player's state and sends the destinations; the answer comes back as a row on
 * the same command and ends in a move to that map. The zone list is a separate request.
 */
#include "sandbox/belongings/Capsules.h"

#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"

#include <algorithm>

namespace sandbox {
namespace {

// The position here is the row that the client sends back, so the list and the jump must share
// this order.
constexpr FixedTable DESTINATIONS{0, 7, 14, 5, 24, 25, 26, 27, 45, 84};
constexpr int ZONE_CAPACITY = 15;

struct Capsule {
    /// The bag slot of the capsule whose list is open.
    int slot = -1;
};

void listDestinations(Server& server, Player& player, int slot) {
    player.state<Capsule>().slot = slot;
    player.send(Packet(Cmd::MAP_TRASPORT).list8(DESTINATIONS, [&](Packet& out, int id) {
        const Map& map = mapOf(server, id);
        out.utf(map.name).utf(server.catalog.races[map.planet].name);
    }));
}

void onDestination(Server& server, Player& player, Reader& reader) {
    const int row = reader.readByte();
    // The slot is cleared before the checks, so an answer with a bad row uses up the opened list
    // too.
    const int slot = std::exchange(player.state<Capsule>().slot, -1);
    const auto capsule = player.bag.valueOr(slot);
    if (!capsule || !DESTINATIONS.has(row))
        return;
    // The trip takes the plain capsule from the bag, but not the VIP one.
    if (capsule->kind == item::CAPSULE) {
        take(player.bag, slot);
        player.send(bagPacket(player));
    }
    moveToMap(server, player, DESTINATIONS[row]);
}

void listZones(Server& server, Player& player, Reader&) {
    Packet packet = Packet(Cmd::OPEN_UI_ZONE).i8(ZONE_COUNT);
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        const int present = server.playersIn({player.place.map, zone}).size();
        // The second byte follows the crowd up to 2: 1 present gives 0, 3 give 1, and 4 or more
        // give 2.
        packet.i8(zone).i8(std::min(present / 2, 2)).i8(present).i8(ZONE_CAPACITY).flag(false);
    }
    player.send(packet);
}

} // namespace

void installCapsules(Server& server) {
    for (const int capsule : {item::CAPSULE, item::VIP_CAPSULE})
        onItemUsed(server, capsule, std::bind_front(listDestinations, std::ref(server)));
    server.on(Cmd::MAP_TRASPORT, std::bind_front(onDestination, std::ref(server)));
    server.on(Cmd::OPEN_UI_ZONE, std::bind_front(listZones, std::ref(server)));
}

} // namespace sandbox
