/*
 * Builds each race's skills into the server's catalog at start-up, then lets players select, use
 * and improve them. A table of designs becomes skill kinds of seven levels, with most levels'
 * animations filed under the same level ids. A player holds learnt level ids in its skills, but
 * kind ids in its skill bar and selection, so the lookups must match both before a skill counts as
 * selected. Practice replaces a learnt level id with the next one, and leaves the bar and the
 * selection as they are.
 */
#include "sandbox/world/Skills.h"

namespace sandbox {
namespace {

constexpr int LEVEL_COUNT = 7;
constexpr int GIANT_PUNCH = 105, GIANT_SHOT = 106;
constexpr int FIRST_DART = 100;
// The darts before these, 0 to 2, belong to the shots of the three races. A skill step names a
// dart as FIRST_DART plus its number, so the drill is projectile 104.
constexpr int ORB_DART = 3, DRILL_DART = 4, DART_COUNT = 5;

// GATHER is the first of three, one for each race: race 2 gathers with effect 23, so HIT cannot
// begin before 24.
enum Effect { SWOOSH = 20, GATHER = 21, HIT = 24, SHOCK_WAVE = 25 };
enum Type { ATTACK = 1, BUFF = 2, ALONE = 3, SPECIAL = 4 };
enum Pose { CHARGE = 17, ARMS_OUT = 18, ONE_HAND = 19, BOTH_HANDS = 20, ARMS_UP = 21 };

constexpr Point HAND{16, -16};
constexpr Point CLOSE{40, 20}, FAR{160, 120};

/// The frame that shows the same move in the air.
int inAir(int frame) {
    // Covers frames 13 to 21: 13 becomes 26 and 17 becomes 7. Others, such as the punch's 9 and
    // 10, stay as they are.
    constexpr FixedTable FROM_13{26, 27, 28, 29, 7, 12, 30, 31, 32};
    return FROM_13.has(frame - 13) ? FROM_13[frame - 13] : frame;
}

SkillPaint animation(Table<SkillStep> steps) {
    SkillPaint paint{.hitEffect = HIT, .standing = steps, .flying = steps};
    // Both lists begin as copies of the same steps. Only the body frames of the flying one change,
    // so effects and projectiles stay alike in both.
    for (SkillStep& step : paint.flying)
        step.bodyFrame = inAir(step.bodyFrame);
    return paint;
}

SkillStep strike(int frame) {
    return {frame, {{{SWOOSH, HAND}}}};
}

/// The client mixes the animations of a punch's lower levels in, so they differ.
SkillPaint punch(int level) {
    if (level % 3 == 1)
        return animation({{9}, {9}, strike(10), {10}, {10}, {9}});
    if (level % 3 == 2)
        return animation({{15}, {15}, strike(16), {16}, {16}, {15}});
    return animation({{14}, {14}, strike(13), {13}, {13}, {15}});
}

// Takes a level only to fit Design::paint; all levels share these twelve steps with their four
// strikes.
SkillPaint flurry(int) {
    return animation({strike(13), {13}, {14}, strike(16), {16}, {15}, strike(10), {10}, {9}, strike(11), {11}, {11}});
}

// Six steps of charging, the first with the gathering effect, then one that releases the
// projectile and one that holds the pose.
SkillPaint throwing(int gatherEffect, int projectile, int pose, Point from = {HAND.x + 10, HAND.y}) {
    Table<SkillStep> steps(6, {CHARGE});
    steps[0].effects[0] = {gatherEffect, HAND};
    steps.push_back({pose, {}, {projectile, from}});
    steps.push_back({pose});
    return animation(steps);
}

// Eight steps in one pose with the effect on the first. No step has a projectile, so firesDart is
// false for such a skill.
SkillPaint flourish(int pose, int effect) {
    Table<SkillStep> steps(8, {pose});
    steps[0].effects[0] = {effect, {0, -16}};
    return animation(steps);
}

struct Design {
    int id;
    // A kind takes seven ids in a row from here, which must not overlap another's: skillPaints is
    // keyed by them, and a player's learnt skills are known by them alone.
    int firstLevel; ///< A level's id is also that of its animation, and the client knows some of them by number.
    const char* name;
    const char* description;
    Type type;
    int mana;
    int coolDownMillis;
    Point reach;
    // The figure at the first level, from which addSkill works out the others. What it measures
    // depends on the effect line: for healing, 50 is the share of HP restored.
    int percent;
    // Empty for the special skills, whose levels then get no entry in skillPaints.
    std::function<SkillPaint(int level)> paint;
    /// The detail's line on what a level does; "#" stands for its percent.
    const char* effect = "Sát thương #%";
};

Table<Design> designsOf(int race) {
    // Wraps a finished animation as a function that ignores the level. It captures a copy, so the
    // result outlives the argument.
    const auto same = [](const SkillPaint& paint) { return [paint](int) { return paint; }; };
    const auto wave = same(flourish(ARMS_OUT, SHOCK_WAVE));
    constexpr auto HARMLESS = "Không gây sát thương";
    // The arrows' ids don't follow from the race by a formula: race 0 has 84 to 90, and 91 already
    // begins the giant form.
    constexpr FixedTable ARROW_LEVELS{84, 114, 121};
    // Punch and shot alternate over the races: race 1 has kinds 2 and 3, with levels from 14 and
    // 21. The last, kind 5, ends at level id 41, just below the blinding skill's 42.
    const int punchId = skill::PUNCH + 2 * race;
    const int shotId = skill::SHOT + 2 * race;
    // The punch must stay first: selectedKind and selectedLevel fall back on the race's first
    // skill, and a new character starts with it selected.
    Table<Design> designs{
        {punchId, punchId * LEVEL_COUNT, "Đấm", "Đánh cận chiến", ATTACK, 0, 500, CLOSE, 100, punch},
        {shotId, shotId * LEVEL_COUNT, "Chưởng", "Bắn một luồng sáng", ATTACK, 10, 1000, FAR, 130,
         same(throwing(GATHER + race, FIRST_DART + race, BOTH_HANDS))},
        {skill::ARROW + race, ARROW_LEVELS[race], "Tên lá", "Phóng một mũi tên", ATTACK, 5, 700, FAR, 90,
         same(throwing(0, 1, ONE_HAND, HAND))},
    };
    const FixedTable<Table<Design>, RACE_COUNT> specialities{{
        {
            {skill::BLINDING, 42, "Chói lòa", "Làm choáng xung quanh", ALONE, 20, 8000, FAR, 0, wave, HARMLESS},
            {skill::FLURRY, 63, "Liên hoàn", "Tung một chuỗi đòn", ATTACK, 15, 1500, CLOSE, 180, flurry},
            {skill::AIR_CHARGE, 70, "Quả cầu nắng", "Bay lên tụ lực", ATTACK, 40, 8000, FAR, 500,
             same(throwing(0, FIRST_DART + ORB_DART, ARMS_UP, {10, -60}))},
            {skill::BEAM, 140, "Tia bình minh", "Quét một luồng sáng lớn", SPECIAL, 50, 10000, FAR, 600, {}},
        },
        {
            {skill::HEALING, 49, "Trị thương", "Hồi phục cho người khác", BUFF, 20, 3000, FAR, 50, wave,
             "Hồi #% HP cho người được chữa"},
            {skill::GROUND_CHARGE, 77, "Mũi khoan", "Đứng yên tụ lực", ATTACK, 40, 8000, FAR, 500,
             same(throwing(0, FIRST_DART + DRILL_DART, ONE_HAND))},
            {skill::SEALING, 154, "Phong ấn", "Nhốt đối thủ vào bình", SPECIAL, 50, 10000, FAR, 600, {}},
        },
        {
            {skill::RECOVERY, 56, "Tĩnh tâm", "Hồi HP và KI mỗi giây", ALONE, 0, 2000, FAR, 10,
             same(flourish(CHARGE, 0)), "Hồi #% HP và KI mỗi giây"},
            {skill::GIANT_FORM, 91, "Hóa thú", "Biến hình một lúc", ALONE, 30, 25000, FAR, 0, wave, HARMLESS},
            {skill::SELF_DESTRUCT, 98, "Bùng nổ", "Nổ tung xung quanh", ALONE, 30, 10000, FAR, 400, wave},
            {skill::DESTRUCTION, 147, "Thiên thạch", "Giáng một quả cầu lớn", SPECIAL, 50, 10000, FAR, 600, {}},
        },
    }};
    for (const Design& design : specialities[race])
        designs.push_back(design);
    return designs;
}

void addSkill(Server& server, int race, const Design& design) {
    const std::string icon = text::concat("skill", design.id);
    SkillKind kind{.id = design.id,
                   .name = design.name,
                   .type = design.type,
                   .icon = server.art.icon(server.art.hasIcon(icon) ? icon : "punch"),
                   .damageText = design.effect,
                   .description = design.description};
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        // Each level adds a tenth of the first level's percent: 130 gives 143 at the second level
        // and 208 at the seventh. Multiplying before dividing matters, as (10 + level) / 10 alone
        // would be 1 at every level in whole numbers.
        kind.levels.push_back({.id = design.firstLevel + level,
                               .powerNeeded = 1000 * level,
                               .mana = design.mana,
                               .coolDownMillis = design.coolDownMillis,
                               .reach = design.reach,
                               .damagePercent = design.percent * (10 + level) / 10});
        if (design.paint)
            server.catalog.skillPaints[design.firstLevel + level] = design.paint(level);
    }
    server.catalog.races[race].skills.push_back(kind);
}

// Darts are filed by their bare number, without FIRST_DART. Each uses one set of pictures for both
// tail and tail border, and repeats its halo three times for the head's border.
void addProjectiles(Catalog& catalog, const Art& art) {
    catalog.arrows[0] = {{art.icon("arrow_0"), art.icon("arrow_1"), art.icon("arrow_2")}};
    const Table<int> sparks = art.iconFrames("dartSpark");
    for (int dart = 0; dart < DART_COUNT; ++dart) {
        const Table<int> tail = art.iconFrames(text::concat("dartTail", dart));
        catalog.darts[dart] = {.updatesPerStep = dart == DRILL_DART ? 3 : 1,
                               .sparkPercent = 25,
                               .tail = tail,
                               .tailBorder = tail,
                               .spark1 = sparks,
                               .spark2 = sparks,
                               .head = {art.iconFrames(text::concat("dartHead", dart))},
                               .headBorder = {Table<int>(3, art.icon(text::concat("dartHalo", dart)))}};
    }
}

/// How far a character has come towards the next level of each special skill, by its template.
struct Proficiency {
    std::map<int, int> byKind;
};
/// A special skill rises a level at this much proficiency, and gains this much by each use.
constexpr int FULL_PROFICIENCY = 1000;
constexpr int PROFICIENCY_PER_USE = 200;
// Tells the client how to read the packet: PROFICIENCY is followed by the new amount, ROSE_A_LEVEL
// by nothing.
enum SkillChange : int8_t { ROSE_A_LEVEL = -1, PROFICIENCY = 0 };

Packet proficiencyPacket(const SkillLevel& level, int proficiency) {
    return Packet(Cmd::SUB_COMMAND, Cmd::ME_UPDATE_SKILL).i16(level.id).i8(PROFICIENCY).i16(proficiency);
}

/// The client starts every skill without proficiency.
void tellProficiency(const Server& server, Player& player) {
    for (const SkillKind& kind : server.catalog.races[player.race].skills) {
        const auto found = player.state<Proficiency>().byKind.find(kind.id);
        for (const SkillLevel& level : kind.levels) {
            // A kind never practised has no entry and is passed over; for the others only the
            // learnt level is reported.
            if (found != player.state<Proficiency>().byKind.end() && player.skills.contains(level.id))
                player.send(proficiencyPacket(level, found->second));
        }
    }
}

void teachEverySkill(const Catalog& catalog, Player& player) {
    for (const SkillKind& kind : catalog.races[player.race].skills) {
        // The size before the push is the slot, so the bar follows the catalog's order. This needs
        // a character without skills; otherwise slot 0 would not be filled here.
        player.skillBar[player.skills.size()] = kind.id;
        player.skills.push_back(kind.levels[0].id);
    }
    player.selectedSkill = player.skillBar[0];
}

} // namespace

