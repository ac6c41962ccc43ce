/*
 * Moves, wears, uses and throws away items between the bag, the open box and the worn slots of the
 * player and two pets. A packet names the action and a slot; the handlers change the slots first,
 * then send the containers and, where worn items changed, the new figures and look. The open box
 * may be one shared with the clan, in which case others viewing it are sent the change too. Other
 * topics use give and charge to hand over items and take payment.
 */
#include "sandbox/belongings/Inventory.h"

#include "sandbox/belongings/Pets.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Wardrobe.h"

#include <algorithm>

namespace sandbox {
namespace {

// The values come from the client, and onMove also compares them by size: up to BODY_BOX a box is
// involved, from BOX_BODY on worn items are, and from BAG_PET on a pet is. A new move must keep
// these ranges true.
enum Move { BOX_BAG, BAG_BOX, BOX_BODY, BODY_BOX, BAG_BODY, BODY_BAG, BAG_PET, PET_BAG, BAG_PET2, PET2_BAG };
enum Use { USE, THROW_AWAY, CONFIRM_THROW, CONFIRM_USE };
enum Container { WORN, BAG, BOX };

// The shirt and trousers ids have one entry per race in a row, so adding the race number picks the
// piece that this character can wear.
void pack(const Catalog& catalog, Player& player) {
    using namespace option;
    const int race = player.race;
    const Item goods[] = {
        {item::CAPSULE, 10},
        {item::VIP_CAPSULE},
        {item::EARRING},
        {item::GOLD_BAR, 25},
        {item::STONE_SHARD, 99},
        {item::SHIRT + race, 1, {{ARMOUR, 40}, {UPGRADE, 4}, {STARS_FILLED, 1}, {STAR_SLOTS, 3}}},
        {item::TROUSERS + race, 1, {{HP, 400}, {UPGRADE, 7}, {STAR, 1}}},
        {item::GLOVES, 1, {{DAMAGE, 30}, {STAR_SLOTS, 1}}},
        {item::SHOES, 1, {{MP, 120}, {DAYS_LEFT, 7}}},
    };
    for (const Item& item : goods)
        store(player.bag, item, catalog);
    store(player.box, {item::RADAR, 1, {{CRITICAL, 3}, {UPGRADE, 2}}}, catalog);
    store(player.box, {item::STONE_SHARD, 12}, catalog);
    // Written straight into its slot instead of through store, so it lies at a fixed place in the
    // box.
    player.box[22] = Item{item::GLOVES, 1, {{DAMAGE, 8}, {NO_TRADE}}};
}

/// False when there was nothing to move, or no room for it.
bool transfer(Server& server, Player& player, Slots& from, int index, Slots& to) {
    const auto item = from.valueOr(index);
    // The source slot is emptied after the item has been stored, so a full target loses nothing.
    if (item && store(to, *item, server.catalog)) {
        from[index].reset();
        return true;
    }
    if (item)
        player.tell("Không còn chỗ trống");
    return false;
}

/// The other members who have the same clan box open see what has changed in it.
void showClanBoxToOthers(Server& server, const Player& player) {
    for (const Player& other : server.players()) {
        if (&other != &player && other.connection && other.clanBox == player.clanBox)
            other.send(boxPacket(other));
    }
}

/// The item changes places with the one worn in the slot of its type.
void putOn(Server& server, Player& player, Slots& from, int index, Slots& worn) {
    const auto item = from.valueOr(index);
    if (!item)
        return;
    const ItemKind& kind = server.catalog.items.at(item->kind);
    // The item type doubles as the index into the worn slots, and DISGUISE is the last type that
    // has one. This test therefore has to come before the swap.
    if (kind.type > ItemKind::DISGUISE || (kind.race != ANY_RACE && kind.race != player.race))
        return player.tell("Không thể mặc vật phẩm này");
    // A swap needs no free slot: the piece worn before goes to where the new one came from, or
    // that place becomes empty.
    std::swap(from[index], worn[kind.type]);
    if (&worn == &player.worn)
        server.putOn(player, *worn[kind.type]);
}

void onMove(Server& server, Player& player, Reader& reader) {
    const int move = reader.readByte();
    const int index = reader.readByte();
    const int pet = move >= BAG_PET2 ? 1 : 0;
    switch (move) {
    case BOX_BAG:
        // The item is copied before the transfer empties its slot, because the listeners of
        // tookFromBox still need it. The transfer succeeds only when there was an item, so the
        // copy can be dereferenced.
        if (const auto item = player.openBox().valueOr(index);
            transfer(server, player, player.openBox(), index, player.bag))
            server.tookFromBox(player, *item);
        break;
    case BAG_BOX:
        transfer(server, player, player.bag, index, player.openBox());
        break;
    case BOX_BODY:
        putOn(server, player, player.openBox(), index, player.worn);
        break;
    case BODY_BOX:
        transfer(server, player, player.worn, index, player.openBox());
        break;
    case BAG_BODY:
        putOn(server, player, player.bag, index, player.worn);
        break;
    case BODY_BAG:
        transfer(server, player, player.worn, index, player.bag);
        break;
    case BAG_PET:
    case BAG_PET2:
        putOn(server, player, player.bag, index, petOf(player, pet).worn);
        break;
    default:
        transfer(server, player, petOf(player, pet).worn, index, player.bag);
    }
    // Sent whether or not the move succeeded, so the client's view matches the server's again.
    sendBelongings(player);
    if (move <= BODY_BOX && player.clanBox)
        showClanBoxToOthers(server, player);
    if (move >= BAG_PET) {
        countWornItems(petOf(player, pet));
        sendPet(player, pet);
    } else if (move >= BOX_BODY) {
        wornItemsChanged(server, player);
    }
}

// For a kind that is not there the result is the number of slots, one past the last, not -1.
int slotOfKind(const Slots& slots, int kind) {
    return static_cast<int>(std::ranges::find_if(slots, [&](const auto& slot) { return slot && slot->kind == kind; }) -
                            slots.begin());
}

void onUse(Server& server, Player& player, Reader& reader) {
    const int use = reader.readByte();
    const int where = reader.readByte();
    Slots& slots = where == WORN ? player.worn : where == BAG ? player.bag : player.openBox();
    int index = reader.readByte();
    // With -1 the client names the item by its kind, and a short with that kind follows in the
    // packet.
    if (index == -1)
        index = slotOfKind(slots, reader.readShort());
    const auto item = slots.valueOr(index);
    if (!item)
        return;

    // Throwing away takes two rounds: this one just asks and echoes the place of the item, and the
    // client sends CONFIRM_THROW to have the slot emptied, with the whole stack in it.
    if (use == THROW_AWAY) {
        const std::string question = "Bạn có chắc muốn vứt " + server.catalog.items.at(item->kind).name + "?";
        player.send(Packet(Cmd::USE_ITEM).i8(use).i8(where).i8(index).utf(question));
    } else if (use == CONFIRM_THROW) {
        slots[index].reset();
        sendBelongings(player);
        if (where == BOX && player.clanBox)
            showClanBoxToOthers(server, player);
        // Throwing away a worn piece changes figures and looks, just like taking it off.
        if (where == WORN)
            wornItemsChanged(server, player);
    } else if (where != BAG || !useItem(server, player, index)) {
        player.tell("Không thể dùng vật phẩm này ở đây");
    }
}

} // namespace

void installInventory(Server& server) {
    server.characterCreated.listen(std::bind_front(pack, std::cref(server.catalog)));
    server.on(Cmd::GET_ITEM, std::bind_front(onMove, std::ref(server)));
    server.on(Cmd::USE_ITEM, std::bind_front(onUse, std::ref(server)));
    // A new login shows the own box.
    server.leftGame.listen([](Player& player) { player.clanBox = nullptr; });
}

bool give(Server& server, Player& player, const Item& item) {
    const bool fits = store(player.bag, item, server.catalog);
    if (fits)
        player.send(bagPacket(player));
    else
        player.tell("Hành trang đã đầy");
    return fits;
}

// Both balances are tested before either is touched, so a player with enough gold but too few gems
// keeps both. Negative amounts pay the player instead: the market passes -500 to add 500 gold.
bool charge(Player& player, int64_t gold, int gems) {
    if (player.gold < gold || player.gems < gems) {
        player.tell(player.gold < gold ? "Bạn không đủ vàng" : "Bạn không đủ ngọc");
        return false;
    }
    player.gold -= gold;
    player.gems -= gems;
    player.send(moneyPacket(player));
    return true;
}

// The count comes first, as the packet and the look are meant to show the new state.
void wornItemsChanged(Server& server, Player& player) {
    countWornItems(player);
    player.send(pointsPacket(player));
    showWornParts(server, player);
}

void sendBelongings(const Player& player) {
    player.send(bagPacket(player));
    player.send(boxPacket(player));
    player.send(wornPacket(player));
}

} // namespace sandbox
