/*
 * Small rules shared by the skill code: lookups that answer null for unusable ids, the cooldown
 * test, the choice between standing and flying steps, flag hostility and the text for HP or KI
 * changes.
 */
#include "client/world/combat/SkillRules.h"

#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/screen/GameScr.h"

namespace kav {

int selectedTemplate(const Char& c) {
    return c.myskill ? c.myskill->template_->id : SkillId::NONE;
}

bool refuseIfCoolingDown(Skill& skill) {
    // Strictly less, so a skill is ready at the very millisecond its cooldown has passed.
    const bool isCooling = mSystem::currentTimeMillis() - skill.lastTimeUseThisSkill < skill.coolDown;
    if (isCooling)
        skill.paintCanNotUseSkill = true;
    return isCooling;
}

Ref<SkillPaint> findSkillPaint(int id) {
    return GameData::gI().sks.valueOr(id);
}

Ref<EffectCharPaint> findCharEffect(int id) {
    // Effect 1 sits at index 0.
    const auto effect = GameData::gI().efs.valueOr(id - 1);
    return effect && !effect->arrEfInfo.empty() ? effect : nullptr;
}

int stepsFor(const Char& c) {
    return c.isOnGround() ? Skill::ATT_STAND : Skill::ATT_FLY;
}

void playHovering(Char& c, Ref<SkillPaint> paint) {
    const int steps = stepsFor(c);
    c.setSkillPaint(std::move(paint), steps);
    // The delay is set even if setSkillPaint refused the animation.
    if (steps == Skill::ATT_FLY)
        c.delayFall = 20;
}

bool areFlagsHostile(const Char& a, const Char& b) {
    // Flag 0 is hostile to nobody. Equal flags are at peace unless both are FLAG_HOSTILE.
    return a.cFlag != 0 && b.cFlag != 0 && (a.cFlag != b.cFlag || a.cFlag == Char::FLAG_HOSTILE);
}

void showVitalChange(const Char& c, Vital vital, int64_t change) {
    const bool isHp = vital == Vital::Hp;
    GameScr::gI().startFlyText(
        text::concat(change >= 0 ? "+" : "", change, " ", isHp ? mResources::HP : mResources::KI), c.cx,
        c.cy - c.ch - 20, 0, isHp ? -1 : -2, isHp ? mFont::HP : mFont::MP);
}

} // namespace kav
