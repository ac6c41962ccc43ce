// The client puts the texts of the game data into its own sentences and detail views; an empty one leaves a hole.
#include "client/platform/Text.h"
#include "engine/Engine.h"
#include "sandbox/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::IsEmpty;

class Catalog : public testing::Test {
protected:
    sandbox::Server server{engine::resourceFolderBesideProgram() + "/../sandbox-art"};
    const sandbox::Catalog& catalog = server.catalog;
};

TEST_F(Catalog, EveryNamedThingHasItsTexts) {
    std::vector<std::string> holes;
    const auto need = [&](const std::string& text, const auto&... what) {
        if (text.empty())
            holes.push_back(text::concat(what...));
    };
    for (const auto& [id, name] : catalog.mapNames)
        need(name, "map ", id);
    for (const auto& [id, npc] : catalog.npcs)
        need(npc.name, "NPC ", id);
    for (const auto& [id, monster] : catalog.monsters)
        need(monster.name, "monster ", id);
    for (const auto& [id, option] : catalog.options)
        need(option.text, "item option ", id);
    for (const auto& [id, item] : catalog.items) {
        need(item.name, "item ", id);
        need(item.description, "description of item ", id, " ", item.name);
    }
    for (const sandbox::Race& race : catalog.races) {
        need(race.name, "a race");
        for (const sandbox::SkillKind& skill : race.skills) {
            need(skill.name, race.name, "'s skill ", skill.id);
            need(skill.description, "description of ", skill.name);
            for (const sandbox::SkillLevel& level : skill.levels)
                need(level.note, "where to learn ", skill.name, " of level ", level.id);
        }
    }
    EXPECT_THAT(holes, IsEmpty());
}

// A skill's detail fills its first level's percent into the skill's effect line: a blow speaks of damage, a stun or a
// change of shape of none, and a cure of what it gives back.
TEST_F(Catalog, EachSkillsEffectLineSaysWhatItDoes) {
    const std::map<std::string, std::string> besidesBlows{
        {"Chói lòa", "Không gây sát thương"},
        {"Trị thương", "Hồi 50% HP cho người được chữa"},
        {"Tĩnh tâm", "Hồi 10% HP và KI mỗi giây"},
        {"Hóa thú", "Không gây sát thương"},
    };
    for (const sandbox::Race& race : catalog.races) {
        for (const sandbox::SkillKind& skill : race.skills) {
            const sandbox::SkillLevel& first = skill.levels[0];
            std::string line = skill.damageText;
            if (const auto hash = line.find('#'); hash != std::string::npos)
                line.replace(hash, 1, std::to_string(first.damagePercent));
            const auto other = besidesBlows.find(skill.name);
            if (other != besidesBlows.end())
                EXPECT_EQ(line, other->second);
            else
                EXPECT_EQ(line, text::concat("Sát thương ", first.damagePercent, '%')) << skill.name;
            EXPECT_NE(line, "Sát thương 0%") << skill.name;
        }
    }
}

} // namespace
} // namespace kav
