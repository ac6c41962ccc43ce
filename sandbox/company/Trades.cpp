/*
 * Runs trades between two players. Each side holds a Deal that points to the other; begin creates
 * the pair, put and lock fill and fix an offer, and once both have confirmed, exchange moves the
 * goods. An offer is a note of what is promised, and the bags stay as they are until exchange. end
 * clears both sides together, whether the trade succeeded, failed or was cancelled.
 */
#include "sandbox/company/Trades.h"

#include "sandbox/belongings/Inventory.h"
#include "sandbox/world/Items.h"

namespace sandbox {
namespace {

// The numbers are those of the protocol. 7 means CONFIRM when the client sends it and OVER when
// the server does.
enum Step { INVITE, ACCEPT, PUT, CANCEL, LOCK = 5, PARTNER_LOCKED, CONFIRM, OVER = CONFIRM };
constexpr int GOLD_SLOT = -1;

// No partner means no trade, and the other fields are then at their defaults.
struct Deal {
    Player* partner = nullptr;
    int gold = 0;
    /// Bag slot to what is offered of it.
    std::map<int, Item> items;
    bool isLocked = false;
    bool isConfirmed = false;
};

// Either side may be passed. Without a trade it does nothing, so it can be called whenever a
// player leaves a place.
void end(Player& player, std::string_view notice) {
    Player* partner = player.state<Deal>().partner;
    if (!partner)
        return;
    for (Player* side : {&player, partner}) {
        side->state<Deal>() = {};
        side->send(Packet(Cmd::GIAO_DICH, OVER));
        side->tell(notice);
    }
}

// Fixes the offer and shows it to the partner; onRequest takes no more PUT from this side
// afterwards.
void lock(Player& player) {
    auto& deal = player.state<Deal>();
    deal.isLocked = true;
    deal.partner->send(
        Packet(Cmd::GIAO_DICH, PARTNER_LOCKED).i32(deal.gold).list8(deal.items, [](Packet& out, const auto& entry) {
            writeOptions(out.i16(entry.second.kind).i32(entry.second.quantity), entry.second.options);
        }));
}

void begin(Player& one, Player& other) {
    if (&one == &other || one.state<Deal>().partner || other.state<Deal>().partner)
        return one.tell("Không thể giao dịch lúc này");
    // Both deals are set afresh, each pointing to the other, as end and confirm expect.
    for (const auto& [side, partner] : {std::pair{&one, &other}, {&other, &one}}) {
        side->state<Deal>() = {partner};
        side->send(Packet(Cmd::GIAO_DICH, ACCEPT).i32(partner->id));
    }
    if (other.connection)
        return;
    // A figure offers at once. The shards go into its bag first, since exchange checks the offer
    // against the bag. It is confirmed in advance, so the player's own confirmation completes the
    // trade.
    other.bag[0] = Item{item::STONE_SHARD, 3};
    other.state<Deal>() = {.partner = &one, .gold = 1500, .items = {{0, *other.bag[0]}}, .isConfirmed = true};
    lock(other);
}

// Putting the same slot again replaces the earlier offer. A refused item is answered with its slot
// number.
void put(Player& player, int slot, int amount) {
    auto& deal = player.state<Deal>();
    auto item = player.bag.valueOr(slot);
    if (slot == GOLD_SLOT) {
        deal.gold = std::max(amount, 0);
    } else if (!item || amount > item->quantity ||
               std::ranges::count(item->options, option::NO_TRADE, &Option::id) > 0) {
        player.send(Packet(Cmd::GIAO_DICH, PUT).i8(slot));
    } else {
        // An amount of 0 or less offers one piece.
        item->quantity = std::max(amount, 1);
        deal.items[slot] = *item;
    }
}

/// Works on copies, so that a trade that cannot be completed changes nothing.
bool exchange(const Catalog& catalog, Player& one, Player& other) {
    FixedTable<Player, 2> after{{one, other}};
    // Both sides give before either receives, so what is handed over no longer takes up room when
    // the new items are stored.
    for (Player& giver : after) {
        const auto& deal = giver.state<Deal>();
        for (const auto& [slot, item] : deal.items) {
            // The bag may have changed since the item was put, so the slot must still hold that
            // kind in at least that quantity.
            if (!giver.bag[slot] || giver.bag[slot]->kind != item.kind || giver.bag[slot]->quantity < item.quantity)
                return false;
            take(giver.bag, slot, item.quantity);
        }
        // Only the copy can go below zero here; the real player keeps the gold when the trade
        // fails.
        if ((giver.gold -= deal.gold) < 0)
            return false;
    }
    for (int side = 0; side < 2; ++side) {
        const auto& received = after[1 - side].state<Deal>();
        after[side].gold += received.gold;
        for (const auto& entry : received.items) {
            if (!store(after[side].bag, entry.second, catalog))
                return false;
        }
    }
    // Reached when both sides could give and store everything, so the two change together.
    one = after[0];
    other = after[1];
    return true;
}

void confirm(Server& server, Player& player) {
    // Taken before end clears the deal that holds this pointer.
    Player& partner = *player.state<Deal>().partner;
    player.state<Deal>().isConfirmed = true;
    if (!partner.state<Deal>().isConfirmed)
        return;
    // exchange runs first, as an argument, while the deals still exist; end then clears them and
    // tells both the result.
    end(player, exchange(server.catalog, player, partner) ? "Giao dịch thành công" : "Giao dịch thất bại");
    for (const Player* side : {&player, &partner}) {
        side->send(bagPacket(*side));
        side->send(moneyPacket(*side));
    }
}

void onRequest(Server& server, Player& player, Reader& reader) {
    const int step = reader.readByte();
    const auto& deal = player.state<Deal>();
    if (step == INVITE || step == ACCEPT) {
        Player* other = server.findPlayer(reader.readInt());
        // A connected player is asked first; a figure cannot answer, so its trade begins at once.
        if (other && step == INVITE && other->connection)
            inviteToTrade(player, *other);
        else if (other)
            begin(player, *other);
    } else if (step == CANCEL) {
        end(player, "Giao dịch đã bị hủy");
    } else if (deal.partner && step == PUT && !deal.isLocked) {
        const int slot = reader.readByte();
        put(player, slot, reader.readInt());
    } else if (deal.partner && step == LOCK) {
        lock(player);
    } else if (deal.partner && step == CONFIRM && deal.isLocked) {
        confirm(server, player);
    }
}

} // namespace

void installTrades(Server& server) {
    server.on(Cmd::GIAO_DICH, std::bind_front(onRequest, std::ref(server)));
    // A trade does not outlast either side's stay in the place.
    server.leftPlace.listen([](Player& player) { end(player, "Giao dịch đã bị hủy"); });
}

void inviteToTrade(const Player& inviter, const Player& guest) {
    guest.send(Packet(Cmd::GIAO_DICH, INVITE).i32(inviter.id));
}

} // namespace sandbox
