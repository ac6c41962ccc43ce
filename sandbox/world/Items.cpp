/*
 * Fills the catalog with the basic items and option texts, equips new characters, and turns worn
 * equipment into a character's figures and look. installItems fills the catalog first, then hooks
 * up equipNewCharacter and the uses of the bean and the gold bar. Item uses are kept by kind in
 * the server's state, where onItemUsed puts them and useItem finds them. When worn items change,
 * countWornItems must run to rebuild the figures and dress to rebuild the look; neither sends a
 * packet, whereas setVitals both changes HP and MP and reports them.
 */
#include "sandbox/world/Items.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int BEAN_RECOVERY = 300;
constexpr int FIRST_HP = 500, FIRST_TROUSERS_HP = 50;
constexpr int64_t GOLD_BAR_WORTH = 37'000'000;

struct ItemUses {
    std::map<int, ItemUse> byKind;
};

/// The options that add to a figure, and the figure with its base.
struct Figure {
    int option;
    // Rebuilt from the base by countWornItems, so a lasting raise must go into the base; one made
    // here is lost at the next count.
    int Player::* full;
    int Player::* base;
};
constexpr Figure FIGURES[] = {
    {option::HP, &Player::maxHp, &Player::baseHp},
    {option::MP, &Player::maxMp, &Player::baseMp},
    {option::DAMAGE, &Player::damage, &Player::baseDamage},
    {option::ARMOUR, &Player::armour, &Player::baseArmour},
    {option::CRITICAL, &Player::critical, &Player::baseCritical},
};

/// The figure that each type of equipment raises, and by how much a plain piece from a shop raises it.
struct EquipmentFigure {
    int type;
    int option;
    int plain;
};
constexpr EquipmentFigure EQUIPMENT_FIGURES[] = {
    {ItemKind::SHIRT, option::ARMOUR, 12},  {ItemKind::TROUSERS, option::HP, 150},
    {ItemKind::GLOVES, option::DAMAGE, 15}, {ItemKind::SHOES, option::MP, 90},
    {ItemKind::RADAR, option::CRITICAL, 2},
};

void addOptions(Catalog& catalog) {
    catalog.options.insert({
        {option::DAMAGE, {"Tấn công+#"}},
        {option::HP, {"HP+#"}},
        {option::MP, {"KI+#"}},
        {option::CRITICAL, {"Chí mạng+#%"}},
        {option::NO_TRADE, {"Không thể giao dịch"}},
        {option::STAR, {"Ấn sao"}},
        {option::ARMOUR, {"Giáp+#"}},
        {option::RECOVERY, {"Hồi # HP và KI"}},
        {option::UPGRADE, {"Cấp #"}},
        {option::DAYS_LEFT, {"Hạn sử dụng # ngày"}},
        {option::STARS_FILLED, {"# sao đã ép"}},
        {option::STAR_SLOTS, {"# sao pha lê"}},
    });
}

void addItems(Catalog& catalog, const Art& art) {
    const auto add = [&](int id, ItemKind::Type type, std::string_view icon, std::string name, std::string use) {
        // Stacking follows the order of ItemKind::Type: types after DISGUISE stack, so a new
        // type's position in that enum decides it.
        const bool stacks = type > ItemKind::DISGUISE;
        // The part starts as -1, meaning that the item shows nothing when worn; shirts and
        // trousers get theirs in the loop below.
        return &(catalog.items[id] = {std::move(name), std::move(use), type, art.icon(icon), -1, stacks});
    };
    for (int race = 0; race < RACE_COUNT; ++race) {
        const std::string& land = catalog.races[race].name;
        // This pointer is still used after the trousers are added, so the catalog's container must
        // not move its elements as it grows. Race 2 gets shirt 2 and trousers 8.
        ItemKind* shirt =
            add(item::SHIRT + race, ItemKind::SHIRT, text::concat("shirt", race), "Áo " + land, "Giảm sát thương");
        ItemKind* trousers =
            add(item::TROUSERS + race, ItemKind::TROUSERS, text::concat("trousers", race), "Quần " + land, "Tăng HP");
        shirt->race = trousers->race = race;
        shirt->part = OUTFITS[race].body;
        trousers->part = OUTFITS[race].leg;
    }
    add(item::GLOVES, ItemKind::GLOVES, "gloves", "Găng da", "Tăng sức đánh");
    add(item::SHOES, ItemKind::SHOES, "shoes", "Giày lữ hành", "Tăng KI");
    add(item::RADAR, ItemKind::RADAR, "compass", "La bàn", "Tăng chí mạng");
    add(item::BEAN, ItemKind::BEAN, "bean", "Đậu thần", "Hồi phục HP và KI");
    add(item::GOLD, ItemKind::GOLD, "coins", "Vàng", "Tiền để mua bán");
    add(item::GEM, ItemKind::GEM, "gem", "Ngọc", "Mua được những món hàng quý");
    add(item::LOCKED_GEM, ItemKind::LOCKED_GEM, "ruby", "Hồng ngọc", "Dùng như ngọc, nhưng không thể giao dịch");
    add(item::CAPSULE, ItemKind::SUNDRY, "ticket", "Capsule", "Đưa bạn đến nơi đã chọn");
    add(item::VIP_CAPSULE, ItemKind::SUNDRY, "goldTicket", "Capsule đặc biệt", "Dùng mãi không hết");
    add(item::STONE_SHARD, ItemKind::SUNDRY, "shard", "Mảnh đá vụn", "Nguyên liệu nâng cấp");
    add(item::EARRING, ItemKind::SUNDRY, "earring", "Bông tai", "Hợp thể với đệ tử");
    add(item::GOLD_BAR, ItemKind::SUNDRY, "goldBar", "Thỏi vàng", "Dùng để đổi lấy vàng");
}

