/*
 * Turns incoming attack and injury messages into changes on the characters they name. The handlers
 * read the fields in the order in which they were sent, so a skipped or extra read would shift
 * what follows. Helpers fill the attacker's target lists, turn it towards the first target and
 * start its skill paint. Damage from an attack on a character is parked in the target's
 * pending-hit fields and taken at once or later, while an injury sets the new HP directly. An
 * unknown character id ends a handler before it changes anything.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Cout.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/combat/CombatMessages.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

// Caps the target counts that are worked out from the bytes left in a message.
constexpr int MAX_TARGETS = 10;
constexpr int INSTANT_HIT = 0;
constexpr int ANY_ZONE = -1;

/// Reads the paint id and plays it. It comes before the targets, so a skill that leaps goes for the previous one.
void startAnnouncedSkill(Char& attacker, myReader& reader) {
    attacker.setSkillPaint(findSkillPaint(reader.readUnsignedByte()), stepsFor(attacker));
}

// Needs a count of at least 1, because attMobs[0] is read without a check; both callers see to
// that. The entry itself may be null, hence the test before turning.
void readMonsterTargets(Char& attacker, myReader& reader, int count) {
    attacker.attMobs.clear();
    for (int i = 0; i < count; ++i)
        attacker.attMobs.push_back(GameScr::gI().vMob.elementAt(reader.readUnsignedByte()));
    attacker.charFocus = nullptr;
    attacker.mobFocus = attacker.attMobs[0];
    if (attacker.mobFocus)
        attacker.faceTowards(attacker.mobFocus->x);
}

// When it runs after readMonsterTargets, the focus passes from the monster to the first character,
// while attMobs keeps its entries.
void readCharacterTargets(Char& attacker, myReader& reader, int count) {
    attacker.attChars.clear();
    for (int i = 0; i < count; ++i)
        attacker.attChars.push_back(Char::withId(reader.readInt()));
    attacker.mobFocus = nullptr;
    attacker.charFocus = attacker.attChars.valueOr(0);
    if (attacker.charFocus)
        attacker.faceTowards(attacker.charFocus->cx);
}

void onAttackOnBoth(Message& message) {
    myReader& reader = message.reader();
    const auto attacker = GameScr::gI().findCharInMap(reader.readInt());
    if (!attacker)
        return;
    startAnnouncedSkill(*attacker, reader);
    const int monsters = reader.readByte();
    attacker->charFocus = nullptr;
    // Without monsters the rest of the message stays unread, character ids included.
    if (monsters < 1)
        return;
    readMonsterTargets(*attacker, reader, monsters);
    // No count is sent for the characters. An id takes four bytes, so 12 bytes left mean 3
    // characters, and 48 bytes are cut to 10.
    const int characters = std::min(reader.available() / 4, MAX_TARGETS);
    if (characters >= 1)
        readCharacterTargets(*attacker, reader, characters);
    if (characters < MAX_TARGETS)
        Cout::println("Loi PLAYER_ATTACK_N_P end of message");
}

void onAttackOnMonsters(Message& message) {
    myReader& reader = message.reader();
    const auto attacker = GameScr::gI().findCharInMap(reader.readInt());
    if (!attacker)
        return;
    startAnnouncedSkill(*attacker, reader);
    // One byte names one monster, so the bytes left are the count. With none left, the earlier
    // targets stay.
    const int monsters = std::min(reader.available(), MAX_TARGETS);
    if (monsters >= 1)
        readMonsterTargets(*attacker, reader, monsters);
}

/// The game's own automatic fight does not fight back: it moves to another zone.
void fleeIfAutoPlaying(const Char& attacker) {
    GameScr& screen = GameScr::gI();
    if (screen.isAutoPlay && screen.canAutoPlay && !screen.isChangeZone &&
        attacker.attChars.contains(Char::myCharz())) {
        Service::gI().requestChangeZone(ANY_ZONE);
        // Keeps further attacks from sending a second request while the flag stands.
        screen.isChangeZone = true;
    }
}

/// Plays the attack, and gives the character whom its hit is for.
Ref<Char> readAttackOnCharacters(Char& attacker, myReader& reader) {
    // For the own character, the two bytes that hold the paint id and the count in the other case
    // are skipped: no paint starts and attChars stays as it was.
    if (attacker.me) {
        reader.readByte();
        reader.readByte();
        return Char::withId(reader.readInt());
    }
    // An attacker still on its way jumps to the end of its move and strikes from there. The shadow
    // comes first, while cx and cy still hold the old place.
    if (const auto move = attacker.currentMovePoint) {
        attacker.createShadow(attacker.cx, attacker.cy, 10);
        attacker.cx = move->xEnd;
        attacker.cy = move->yEnd;
    }
    startAnnouncedSkill(attacker, reader);
    const int count = reader.readByte();
    readCharacterTargets(attacker, reader, count);
    fleeIfAutoPlaying(attacker);
    // The last id listed is the one the hit is for: with three targets, index 2.
    return attacker.attChars.valueOr(count - 1);
}

void onAttackOnCharacters(Message& message) {
    myReader& reader = message.reader();
    const auto attacker = Char::withId(reader.readInt());
    if (!attacker)
        return;
    const auto target = readAttackOnCharacters(*attacker, reader);
    // Only a 1 here is followed by the details of a hit.
    if (reader.readByte() != 1 || !target)
        return;
    const int kind = reader.readByte();
    const int64_t damage = message.readLong();
    const bool kills = reader.readBoolean();
    const bool isCritical = reader.readBoolean();
    // The next hit must not wipe out a killing one that is still on its way.
    if (target->isDie)
        target->takePendingHit();
    target->damHP = damage;
    // Set before the hit lands; the test above relies on it to spot a kill that is still pending.
    target->isDie = kills;
    target->isCrit = isCritical;
    target->isMob = false;
    target->hasPendingHit = true;
    target->hitPendingFrom = attacker;
    if (kills && target->me)
        Char::shared().isLockKey = true;
    // With another kind, the hit stays pending on the target until something else takes it.
    if (kind == INSTANT_HIT)
        target->takePendingHit();
}

void onCharacterInjured(Message& message) {
    myReader& reader = message.reader();
    const auto c = Char::withId(reader.readInt());
    if (!c)
        return;
    // This is the HP that remains, so the damage read next serves only the text.
    c->cHP = message.readLong();
    const int64_t damage = message.readLong();
    const bool isCritical = reader.readBoolean();
    const int effect = reader.readByte();
    c->doInjure();
    if (effect != -1)
        EffecMn::gI().addEff(effect, c->cx, c->cy, CharEffect::LAYER_ABOVE, 1, Effect::ONE_SHOT);
    if (c->cTypePk == Char::PK_LUYENTAP)
        return;
    const auto show = [&](std::string text, int color) {
        GameScr::gI().startFlyText(std::move(text), c->cx, c->cy - c->ch, 0, -3, color);
    };
    // A critical hit's colour goes before the own character's: 250 critical damage on the own
    // character shows "-250" in FATAL, not in RED.
    if (damage == 0)
        show(mResources::miss, c->me ? mFont::MISS_ME : mFont::MISS);
    else
        show(text::concat("-", damage), isCritical ? mFont::FATAL : c->me ? mFont::RED : mFont::ORANGE);
}

} // namespace

void registerAttackMessages(Controller& controller) {
    controller.on(Cmd::PLAYER_ATTACK_N_P, onAttackOnBoth);
    controller.on(Cmd::PLAYER_ATTACK_NPC, onAttackOnMonsters);
    controller.on(Cmd::PLAYER_ATTACK_PLAYER, onAttackOnCharacters);
    controller.on(Cmd::HAVE_ATTACK_PLAYER, onCharacterInjured);
}

} // namespace kav
