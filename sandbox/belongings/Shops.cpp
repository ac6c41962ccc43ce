/*
 * Sells, gives and buys back items through one merchant, whose menu also opens the player's box
 * and the clan's. Opening a shop builds its shelves for that player and stores them in the Visit
 * state, and later requests are looked up in those stored shelves. Two kinds go by row and take
 * the ware off the shelf, teaching goes to the lesson code, and the rest are found by item kind
 * and bought in lots. Selling needs no open shop and takes two requests, a price question and an
 * acceptance.
 */
#include "sandbox/belongings/Shops.h"

#include "sandbox/belongings/Inventory.h"
#include "sandbox/belongings/Lessons.h"
#include "sandbox/company/Clans.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"

#include <algorithm>
#include <limits>

namespace sandbox {
namespace {

// The value goes to the client with the shop, and it also picks the stock, the price fields of a
// row and the way a purchase is handled.
enum ShopKind { ORDINARY = 0, TEACHING = 1, SPECIAL_CURRENCY = 3, RECEIVED_ITEMS = 4, PRICED_STOCK = 8 };
enum Payment { GOLD = 0, GEMS = 1 };
enum SaleStep { ASK_PRICE, ACCEPT_PRICE };
constexpr int OPEN_BOX = 1;
constexpr int SALE_PRICE = 500;
constexpr int SHARD_PRICE = 5;
constexpr int GIFTED_GEMS = 20, GIFTED_LOCKED_GEMS = 10;

// Which price counts depends on the shop kind: potential when teaching, neither gold nor gems for
// gifts and the shard trade. Elsewhere a gold price of 0 means gems alone.
struct Ware {
    Item item;
    int gold = 0;
    int gems = 0;
    int64_t potential = 0;
};

struct Shelf {
    std::string caption;
    Table<Ware> wares;
};

// What the player was last shown. Until a shop is opened the shelves are empty, so a purchase
// finds nothing.
struct Visit {
    ShopKind kind = ORDINARY;
    Table<Shelf> shelves;
};

Shelf lessonsShelf(const Catalog& catalog, const Player& player) {
    Shelf shelf{"Kỹ\nnăng"};
    for (const Lesson& lesson : lessonsFor(catalog, player))
        shelf.wares.push_back({.item = {lesson.book}, .potential = lesson.price});
    return shelf;
}

/// A plain piece of equipment: its figure first, then what else it carries.
Item plain(const Catalog& catalog, int kind, std::initializer_list<Option> more = {}) {
    Item piece{kind, 1, {figureOf(catalog, kind).value()}};
    for (const Option& option : more)
        piece.options.push_back(option);
    return piece;
}

Table<Shelf> shelvesFor(const Catalog& catalog, const Player& player, ShopKind kind) {
    using namespace option;
    if (kind == TEACHING)
        return {lessonsShelf(catalog, player)};
    // Prices are gold, then gems. In the ordinary shop the gloves cost 40,000 gold or 4 gems, the
    // shoes 3 gems only.
    const Shelf clothes{"Trang\nbị",
                        {{plain(catalog, item::SHIRT + player.race), 5'000},
                         {plain(catalog, item::TROUSERS + player.race), 5'000},
                         {plain(catalog, item::GLOVES, {{STAR_SLOTS, 2}}), 40'000, 4},
                         {plain(catalog, item::SHOES), 0, 3},
                         {plain(catalog, item::RADAR, {{DAYS_LEFT, 30}}), 0, 12}}};
    const Shelf sundries{
        "Đồ\ndùng",
        {{{item::BEAN, 1, {{RECOVERY, 300}}}, 200}, {{item::CAPSULE}, 0, 1}, {{item::STONE_SHARD}, 900, 2}}};
    if (kind == RECEIVED_ITEMS) {
        // Gems come to the purse everywhere else; these stacks are what the smith's gathering takes.
        Shelf gifts = sundries;
        gifts.wares.push_back({{item::GEM, GIFTED_GEMS}});
        gifts.wares.push_back({{item::LOCKED_GEM, GIFTED_LOCKED_GEMS}});
        return {gifts};
    }
    return kind == ORDINARY ? Table<Shelf>{clothes, sundries}
                            : Table<Shelf>{kind == SPECIAL_CURRENCY ? clothes : sundries};
}

void writeWare(Packet& packet, const Ware& ware, ShopKind kind, const Art& art) {
    packet.i16(ware.item.kind);
    // The fields here differ by kind, so they must agree with the kind that sendShop wrote at the
    // head of the packet.
    if (kind == TEACHING)
        packet.i64(ware.potential);
    else if (kind == SPECIAL_CURRENCY)
        packet.i16(art.icon("shard")).i32(SHARD_PRICE);
    else if (kind == RECEIVED_ITEMS)
        packet.utf("Quà mừng hội làng");
    else
        packet.i32(ware.gold).i32(ware.gems);
    if (kind == PRICED_STOCK)
        packet.i32(ware.item.quantity);
    writeOptions(packet, ware.item.options);
    packet.flag(ware.item.kind == item::RADAR).flag(false); // It is new; it has no look to try on.
}

void sendShop(const Server& server, Player& player) {
    const auto& visit = player.state<Visit>();
    player.send(Packet(Cmd::SHOP).i8(visit.kind).list8(visit.shelves, [&](Packet& out, const Shelf& shelf) {
        out.utf(shelf.caption).list8(shelf.wares, [&](Packet& row, const Ware& ware) {
            writeWare(row, ware, visit.kind, server.art);
        });
    }));
}

void openShop(const Server& server, Player& player, ShopKind kind) {
    // The stock is made anew at each opening, so rows taken on an earlier visit are back.
    player.state<Visit>() = {kind, shelvesFor(server.catalog, player, kind)};
    sendShop(server, player);
}

/// A price is paid from one stack of shards.
int largestShardStack(const Player& player) {
    int largest = 0;
    // Stacks of 12 and 30 give 30, not 42.
    for (const auto& slot : player.bag)
        largest = slot && slot->kind == item::STONE_SHARD ? std::max(largest, slot->quantity) : largest;
    return largest;
}

void payInShards(Player& player, int count) {
    // Takes from the first stack that covers the whole count and does nothing when none does, so
    // the caller must have checked the largest stack.
    for (int slot = 0; slot < player.bag.size(); ++slot) {
        if (player.bag[slot] && player.bag[slot]->kind == item::STONE_SHARD && player.bag[slot]->quantity >= count)
            return take(player.bag, slot, count);
    }
}

/// What one lot of a ware costs, in the one currency that pays for it.
struct Price {
    enum Currency { GOLD, GEMS, SHARDS } currency = GOLD;
    int64_t amount = 0;

    /// How many lots the player can pay for; any number when it is free.
    int64_t affordable(const Player& player) const {
        const int64_t purse = currency == GOLD   ? player.gold
                              : currency == GEMS ? player.gems
                                                 : largestShardStack(player);
        // Rounds down: 12,000 gold at 5,000 a lot pays for 2. A free lot skips the division by
        // zero.
        return amount > 0 ? purse / amount : std::numeric_limits<int64_t>::max();
    }
    std::string_view name() const { return currency == GOLD ? "vàng" : currency == GEMS ? "ngọc" : "mảnh đá vụn"; }
};

Price priceOf(const Ware& ware, ShopKind kind, int payment, int pieces) {
    if (kind == SPECIAL_CURRENCY)
        return {Price::SHARDS, int64_t{SHARD_PRICE} * pieces};
    // A ware without a gold price costs gems whatever payment was asked, and one with a gold price
    // alone costs gold. 20 beans at 200 come to 4,000 gold.
    if (ware.gold == 0 || (payment == GEMS && ware.gems > 0))
        return {Price::GEMS, int64_t{ware.gems} * pieces};
    return {Price::GOLD, int64_t{ware.gold} * pieces};
}

/// "5 Đậu thần", or the name alone for one.
std::string describe(const Catalog& catalog, const Item& item) {
    const std::string& name = catalog.items.at(item.kind).name;
    return item.quantity > 1 ? text::concat(item.quantity, ' ', name) : name;
}

/// These two kinds name a ware by its row, and it leaves the shelf.
void takeRow(Server& server, Player& player, int action, int row) {
    // The byte that other shops read as the payment. Discarding works on gifts alone; in priced
    // stock the same value buys the row.
    enum { TAKE, DISCARD, TAKE_ALL };
    auto& visit = player.state<Visit>();
    const bool isGift = visit.kind == RECEIVED_ITEMS;
    Table<Ware> left;
    std::string arrived;
    for (int i = 0; const Ware& ware : visit.shelves[0].wares) {
        const bool isMeant = i++ == row || action == TAKE_ALL;
        if (isMeant && isGift && action == DISCARD)
            continue;
        // Only a meant row is charged, and a gift is not. The payment is gold where the ware has a
        // gold price: stone shards at 900 gold and 2 gems cost 900 gold. What does not come stays
        // on the shelf.
        const bool comes = isMeant && (isGift || charge(player, ware.gold, ware.gold > 0 ? 0 : ware.gems)) &&
                           give(server, player, ware.item);
        if (!comes)
            left.push_back(ware);
        else
            arrived += (arrived.empty() ? "" : ", ") + describe(server.catalog, ware.item);
    }
    // Replaced only after the loop, which walks the old list.
    visit.shelves[0].wares = left;
    sendShop(server, player);
    if (!arrived.empty())
        player.tell((isGift ? "Bạn nhận được " : "Đã mua ") + arrived);
}

/// A ware that stacks comes as one lot of `count`, whole or not at all. One that does not takes a slot a piece, so as
/// many pieces come as the bag and the purse allow, each paid for, and the notice says when that is fewer than asked.
void buy(Server& server, Player& player, const Ware& ware, int payment, int count) {
    const bool stacks = server.catalog.items.at(ware.item.kind).stacks;
    // 20 beans are one lot of 20; 3 shirts are three lots of 1.
    const Item lot{ware.item.kind, stacks ? count : 1, ware.item.options};
    const int wanted = stacks ? 1 : count;
    const Price price = priceOf(ware, player.state<Visit>().kind, payment, lot.quantity);
    // Room is counted in a copy of the bag, before anything is paid.
    Slots bag = player.bag;
    int room = 0;
    while (room < wanted && store(bag, lot, server.catalog))
        ++room;
    // Asked for 3 shirts at 5,000 with room for all and 12,000 gold, this gives min(3, 2) = 2
    // lots. The minimum is taken in 64 bits because a free lot gives the largest such number.
    const int lots = static_cast<int>(std::min<int64_t>(room, price.affordable(player)));
    if (lots == 0)
        return player.tell(room == 0 ? "Hành trang đã đầy" : text::concat("Bạn không đủ ", price.name()));

    const int64_t total = price.amount * lots;
    // The total is within the largest stack, as affordable() measured it, so one stack can pay.
    // Paying takes nothing but shards out of the bag, so the lots counted above still fit.
    if (price.currency == Price::SHARDS)
        payInShards(player, static_cast<int>(total));
    else
        charge(player, price.currency == Price::GOLD ? total : 0,
               price.currency == Price::GEMS ? static_cast<int>(total) : 0);
    for (int i = 0; i < lots; ++i)
        store(player.bag, lot, server.catalog);
    player.send(bagPacket(player));
    const Item bought{lot.kind, lot.quantity * lots};
    if (lots == wanted)
        return player.tell("Đã mua " + describe(server.catalog, bought));
    // When all the room was used, the bag was the limit; otherwise the money was.
    player.tell(text::concat("Chỉ mua được ", lots, "/", wanted, " ", server.catalog.items.at(lot.kind).name, " vì ",
                             lots == room ? "hành trang đã đầy" : text::concat("không đủ ", price.name())));
}

void onBuy(Server& server, Player& player, Reader& reader) {
    const int payment = reader.readByte();
    const int id = reader.readShort();
    // An absent, zero or negative count means one.
    const int count = reader.available() > 0 ? std::max<int>(1, reader.readShort()) : 1;
    const auto& visit = player.state<Visit>();
    if (visit.kind == RECEIVED_ITEMS || visit.kind == PRICED_STOCK)
        return takeRow(server, player, payment, id);
    // A free lesson comes as a gift (0), one for potential as payment 3: either way the lesson decides.
    if (visit.kind == TEACHING) {
        // A lesson learned changes what is offered next, so the shop is built and sent again.
        if (learn(server.catalog, player, id))
            openShop(server, player, TEACHING);
        return;
    }
    for (const Shelf& shelf : visit.shelves) {
        // The first ware of this kind on each shelf in turn; an unknown kind gets no answer.
        const auto ware =
            std::ranges::find_if(shelf.wares, [id](const Ware& offered) { return offered.item.kind == id; });
        if (ware != shelf.wares.end())
            return buy(server, player, *ware, payment, count);
    }
}

void onSale(Server& server, Player& player, Reader& reader) {
    const int step = reader.readByte();
    const int where = reader.readByte();
    const int index = reader.readShort();
    Slots& slots = where == 0 ? player.worn : player.bag;
    const auto item = slots.valueOr(index);
    if (!item)
        return;
    // Each piece of the stack counts: 20 beans bring 10,000 gold.
    const int price = SALE_PRICE * item->quantity;
    // Asking changes nothing. The accepting request names the slot again, and what lies there by
    // then is sold, at a price worked out afresh.
    if (step == ASK_PRICE) {
        const std::string& name = server.catalog.items.at(item->kind).name;
        return player.send(
            Packet(Cmd::ITEM_SALE).i8(where).i16(index).utf(text::concat("Bán ", name, " lấy ", price, " vàng?")));
    }
    slots[index].reset();
    player.gold += price;
    player.send(moneyPacket(player));
    sendBelongings(player);
    if (where == 0)
        wornItemsChanged(server, player);
}

} // namespace

void openLessons(const Server& server, Player& player) {
    openShop(server, player, TEACHING);
}

void installShops(Server& server) {
    server.on(Cmd::ITEM_BUY, std::bind_front(onBuy, std::ref(server)));
    server.on(Cmd::ITEM_SALE, std::bind_front(onSale, std::ref(server)));

    const auto shop = [&server](std::string caption, ShopKind kind) {
        // The row outlives this call, so the kind is captured by value.
        return MenuRow{std::move(caption), [&server, kind](Player& player) { openShop(server, player, kind); }};
    };
    // Both boxes fill the same list on the client, so each opening sends the items of the one it opens.
    const auto box = [&server](std::string caption, bool isOfClan) {
        return MenuRow{std::move(caption), [&server, isOfClan](Player& player) {
                           Slots* clanBox = isOfClan ? clanBoxOf(server, player.clanId) : nullptr;
                           if (isOfClan && !clanBox)
                               return player.tell("Bạn chưa vào bang hội nào");
                           // Null stands for the player's own box. It is set before boxPacket
                           // builds the list from the player.
                           player.clanBox = clanBox;
                           player.send(boxPacket(player));
                           player.send(Packet(Cmd::BOX, OPEN_BOX).flag(isOfClan));
                       }};
    };
    addNpc(server, MERCHANT, {"Chị Nhài", {55, 56, 57}}, "Hàng mới về, em xem thử nhé?").rows = {
        shop("Cửa hàng", ORDINARY),       shop("Học nghề", TEACHING),    shop("Đổi đá", SPECIAL_CURRENCY),
        shop("Nhận quà", RECEIVED_ITEMS), shop("Mua lại", PRICED_STOCK), box("Rương đồ", false),
        box("Rương\nbang hội", true),
    };
    for (const int village : VILLAGES)
        placeNpc(server, MERCHANT, village, 720);
    answerChatWord(server, "shop", MERCHANT);
}

} // namespace sandbox
