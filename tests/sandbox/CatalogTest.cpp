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

} // namespace
} // namespace kav
