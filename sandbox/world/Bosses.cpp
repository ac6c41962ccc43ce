/*
 * Fills the boss map with four monsters, a sealed cocoon and Gorbo, a boss who is a player to the
 * server. One timer drives the fights: every two seconds it derives a turn number from the
 * server's clock, and playBoss and playGorbo pick their order from it by remainder. So bosses keep
 * no state of their own for their turns. An order with a victim goes through attack, which
 * announces the damage and then deals it.
 */
#include "sandbox/world/Bosses.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Fights.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Monsters.h"
#include "sandbox/world/Npcs.h"
#include "sandbox/world/Presence.h"

namespace sandbox {
namespace {

enum Kind { GOLEM = 70, OCTOPUS = 71, OWL = 72, CRAB = 77 };

constexpr int EMBER_DART = 24;
constexpr int BOSS_HP = 3000;
constexpr int DAMAGE = 25;
constexpr int TURN_MILLIS = 2000;
constexpr int REACH = 130;
constexpr Place ARENA{BOSS_MAP, 0};

constexpr int GORBO_ID = -1000;
constexpr int GORBO_CLAN = -100;
constexpr int FREE_FOR_ALL = 5;
constexpr int SEALED_BOSS_NPC = 50;
constexpr int BREAKS_OUT = 101;

// The first match in the server's order, not the nearest. Only the distance along x counts: a boss
// at 620 reaches from 490 to 750. Returns null when there is nobody.
Player* victimNear(Server& server, Place place, Point at) {
    for (Player* player : server.playersIn(place)) {
        if (player->connection && !player->isDead() && std::abs(player->at.x - at.x) <= REACH)
            return player;
    }
    return nullptr;
}

/// Sends an order that ends with its list of victims, but for `tail`.
void attack(Server& server, Packet order, Player& victim, const Packet& tail = {}) {
    // Worked out once, so the damage broadcast is the damage dealt. The 1 is the length of the
    // victim list, and the tail comes after that list.
    const int damage = blowAgainst(victim, DAMAGE);
    server.broadcast(victim.place, order.i8(1).i32(victim.id).i32(damage).raw(tail));
    wound(server, victim, damage);
}

void playGolem(Server& server, Place place, const Monster& golem, Player& victim, int turn) {
    enum Order { SHOOT, LUNGE, STOMP, JUMP, LOSE_HALF = 5, CHARGE = 7 };
    constexpr FixedTable WHOLE_TURNS{CHARGE, SHOOT, LUNGE, STOMP, JUMP};
    constexpr FixedTable BROKEN_TURNS{LOSE_HALF, LUNGE, STOMP};
    // Above 1000 of its 3000 HP the golem goes through five orders, from there down through three
    // others. On turn 5 it charges while whole (5 % 5 = 0), but stomps once broken (5 % 3 = 2).
    const Order order =
        golem.hp > BOSS_HP / 3 ? WHOLE_TURNS[turn % WHOLE_TURNS.size()] : BROKEN_TURNS[turn % BROKEN_TURNS.size()];
    Packet packet = Packet(Cmd::BIG_BOSS).i8(order);
    // Relies on the numbering: orders up to STOMP carry a victim, the later ones do not, and JUMP
    // adds where to land.
    if (order <= STOMP)
        attack(server, packet, victim);
    else
        server.broadcast(place, order == JUMP ? packet.point(golem.home) : packet);
}

void playBoss(Server& server, Place place, const Monster& boss, int turn) {
    constexpr int OCTOPUS_LUNGES = 3, OCTOPUS_WALKS = 5, CRAB_WALKS = 10, CRAB_PINCHES = 11;
    // Thirty to the left of home on even turns and to the right on odd ones, so the boss paces
    // without drifting away.
    const Point stroll = boss.home + Point{turn % 2 == 0 ? -30 : 30, 0};
    Packet order(Cmd::BIG_BOSS_2);
    Player* victim = victimNear(server, place, boss.home);
    // With nobody near, octopus and crab stroll; golem and owl let the turn pass.
    if (!victim) {
        if (boss.kind == OCTOPUS)
            server.broadcast(place, order.i8(OCTOPUS_WALKS).i16(stroll.x));
        else if (boss.kind == CRAB)
            server.broadcast(place, order.i8(CRAB_WALKS).i8(boss.index).point(stroll));
    } else if (boss.kind == GOLEM) {
        playGolem(server, place, boss, *victim, turn);
    } else if (boss.kind == CRAB) {
        const int facing = victim->at.x < boss.home.x ? -1 : 1;
        attack(server, order.i8(CRAB_PINCHES + turn % 2).i8(boss.index), *victim, Packet().i8(facing));
    } else {
        // The owl goes through orders 0, 1 and 2; the octopus switches between 3 and 4.
        attack(server, order.i8(boss.kind == OWL ? turn % 3 : OCTOPUS_LUNGES + turn % 2), *victim);
    }
}

void swallow(Server& server, const Player& gorbo, const Player& victim) {
    constexpr int RELEASE = 0, EAT = 2;
    server.broadcast(ARENA, Packet(Cmd::GORBO_HOLD).i8(EAT).i32(gorbo.id).i32(victim.id));
    // Lets go 1.8 seconds later, just before the next turn of 2 seconds.
    server.after(TURN_MILLIS - 200, [&server, &victim] {
        const Packet release = Packet(Cmd::GORBO_HOLD).i8(RELEASE).i32(victim.id);
        // Sent to the victim directly, so it arrives even if they have left the arena; the
        // broadcast then leaves them out, so they do not get it twice.
        victim.send(release);
        server.broadcast(ARENA, release, &victim);
    });
}

// Charge, leap, swallow and go back make a round of four turns, 8 seconds. Gorbo rises or walks
// home only on the last of them; if he is alive and already home, that turn passes. Victims are
// looked for around the lair, wherever he stands.
void playGorbo(Server& server, Player& gorbo, Point lair, int turn) {
    enum Move { CHARGE, LEAP, SWALLOW, GO_BACK, MOVES };
    const int move = turn % MOVES;
    Player* victim = victimNear(server, ARENA, lair);
    if (move == GO_BACK && gorbo.isDead()) {
        gorbo.hp = gorbo.maxHp;
        // Puts him back in the lair within the same expression, so the server and the players
        // agree on the spot.
        server.broadcast(ARENA, Packet(Cmd::RETURN_POINT_MAP).i32(gorbo.id).point(gorbo.at = lair));
    } else if (move == GO_BACK && gorbo.at != lair) {
        walkTo(server, gorbo, lair);
    } else if (move == GO_BACK || !victim || gorbo.isDead()) {
        return;
    } else if (move == SWALLOW) {
        swallow(server, gorbo, *victim);
    } else {
        attack(server, Packet(Cmd::BOSS_SKILL).i32(gorbo.id).i8(move).point(victim->at), *victim);
        // A leap leaves him where the victim stood, until the walk home two turns later.
        if (move == LEAP)
            gorbo.at = victim->at;
    }
}

void addBosses(Server& server) {
    // Writes the catalog entry for the kind, then places one such boss on the ground at x. Only
    // the crab has a frame table.
    const auto add = [&](Kind kind, std::string name, int x) {
        server.catalog.monsters[kind] = {.name = std::move(name), .hp = BOSS_HP, .speed = 2, .dart = EMBER_DART};
        const Point home = mapOf(server, BOSS_MAP).terrain.groundAt(x);
        addMonster(server, BOSS_MAP, {.kind = kind, .home = home, .hasFrameTable = kind == CRAB, .isBoss = true});
    };
    add(GOLEM, "Khổng Lồ Rêu", 400);
    add(OCTOPUS, "Bạch Tuộc Hồng", 620);
    add(OWL, "Cú Đêm", 840);
    add(CRAB, "Vua Cua", 1060);
    const int ember = server.art.icon("ember");
    server.catalog.darts[EMBER_DART] = {.tail = server.art.iconFrames("emberTail"), .head = {{ember, ember, ember}}};
}

// Sets by hand what the fights read of Gorbo. The timer keeps the returned reference and his
// starting point as the lair.
Player& addGorbo(Server& server) {
    Player& gorbo = server.addPlayer("Gorbo");
    gorbo.id = GORBO_ID;
    gorbo.clanId = GORBO_CLAN;
    gorbo.pkMode = FREE_FOR_ALL;
    gorbo.look = {58, 59, 60};
    gorbo.hp = gorbo.maxHp = BOSS_HP;
    gorbo.place = ARENA;
    gorbo.at = mapOf(server, BOSS_MAP).terrain.groundAt(1290);
    gorbo.isInPlace = true;
    return gorbo;
}

void addSealedBoss(Server& server) {
    // Shared by the cocoon's menu and the chat word, so both break the seal alike, for the players
    // in the same place.
    const auto unseal = [&server](Player& player) {
        server.broadcast(player.place, Packet(Cmd::GORBO).i8(BREAKS_OUT));
    };
    addNpc(server, SEALED_BOSS_NPC, {"Kén Phong Ấn"}, "Bên trong có tiếng ngáy.").rows = {{"Gỡ bùa", unseal}};
    placeNpc(server, SEALED_BOSS_NPC, BOSS_MAP, 130);
    onChatWord(server, {"unseal", "", "gỡ bùa cho Kén Phong Ấn ở bãi trùm"},
               [&server, unseal](Player& player, const std::string&) {
                   // Elsewhere the word unseals nothing, and tells the player where the cocoon is.
                   if (player.place.map == BOSS_MAP)
                       return unseal(player);
                   player.tell(text::concat("Kén Phong Ấn ở ", mapOf(server, BOSS_MAP).name, ": nói bosses để tới đó"));
               });
    // The pictures are looked up once and kept in the listener, which sends the cocoon to each
    // player who enters the boss map.
    server.enteredPlace.listen([pictures = server.art.iconFrames("cocoon")](Player& player) {
        if (player.place.map == BOSS_MAP)
            player.send(Packet(Cmd::DUAHAU).i16(SEALED_BOSS_NPC).list8(pictures, &Packet::i16).i8(2).i32(0));
    });
}

} // namespace

void installBosses(Server& server) {
    addBosses(server);
    addSealedBoss(server);
    Player& gorbo = addGorbo(server);
    onChatWord(server, {"bosses", "", "tới bãi trùm"},
               [&server](Player& player, const std::string&) { moveToMap(server, player, BOSS_MAP); });
    // lair is a copy of where Gorbo stands now, since gorbo.at changes when he leaps.
    server.every(TURN_MILLIS, [&server, &gorbo, lair = gorbo.at] {
        const int turn = static_cast<int>(server.now() / TURN_MILLIS);
        // Each zone of the boss map has its own monsters, and they play the same turn in step.
        // Gorbo exists in the arena's zone 0 alone, so he moves once, after the loop.
        for (Place place = ARENA; place.zone < ZONE_COUNT; ++place.zone) {
            for (const Monster& boss : monstersIn(server, place)) {
                if (boss.isAlive())
                    playBoss(server, place, boss, turn);
            }
        }
        playGorbo(server, gorbo, lair, turn);
    });
}

} // namespace sandbox
