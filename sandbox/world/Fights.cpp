/*
 * Resolves fights between players: direct attacks on one victim, and skills without a target that
 * onStatus dispatches by their first byte. Strength comes from damageOf, blowAgainst lowers it by
 * the victim's armour and wound applies it, after which the caller must call die if the victim is
 * dead. Area skills raise areaSkillUsed first, so that listeners can act on the same AreaSkill and
 * add monsters to it.
 */
#include "sandbox/world/Fights.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Death.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Rest.h"
#include "sandbox/world/Skills.h"

namespace sandbox {
namespace {

enum Status {
    BLINDING = 0,
    RECOVERY_STARTED = 1,
    RECOVERY_FULL = 2,
    RECOVERY_STOPPED = 3,
    CHARGE_STARTED = 4,
    TRANSFORMING = 6,
    SELF_DESTRUCTING = 7,
    RELEASED = 8,
    WIND_UP = 20,
    ATTACK = 21,
};

constexpr int FREE_FOR_ALL = 5;
constexpr int AREA_RANGE = 150;
constexpr int DAZE_SECONDS = 3;
constexpr int CHARGE_MILLIS = 3000;
constexpr int WIND_UP_MILLIS = 2000;
constexpr int FINISH_MILLIS = 3000;
constexpr int TRANSFORMATION_MILLIS = 1500;
constexpr int GIANT_MILLIS = 20'000;
constexpr Look GIANT{61, 62, 63};

int damageOf(const Server& server, const Player& attacker) {
    // Whole numbers, with the fraction dropped: damage 50 at 250 percent gives 125.
    return attacker.damage * selectedLevel(server, attacker).damagePercent / 100;
}

/// A figure of the sandbox is never beaten, so that there is always somebody to practise on.
void wound(Server& server, Player& victim, int damage) {
    victim.hp = std::max(victim.hp - damage, 0);
    breakRest(server, victim);
    // A figure is a player without a connection. It is healed here at once, so the isDead checks
    // that follow wound in the callers are false for it and die is not called.
    if (victim.isDead() && !victim.connection)
        victim.hp = victim.maxHp;
}

Packet injuryPacket(const Player& victim, int damage, bool isCritical) {
    return Packet(Cmd::HAVE_ATTACK_PLAYER).i32(victim.id).i32(victim.hp).i32(damage).flag(isCritical).i8(-1);
}

void onAttack(Server& server, Player& attacker, Reader& reader) {
    Player* victim = server.findPlayer(reader.readInt());
    // Checked before the skill is paid for, so an attack on an unknown, dead or distant victim
    // costs nothing.
    if (!victim || victim->isDead() || victim->place != attacker.place)
        return;
    payForSkill(server, attacker);
    const SkillLevel& level = selectedLevel(server, attacker);
    // The common head of the message; each receiver gets a copy with its own tail.
    const Packet attack = Packet(Cmd::PLAYER_ATTACK_PLAYER).i32(attacker.id).i8(level.id).i8(1).i32(victim->id);
    // Healing arrives as an attack too, but gives health instead: a share of the victim's own
    // maximum, so 30 percent of 200 adds 60.
    if (attacker.selectedSkill == skill::HEALING) {
        server.sendAround(attacker, Packet(attack).flag(false));
        return setVitals(server, *victim, victim->hp + victim->maxHp * level.damagePercent / 100, victim->mp);
    }
    const bool isCritical = server.random(1, 5) == 1;
    // A critical blow is doubled before armour takes its share: strength 100 becomes 200, and
    // armour 100 leaves 100 of it.
    const int damage = blowAgainst(*victim, damageOf(server, attacker) * (isCritical ? 2 : 1));
    wound(server, *victim, damage);
    for (const Player* witness : server.playersIn(attacker.place)) {
        // The victim learns the damage from the long form and gets no injury packet. The attacker
        // gets only the injury, and the other witnesses get the short form and the injury.
        if (witness == victim) {
            // A dart brings the victim its hit; any other lands at once.
            witness->send(Packet(attack)
                              .flag(true)
                              .flag(firesDart(server, level))
                              .i32(damage)
                              .flag(victim->isDead())
                              .flag(isCritical));
            continue;
        }
        if (witness != &attacker)
            witness->send(Packet(attack).flag(false));
        witness->send(injuryPacket(*victim, damage, isCritical));
    }
    // Comes after the loop, so that everybody sees the blow before the fall.
    if (victim->isDead())
        die(server, *victim);
}

Packet statusPacket(Status status, const Player& user, int skillId) {
    return Packet(Cmd::SKILL_NOT_FOCUS).i8(status).i32(user.id).i16(skillId);
}

Table<Player*> playersReached(Server& server, const AreaSkill& area) {
    Table<Player*> reached;
    for (Player* other : server.playersIn(area.user.place)) {
        // It is enough that one of the two has a fighting mode; between two peaceful players an
        // area skill does nothing.
        const bool mayFight = other->pkMode != 0 || area.user.pkMode != 0;
        if (other != &area.user && !other->isDead() && mayFight && area.reaches(other->at))
            reached.push_back(other);
    }
    return reached;
}

void blastAfter(Server& server, int millis, Player& user, Point centre) {
    // Place and strength are fixed now, so a skill selected during the delay does not change the
    // blast. Who is hit is decided only when it goes off.
    server.after(millis, [&server, &user, centre, place = user.place, strength = damageOf(server, user)] {
        // A user who has left the place by then causes no blast at all.
        if (user.place != place || !user.isInPlace)
            return;
        AreaSkill area{user, centre, AREA_RANGE, strength};
        areaSkillUsed(server)(area);
        for (Player* victim : playersReached(server, area)) {
            const int damage = blowAgainst(*victim, strength);
            wound(server, *victim, damage);
            server.broadcast(place, injuryPacket(*victim, damage, false));
            if (victim->isDead())
                die(server, *victim);
        }
    });
}

void blind(Server& server, Player& user) {
    AreaSkill area{user, user.at, AREA_RANGE};
    // Must come before the packet is written, since the listeners fill area.monsters. The damage
    // stays 0, which marks this as a mere question of who is in range.
    areaSkillUsed(server)(area);
    Packet packet = statusPacket(BLINDING, user, skill::BLINDING);
    packet.list8(area.monsters, [](Packet& out, int index) { out.i8(index).i8(DAZE_SECONDS); });
    packet.list8(playersReached(server, area),
                 [](Packet& out, const Player* victim) { out.i32(victim->id).i8(DAZE_SECONDS); });
    server.broadcast(user.place, packet);
}

void setGiant(Server& server, Player& user, bool isGiant) {
    user.isMonkey = isGiant;
    // The giant's look is only sent, never stored in user.look, so turning back finds the old one
    // there.
    const Look look = isGiant ? GIANT : user.look;
    server.broadcast(
        user.place,
        Packet(Cmd::UPDATE_BODY).i8(1).i32(user.id).i16(look.head).i16(look.body).i16(look.leg).flag(isGiant));
}

// Shows the blow on those in range now and schedules the harm. blastAfter searches again 3 seconds
// later, so whoever has left the range meanwhile is spared.
void finish(Server& server, Player& user, int kind, Point target) {
    AreaSkill area{user, target, AREA_RANGE};
    areaSkillUsed(server)(area);
    const Table<Player*> players = playersReached(server, area);
    Packet packet = statusPacket(ATTACK, user, kind).point(target).i16(FINISH_MILLIS).i16(AREA_RANGE).i8(0);
    // One count covers both lists, monsters first and players after them; the leading byte of each
    // entry, 0 or 1, tells them apart.
    packet.i8(area.monsters.size() + players.size());
    packet.each(area.monsters, [](Packet& out, int index) { out.i8(0).i32(index).i8(0); });
    packet.each(players, [](Packet& out, const Player* victim) { out.i8(1).i32(victim->id).i8(0); });
    server.broadcast(user.place, packet.i8(0).i8(1));
    blastAfter(server, FINISH_MILLIS, user, target);
}

void windUp(Server& server, Player& user, int kind, int dir, Point target) {
    const int frames = kind == skill::BEAM ? 1 : kind == skill::DESTRUCTION ? 3 : 4;
    Packet packet = statusPacket(WIND_UP, user, kind).i8(frames).i8(dir).i16(WIND_UP_MILLIS);
    server.broadcast(user.place, packet.flag(false).i8(0).i8(0).i8(1));
    // The target is fixed from the start. With the delay inside finish, the harm lands 5 seconds
    // after the wind-up begins.
    server.after(WIND_UP_MILLIS, [&server, &user, kind, target] { finish(server, user, kind, target); });
}

Point aheadOf(const Player& user, int dir) {
    // Facing 1 from x 300 this gives x 450, facing -1 it gives x 150, both at the same height.
    return user.at + Point{dir * AREA_RANGE, 0};
}

void onWindUp(Server& server, Player& user, Reader& reader) {
    // Stored before the payment, because payForSkill is given only the player and not the skill.
    // The fields that follow must be read in exactly this order.
    const int kind = user.selectedSkill = reader.readByte();
    payForSkill(server, user);
    practise(server, user);
    user.at.x = reader.readShort();
    user.at.y = reader.readShort();
    const int dir = reader.readByte();
    Point target;
    target.x = reader.readShort();
    target.y = reader.readShort();
    // A target of (-1, -1) means that none was chosen, and the blow goes 150 ahead.
    windUp(server, user, kind, dir, target == Point{-1, -1} ? aheadOf(user, dir) : target);
}

void onStatus(Server& server, Player& user, Reader& reader) {
    const auto status = static_cast<Status>(reader.readByte());
    const int skillId = selectedLevel(server, user).id;
    // Prepared for the cases that pass the status on; blinding and the wind-up build packets of
    // their own.
    Packet relay = statusPacket(status, user, skillId);
    switch (status) {
    case BLINDING:
        payForSkill(server, user);
        return blind(server, user);
    case WIND_UP:
        // The reader already stands behind the status byte, where onWindUp goes on reading.
        return onWindUp(server, user, reader);
    case RECOVERY_STARTED:
    case RECOVERY_STOPPED:
    case RELEASED:
        return server.sendAround(user, relay);
    case RECOVERY_FULL:
        setVitals(server, user, user.maxHp, user.maxMp);
        // Full recovery is announced as a stop, so RECOVERY_FULL itself is not passed on.
        return server.broadcast(user.place, statusPacket(RECOVERY_STOPPED, user, skillId));
    case CHARGE_STARTED:
        return server.broadcast(user.place, relay.i16(CHARGE_MILLIS));
    case SELF_DESTRUCTING:
        payForSkill(server, user);
        // The centre is where the user stands now, even if it walks on during the 3 seconds of
        // charging.
        blastAfter(server, CHARGE_MILLIS, user, user.at);
        return server.broadcast(user.place, relay.i16(CHARGE_MILLIS));
    case TRANSFORMING:
        payForSkill(server, user);
        server.after(TRANSFORMATION_MILLIS, [&server, &user] { setGiant(server, user, true); });
        // Both timers start now, so the giant lasts from 1.5 to 20 seconds, which is 18.5 seconds.
        server.after(GIANT_MILLIS, [&server, &user] { setGiant(server, user, false); });
        return server.broadcast(user.place, relay);
    default:
        return;
    }
}

} // namespace

void installFights(Server& server) {
    server.on(Cmd::PLAYER_ATTACK_PLAYER, std::bind_front(onAttack, std::ref(server)));
    server.on(Cmd::SKILL_NOT_FOCUS, std::bind_front(onStatus, std::ref(server)));
    onChatWord(server, {"finisher", "[24/25/26]", "tung đòn kết liễu về phía trước, theo số kỹ năng"},
               [&server](Player& player, const std::string& kind) {
                   const auto chosen = kind.empty() ? skill::BEAM : numberIn(kind, skill::BEAM, skill::SEALING);
                   if (!chosen)
                       return explainWord(server, player, "finisher");
                   // Goes straight to windUp, without payment and without changing the selected
                   // skill, so the strength still comes from the skill selected when finish runs.
                   windUp(server, player, *chosen, 1, aheadOf(player, 1));
               });
    onChatWord(server, {"pk", "[0 - 5]", "đổi kiểu đánh nhau: 0 hòa bình, 5 đánh tất cả; không số: bật, tắt"},
               [&server](Player& player, const std::string& mode) {
                   // Without a number, peace turns into mode 5 and any other mode into peace.
                   const auto chosen =
                       mode.empty() ? (player.pkMode == 0 ? FREE_FOR_ALL : 0) : numberIn(mode, 0, FREE_FOR_ALL);
                   if (!chosen)
                       return explainWord(server, player, "pk");
                   player.pkMode = *chosen;
                   server.broadcast(player.place,
                                    Packet(Cmd::SUB_COMMAND, Cmd::UPDATE_TYPE_PK).i32(player.id).i8(player.pkMode));
               });
}

Event<AreaSkill&>& areaSkillUsed(Server& server) {
    // One event for each server, kept in its state. Listeners get the skill by reference, which
    // lets them add to its monsters.
    return server.state<Event<AreaSkill&>>();
}

int blowAgainst(const Player& victim, int strength) {
    // Armour takes a share that grows with it, so that no armour makes a blow harmless.
    constexpr int64_t WHOLE = 100;
    // Strength 100 stays 100 without armour, becomes 50 at armour 100 and 25 at armour 300;
    // negative armour counts as 0. The product is taken in 64 bits, as a large strength times 100
    // would overflow an int.
    const int64_t taken = int64_t{strength} * WHOLE / (WHOLE + std::max(victim.armour, 0));
    // A blow rounded down to 0 still takes 1, but a strength of 0 takes nothing.
    return static_cast<int>(std::max(taken, int64_t{std::min(strength, 1)}));
}

} // namespace sandbox
