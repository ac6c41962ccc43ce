#pragma once

#include "sandbox/Basics.h"

#include <string>

namespace sandbox {

inline constexpr int RACE_COUNT = 3;
inline constexpr int ANY_RACE = 3;

/// The three body parts of a figure.
struct Look {
    int head = -1;
    int body = -1;
    int leg = -1;
};

struct NpcKind {
    std::string name;
    Look look;
    /// Rows that the client adds to the plain menu (33) by itself.
    Table<Table<std::string>> menu;
};

struct MonsterKind {
    std::string name;
    int moveType = 0;
    int hp = 100;
    int range = 33;
    int speed = 1;
    int dart = 0;
};

struct SkillLevel {
    int id = 0;
    int64_t powerNeeded = 0;
    int mana = 0;
    int coolDownMillis = 500;
    Point reach{40, 20};
    int targets = 1;
    int damagePercent = 100;
    int price = 0;
    std::string note;
};

struct SkillKind {
    int id = 0;
    std::string name;
    int type = 1;
    int manaUseType = 0;
    int icon = 0;
    std::string damageText = "Sát thương #%";
    std::string description;
    Table<SkillLevel> levels;
};

struct Race {
    std::string name;
    Table<SkillKind> skills;
};

struct OptionKind {
    std::string text;
    int type = 0;
};

struct ItemKind {
    enum Type {
        SHIRT = 0,
        TROUSERS = 1,
        GLOVES = 2,
        SHOES = 3,
        RADAR = 4,
        DISGUISE = 5,
        BEAN = 6,
        /// Wanted by a task, and taken back when it is done.
        TASK = 8,
        GOLD = 9,
        GEM = 10,
        BACKPACK = 11,
        MOUNT = 23,
        VIP_MOUNT = 24,
        SUNDRY = 27,
        TIMED = 29,
        LOCKED_GEM = 34,
        HAT = 35,
    };

    std::string name;
    std::string description;
    int type = SUNDRY;
    int icon = 0;
    int part = -1;
    bool stacks = false;
    int race = ANY_RACE;
    int level = 1;
    int powerNeeded = 0;
};

/// A small image, and where it is drawn from the point of whatever shows it.
struct PlacedIcon {
    int icon = -1;
    Point offset;
};

struct BodyPart {
    enum Type { HEAD, BODY, LEG, UNUSED };

    int type = UNUSED;
    Table<PlacedIcon> pictures{{}, {}};
};

struct DartKind {
    int updatesPerStep = 1;
    int speed = 8;
    int sparkPercent = 0;
    Table<int> tail, tailBorder, spark1, spark2;
    Table<Table<int>> head, headBorder;
};

/// An effect or a projectile that starts in a step of a skill; id 0 is none.
struct Launch {
    int id = 0;
    Point offset;
};

struct SkillStep {
    int bodyFrame = 0;
    FixedTable<Launch, 3> effects;
    Launch projectile;
};

struct SkillPaint {
    int hitEffect = 0;
    int hitEffectCount = 1;
    Table<SkillStep> standing;
    Table<SkillStep> flying;
};

/// The game data that clients download. Topics fill it by id when they are installed; the gaps go out as blanks.
struct Catalog {
    std::map<int, std::string> mapNames;
    std::map<int, NpcKind> npcs;
    std::map<int, MonsterKind> monsters;

    FixedTable<Race, RACE_COUNT> races{{{"Trái Đất"}, {"Vorna"}, {"Keldo"}}};
    std::map<int, SkillPaint> skillPaints;

    std::map<int, OptionKind> options;
    std::map<int, ItemKind> items;

    std::map<int, BodyPart> parts;
    /// Head part to the icon of its portrait.
    std::map<int, int> avatars;
    /// Ids count from 1.
    std::map<int, Table<PlacedIcon>> effects;
    std::map<int, FixedTable<int, 3>> arrows;
    std::map<int, DartKind> darts;

    /// The power at which each level begins.
    Table<int64_t> levels{0, 1'000, 3'000, 15'000, 40'000, 90'000, 170'000, 340'000, 700'000, 1'500'000, 15'000'000};
};

} // namespace sandbox
