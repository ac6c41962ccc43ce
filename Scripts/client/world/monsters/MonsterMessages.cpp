/*
 * Turns server messages about monsters and pets into changes of the game state.
 * registerMonsterMessages binds each command to a handler; those for messages that start with a
 * monster's index are wrapped in aboutMonster, which finds the monster first, while the others do
 * their own lookup. Handlers read fields strictly in the order they were sent, so moving a read,
 * or adding one before an early return, shifts the meaning of what follows. Pets are monsters in
 * the same list, tied to their owner by using its charID as their mobId.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Image.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/effects/EffectData.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/items/ItemMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

constexpr int REVIVAL_EFFECT = 60;
constexpr int THAW_EFFECT = 77;
constexpr int NO_EFFECT = -1;
constexpr int PET_BIRTH_TICKS = 30;

// These values arrive as a byte in the message, so they can't be renumbered. Values without a name
// here, such as 4, are ignored by onPetUpdate.
enum PetAction {
    SUMMON = 0,
    ATTACK_MONSTER = 1,
    ATTACK_CHARACTER = 2,
    WOUND_MONSTER = 3,
    OWNER_ATTACKS = 5,
    DIE = 6,
    DISMISS = 7,
};

/// HP and damage as the messages of a fight carry them.
int64_t readAmount(myReader& reader) {
    return reader.readLong();
}

// The byte is a position in vMob, not a mobId, so the order of that list matters and only the
// first 256 entries can be addressed.
Ref<Mob> readMonster(myReader& reader) {
    return GameScr::gI().vMob.elementAt(reader.readUnsignedByte());
}

/// Wraps the handler of a message that begins with a monster's index. An unknown monster ends the message.
template <class Handler>
Controller::Handler aboutMonster(Handler handler) {
    // The local reference holds the monster for as long as the handler runs, even if the handler
    // takes it out of the list.
    return [handler](Message& message) {
        if (const auto mob = readMonster(message.reader()))
            handler(*mob, message.reader());
    };
}

// The bar is refreshed after hp is stored, so handlers should set health through here.
void setHp(Mob& mob, int64_t hp) {
    mob.hp = hp;
    mob.updateHp_bar();
}

void showText(const Mob& mob, std::string_view words, int colour) {
    GameScr::gI().startFlyText(std::string(words), mob.x, mob.y - mob.h, 0, -2, colour);
}

void showDamage(const Mob& mob, int64_t damage, bool isCritical) {
    showText(mob, text::concat("-", damage), isCritical ? mFont::FATAL : mFont::ORANGE);
}

void onWounded(Mob& mob, myReader& reader) {
    setHp(mob, readAmount(reader));
    const int64_t damage = readAmount(reader);
    // A damage of 1 stands for a plain change of health: no text or effect is shown, and the
    // remaining fields are not read.
    if (damage == 1)
        return;
    const bool isCritical = reader.readBoolean();
    const int effect = reader.readByte();
    if (damage >= 2)
        mob.setInjure();
    // The byte is signed, so -1 can mean no effect, and the cast restores the upper half: a byte
    // read as -56 is effect 200.
    if (effect != NO_EFFECT)
        EffecMn::gI().addEff(static_cast<uint8_t>(effect), mob.x, mob.y, 3, 1, Effect::ONE_SHOT);
    if (isCritical || damage >= 2)
        showDamage(mob, damage, isCritical);
    else if (damage == 0)
        showText(mob, mResources::miss, mFont::MISS);
}

void onMissed(Mob& mob, myReader& reader) {
    // Health comes as a 32-bit number here, unlike the 64-bit amounts that readAmount takes.
    setHp(mob, reader.readInt());
    showText(mob, mResources::miss, mFont::MISS);
}

void dropLoot(const Mob& mob, myReader& reader, bool hasOwner) {
    const int id = reader.readShort();
    const int templateId = reader.readShort();
    // Braces guarantee that the two reads run from left to right; as ordinary function arguments
    // they could be swapped.
    const Point to{reader.readShort(), reader.readShort()};
    // The owner is present in the message only for loot that has one, so reading it in the other
    // case would eat into the next field.
    ItemMap::drop(id, templateId, mob.y, to, hasOwner ? reader.readInt() : ItemMap::NO_OWNER);
}

void onKilled(Mob& mob, myReader& reader) {
    // A monster that is already gone is not killed twice; its loot in this message is skipped as
    // well.
    if (mob.status == Mob::MA_INHELL)
        return;
    mob.startDie();
    // Damage is read into a variable first, because two reads within one argument list have no
    // fixed order.
    const int64_t damage = readAmount(reader);
    showDamage(mob, damage, reader.readBoolean());
    const int count = reader.readByte();
    for (int i = 0; i < count; ++i)
        dropLoot(mob, reader, true);
    if (const auto me = Char::myCharz(); std::abs(mob.x - me->cx) < 24 && std::abs(mob.y - me->cy) < 24)
        me->charFocus = nullptr;
}

void onRevived(Mob& mob, myReader& reader) {
    // A monster that is still alive keeps its state, so a repeated message has no effect.
    if (!mob.isDead())
        return;
    mob.sys = reader.readByte();
    mob.setLevelBoss(reader.readByte());
    mob.revive(readAmount(reader));
    ServerEffect::addServerEffect(REVIVAL_EFFECT, mob.x, mob.y, 1);
}

void onTurnedIntoItem(Mob& mob, myReader& reader) {
    if (mob.status == Mob::MA_INHELL)
        return;
    // The status is set directly instead of through startDie, so the monster is gone at once and
    // the item takes its place.
    mob.status = Mob::MA_INHELL;
    ServerEffect::addServerEffect(REVIVAL_EFFECT, mob.x, mob.y, 1);
    dropLoot(mob, reader, false);
}

void onAttacksMe(Mob& mob, myReader& reader) {
    const auto me = Char::myCharz();
    // The own character is marked as living and its keys are unlocked before the strike, whatever
    // state it was left in.
    me->isDie = false;
    Char::shared().isLockKey = false;
    const int64_t damage = readAmount(reader);
    const int mpDamage = reader.readInt();
    mob.strike(me, {damage, mpDamage});
}

void onAttacksPlayer(Mob& mob, myReader& reader) {
    const auto victim = Char::withId(reader.readInt());
    if (!victim)
        return;
    // The message gives the health that remains, and the damage is derived from it. If cHP is 100
    // and two attacks report 70 and then 50 before either lands, they carry 30 and 50; once the
    // first has taken 30, the floor limits the second to 20.
    victim->cHPNew = readAmount(reader);
    victim->cMP = reader.readInt();
    mob.strike(victim, {.dame = victim->cHP - victim->cHPNew, .hasFloor = true});
}

void onIced(Mob& mob, myReader& reader) {
    mob.isIce = reader.readBoolean();
    if (!mob.isIce)
        ServerEffect::addServerEffect(THAW_EFFECT, mob.x, mob.y - 9, 1);
}

// The pointer to member lets one handler serve several commands that differ only in the flag they
// set.
Controller::Handler setsFlag(bool Mob::* flag) {
    return aboutMonster([flag](Mob& mob, myReader& reader) { mob.*flag = reader.readBoolean(); });
}

void onBodyChanged(Message& message) {
    auto& reader = message.reader();
    const int type = reader.readByte();
    // Here the type comes before the monster, so aboutMonster can't be used, and the lookup goes
    // through findMobInMap instead of the position in vMob.
    const auto mob = GameScr::gI().findMobInMap(reader.readUnsignedByte());
    if (mob && type == 1)
        mob->setBody(reader.readShort());
    else if (mob && type == 0)
        mob->clearBody();
}

/// None when the table is cut short.
std::optional<Table<Table<int>>> readFrameBoss(myReader& reader) {
    if (reader.available() < 1)
        return std::nullopt;
    Table<Table<int>> rows(std::max<int>(reader.readByte(), 0));
    for (Table<int>& row : rows) {
        // Running out of bytes is turned into -1 and fails the same test as a negative length. The
        // bytes 2, 3, 7, 8, 9, 1, 5 give the rows 7, 8, 9 and 5.
        const int length = reader.available() >= 1 ? reader.readByte() : -1;
        if (length < 0 || length > reader.available())
            return std::nullopt;
        for (int i = 0; i < length; ++i)
            row.push_back(reader.readByte());
    }
    return rows;
}

void onTemplateFrames(Message& message) {
    auto& reader = message.reader();
    const int templateId = reader.readByte();
    const int format = reader.readByte();
    // The frames are read before the template is looked up, but the image that follows is read
    // only if the template is known.
    const auto frames = reader.readByteArray();
    const auto kind = GameData::gI().arrMobTemplate.valueOr(templateId);
    if (!kind || !kind->data || !frames)
        return;
    EffectData& data = *kind->data;
    if (format == 0)
        data.readData(*frames);
    else
        data.readDataNewBoss(*frames, format);
    // Each monster holds its own copy of the size, so those already on the map must be updated
    // once the new data has been read.
    for (const Ref<Mob> mob : GameScr::gI().vMob) {
        if (mob->templateId == templateId) {
            mob->w = data.width;
            mob->h = data.height;
        }
    }
    data.img = Image::createImage(reader.readByteArray().value_or(Bytes{}));
    data.typeData = reader.readByte();
    if (data.typeData != 1 && data.typeData != 2)
        return;
    // The old table is replaced only by a complete one; a table that is cut short leaves it as it
    // was.
    if (auto table = readFrameBoss(reader))
        Mob::shared().frameHT_NEWBOSS[templateId] = std::move(*table);
}

void summonPet(Char& owner, myReader& reader) {
    // The pet appears 40 pixels in front of its owner. Its mobId is the owner's charID, which is
    // what removePet is given.
    MobSpawn spawn{.mobId = owner.charID, .x = owner.cx + 40 * owner.cdir, .y = owner.cy, .status = Mob::MA_STANDFLY};
    spawn.templateId = reader.readShort();
    spawn.hp = spawn.maxHp = readAmount(reader);
    // The previous pet must go before the new one is added, since both have the same mobId.
    Mob::removePet(owner.charID);
    owner.mobMe = makeRef<Mob>(spawn);
    owner.mobMe->isMobMe = true;
    owner.tMobMeBorn = PET_BIRTH_TICKS;
    GameScr::gI().vMob.addElement(owner.mobMe);
    EffecMn::gI().playOnce(Effect::EXPLOSION, spawn.x, spawn.y);
}

void petAttacks(const Char& owner, const Ref<Mob>& target) {
    if (owner.mobMe && target)
        owner.mobMe->attackOtherMob(target);
}

void petAttacksCharacter(const Char& owner, myReader& reader) {
    const auto victim = Char::withId(reader.readInt());
    if (!victim || !owner.mobMe)
        return;
    // Unlike in onAttacksPlayer, the damage is sent along with the remaining health, so it isn't
    // derived and the blow has no floor.
    const int64_t damage = readAmount(reader);
    victim->cHPNew = readAmount(reader);
    owner.mobMe->strike(victim, {damage});
}

void petWoundsMonster(const Char& owner, myReader& reader) {
    const auto target = GameScr::gI().findMobInMap(reader.readInt());
    if (!target)
        return;
    // The target's health is already updated when the pet begins its attack, so the bar doesn't
    // wait for the blow.
    setHp(*target, readAmount(reader));
    petAttacks(owner, target);
}

void ownerAttacks(Char& owner, myReader& reader) {
    const auto paint = GameData::gI().sks.valueOr(reader.readUnsignedByte());
    const auto victim = Char::withId(reader.readInt());
    if (!victim)
        return;
    victim->damHP = reader.readInt();
    victim->cHPNew = reader.readInt();
    owner.cdir = owner.cx <= victim->cx ? 1 : -1;
    // The focus and the list of targets are replaced, so the skill that starts below is aimed at
    // this victim alone.
    owner.mobFocus = nullptr;
    owner.charFocus = victim;
    owner.attChars = {Link<Char>(victim)};
    // The server has settled this attack, so the own character neither pays for it nor reports it.
    owner.setAutoSkillPaint(paint, owner.isOnGround() ? 0 : 1);
    owner.hasSendAttack = true;
}

void onPetUpdate(Message& message) {
    auto& reader = message.reader();
    const int action = reader.readByte();
    // A message too short to hold an owner yields NOBODY instead of a read past its end.
    const int ownerId = reader.available() >= 4 ? reader.readInt() : Char::NOBODY;
    // Dismissal is handled before the owner is looked up, so the pet is removed even when its
    // owner is no longer found.
    if (action == DISMISS)
        Mob::removePet(ownerId);
    const auto owner = Char::withId(ownerId);
    if (!owner)
        return;
    switch (action) {
    case SUMMON:
        return summonPet(*owner, reader);
    case ATTACK_MONSTER:
        return petAttacks(*owner, readMonster(reader));
    case ATTACK_CHARACTER:
        return petAttacksCharacter(*owner, reader);
    case WOUND_MONSTER:
        return petWoundsMonster(*owner, reader);
    case OWNER_ATTACKS:
        return ownerAttacks(*owner, reader);
    case DIE:
        if (owner->mobMe)
            owner->mobMe->startDie();
        return;
    default:
        return;
    }
}

void onPetAttack(Message& message) {
    // The owner's ID is read in the condition, ahead of the monster's index, as they stand in the
    // message.
    if (const auto owner = Char::withId(message.reader().readInt()))
        petAttacks(*owner, readMonster(message.reader()));
}

} // namespace

void registerMonsterMessages(Controller& controller) {
    controller.on(Cmd::MOB_HP, aboutMonster(onWounded));
    controller.on(Cmd::NPC_MISS, aboutMonster(onMissed));
    controller.on(Cmd::NPC_DIE, aboutMonster(onKilled));
    controller.on(Cmd::NPC_LIVE, aboutMonster(onRevived));
    controller.on(Cmd::NPC_CHANGE, aboutMonster(onTurnedIntoItem));
    controller.on(Cmd::NPC_ATTACK_ME, aboutMonster(onAttacksMe));
    controller.on(Cmd::NPC_ATTACK_PLAYER, aboutMonster(onAttacksPlayer));
    controller.on(Cmd::NPC_IS_DISABLE, setsFlag(&Mob::isDisable));
    controller.on(Cmd::NPC_IS_MOVE, setsFlag(&Mob::isDontMove));
    controller.on(Cmd::NPC_IS_FIRE, setsFlag(&Mob::isFire));
    controller.on(Cmd::NPC_IS_WIND, setsFlag(&Mob::isWind));
    controller.on(Cmd::NPC_IS_ICE, aboutMonster(onIced));
    controller.on(Cmd::MOB_MAX_HP, aboutMonster([](Mob& mob, myReader& reader) { mob.maxHp = reader.readInt(); }));
    controller.on(Cmd::NPC_BOSS, aboutMonster([](Mob& mob, myReader& reader) { mob.setLevelBoss(reader.readByte()); }));
    // The messages from here on don't begin with a monster's index, so their handlers take the
    // whole message and aren't wrapped.
    controller.on(Cmd::CHAGE_MOD_BODY, onBodyChanged);
    controller.on(Cmd::REQUEST_NPCTEMPLATE, onTemplateFrames);
    controller.on(Cmd::MOB_ME_UPDATE, onPetUpdate);
    controller.on(Cmd::SUMON_ATTACK, onPetAttack);
}

} // namespace kav
