/*
 * Runs the smith's eight works on items that the player picks from the bag. Choosing a work in the
 * menu stores it in the Visit state and opens its window; the client's combine message then brings
 * only bag slots, and onCombine hands them to the stored work. A work makes its refusals before it
 * takes anything, then changes the bag and ends in finish, which shows the outcome and delays the
 * notice. The star work stands apart: it asks first, and addStar carries it out from a second
 * menu.
 */
#include "sandbox/belongings/Workshop.h"

#include "sandbox/belongings/Inventory.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The combine message's sub-types: what the client is told, and which outcome it plays.
enum Step { OPENED, LISTED, UPGRADED, UPGRADE_FAILED, MERGED, GATHERED, CHANGED, CRAFTED, CRAFT_FAILED };
// Indexes CAPTIONS and is walked from first to last for the menu rows, so a new work needs its
// caption at the same place.
enum Work { STARS, UPGRADE, TRIAL_UPGRADE, MERGE, GATHER, CHANGE, CRAFT, TRIAL_CRAFT };

constexpr int SMITH = 21;
/// A kind of the smith's own: ten stone shards merged.
constexpr int UPGRADE_STONE = 220;
/// The client plays an upgrade stone among the chosen items as circling the equipment.
constexpr int UPGRADE_STONE_TYPE = 14;
constexpr int WORKSHOP_MAP = 5;
constexpr int SMITH_X = 480;
constexpr int STAR_PRICE = 5'000'000;
constexpr int MOST_STARS = 9;
/// Longer than the client takes to play the slowest outcome, at the usual game speed: about 4 s.
constexpr int OUTCOME_MILLIS = 4500;
constexpr int MOST_LEVEL = 8;
constexpr int UPGRADE_PRICE = 1'000'000;
constexpr int TRIAL_PRICE = 500'000;
constexpr int CHANGE_PRICE = 2'000'000;
constexpr int SHARDS_PER_STONE = 10;
/// A trial upgrade or craft succeeds this often, in per cent.
constexpr int TRIAL_CHANCE = 50;

/// What one upgrade level adds to each figure that an item raises.
constexpr std::pair<int, int> LEVEL_STEPS[] = {
    {option::DAMAGE, 3}, {option::HP, 40}, {option::MP, 12}, {option::CRITICAL, 1}, {option::ARMOUR, 4}};

/// What a craft takes and makes; a trial takes less and may come to nothing.
struct Recipe {
    int goldBars;
    int shards;
};
constexpr Recipe CRAFT_RECIPE{3, 10};
constexpr Recipe TRIAL_RECIPE{1, 5};

struct Caption {
    const char* row;
    const char* info;
    const char* title;
};
/// The menu row, the explanation while nothing is chosen, and the title of each work.
constexpr Caption CAPTIONS[] = {
    {"Pha lê hóa", "Vào hành trang\nChọn trang bị\nRồi chọn 'Nâng cấp'", "Pha lê hóa\ntrang bị của con"},
    {"Nâng cấp", "Chọn một trang bị\n1 Tr vàng và 1 Đá nâng cấp\nhoặc 10 Mảnh đá vụn", "Nâng cấp\ntrang bị"},
    {"Thử vận", "Chọn một trang bị\n500 K vàng, có thể thất bại", "Thử vận\nnâng cấp"},
    {"Nhập đá", "Chọn Mảnh đá vụn\n10 mảnh thành 1 Đá nâng cấp", "Nhập đá\nnâng cấp"},
    {"Gom ngọc", "Chọn Ngọc hoặc Hồng ngọc\ntrong hành trang", "Gom ngọc\nvào túi"},
    {"Chuyển hóa", "Chọn trang bị có cấp\nrồi trang bị nhận cấp\n2 Tr vàng", "Chuyển cấp\ngiữa trang bị"},
    {"Chế tạo", "Chọn 3 Thỏi vàng\nvà 10 Mảnh đá vụn\nđể chế La bàn", "Chế tạo\nLa bàn"},
    {"Chế thử", "Chọn 1 Thỏi vàng\nvà 5 Mảnh đá vụn\ncó thể thất bại", "Chế thử\nLa bàn"},
};

// The work last chosen from the menu; a combine message does not name it.
struct Visit {
    Work work = STARS;
};

