/*
 * Plays what the server reports about skills used without a target. onUntargetedSkill reads the
 * status, user id and skill id that open the message, then hands the rest to readBlinding or
 * applyStatus. Much of what the own player does was already played by setSkillPaint when the skill
 * was used, so several branches act only for other characters. Fields must be read in exactly the
 * order given, since each status has its own payload.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/combat/CombatMessages.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/Skill.h"
#include "client/world/effects/Effect_End.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int LAST_FREEZING_SKILL = 6;
/// The own charge ends this much before the server's, so that its attack arrives in time.
constexpr int RELEASE_LEAD_MS = 1000;

// The user may be null, and the victims are still read and frozen.
void readBlinding(const Ref<Char>& user, int skill, myReader& reader) {
    if (user && user->me)
        Res::outz("LOAD LAST SKILL");
    else if (user)
        playHovering(*user, findSkillPaint(skill));
    // Later skills still list their victims, but nobody is frozen by them.
    const bool freezes = skill <= LAST_FREEZING_SKILL;

    const int monsters = reader.readByte();
    Res::outz(text::concat("npc size= ", monsters));
    for (int i = 0; i < monsters; ++i) {
        // Read unsigned, so indexes up to 255 work, unlike the signed counts and seconds around
        // it.
        const int index = reader.readUnsignedByte();
        const int seconds = reader.readByte();
        Res::outz(text::concat("index= ", index));
        const auto monster = GameScr::gI().vMob.elementAt(index);
        if (freezes && monster)
            monster->freeze(seconds);
    }
    for (int left = reader.readByte(); left > 0; --left) {
        const int id = reader.readInt();
        const int seconds = reader.readByte();
        Res::outz(text::concat("player ID= ", id, " my ID= ", Char::myCharz()->charID));
        const auto victim = Char::withId(id);
        // A victim that is gathering a charge is left alone.
        if (freezes && victim && !victim->charge.isGathering())
            victim->freeze(seconds);
    }
}

void timeCharge(Char& user, int skill, int millis) {
    user.charge.skillId = skill;
    // Despite its name, the field receives milliseconds.
    user.charge.seconds = millis;
    user.charge.last = mSystem::currentTimeMillis();
}

void startCharge(Char& user, int skill, int millis) {
    if (user.me) {
        // A charge of 3000 ms from the server runs 2000 ms for the own player.
        timeCharge(user, skill, millis - RELEASE_LEAD_MS);
        return;
    }
    // Users of another race get the timing below but no charging animation from here.
    if (user.cgender == TRAIDAT || user.cgender == VORNA)
        user.useChargeSkill(user.cgender == VORNA);
    user.charge.isUseSkillAfterCharge = true;
    timeCharge(user, skill, millis);
}

void startSelfDestruct(Char& user, int skill, int millis) {
    // The own player already did both in triggerSelectedSkill.
    if (!user.me) {
        user.useChargeSkill(true);
        SoundMn::gI().gong();
    }
    timeCharge(user, skill, millis);
}

void readWindUp(Char& user, int skill, myReader& reader) {
    NewSkill::WindUp windUp{.idskillPaint = skill};
    windUp.typeFrame = reader.readByte();
    // Only the sign counts; zero becomes 1.
    windUp.dir = reader.readByte() < 0 ? -1 : 1;
    windUp.timeGong = reader.readShort();
    windUp.isFly = reader.readByte() != 0;
    windUp.typePaint = reader.readByte();
    windUp.typeItem = reader.readByte();
    windUp.level = reader.readByte();
    user.newSkill.SetSkillPaint_NEW(user, windUp);
}

void readAttack(Char& user, int skill, myReader& reader) {
    NewSkill::Attack attack{.idskillPaint = skill};
    attack.targetDame.x = reader.readShort();
    attack.targetDame.y = reader.readShort();
    attack.timeDame = reader.readShort();
    attack.rangeDame = reader.readShort();
    attack.typePaint = reader.readByte();
    // Each target takes six bytes: a type byte, a four-byte id and one more byte.
    Table<EffectTarget> targets(reader.checkedCount(reader.readByte(), 6));
    for (EffectTarget& target : targets) {
        target.type = reader.readByte();
        target.id = reader.readInt();
        // The value is not used, but it must be consumed or the next target would be read one byte
        // early.
        reader.readByte();
    }
    attack.typeItem = reader.readByte();
    attack.level = reader.readByte();
    user.newSkill.SetSkillPaint_STT(user, attack, targets);
}

void applyStatus(Char& user, int status, int skill, myReader& reader) {
    switch (status) {
    case SkillStatus::RECOVERY_STARTED:
        if (!user.me)
            user.charge.isCharge = true;
        break;
    case SkillStatus::RECOVERY_STOPPED:
        // Applies to the own player too, so the server can end a recovery that was started
        // locally.
        user.charge.isCharge = false;
        if (user.me)
            SoundMn::gI().taitaoPause();
        break;
    case SkillStatus::CHARGE_STARTED:
        startCharge(user, skill, reader.readShort());
        break;
    case SkillStatus::CHARGE_STOPPED:
        user.stopUseChargeSkill();
        break;
    case SkillStatus::TRANSFORMING:
        // The own player is included, because triggerSelectedSkill held the animation back for
        // MONKEY_FORM and AWAKENING.
        user.setAutoSkillPaint(findSkillPaint(skill), Skill::ATT_STAND);
        if (!user.me)
            SoundMn::gI().gong();
        break;
    case SkillStatus::SELF_DESTRUCTING:
        startSelfDestruct(user, skill, reader.readShort());
        break;
    case SkillStatus::RELEASED:
        // The own player's animation was started when the skill was used, as triggerSelectedSkill
        // lets SUMMON play at once.
        if (!user.me)
            user.setAutoSkillPaint(findSkillPaint(skill), Skill::ATT_STAND);
        break;
    case SkillStatus::WIND_UP:
        readWindUp(user, skill, reader);
        break;
    case SkillStatus::ATTACK:
        readAttack(user, skill, reader);
        break;
    // RECOVERY_FULL, SHIELDED and CHARMING end up here and change nothing.
    default:
        break;
    }
}

void onUntargetedSkill(Message& message) {
    myReader& reader = message.reader();
    const int status = reader.readByte();
    const int id = reader.readInt();
    const int skill = reader.readShort();
    const auto user = Char::withId(id);
    // Handled even for an unknown user, since the message also names the victims. Other statuses
    // concern the user alone and are dropped without one.
    if (status == SkillStatus::BLINDING) {
        Res::outz(text::concat("id use= ", id));
        readBlinding(user, skill, reader);
    } else if (user) {
        applyStatus(*user, status, skill, reader);
    }
}

} // namespace

void registerUntargetedSkillMessages(Controller& controller) {
    controller.on(Cmd::SKILL_NOT_FOCUS, onUntargetedSkill);
}

} // namespace kav