// The clothes go on before the count and HP and MP are filled last, because countWornItems only
// lowers them to their maximum and never refills them.
void equipNewCharacter(const Catalog& catalog, Player& player) {
    player.worn[ItemKind::SHIRT] = Item{item::SHIRT + player.race, 1, {{option::ARMOUR, 5}}};
    player.worn[ItemKind::TROUSERS] = Item{item::TROUSERS + player.race, 1, {{option::HP, FIRST_TROUSERS_HP}}};
    store(player.bag, {item::BEAN, 20, {{option::RECOVERY, BEAN_RECOVERY}}}, catalog);
    // A new character has 500 HP in all, its trousers included.
    player.baseHp = FIRST_HP - FIRST_TROUSERS_HP;
    // Gives maxHp = 450 + 50 = 500.
    countWornItems(player);
    dress(catalog, player);
    player.hp = player.maxHp;
    player.mp = player.maxMp;
}

} // namespace

void installItems(Server& server) {
    addOptions(server.catalog);
    addItems(server.catalog, server.art);
    // std::cref binds the server's own catalog. Without it bind_front would store a copy made now,
    // which lacks the items that other installers add later.
    server.characterCreated.listen(std::bind_front(equipNewCharacter, std::cref(server.catalog)));

    onItemUsed(server, item::BEAN, [&server](Player& player, int slot) {
        take(player.bag, slot);
        player.send(bagPacket(player));
        // The limits are applied inside: at 400 of 500 HP a bean leads to 500, not 700.
        setVitals(server, player, player.hp + BEAN_RECOVERY, player.mp + BEAN_RECOVERY);
    });
    onItemUsed(server, item::GOLD_BAR, [](Player& player, int slot) {
        take(player.bag, slot);
        player.gold += GOLD_BAR_WORTH;
        player.send(bagPacket(player));
        player.send(moneyPacket(player));
    });
}

// Scales the plain value by tenths in whole numbers, so fractions are dropped: a shirt at 15
// tenths gives 12 * 15 / 10 = 18. The kind must be in the catalog, since at() throws otherwise.
std::optional<Option> figureOf(const Catalog& catalog, int kind, int tenths) {
    const int type = catalog.items.at(kind).type;
    const auto figure = std::ranges::find(EQUIPMENT_FIGURES, type, &EquipmentFigure::type);
    if (figure == std::end(EQUIPMENT_FIGURES))
        return std::nullopt;
    // A weak piece still raises its figure by 1: a radar at 4 tenths comes to 2 * 4 / 10 = 0
    // before the limit.
    return Option{figure->option, std::max(1, figure->plain * tenths / 10)};
}

void onItemUsed(Server& server, int kind, ItemUse use) {
    // A second use for the same kind replaces the first.
    server.state<ItemUses>().byKind[kind] = std::move(use);
}

// Also false for an empty slot. The bag is not changed here; the registered use must take the item
// and send the new bag.
bool useItem(Server& server, Player& player, int slot) {
    const auto& uses = server.state<ItemUses>().byKind;
    const auto item = player.bag.valueOr(slot);
    if (!item || !uses.contains(item->kind))
        return false;
    uses.at(item->kind)(player, slot);
    return true;
}

void countWornItems(Player& player) {
    // Starting again from the base makes the count repeatable: calling it twice does not add the
    // options twice.
    for (const Figure& figure : FIGURES)
        player.*figure.full = player.*figure.base;
    for (const auto& slot : player.worn) {
        if (!slot)
            continue;
        for (const Option& option : slot->options) {
            // Options that raise no figure, such as UPGRADE or NO_TRADE, are not in the table and
            // are passed over.
            const auto figure = std::ranges::find(FIGURES, option.id, &Figure::option);
            if (figure != std::end(FIGURES))
                player.*figure->full += option.value;
        }
    }
    // Taking off trousers with 50 HP at 500 of 500 leaves 450 of 450; putting them back on gives
    // 450 of 500.
    player.hp = std::min(player.hp, player.maxHp);
    player.mp = std::min(player.mp, player.maxMp);
}

int wornPart(const Catalog& catalog, const Player& player, int slot) {
    const auto item = player.worn.valueOr(slot);
    return item ? catalog.items.at(item->kind).part : -1;
}

void dress(const Catalog& catalog, Player& player) {
    const Look& bare = BARE_LOOKS[player.race];
    const int shirt = wornPart(catalog, player, ItemKind::SHIRT);
    const int trousers = wornPart(catalog, player, ItemKind::TROUSERS);
    // The head is left as it is; only body and legs follow the clothes.
    player.look.body = shirt == -1 ? bare.body : shirt;
    player.look.leg = trousers == -1 ? bare.leg : trousers;
}

// Takes the new totals, not changes to them. The maxima must be up to date, so countWornItems
// comes first if worn items have changed.
void setVitals(Server& server, Player& player, int hp, int mp) {
    player.hp = std::clamp(hp, 0, player.maxHp);
    player.mp = std::clamp(mp, 0, player.maxMp);
    player.send(Packet(Cmd::SUB_COMMAND, Cmd::ME_LOAD_HP).i32(player.hp));
    player.send(Packet(Cmd::SUB_COMMAND, Cmd::ME_LOAD_MP).i32(player.mp));
    server.sendAround(player,
                      Packet(Cmd::SUB_COMMAND, Cmd::PLAYER_LOAD_LEVEL).i32(player.id).i32(player.hp).i32(player.maxHp));
}

} // namespace sandbox