Packet atSmith(Server& server, Packet packet) {
    return packet.i16(SMITH).point(mapOf(server, WORKSHOP_MAP).terrain.groundAt(SMITH_X));
}

void open(Server& server, Player& player, Work work) {
    player.state<Visit>().work = work;
    player.send(atSmith(server, Packet(Cmd::COMBINNE, OPENED).utf(CAPTIONS[work].info).utf(CAPTIONS[work].title)));
}

int& optionOf(Item& item, int id) {
    // A missing option is added with 0, so even a look through this changes the item; levelOf
    // reads without adding. The reference points into the options and is meant for use at once.
    if (std::ranges::count(item.options, id, &Option::id) == 0)
        item.options.push_back({id, 0});
    return std::ranges::find(item.options, id, &Option::id)->value;
}

int levelOf(const Item& item) {
    const auto found = std::ranges::find(item.options, option::UPGRADE, &Option::id);
    return found == item.options.end() ? 0 : found->value;
}

/// Moves an item's level by `levels`, and each figure that it raises by as many steps, never below 1.
void raise(Item& item, int levels) {
    for (Option& option : item.options) {
        const auto step = std::ranges::find(LEVEL_STEPS, option.id, &std::pair<int, int>::first);
        // One level up turns damage 10 into 13; two levels down would turn 5 into -1, which is
        // held at 1. Options without a step stay as they are.
        if (step != std::end(LEVEL_STEPS))
            option.value = std::max(1, option.value + levels * step->second);
    }
    const int level = levelOf(item) + levels;
    // The option may be added here, which would upset the loop above if done inside it. Level 0 is
    // kept as no option at all, so going from 1 down by 1 removes it.
    if (level > 0)
        optionOf(item, option::UPGRADE) = level;
    else if (const auto found = std::ranges::find(item.options, option::UPGRADE, &Option::id);
             found != item.options.end())
        item.options.removeAt(static_cast<int>(found - item.options.begin()));
}

const std::string& nameOf(const Server& server, const Item& item) {
    return server.catalog.items.at(item.kind).name;
}

int iconOf(const Server& server, int kind) {
    return server.catalog.items.at(kind).icon;
}

bool isEquipment(const Server& server, const Item& item) {
    // Rests on the order of the types: those up to RADAR count as equipment.
    return server.catalog.items.at(item.kind).type <= ItemKind::RADAR;
}

/// The chosen bag slots that hold an item, in the order chosen.
Table<int> chosenSlots(Player& player, Reader& reader) {
    const int count = reader.readByte();
    Table<int> slots;
    for (int i = 0; i < count; ++i) {
        const int slot = reader.readByte();
        // Empty slots and repeats are dropped here. The works rely on it: they dereference each
        // slot unchecked and would count a stack listed twice as double.
        if (player.bag.valueOr(slot) && std::ranges::count(slots, slot) == 0)
            slots.push_back(slot);
    }
    return slots;
}

/// The chosen slots that hold this kind, in the order chosen.
Table<int> chosenOf(const Player& player, const Table<int>& slots, int kind) {
    Table<int> found;
    for (int slot : slots) {
        if (player.bag[slot]->kind == kind)
            found.push_back(slot);
    }
    return found;
}

int quantityIn(const Player& player, const Table<int>& slots) {
    int total = 0;
    for (int slot : slots)
        total += player.bag[slot]->quantity;
    return total;
}

/// Takes so many from the slots, first to last.
void takeFrom(Player& player, const Table<int>& slots, int quantity) {
    for (int slot : slots) {
        // 10 from stacks of 4 and 8 takes 4, then 6. The callers make sure that the slots hold
        // enough.
        const int taken = std::min(quantity, player.bag[slot]->quantity);
        take(player.bag, slot, taken);
        quantity -= taken;
    }
}

int firstSlotOf(const Player& player, int kind, int quantity) {
    for (int slot = 0; slot < player.bag.size(); ++slot) {
        // One stack must hold it all: two stacks of 6 do not make 10.
        if (player.bag[slot] && player.bag[slot]->kind == kind && player.bag[slot]->quantity >= quantity)
            return slot;
    }
    return -1;
}

Packet listOf(Server& server, const Table<int>& slots) {
    return atSmith(server, Packet(Cmd::COMBINNE, LISTED).list8(slots, [](Packet& out, int slot) { out.i8(slot); }));
}

