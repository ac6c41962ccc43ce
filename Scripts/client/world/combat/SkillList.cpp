/*
 * Keeps the player's own skills in step with the server. The handlers registered at the end
 * resolve skill ids and pass new skills to Char::useSkill, which fills vSkill and, for usable
 * ones, vSkillFight. A full list clears both, refills them and sorts vSkill, while a raised level
 * is swapped in place wherever the old level is referenced. Skills are shared objects, so a
 * changed cooldown or experience value shows in every list holding that skill.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/ImgByName.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/combat/CombatMessages.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr FixedTable INBORN_SKILLS{0, 14, 28};
constexpr int PICTURES_PER_FORM = 20;

enum SkillChange { LEVEL = -1, PROFICIENCY = 0, FORM = 1 };

// Compares templates, so two levels of one skill match. The first argument may be null, the second
// must not be.
bool isSameKind(const Ref<Skill>& a, const Ref<Skill>& b) {
    return a && a->template_->id == b->template_->id;
}

Ref<Skill> findOwnSkill(int id) {
    return Char::myCharz()->vSkill.find([id](const Skill& skill) { return skill.skillId == id; });
}

void onCoolDowns(Message& message) {
    myReader& reader = message.reader();
    while (reader.available() > 0) {
        // Both values are read before the skill is tested, so an id the player lacks does not
        // shift the entries after it.
        const auto skill = findOwnSkill(reader.readShort());
        const int remaining = reader.readInt();
        // Moves the last use back in time. With a coolDown of 10000 and 4000 remaining, it becomes
        // now minus 6000, and refuseIfCoolingDown refuses for another 4000 ms.
        if (skill && skill->coolDown > remaining)
            skill->lastTimeUseThisSkill = mSystem::currentTimeMillis() - (int64_t{skill->coolDown} - remaining);
    }
}

void onSkills(Message& message) {
    const auto me = Char::myCharz();
    if (!me->isDeadOrDying()) {
        me->cHP = me->cHPFull;
        me->cMP = me->cMPFull;
    }
    readOwnSkills(*me, message.reader());
    GameScr& screen = GameScr::gI();
    if (screen.isPaintInfoMe) {
        // The list was just rebuilt, so a row chosen earlier may now stand for another skill.
        screen.indexRow = -1;
        screen.left = screen.center = nullptr;
    }
}

void onSkillLearnt(Message& message) {
    const auto skill = Skills::get(message.reader().readShort());
    if (!skill)
        return;
    Char::myCharz()->useSkill(skill);
    if (!INBORN_SKILLS.contains(skill->skillId))
        GameScr::gI().info1->addInfo(text::concat(mResources::LEARN_SKILL, " ", skill->template_->name));
}

void raiseSkill(const Ref<Skill>& raised) {
    const auto me = Char::myCharz();
    GameScr& screen = GameScr::gI();
    for (MyVector<Skill>* list : {&me->vSkill, &me->vSkillFight}) {
        for (int i = 0; i < list->size(); ++i) {
            if (isSameKind(list->elementAt(i), raised))
                list->setElementAt(raised, i);
        }
    }
    // Empty slots stay empty, because isSameKind rejects a null first argument.
    const auto replace = [&](Ref<Skill>& slot) {
        if (isSameKind(slot, raised))
            slot = raised;
    };
    std::for_each(screen.onScreenSkill.begin(), screen.onScreenSkill.end(), replace);
    std::for_each(screen.keySkill.begin(), screen.keySkill.end(), replace);
    replace(me->myskill);
    screen.info1->addInfo(
        text::concat(mResources::hasJustUpgrade1, raised->template_->name, mResources::hasJustUpgrade2, raised->point));
}

void read_UpdateSkill(Message& message) {
    myReader& reader = message.reader();
    const int id = reader.readShort();
    const int change = reader.readByte();
    // A raised level has its own skill id, which the player does not hold yet, so it comes from
    // the full table.
    const auto skill = change == LEVEL ? Skills::get(id) : findOwnSkill(id);
    if (!skill)
        return;
    if (change == LEVEL) {
        raiseSkill(skill);
    } else if (change == PROFICIENCY) {
        skill->curExp = reader.readShort();
    } else if (change == FORM) {
        const int form = reader.readByte();
        for (int i = 0; i < PICTURES_PER_FORM; ++i)
            ImgByName::getImagePath(text::concat("Skills_", skill->template_->id, "_", form, "_", i));
    }
}

} // namespace

void Char::useSkill(const Ref<Skill>& skill) {
    const SkillTemplate& kind = *skill->template_;
    // The first skill added becomes the selected one; later only a skill of the same template
    // replaces it.
    if (!myskill || isSameKind(myskill, skill))
        myskill = skill;
    vSkill.addElement(skill);
    // Skills outside this type range or not yet learnt remain in vSkill but never reach
    // vSkillFight here.
    if (kind.type < 0 || kind.type > SkillTemplate::TYPE_USE_ALONE || !skill->isLearnt())
        return;
    if (kind.id == skillTemplateId)
        Service::gI().selectSkill(skillTemplateId);
    vSkillFight.addElement(skill);
}

void GameScr::sortSkill() {
    MyVector<Skill>& skills = Char::myCharz()->vSkill;
    for (int i = 0; i < skills.size(); ++i) {
        // Both elements are fetched anew on each pass because a swap changes position i. Template
        // ids 5, 3, 1 become 3, 5, 1, then 1, 5, 3, then 1, 3, 5.
        for (int j = i + 1; j < skills.size(); ++j) {
            const auto earlier = skills.elementAt(i);
            const auto later = skills.elementAt(j);
            if (later->template_->id < earlier->template_->id) {
                skills.setElementAt(later, i);
                skills.setElementAt(earlier, j);
            }
        }
    }
}

void readOwnSkills(Char& me, myReader& reader) {
    me.vSkill.removeAllElements();
    me.vSkillFight.removeAllElements();
    // A count of zero or less leaves both lists empty, and unknown ids are skipped.
    for (int left = reader.readByte(); left > 0; --left) {
        if (const auto skill = Skills::get(reader.readShort()))
            me.useSkill(skill);
    }
    GameScr::gI().sortSkill();
}

void registerSkillListMessages(Controller& controller) {
    controller.on(Cmd::UPDATE_COOLDOWN, onCoolDowns);
    controller.onSubCommand(Cmd::ME_LOAD_SKILL, onSkills);
    controller.onSubCommand(Cmd::ME_ADD_SKILL, onSkillLearnt);
    controller.onSubCommand(Cmd::ME_UPDATE_SKILL, read_UpdateSkill);
}

} // namespace kav
