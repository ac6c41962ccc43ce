#include "sandbox/world/Skills.h"

namespace sandbox {
namespace {

constexpr int LEVEL_COUNT = 7;
constexpr int HIT_EFFECT = 80;

void addPunch(Server& server, int race) {
    SkillKind punch{.id = race * 2, .name = "Đấm", .icon = server.art.icon("punch"), .description = "Đánh cận chiến"};
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        const int id = race * LEVEL_COUNT + level;
        punch.levels.push_back({.id = id, .powerNeeded = 1000 * level, .damagePercent = 100 + 10 * level});
        server.catalog.skillPaints[id] = {
            .hitEffect = HIT_EFFECT,
            .standing = {{14}, {14}, {13}, {13}, {13}, {15}},
            .flying = {{27}, {27}, {26}, {26}, {26}, {28}},
        };
    }
    server.catalog.races[race].skills.push_back(punch);
}

} // namespace

void installSkills(Server& server) {
    for (int race = 0; race < RACE_COUNT; ++race)
        addPunch(server, race);

    server.characterCreated.listen([&server](Player& player) {
        const SkillKind& punch = server.catalog.races[player.race].skills[0];
        player.skills.push_back(punch.levels[0].id);
        player.selectedSkill = player.skillBar[0] = punch.id;
    });
    server.enteredGame.listen([](Player& player) { player.send(skillBarPacket(player)); });
    server.on(Cmd::SKILL_SELECT, [](Player& player, Reader& reader) { player.selectedSkill = reader.readShort(); });
    server.on(Cmd::CHANGE_ONSKILL, [](Player& player, Reader& reader) {
        for (int slot = 0; slot < player.skillBar.size() && reader.available() > 0; ++slot)
            player.skillBar[slot] = reader.readByte();
    });
}

} // namespace sandbox
