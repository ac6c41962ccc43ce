/*
 * Populates the maps with monsters and runs their fights, deaths, loot and revivals, along with
 * the pets that players summon. Player attacks and area skills both go through hurt, which records
 * the attacker as the monster's enemy and passes a death on to kill. A timer then lets each
 * monster with an enemy hit back through strikeBack and wound. Monsters are first listed by map,
 * and each place gets its own copy of that list when it is first asked for. Packets name a monster
 * by its index, which must stay equal to its position in the list.
 */
#include "sandbox/world/Monsters.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Death.h"
#include "sandbox/world/Fights.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Loot.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"
#include "sandbox/world/Rest.h"
#include "sandbox/world/Skills.h"

namespace sandbox {
namespace {

// The order matters: populate lets BEE and the kinds after it hover, and spaces the monsters of
// FIELD_MAP by these values.
enum Kind { TOADSTOOL, BEETLE, JELLY, SNAIL, BEE, CLOUD, SKY_RAY = 50 };
enum MoveType { STANDS, WALKS, JUMPS, CRAWLS, FLIES, FLOATS };
enum Status { HIDDEN = 0, WALKING = 5 };
enum PetAction { SUMMON = 0, WOUND_MONSTER = 3, PET_DIES = 6, DISMISS = 7 };

constexpr int SEED_DART = 10;
constexpr int FLYING_HEIGHT = 48;
constexpr int REVIVAL_MILLIS = 4000;
constexpr int BOSS_REVIVAL_MILLIS = 12'000;
constexpr int BLOW_MILLIS = 1500;
constexpr int BLOW_DAMAGE = 30;
constexpr int GRUDGE_DISTANCE = 220;
constexpr int PET_HP = 300;
constexpr int PET_DAMAGE = 20;
/// In an attack report, in place of an index: a pet's id follows.
constexpr int A_PET = 255;

struct Population {
    // The pattern for each map, copied by monstersIn. A monster added here later does not reach
    // places that already have their copy.
    std::map<int, Table<Monster>> byMap;
    // The monsters that players fight. Revival timers hold references into these tables, so they
    // must not grow or shrink.
    std::map<Place, Table<Monster>> byPlace;
};

// Kept in each player's state. A pet has no HP of its own here; PET_HP is only sent to the
// clients.
struct Pet {
    bool isOut = false;
};

int fullHp(const Server& server, const Monster& monster) {
    // A positive levelBoss triples the HP: a JELLY has 300, or 900 as a level boss.
    return server.catalog.monsters.at(monster.kind).hp * (monster.levelBoss > 0 ? 3 : 1);
}

void addKinds(Server& server) {
    server.catalog.monsters.insert({
        {TOADSTOOL, {"Nấm Sao", STANDS, 200, 33, 1, SEED_DART}},
        {BEETLE, {"Bọ Sỏi", WALKS, 300, 48, 2, SEED_DART}},
        {JELLY, {"Thạch Mầm", JUMPS, 300, 48, 2, SEED_DART}},
        {SNAIL, {"Sên Đèn", CRAWLS, 400, 40, 1, SEED_DART}},
        {BEE, {"Ong Bông", FLIES, 250, 48, 1, SEED_DART}},
        {CLOUD, {"Mây Cáu", FLOATS, 350, 48, 1, SEED_DART}},
        {SKY_RAY, {"Đuối Trời", FLIES}},
    });
    const int seed = server.art.icon("seed");
    server.catalog.darts[SEED_DART] = {.tail = server.art.iconFrames("seedTail"), .head = {{seed, seed, seed}}};
}

void populate(Server& server) {
    const auto add = [&](int map, Kind kind, int x, int levelBoss = 0) {
        // y grows downwards, so subtracting the height lifts the monster above the ground.
        const Point home = mapOf(server, map).terrain.groundAt(x) - Point{0, kind >= BEE ? FLYING_HEIGHT : 0};
        addMonster(server, map, {.kind = kind, .home = home, .levelBoss = levelBoss});
    };
    for (const Kind kind : {TOADSTOOL, BEETLE, JELLY, SNAIL, BEE, CLOUD})
        add(FIELD_MAP, kind, 300 + 110 * kind);
    add(FIELD_MAP, JELLY, 1100, 1);
    // The two maps beyond each village.
    for (const int village : VILLAGES) {
        // Beetles at 320 and 690, jellies at 1020 and 1140.
        for (const int x : {320, 690, 1020, 1140})
            add(village + 1, x < 700 ? BEETLE : JELLY, x);
        for (const int x : {420, 560, 720, 900})
            add(village + 2, x < 700 ? SNAIL : BEE, x);
    }
}

void describeMonsters(Server& server, Player& player, MapContents& contents) {
    // The record holds no index, so the dead are listed too, as HIDDEN; leaving them out would
    // shift the positions of those after them.
    for (const Monster& monster : monstersIn(server, player.place)) {
        Packet record = Packet().each(FixedTable<bool, 5>{}, &Packet::flag); // No conditions.
        record.i8(monster.kind).i8(0).i32(monster.hp).i8(1).i32(fullHp(server, monster)).point(monster.home);
        record.i8(monster.isAlive() ? WALKING : HIDDEN).i8(monster.levelBoss).flag(monster.hasFrameTable);
        contents.monsters.push_back(record);
    }
}

/// Gold every time, and every other time something more.
Table<GroundItem> dropLoot(Server& server, const Player& killer, const Monster& monster) {
    // The shard is listed twice and so takes two of the four draws.
    constexpr FixedTable<int, 4> EXTRAS{{item::STONE_SHARD, item::STONE_SHARD, item::GEM, item::BEAN}};
    Table<Item> items{Item{item::GOLD, server.random(50, 150)}};
    // A boss skips the draw and leaves an extra item every time.
    if (monster.isBoss || server.random(0, 1) == 0)
        items.push_back({EXTRAS[server.random(0, EXTRAS.size() - 1)]});
    Table<GroundItem> loot;
    for (const Item& found : items) {
        // Each further item lies 24 pixels to the right of the one before, so that they don't
        // cover each other.
        const Point at = mapOf(server, killer.place.map).terrain.groundAt(monster.home.x + 24 * loot.size());
        loot.push_back(layDown(server, killer.place, found, at, killer.id));
    }
    return loot;
}

// Expects HP to be 0 already. Living monsters alone can be hit, so one death starts one revival
// timer.
void kill(Server& server, Player& killer, Monster& monster, int damage, bool isCritical) {
    const Place place = killer.place;
    Packet death = Packet(Cmd::NPC_DIE).i8(monster.index).i64(damage).flag(isCritical);
    // dropLoot lays the items down while the packet is built, so the report of the death also
    // shows the loot and no ITEMMAP_ADD is needed.
    server.broadcast(place, death.list8(dropLoot(server, killer, monster), [](Packet& out, const GroundItem& lying) {
        out.i16(lying.id).i16(lying.item.kind).point(lying.at).i32(lying.owner);
    }));
    constexpr int POWER_AND_POTENTIAL = 2;
    // A tenth of the full HP: 20 for a TOADSTOOL, 90 for a JELLY that is a level boss.
    const int gain = fullHp(server, monster) / 10;
    killer.power += gain;
    killer.potential += gain;
    killer.send(Packet(Cmd::PLAYER_UP_EXP).i8(POWER_AND_POTENTIAL).i32(gain));
    server.defeatedMonster(killer, monster.kind, monster.home);

    // Ends the grudge, or the dead monster would go on striking back.
    monster.enemy = -1;
    // The place is copied because the killer may be elsewhere by then; the monster is held by
    // reference and revives in its own table.
    server.after(monster.isBoss ? BOSS_REVIVAL_MILLIS : REVIVAL_MILLIS, [&server, &monster, place] {
        monster.hp = fullHp(server, monster);
        server.broadcast(place, Packet(Cmd::NPC_LIVE).i8(monster.index).i8(0).i8(monster.levelBoss).i64(monster.hp));
    });
}

// Damage is reported in full even when it exceeds the HP left, while the HP stops at 0. The enemy
// is set before the death check, since kill clears it again.
void hurt(Server& server, Player& attacker, Monster& monster, int damage, bool isCritical) {
    monster.hp = std::max(monster.hp - damage, 0);
    monster.enemy = attacker.id;
    if (!monster.isAlive())
        return kill(server, attacker, monster, damage, isCritical);
    server.broadcast(attacker.place,
                     Packet(Cmd::MOB_HP).i8(monster.index).i64(monster.hp).i64(damage).flag(isCritical).i8(-1));
}

Packet petPacket(const Player& owner, PetAction action) {
    Packet packet = Packet(Cmd::MOB_ME_UPDATE).i8(action).i32(owner.id);
    return action == SUMMON ? packet.i16(BEE).i64(PET_HP) : packet;
}

/// The report lists monsters up to its last byte, which is the attacker's facing.
void onAttack(Server& server, Player& player, Reader& reader) {
    auto& monsters = monstersIn(server, player.place);
    const SkillLevel& level = selectedLevel(server, player);
    if (!player.isDead())
        payForSkill(server, player);
    while (reader.available() > 1 && !player.isDead()) {
        const int index = reader.readUnsignedByte();
        if (index == A_PET)
            reader.readInt();
        if (!monsters.has(index) || !monsters[index].isAlive())
            continue;
        Monster& monster = monsters[index];
        const bool isCritical = server.random(1, 6) == 1;
        server.sendAround(player, Packet(Cmd::PLAYER_ATTACK_NPC).i32(player.id).i8(level.id).i8(index));
        // The percentage is rounded down before a critical hit doubles it: 15 damage at 110
        // percent gives 16, then 32.
        hurt(server, player, monster, player.damage * level.damagePercent / 100 * (isCritical ? 2 : 1), isCritical);
        // The pet never lands the last blow: at 21 HP it leaves 1, and at 20 or less it holds
        // back. This also covers a monster that the player's hit has just killed.
        if (player.state<Pet>().isOut && monster.hp > PET_DAMAGE) {
            monster.hp -= PET_DAMAGE;
            server.broadcast(player.place, petPacket(player, WOUND_MONSTER).i32(index).i64(monster.hp).i64(PET_DAMAGE));
        }
    }
}

void onAreaSkill(Server& server, AreaSkill& area) {
    for (Monster& monster : monstersIn(server, area.user.place)) {
        if (!monster.isAlive() || !area.reaches(monster.home))
            continue;
        // Listed even when the skill does no damage, so that whoever raised the event learns which
        // monsters were in reach.
        area.monsters.push_back(monster.index);
        if (area.damage > 0)
            hurt(server, area.user, monster, area.damage, false);
    }
}

void strikeBack(Server& server, Place place, Monster& monster) {
    Player* enemy = server.findPlayer(monster.enemy);
    // The grudge ends for good when the enemy is gone, dead, in another place or more than 220
    // pixels away to either side; only a new hit starts it again.
    if (!enemy || !enemy->isInPlace || enemy->place != place || enemy->isDead() ||
        std::abs(enemy->at.x - monster.home.x) > GRUDGE_DISTANCE) {
        monster.enemy = -1;
        return;
    }
    // Limited to the HP left, so that the HP reported below cannot fall under 0. A level boss of 1
    // starts from 30 * 2 = 60.
    const int damage = std::min(blowAgainst(*enemy, BLOW_DAMAGE * (1 + monster.levelBoss)), enemy->hp);
    enemy->send(Packet(Cmd::NPC_ATTACK_ME).i8(monster.index).i64(damage).i32(0));
    server.sendAround(
        *enemy, Packet(Cmd::NPC_ATTACK_PLAYER).i8(monster.index).i32(enemy->id).i64(enemy->hp - damage).i32(enemy->mp));
    // Comes after both packets, which work out the remaining HP in advance, so that the blow is
    // told before any death it causes.
    wound(server, *enemy, damage);
}

void installPets(Server& server) {
    onChatWord(server, {"summon", "[die]", "gọi đệ tử ra, nói lại để nó về; die: đệ tử đang ở ngoài ngã xuống"},
               [&server](Player& player, const std::string& argument) {
                   bool& isOut = player.state<Pet>().isOut;
                   // The word "die" is accepted only while the pet is out.
                   if (argument != "" && !(argument == "die" && isOut))
                       return explainWord(server, player, "summon");
                   // Flips the state and keeps the old one to choose the action: a pet that was in
                   // is summoned, one that was out dies or is dismissed.
                   const bool wasOut = std::exchange(isOut, !isOut);
                   server.broadcast(player.place, petPacket(player, !wasOut             ? SUMMON
                                                                    : argument == "die" ? PET_DIES
                                                                                        : DISMISS));
               });
    // Works both ways: the newcomer is shown the pets already there, and the others are shown the
    // newcomer's.
    server.enteredPlace.listen([&server](Player& newcomer) {
        for (Player* other : server.playersIn(newcomer.place)) {
            if (other != &newcomer && other->state<Pet>().isOut)
                newcomer.send(petPacket(*other, SUMMON));
        }
        if (newcomer.state<Pet>().isOut)
            server.sendAround(newcomer, petPacket(newcomer, SUMMON));
    });
    // The pet vanishes for those left behind, but isOut stays set, so it appears again in the next
    // place.
    server.leftPlace.listen([&server](Player& player) {
        if (player.state<Pet>().isOut)
            server.sendAround(player, petPacket(player, DISMISS));
    });
    // Each entry into the game starts without a pet.
    server.enteredGame.listen([](Player& player) { player.state<Pet>() = {}; });
}

} // namespace

// Kinds must be added before populate, because addMonster looks up their HP in the catalog. The
// maps must be installed before this too, since populate asks their terrain for the ground.
void installMonsters(Server& server) {
    addKinds(server);
    populate(server);
    installPets(server);
    server.describingMap.listen(std::bind_front(describeMonsters, std::ref(server)));
    server.on(Cmd::PLAYER_ATTACK_NPC, std::bind_front(onAttack, std::ref(server)));
    areaSkillUsed(server).listen(std::bind_front(onAreaSkill, std::ref(server)));
    onChatWord(server, {"field", "", "tới bãi săn"},
               [&server](Player& player, const std::string&) { moveToMap(server, player, FIELD_MAP); });
    server.every(BLOW_MILLIS, [&server] {
        for (auto& [place, monsters] : server.state<Population>().byPlace) {
            for (Monster& monster : monsters) {
                // Monsters marked isBoss take no part in this timer.
                if (!monster.isBoss && monster.enemy != -1)
                    strikeBack(server, place, monster);
            }
        }
    });
}

// Sets index and HP itself, overwriting what the caller put there. The monster's kind must already
// be in the catalog.
void addMonster(Server& server, int map, Monster monster) {
    auto& monsters = server.state<Population>().byMap[map];
    monster.index = monsters.size();
    monster.hp = fullHp(server, monster);
    monsters.push_back(monster);
}

Table<Monster>& monstersIn(Server& server, Place place) {
    auto& population = server.state<Population>();
    // try_emplace copies the map's list only when the place has none yet; later calls return the
    // same table with its wounds and grudges. A map without monsters gives an empty table.
    return population.byPlace.try_emplace(place, population.byMap[place.map]).first->second;
}

// Sends no packet about the lost HP itself, so the caller reports the blow. Any wound breaks the
// victim's rest, a deadly one before die runs.
void wound(Server& server, Player& victim, int damage) {
    victim.hp = std::max(victim.hp - damage, 0);
    breakRest(server, victim);
    if (victim.isDead())
        die(server, victim);
}

} // namespace sandbox
