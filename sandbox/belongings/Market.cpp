/*
 * Runs a market where players offer items from their bags for gold or gems. The offers sit in one
 * table in the server's state, from which tabs and pages are built afresh for each answer. An
 * offer goes from on sale to sold when bought, and stays until its seller collects the money;
 * withdrawing removes it earlier. Requests other than turning a page end by sending the whole
 * market again.
 */
#include "sandbox/belongings/Market.h"

#include "sandbox/belongings/Inventory.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Npcs.h"

#include <algorithm>

namespace sandbox {
namespace {

enum Request { PUT_ON_SALE, WITHDRAW, COLLECT, BUY, TURN_PAGE, PROMOTE };
enum OfferState { NOT_OFFERED, ON_SALE, SOLD };
constexpr int MARKET_KIND = 2;
constexpr int PAID_IN_GEMS = 1;
constexpr int OWN_TAB = 4;
constexpr int PAGE_SIZE = 6;
constexpr int NO_PRICE = -1;
// The position is the tab number: the first four match tabOf, and the fifth is OWN_TAB.
constexpr FixedTable CAPTIONS{"Áo\nquần", "Găng\ntay", "Phụ\nkiện", "Linh\ntinh", ""};

struct Offer {
    /// For an item that is still in the bag, its slot.
    int id = 0;
    Item item;
    int gold = NO_PRICE;
    int gems = NO_PRICE;
    OfferState state = ON_SALE;
    // Null marks the market's own stock. Otherwise the pointer is compared and followed later, so
    // the player must keep its address while the offer stands.
    Player* seller = nullptr;
};

struct Market {
    Table<Offer> offers;
    int nextId = 1000;
};

// Each test takes what the ones before it left over, so the gloves must be picked out before the
// wider range up to DISGUISE.
int tabOf(const Server& server, const Item& item) {
    const int type = server.catalog.items.at(item.kind).type;
    return type <= ItemKind::TROUSERS ? 0 : type == ItemKind::GLOVES ? 1 : type <= ItemKind::DISGUISE ? 2 : 3;
}

Table<Offer> offersIn(Server& server, Player& player, int tab) {
    Table<Offer> shown;
    for (const Offer& offer : server.state<Market>().offers) {
        // The own tab keeps sold offers too, since the seller collects from there; the other tabs
        // show just what can still be bought.
        if (tab == OWN_TAB ? offer.seller == &player : offer.state == ON_SALE && tabOf(server, offer.item) == tab)
            shown.push_back(offer);
    }
    // Bag items follow the real offers on the own tab, with the slot as id, so that the player can
    // choose one to put on sale.
    for (int slot = 0; tab == OWN_TAB && slot < player.bag.size(); ++slot) {
        if (player.bag[slot])
            shown.push_back({slot, *player.bag[slot], 0, 0, NOT_OFFERED, &player});
    }
    return shown;
}

int pageCount(const Table<Offer>& offers, int tab) {
    // Rounds up, with at least one page: 7 offers make (7 + 5) / 6 = 2 pages, and none make 1. The
    // own tab is sent as a single page of any length.
    return tab == OWN_TAB ? 1 : std::max(1, (offers.size() + PAGE_SIZE - 1) / PAGE_SIZE);
}

/// The opening list has a "new" mark where a turned page has the seller's name.
void writePage(Packet& packet, const Player& player, const Table<Offer>& offers, int tab, int page, bool isOpening) {
    // A page past the end is clamped to the number of offers and comes out empty. With 7 offers,
    // page 1 starts at 6 and holds one.
    const int first = std::clamp(page * PAGE_SIZE, 0, offers.size());
    const int count = tab == OWN_TAB ? offers.size() - first : std::min(PAGE_SIZE, offers.size() - first);
    packet.i8(count);
    for (int i = first; i < first + count; ++i) {
        const Offer& offer = offers[i];
        packet.i16(offer.item.kind).i16(offer.id).i32(offer.gold).i32(offer.gems).i8(offer.state);
        writeOptions(packet.i32(offer.item.quantity).flag(offer.seller == &player), offer.item.options);
        isOpening ? packet.flag(false).flag(false)
                  : packet.flag(false).utf(offer.seller ? offer.seller->name : "Lái buôn");
    }
}

void open(Server& server, Player& player) {
    Packet packet = Packet(Cmd::SHOP).i8(MARKET_KIND).i8(CAPTIONS.size());
    for (int tab = 0; tab < CAPTIONS.size(); ++tab) {
        const auto offers = offersIn(server, player, tab);
        writePage(packet.utf(CAPTIONS[tab]).i8(pageCount(offers, tab)), player, offers, tab, 0, true);
    }
    player.send(packet);
}

void turnPage(Server& server, Player& player, int tab, int page) {
    const auto offers = offersIn(server, player, tab);
    Packet packet = Packet(Cmd::KIGUI).i8(tab).i8(pageCount(offers, tab)).i8(page);
    writePage(packet, player, offers, tab, page, false);
    player.send(packet);
}

void putOnSale(Market& market, Player& player, int slot, Reader& reader) {
    const bool inGems = reader.readByte() == PAID_IN_GEMS;
    const int price = reader.readInt();
    const int quantity = reader.readInt();
    auto item = player.bag.valueOr(slot);
    if (!item || quantity < 1 || quantity > item->quantity || price < 1)
        return player.tell("Không thể ký gửi");
    // The copy becomes the offered part and the rest stays in the bag: 40 out of a stack of 99
    // leaves 59.
    item->quantity = quantity;
    take(player.bag, slot, quantity);
    market.offers.push_back(
        {market.nextId++, *item, inGems ? NO_PRICE : price, inGems ? price : NO_PRICE, ON_SALE, &player});
    player.send(bagPacket(player));
}

void actOnOffer(Server& server, Player& player, int request, int id) {
    auto& offers = server.state<Market>().offers;
    const auto offer = std::ranges::find(offers, id, &Offer::id);
    // A purchase needs an offer of someone else, and the other requests need one's own. Likewise
    // collecting needs a sold offer, and the others one that is not yet sold.
    if (offer == offers.end() || (request == BUY) == (offer->seller == &player) ||
        (request == COLLECT) != (offer->state == SOLD))
        return player.tell("Không thể thực hiện");
    // NO_PRICE is -1 and has to become 0 here, or the currency not asked for would enter the
    // payment.
    const int gold = std::max(offer->gold, 0);
    const int gems = std::max(offer->gems, 0);
    if (request == PROMOTE)
        std::rotate(offers.begin(), offer, offer + 1);
    else if (request == BUY && charge(player, gold, gems) && give(server, player, offer->item))
        offer->state = SOLD;
    else if (request == COLLECT ? charge(player, -gold, -gems)
                                : request == WITHDRAW && give(server, player, offer->item))
        offers.removeAt(static_cast<int>(offer - offers.begin()));
}

void onRequest(Server& server, Player& player, Reader& reader) {
    const int request = reader.readByte();
    if (request == TURN_PAGE) {
        const int tab = reader.readByte();
        return turnPage(server, player, tab, reader.readByte());
    }
    // For PUT_ON_SALE this is a bag slot, for the other requests the id of an offer.
    const int id = reader.readShort();
    if (request == PUT_ON_SALE)
        putOnSale(server.state<Market>(), player, id, reader);
    else
        actOnOffer(server, player, request, id);
    open(server, player);
}

} // namespace

void installMarket(Server& server) {
    constexpr FixedTable KINDS{int{item::SHIRT}, int{item::GLOVES}, int{item::RADAR}, int{item::CAPSULE}};
    auto& market = server.state<Market>();
    for (int i = 0; i < 10 * KINDS.size(); ++i) {
        // The stock is 40 offers that run through the four kinds in turn. For i = 20 the level is
        // 1 + 5 % 8 = 6, the figure asked for is 10 + 12 = 22, and the price is 25,000 * 21 =
        // 525,000 gold. A kind without a figure gets no options.
        Offer offer{market.nextId++, {KINDS[i % KINDS.size()]}};
        // Each piece is a used one of some level, with the figure that its kind raises grown with it.
        const int level = 1 + i / KINDS.size() % 8;
        if (const auto figure = figureOf(server.catalog, offer.item.kind, 10 + 2 * level))
            offer.item.options = {*figure, {option::UPGRADE, level}};
        if (i % 3 == 0)
            offer.gems = 5 + i;
        else
            offer.gold = 25'000 * (1 + i);
        market.offers.push_back(offer);
    }
    server.on(Cmd::KIGUI, std::bind_front(onRequest, std::ref(server)));
    firstMenuOf(server, MERCHANT).rows.push_back({"Chợ\nký gửi", std::bind_front(open, std::ref(server))});
}

} // namespace sandbox
