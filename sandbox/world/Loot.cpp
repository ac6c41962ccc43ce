/*
 * Keeps the items that lie on the ground of each place, from layDown until a player picks them up
 * or their time runs out. Both ends erase the entry from the same Ground state, so whichever comes
 * first wins and the other finds nothing. A player who arrives gets the items with the map's
 * description, while those already there learn of a new one only from the packet that layDown's
 * caller sends.
 */
#include "sandbox/world/Loot.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"

namespace sandbox {
namespace {

constexpr int LIFETIME_MILLIS = 45'000;
constexpr int SHRINE = 343;
constexpr int AURA_ITEM_TYPE = 22;
constexpr int OWNER_WITH_RING = -2;
constexpr int RING_RADIUS = 48;

struct Ground {
    std::map<Place, std::map<int, GroundItem>> items;
    // One counter serves all places.
    int lastId = 0;
};

// Appends the item to whatever packet it is given, so the map's description and the ITEMMAP_ADD
// broadcast share one layout. A shrine sends OWNER_WITH_RING in place of its owner, followed by
// the radius.
Packet describe(Packet packet, const GroundItem& lying) {
    packet.i16(lying.id).i16(lying.item.kind).point(lying.at);
    return lying.item.kind == SHRINE ? packet.i32(OWNER_WITH_RING).i16(RING_RADIUS) : packet.i32(lying.owner);
}

/// Money goes to the purse; false for any other item.
bool pocket(Player& player, const Item& found) {
    if (found.kind == item::GOLD)
        player.gold += found.quantity;
    else if (found.kind == item::GEM)
        player.gems += found.quantity;
    else if (found.kind == item::LOCKED_GEM)
        player.lockedGems += found.quantity;
    else
        return false;
    return true;
}

void onPick(Server& server, Player& player, Reader& reader) {
    auto& items = server.state<Ground>().items[player.place];
    const auto lying = items.find(reader.readShort());
    // The item may already have been taken or have expired, and a shrine cannot be picked up.
    if (lying == items.end() || lying->second.item.kind == SHRINE || player.isDead())
        return;
    // Copies the fields, because they are still needed after the erase below.
    const auto [id, found, at, owner] = lying->second;
    Packet picked = Packet(Cmd::ITEMMAP_MYPICK).i16(id).utf("").i16(found.quantity);
    // Money carries its quantity a second time in the packet; an item for the bag does not.
    if (pocket(player, found))
        picked.i16(found.quantity);
    else if (store(player.bag, found, server.catalog))
        player.send(bagPacket(player));
    else
        return player.tell("Hành trang đã đầy");
    // Reached only once the item has been stored, so with a full bag it stays on the ground.
    items.erase(lying);
    player.send(picked);
    server.sendAround(player, Packet(Cmd::ITEMMAP_PLAYERPICK).i16(id).i32(player.id));
    server.pickedUp(player, found);
}

} // namespace

void installLoot(Server& server) {
    server.catalog.items[SHRINE] = {"Đèn ngọc", "Tỏa sáng quanh nơi đặt", AURA_ITEM_TYPE, server.art.icon("shrine")};
    server.on(Cmd::ITEMMAP_MYPICK, std::bind_front(onPick, std::ref(server)));
    server.describingMap.listen([&server](Player& player, MapContents& contents) {
        for (const auto& [id, lying] : server.state<Ground>().items[player.place])
            contents.groundItems.push_back(describe({}, lying));
    });
    onChatWord(server, {"drop", "[số vật phẩm]", "thả một vật phẩm xuống đất, nếu không có số thì là Đèn ngọc"},
               [&server](Player& player, const std::string& argument) {
                   const auto number = argument.empty() ? SHRINE : text::parseInt(argument);
                   if (!number)
                       return explainWord(server, player, "drop");
                   const int kind = *number;
                   if (!server.catalog.items.contains(kind))
                       return player.tell(text::concat("Không có vật phẩm số ", kind));
                   // The item lands 60 pixels to the right of the character, at ground level
                   // there.
                   const Point at = mapOf(server, player.place.map).terrain.groundAt(player.at.x + 60);
                   server.broadcast(player.place,
                                    describe(Packet(Cmd::ITEMMAP_ADD), layDown(server, player.place, {kind}, at, -1)));
               });
}

GroundItem layDown(Server& server, Place place, Item item, Point at, int owner) {
    auto& ground = server.state<Ground>();
    // Ids run from 1 to 32767 and then start again at 1, so that they fit the packets' 16 bits.
    const int id = ground.lastId = ground.lastId % INT16_MAX + 1;
    server.after(LIFETIME_MILLIS, [&server, &ground, place, id] {
        // Nothing is erased if the item was picked up before, and then no removal is sent.
        if (ground.items[place].erase(id) > 0)
            server.broadcast(place, Packet(Cmd::ITEMMAP_REMOVE).i16(id));
    });
    return ground.items[place][id] = {id, std::move(item), at, owner};
}

Table<GroundItem> groundItemsIn(Server& server, Place place) {
    Table<GroundItem> items;
    // Hands out copies in order of id; changing them does not touch the ground.
    for (const auto& [id, lying] : server.state<Ground>().items[place])
        items.push_back(lying);
    return items;
}

} // namespace sandbox
