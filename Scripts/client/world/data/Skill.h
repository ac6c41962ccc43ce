#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class mGraphics;
class Skill;

struct SkillOptionTemplate {
    int id = 0;
    std::string name;
};

class SkillTemplate {
public:
    // Values of `type`.
    static constexpr int TYPE_ATTACK = 1;
    static constexpr int TYPE_BUFF = 2;
    static constexpr int TYPE_USE_ALONE = 3;
    static constexpr int TYPE_SPECIAL = 4;
    // Values of `manaUseType`.
    static constexpr int MANA_POINTS = 0;
    static constexpr int MANA_PERCENT = 1;
    static constexpr int MANA_ALL = 2;

    int id = 0;
    int classId = 0;
    std::string name;
    int maxPoint = 0;
    int manaUseType = 0;
    int type = 0;
    int iconId = 0;
    /// Already wrapped into lines.
    Table<std::string> description;
    /// One for each level, from level 1.
    Table<Ref<Skill>> skills;
    /// "#" stands for the damage.
    std::string damInfo;

    bool isAttackSkill() const { return type == TYPE_ATTACK; }
    bool isBuffToPlayer() const { return type == TYPE_BUFF; }
    bool isUseAlone() const { return type == TYPE_USE_ALONE; }
    bool isSkillSpec() const { return type == TYPE_SPECIAL; }
};

/// One level of a skill, and the own character's use of it.
class Skill {
public:
    // The two step lists of a SkillPaint.
    static constexpr int ATT_STAND = 0;
    static constexpr int ATT_FLY = 1;

    static constexpr int SKILL_AUTO_USE = 0;
    static constexpr int SKILL_CLICK_USE_ATTACK = 1;
    static constexpr int SKILL_CLICK_USE_BUFF = 2;
    static constexpr int SKILL_CLICK_NPC = 3;
    static constexpr int SKILL_CLICK_LIVE = 4;

    Ref<SkillTemplate> template_;
    int skillId = 0;
    /// The level.
    int point = 0;
    int64_t powRequire = 0;
    /// In milliseconds.
    int coolDown = 0;
    /// The reach, in pixels.
    int dx = 0;
    int dy = 0;
    int maxFight = 0;
    int manaUse = 0;
    int damage = 0;
    std::string moreInfo;
    int price = 0;

    int64_t lastTimeUseThisSkill = 0;
    bool paintCanNotUseSkill = false;
    /// Proficiency, of 1000.
    int curExp = 0;

    /// At a level above nought, or of a skill that has no levels.
    bool isLearnt() const { return point >= 1 || template_->maxPoint == 0; }
    /// The cool-down in seconds: "2", "0.5".
    std::string strTimeReplay() const;
    /// The proficiency in per cent: "12.5%".
    std::string strCurExp() const;
    /// The icon centred on the point, shaded by the share of the cool-down that is left.
    void paint(int x, int y, mGraphics& g) const;
};

/// A character class.
class NClass {
public:
    NClass() = default;
    NClass(const NClass&) = delete;
    NClass& operator=(const NClass&) = delete;
    /// A template and its levels hold each other; their class parts them when it goes.
    ~NClass();

    int classId = 0;
    std::string name;
    Table<Ref<SkillTemplate>> skillTemplates;
};

/// Every level of every class's skills, by skill id.
class Skills {
public:
    static void add(const Ref<Skill>& skill);
    /// Null for an unknown id.
    static Ref<Skill> get(int skillId);
};

} // namespace kav