void installSkills(Server& server) {
    for (int race = 0; race < RACE_COUNT; ++race) {
        for (const Design& design : designsOf(race))
            addSkill(server, race, design);
    }
    // These two animations belong to no skill kind. Their ids come right after the self-destruct
    // levels, 98 to 104.
    server.catalog.skillPaints[GIANT_PUNCH] = punch(0);
    server.catalog.skillPaints[GIANT_SHOT] = throwing(GATHER + 2, FIRST_DART + ORB_DART, BOTH_HANDS);
    addProjectiles(server.catalog, server.art);

    // Without std::cref the listener would keep its own copy of the catalog as it stands now.
    server.characterCreated.listen(std::bind_front(teachEverySkill, std::cref(server.catalog)));
    server.enteredGame.listen([&server](Player& player) {
        player.send(skillBarPacket(player));
        tellProficiency(server, player);
    });
    // Any id is stored as sent; selectedKind checks whether it is a learnt skill of the race.
    server.on(Cmd::SKILL_SELECT, [](Player& player, Reader& reader) { player.selectedSkill = reader.readShort(); });
    server.on(Cmd::CHANGE_ONSKILL, [](Player& player, Reader& reader) {
        // Stops at the end of the bar or of the packet, whichever comes first. Slots that a short
        // packet doesn't reach keep their skill.
        for (int slot = 0; slot < player.skillBar.size() && reader.available() > 0; ++slot)
            player.skillBar[slot] = reader.readByte();
    });
}

