#pragma once

#include "sandbox/Server.h"

namespace sandbox {

namespace item {
enum : int {
    SHIRT = 0,    ///< Plus the race.
    TROUSERS = 6, ///< Plus the race.
    RADAR = 12,
    BEAN = 13,
    GLOVES = 21,
    SHOES = 27,
    GOLD = 76,
    GEM = 77,
    CAPSULE = 193,
    VIP_CAPSULE = 194,
    STONE_SHARD = 225,
    EARRING = 454,
    GOLD_BAR = 457,
    LOCKED_GEM = 861,
};
}

namespace option {
enum : int {
    DAMAGE = 0,
    HP = 6,
    MP = 7,
    CRITICAL = 14,
    NO_TRADE = 30,
    STAR = 34,
    ARMOUR = 47,
    RECOVERY = 48,
    UPGRADE = 72,
    DAYS_LEFT = 93,
    STARS_FILLED = 102,
    STAR_SLOTS = 107,
};
}

/// The parts that a figure of each race shows where it wears no shirt or no trousers; the client draws the same
/// when it is told -1 for them.
inline constexpr FixedTable<Look, RACE_COUNT> BARE_LOOKS{{{-1, 1, 2}, {-1, 12, 13}, {-1, 7, 8}}};
/// The parts of each race's own shirt and trousers.
inline constexpr FixedTable<Look, RACE_COUNT> OUTFITS{{{-1, 65, 66}, {-1, 67, 68}, {-1, 69, 70}}};

/// A figure with this head, dressed in the shirt and trousers of its race.
constexpr Look dressed(int race, int head) {
    return {head, OUTFITS[race].body, OUTFITS[race].leg};
}

/// The figure of a kind of equipment, as a plain piece has it and so many tenths of that; none for other kinds. It
/// comes first among the options, since the client compares a piece with the worn one by its first option.
std::optional<Option> figureOf(const Catalog& catalog, int kind, int tenths = 10);

/// The basic items and options, and what a new character owns.
void installItems(Server& server);

/// What using an item from this bag slot does; it takes the item away itself, if the item is spent.
using ItemUse = std::function<void(Player&, int slot)>;
void onItemUsed(Server& server, int kind, ItemUse use);
/// False when the item has no use.
bool useItem(Server& server, Player& player, int slot);

/// Sets the full figures from the base ones and the options of the worn items, and keeps HP and MP within them.
void countWornItems(Player& player);

/// The part that the item worn in this slot shows, or -1 when the slot is empty or its item shows none.
int wornPart(const Catalog& catalog, const Player& player, int slot);
/// Sets the body and legs of a character's look from its worn shirt and trousers, or to the bare ones.
void dress(const Catalog& catalog, Player& player);

/// Sets a character's HP and MP, within their limits, and tells it and those around.
void setVitals(Server& server, Player& player, int hp, int mp);

} // namespace sandbox
