#pragma once

#include "sandbox/Catalog.h"
#include "sandbox/Connection.h"
#include "sandbox/Packet.h"

#include <optional>
#include <string>

namespace sandbox {

struct Option {
    int id = 0;
    int value = 0;

    bool operator==(const Option&) const = default;
};

struct Item {
    int kind = 0;
    int quantity = 1;
    Table<Option> options;

    bool operator==(const Item&) const = default;
};

using Slots = Table<std::optional<Item>>;

/// The slots of a box: a character's own, and a clan's.
constexpr int BOX_SLOTS = 30;

/// One zone of one map: who is in the same place sees each other.
struct Place {
    int map = 0;
    int zone = 0;

    auto operator<=>(const Place&) const = default;
};

/// A character: somebody's own, or a figure that the sandbox plays and that has no connection.
struct Player : TopicStates {
    int id = 0;
    std::string name;
    int race = 0;
    Look look;
    int backItem = 255;
    int mount = -1;
    int aura = -1;
    int setGlow = -1;
    int hat = -1;
    int flag = 0;
    int pkMode = 0;
    int clanId = -1;
    int level = 1;
    bool isMonkey = false;
    bool isFused = false;
    bool isVerified = false;

    Place place;
    Point at;
    /// Set while others can see it: for a client, from its report that the map has loaded.
    bool isInPlace = false;

    int baseHp = 500, baseMp = 300, baseDamage = 100, baseArmour = 5, baseCritical = 2;
    /// The base figures with what the worn items add (`countWornItems`).
    int maxHp = 500, maxMp = 300, damage = 100, armour = 5, critical = 2;
    int hp = 500, mp = 300;
    int speed = 5;
    int64_t power = 120'000;
    int64_t potential = 50'000;
    int64_t gold = 20'000'000;
    int gems = 500;
    int lockedGems = 100;

    int taskId = 20;
    /// `SkillLevel` ids.
    Table<int> skills;
    /// `SkillKind` ids; -1 is an empty slot.
    FixedTable<int, 10> skillBar{{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
    int selectedSkill = -1;

    Slots worn{Slots(12)};
    Slots bag{Slots(40)};
    Slots box{Slots(BOX_SLOTS)};
    /// The clan's box while the client shows it in place of the own one.
    Slots* clanBox = nullptr;

    Connection* connection = nullptr;

    bool isDead() const { return hp <= 0; }
    /// The box that the client shows, and that its box moves act on.
    Slots& openBox() { return clanBox ? *clanBox : box; }
    const Slots& openBox() const { return clanBox ? *clanBox : box; }

    void send(const Packet& packet) const;
    /// Shows a notice line.
    void tell(std::string_view notice) const;
};

/// A slot as the bag, box and body messages carry it.
void writeSlot(Packet& packet, const std::optional<Item>& slot);
void writeOptions(Packet& packet, const Table<Option>& options);

/// Puts an item on its stack or into the first free slot; false when there is no room.
bool store(Slots& slots, const Item& item, const Catalog& catalog);
/// Takes so many from a slot, and empties it when none is left.
void take(Slots& slots, int index, int quantity = 1);

Packet bagPacket(const Player& player);
Packet boxPacket(const Player& player);
Packet wornPacket(const Player& player);
Packet moneyPacket(const Player& player);
Packet pointsPacket(const Player& player);
Packet skillBarPacket(const Player& player);
/// The character as others get to see it; `arrival` is the byte that brings a ship.
Packet appearancePacket(const Player& player, int arrival = 0);

} // namespace sandbox