const SkillKind& selectedKind(const Server& server, const Player& player) {
    const Table<SkillKind>& kinds = server.catalog.races[player.race].skills;
    for (const SkillKind& kind : kinds) {
        if (kind.id == player.selectedSkill &&
            std::ranges::any_of(kind.levels, [&](const SkillLevel& level) { return player.skills.contains(level.id); }))
            return kind;
    }
    return kinds[0];
}

const SkillLevel& selectedLevel(const Server& server, const Player& player) {
    const SkillKind& kind = selectedKind(server, player);
    for (const SkillLevel& level : kind.levels) {
        // When selectedKind has fallen back on the punch, its id differs from the selection, so no
        // level matches and the punch's first level is returned below.
        if (kind.id == player.selectedSkill && player.skills.contains(level.id))
            return level;
    }
    return server.catalog.races[player.race].skills[0].levels[0];
}

void practise(const Server& server, Player& player) {
    const SkillKind& kind = selectedKind(server, player);
    const SkillLevel& level = selectedLevel(server, player);
    const auto current = std::ranges::find(kind.levels, level.id, &SkillLevel::id);
    // The last level gains nothing more. The test for end comes before current + 1, which may not
    // be formed from end.
    if (kind.type != SPECIAL || current == kind.levels.end() || current + 1 == kind.levels.end())
        return;
    // A first use creates the entry at 0. Uses then bring 200, 400, 600 and 800, and the fifth
    // reaches 1000 and raises the level.
    int& proficiency = player.state<Proficiency>().byKind[kind.id];
    proficiency += PROFICIENCY_PER_USE;
    if (proficiency < FULL_PROFICIENCY)
        return player.send(proficiencyPacket(level, proficiency));
    proficiency = 0;
    const SkillLevel& next = *(current + 1);
    // Replacing in place leaves one learnt level of the kind, which selectedLevel relies on to
    // find the new one.
    std::ranges::replace(player.skills, level.id, next.id);
    player.send(Packet(Cmd::SUB_COMMAND, Cmd::ME_UPDATE_SKILL).i16(next.id).i8(ROSE_A_LEVEL));
}

// The standing steps are enough, as the flying ones carry the same projectiles. An arrow's id is
// below FIRST_DART, and a level without an animation fires none.
bool firesDart(const Server& server, const SkillLevel& level) {
    const auto paint = server.catalog.skillPaints.find(level.id);
    return paint != server.catalog.skillPaints.end() &&
           std::ranges::any_of(paint->second.standing,
                               [](const SkillStep& step) { return step.projectile.id >= FIRST_DART; });
}

} // namespace sandbox