/// The client plays the outcome with the icons of the items as they were chosen, so it hears of the bag after it, and
/// then of the chosen items that are still there.
void finish(Server& server, Player& player, const Table<int>& chosen, Packet outcome, std::string_view notice) {
    player.send(listOf(server, chosen));
    player.send(atSmith(server, std::move(outcome)));
    player.send(bagPacket(player));
    Table<int> left;
    // A slot that the work emptied must not be listed again.
    std::ranges::copy_if(chosen, std::back_inserter(left), [&](int slot) { return player.bag[slot].has_value(); });
    player.send(listOf(server, left));
    // The outcome darkens the screen while it plays, so a notice told meanwhile would be gone unseen.
    server.after(OUTCOME_MILLIS, [&server, id = player.id, notice = std::string(notice)] {
        // The player may be gone by now, so the lookup goes by id. The notice was copied because
        // the caller's text may not last until then.
        if (const Player* player = server.findPlayer(id))
            player->tell(notice);
    });
}

/// The client waits for the answer to a work, and a refusal ends that wait as it is told.
void refuse(const Player& player, std::string_view why) {
    player.send(Packet(Cmd::NOT_MAP, Cmd::NOT_USEACC).utf(why));
}

void needs(Player& player, Work work) {
    std::string what = CAPTIONS[work].info;
    std::ranges::replace(what, '\n', ' ');
    refuse(player, what);
}

/// Takes the price, or refuses for the want of it.
bool pay(Player& player, int64_t gold, int gems = 0) {
    // Both currencies are checked before either is taken. With both short, the notice speaks of
    // gold.
    if (player.gold < gold || player.gems < gems) {
        refuse(player, player.gold < gold ? "Bạn không đủ vàng" : "Bạn không đủ ngọc");
        return false;
    }
    return charge(player, gold, gems);
}

/// Puts what a work makes into the bag, or refuses when there is no room for it.
bool receive(Server& server, Player& player, const Item& made) {
    // Tried on a copy, so a refusal leaves the bag as it was.
    if (Slots trial = player.bag; !store(trial, made, server.catalog)) {
        refuse(player, "Hành trang đã đầy");
        return false;
    }
    return give(server, player, made);
}

void addStar(Server& server, int slot, Player& player) {
    // This runs when the player accepts, and the bag may have changed since the offer, so the slot
    // is looked at again. An empty one ends the work before any payment.
    if (!player.bag.valueOr(slot) || !pay(player, STAR_PRICE, 1))
        return;
    Item& item = *player.bag[slot];
    ++optionOf(item, option::STAR_SLOTS);
    finish(server, player, {slot}, Packet(Cmd::COMBINNE, UPGRADED),
           text::concat(nameOf(server, item), " có thêm một sao pha lê"));
}

void offerStar(Server& server, Player& player, const Table<int>& chosen) {
    if (chosen.size() != 1 || !isEquipment(server, *player.bag[chosen[0]]))
        return offer(server, player, SMITH, {"Ta cần đúng một trang bị.", {{"Đóng"}}});
    if (optionOf(*player.bag[chosen[0]], option::STAR_SLOTS) >= MOST_STARS)
        return offer(server, player, SMITH, {"Trang bị đã đạt số sao tối đa.", {{"Đóng"}}});
    // The row keeps the slot number, not the item; nothing is paid until it is picked.
    offer(server, player, SMITH,
          {"Thêm một sao với giá 5 Tr vàng và 1 ngọc?",
           {{"Nâng cấp", std::bind_front(addStar, std::ref(server), chosen[0])}, {"Từ chối"}}});
}

/// The one chosen equipment that can go up a level, or nothing, with a notice.
Item* upgradable(Server& server, Player& player, const Table<int>& chosen, Work work) {
    // The first equipment in the order chosen counts, and the rest are passed over.
    const auto equipment =
        std::ranges::find_if(chosen, [&](int slot) { return isEquipment(server, *player.bag[slot]); });
    if (equipment == chosen.end()) {
        needs(player, work);
        return nullptr;
    }
    Item& item = *player.bag[*equipment];
    if (levelOf(item) >= MOST_LEVEL) {
        refuse(player, text::concat(nameOf(server, item), " đã đạt cấp tối đa"));
        return nullptr;
    }
    return &item;
}

