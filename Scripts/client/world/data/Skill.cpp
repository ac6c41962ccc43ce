/*
 * Formats a skill level's figures, paints its icon with the cool-down over it, and reaches the
 * by-id table in `GameData` that `createSkill` fills. Painting goes through `template_`, which has
 * to be set first.
 */
#include "client/world/data/Skill.h"

#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/world/data/GameData.h"

namespace kav {
namespace {

/// "12.5" for 125 tenths, and "12" for 120.
std::string fromTenths(int tenths) {
    tenths = std::max(tenths, 0);
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : text::concat(tenths / 10, ".", tenths % 10);
}

} // namespace

std::string Skill::strTimeReplay() const {
    // Whole tenths of a second, cut rather than rounded: 1250 ms gives 12 tenths and "1.2".
    return fromTenths(coolDown / 100);
}

std::string Skill::strCurExp() const {
    return fromTenths(curExp) + "%";
}

void Skill::paint(int x, int y, mGraphics& g) const {
    constexpr int SIDE = 22;
    SmallImage::drawSmallImage(g, template_->iconId, x, y, 0, StaticObj::VCENTER_HCENTER);

    const int64_t left = std::min<int64_t>(lastTimeUseThisSkill + coolDown - mSystem::currentTimeMillis(), coolDown);
    if (left <= 0)
        return;
    // Rounded up, so the last millisecond still shades one pixel row; 500 of 1000 ms shades 11 of
    // 22. A `coolDown` of 0 has returned above, so it never reaches the division.
    const int shaded = static_cast<int>((left * SIDE + coolDown - 1) / coolDown);
    g.setColor(0x000000, 0.6F);
    g.fillRect(x - SIDE / 2, y + SIDE / 2 - shaded, SIDE, shaded);
    g.setColor(0x000000);
}

NClass::~NClass() {
    for (const Ref<SkillTemplate>& skillTemplate : skillTemplates) {
        if (skillTemplate)
            skillTemplate->skills.clear();
    }
}

void Skills::add(const Ref<Skill>& skill) {
    GameData::gI().skills.put(skill->skillId, skill);
}

Ref<Skill> Skills::get(int skillId) {
    return GameData::gI().skills.get(skillId);
}

} // namespace kav