void upgrade(Server& server, Player& player, const Table<int>& chosen) {
    Item* item = upgradable(server, player, chosen, UPGRADE);
    if (!item)
        return;
    // Materials are sought in the whole bag, not just among the chosen slots, and before the gold
    // is paid, so lacking them costs nothing.
    const int stone = firstSlotOf(player, UPGRADE_STONE, 1);
    const int shards = firstSlotOf(player, item::STONE_SHARD, SHARDS_PER_STONE);
    if (stone < 0 && shards < 0)
        return needs(player, UPGRADE);
    if (!pay(player, UPGRADE_PRICE))
        return;
    // A stone is used up first; with one stone and 10 shards, the shards stay.
    if (stone >= 0)
        take(player.bag, stone);
    else
        take(player.bag, shards, SHARDS_PER_STONE);
    raise(*item, 1);
    finish(server, player, chosen, Packet(Cmd::COMBINNE, UPGRADED),
           text::concat(nameOf(server, *item), " đã lên cấp ", levelOf(*item)));
}

void tryUpgrade(Server& server, Player& player, const Table<int>& chosen) {
    Item* item = upgradable(server, player, chosen, TRIAL_UPGRADE);
    if (!item || !pay(player, TRIAL_PRICE))
        return;
    // Rolls of 1 to 50 out of 100 succeed. The gold is already paid either way, and a failure
    // leaves the item's level and figures alone.
    if (server.random(1, 100) <= TRIAL_CHANCE) {
        raise(*item, 1);
        return finish(server, player, chosen, Packet(Cmd::COMBINNE, UPGRADED),
                      text::concat("May quá! ", nameOf(server, *item), " đã lên cấp ", levelOf(*item)));
    }
    finish(server, player, chosen, Packet(Cmd::COMBINNE, UPGRADE_FAILED),
           text::concat("Thất bại, ", nameOf(server, *item), " vẫn ở cấp ", levelOf(*item), ". Mất 500 K vàng"));
}

void mergeShards(Server& server, Player& player, const Table<int>& chosen) {
    const Table<int> shards = chosenOf(player, chosen, item::STONE_SHARD);
    // 37 shards make 3 stones; 30 are taken below and 7 stay.
    const int stones = quantityIn(player, shards) / SHARDS_PER_STONE;
    if (stones == 0)
        return needs(player, MERGE);
    // The stones go in before the shards go out, so a full bag refuses without loss. The room must
    // be there while the shards still take up theirs.
    if (!receive(server, player, {UPGRADE_STONE, stones}))
        return;
    takeFrom(player, shards, stones * SHARDS_PER_STONE);
    finish(server, player, chosen, Packet(Cmd::COMBINNE, MERGED).i16(iconOf(server, UPGRADE_STONE)),
           text::concat("Con nhận được ", stones, " Đá nâng cấp"));
}

void gatherGems(Server& server, Player& player, const Table<int>& chosen) {
    const Table<int> gems = chosenOf(player, chosen, item::GEM);
    const Table<int> locked = chosenOf(player, chosen, item::LOCKED_GEM);
    const int free = quantityIn(player, gems);
    const int bound = quantityIn(player, locked);
    // Chosen items of other kinds are ignored; with no gem among them nothing is touched.
    if (free + bound == 0)
        return needs(player, GATHER);
    for (int slot : gems)
        player.bag[slot].reset();
    for (int slot : locked)
        player.bag[slot].reset();
    player.gems += free;
    player.lockedGems += bound;
    player.send(moneyPacket(player));
    finish(server, player, chosen,
           Packet(Cmd::COMBINNE, GATHERED).i16(iconOf(server, bound ? item::LOCKED_GEM : item::GEM)),
           text::concat("Con gom được ", free, " ngọc và ", bound, " hồng ngọc"));
}

void changeLevels(Server& server, Player& player, const Table<int>& chosen) {
    Table<int> equipment;
    std::ranges::copy_if(chosen, std::back_inserter(equipment),
                         [&](int slot) { return isEquipment(server, *player.bag[slot]); });
    // The order chosen matters: the first piece gives its levels and the second gets them. A first
    // piece at level 0 has nothing to give.
    if (equipment.size() != 2 || levelOf(*player.bag[equipment[0]]) == 0)
        return needs(player, CHANGE);
    Item& from = *player.bag[equipment[0]];
    Item& to = *player.bag[equipment[1]];
    // From level 5 to a piece at level 6, min(5, 8 - 6) = 2 levels move and the first keeps 3. As
    // the giver has at least 1, a result of 0 means that the receiver is full.
    const int levels = std::min(levelOf(from), MOST_LEVEL - levelOf(to));
    if (levels <= 0)
        return refuse(player, text::concat(nameOf(server, to), " đã đạt cấp tối đa"));
    if (!pay(player, CHANGE_PRICE))
        return;
    // The giver's figures drop by the same steps, but not below 1, so a small figure may lose less
    // than the steps say.
    raise(from, -levels);
    raise(to, levels);
    finish(server, player, chosen,
           Packet(Cmd::COMBINNE, CHANGED).i16(iconOf(server, from.kind)).i16(iconOf(server, to.kind)),
           text::concat(levels, " cấp của ", nameOf(server, from), " đã chuyển sang ", nameOf(server, to)));
}

void craft(Server& server, Player& player, const Table<int>& chosen, Work work) {
    const Recipe recipe = work == CRAFT ? CRAFT_RECIPE : TRIAL_RECIPE;
    const Table<int> bars = chosenOf(player, chosen, item::GOLD_BAR);
    const Table<int> shards = chosenOf(player, chosen, item::STONE_SHARD);
    // Only chosen stacks count here, unlike the materials of an upgrade.
    if (quantityIn(player, bars) < recipe.goldBars || quantityIn(player, shards) < recipe.shards)
        return needs(player, work);
    // The full craft never rolls. The trial rolls before room is sought, so a failed one needs no
    // free slot.
    const bool made = work == CRAFT || server.random(1, 100) <= TRIAL_CHANCE;
    const Item compass{item::RADAR, 1, {{option::CRITICAL, 5}}};
    // A full bag ends it here with bars and shards untouched.
    if (made && !receive(server, player, compass))
        return;
    // Reached by success and failure alike: the trial's 1 bar and 5 shards are gone either way.
    takeFrom(player, bars, recipe.goldBars);
    takeFrom(player, shards, recipe.shards);
    if (made)
        return finish(server, player, chosen, Packet(Cmd::COMBINNE, CRAFTED).i16(iconOf(server, item::RADAR)),
                      "Con nhận được La bàn");
    finish(server, player, chosen, Packet(Cmd::COMBINNE, CRAFT_FAILED),
           "Chế thử thất bại, mất 1 Thỏi vàng và 5 Mảnh đá vụn");
}

void onCombine(Server& server, Player& player, Reader& reader) {
    if (reader.readByte() != LISTED)
        return;
    const Table<int> chosen = chosenSlots(player, reader);
    // Without a menu choice so far this is STARS, the default.
    switch (const Work work = player.state<Visit>().work) {
    case STARS:
        return offerStar(server, player, chosen);
    case UPGRADE:
        return upgrade(server, player, chosen);
    case TRIAL_UPGRADE:
        return tryUpgrade(server, player, chosen);
    case MERGE:
        return mergeShards(server, player, chosen);
    case GATHER:
        return gatherGems(server, player, chosen);
    case CHANGE:
        return changeLevels(server, player, chosen);
    case CRAFT:
    case TRIAL_CRAFT:
        return craft(server, player, chosen, work);
    }
}

} // namespace

void installWorkshop(Server& server) {
    server.on(Cmd::COMBINNE, std::bind_front(onCombine, std::ref(server)));
    // The works look this kind up with at() for its name and icon, so the catalog must have it
    // before a merge.
    server.catalog.items[UPGRADE_STONE] = {
        "Đá nâng cấp", "Giúp trang bị lên cấp", UPGRADE_STONE_TYPE, server.art.icon("stone"), -1, true};
    Menu& menu = addNpc(server, SMITH, {"Bà Quessel", {58, 59, 60}}, "Con cần ta giúp gì nào?");
    // The lambda keeps its own copy of the number, since the loop variable is gone when a row is
    // picked.
    for (int work = STARS; work <= TRIAL_CRAFT; ++work)
        menu.rows.push_back(
            {CAPTIONS[work].row, [&server, work](Player& player) { open(server, player, static_cast<Work>(work)); }});
    placeNpc(server, SMITH, WORKSHOP_MAP, SMITH_X);
    answerChatWord(server, "smith", SMITH);
}

} // namespace sandbox
