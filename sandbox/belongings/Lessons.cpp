/*
 * Sells skill levels for potential, with a book in the item catalog standing for each level on
 * offer. The player's skills hold the id of the level reached, and the next index in the skill's
 * level list decides what may be learnt. The books are entered once during installation; the list
 * of lessons and the teaching itself both work from nextLevel, so they agree on what is available.
 */
#include "sandbox/belongings/Lessons.h"

#include <algorithm>
#include <stdexcept>

namespace sandbox {
namespace {

/// A book's item id is this plus the id of the level that it teaches.
constexpr int FIRST_BOOK = 600;
/// Special skills rise by use, not by lessons.
constexpr int SPECIAL = 4;
constexpr int NOT_LEARNT = -1;
constexpr int ROSE_A_LEVEL = -1;

bool isTaught(const SkillKind& kind) {
    return kind.type != SPECIAL;
}

/// The index of the level that the character has of the skill.
int learntLevel(const SkillKind& kind, const Player& player) {
    const auto level =
        std::ranges::find_if(kind.levels, [&](const SkillLevel& each) { return player.skills.contains(each.id); });
    return level == kind.levels.end() ? NOT_LEARNT : static_cast<int>(level - kind.levels.begin());
}

/// The level that the character can take next of a skill, as an index; the levels' count when there is none.
int nextLevel(const SkillKind& kind, const Player& player) {
    return isTaught(kind) ? learntLevel(kind, player) + 1 : static_cast<int>(kind.levels.size());
}

} // namespace

void addSkillBooks(Catalog& catalog) {
    for (int race = 0; race < RACE_COUNT; ++race) {
        for (const SkillKind& kind : catalog.races[race].skills) {
            if (!isTaught(kind))
                continue;
            for (int point = 1; const SkillLevel& level : kind.levels) {
                const std::string title = text::concat(kind.name, " cấp ", point++);
                ItemKind book{.name = title,
                              .description = text::concat("Sách dạy kỹ năng ", title, ". ", kind.description),
                              .icon = kind.icon,
                              .race = race};
                // try_emplace leaves an existing item as it is and reports it, so a clash of ids
                // stops the installation instead of replacing an item.
                if (!catalog.items.try_emplace(FIRST_BOOK + level.id, std::move(book)).second)
                    throw std::logic_error(text::concat("item ", FIRST_BOOK + level.id, " is taken"));
            }
        }
    }
}

Table<Lesson> lessonsFor(const Catalog& catalog, const Player& player) {
    Table<Lesson> lessons;
    for (const SkillKind& kind : catalog.races[player.race].skills) {
        const int next = nextLevel(kind, player);
        if (next < kind.levels.size())
            lessons.push_back({FIRST_BOOK + kind.levels[next].id, kind.levels[next].powerNeeded});
    }
    return lessons;
}

bool learn(const Catalog& catalog, Player& player, int book) {
    for (const SkillKind& kind : catalog.races[player.race].skills) {
        const int next = nextLevel(kind, player);
        // A book matches only as the very next level. With level ids 10, 11 and 12 and 10 learnt,
        // book 611 is accepted, while 610 and 612 end in the refusal below.
        if (next == kind.levels.size() || FIRST_BOOK + kind.levels[next].id != book)
            continue;
        const SkillLevel& level = kind.levels[next];
        if (player.potential < level.powerNeeded) {
            player.tell(text::concat("Cần ", level.powerNeeded, " tiềm năng để học ", catalog.items.at(book).name,
                                     ", bạn mới có ", player.potential));
            return false;
        }
        player.potential -= level.powerNeeded;
        if (next == 0) {
            player.skills.push_back(level.id);
            player.send(Packet(Cmd::SUB_COMMAND, Cmd::ME_ADD_SKILL).i16(level.id));
        } else {
            // The old level's id gives way to the new one in the same position, which keeps one id
            // per skill.
            std::ranges::replace(player.skills, kind.levels[next - 1].id, level.id);
            player.send(Packet(Cmd::SUB_COMMAND, Cmd::ME_UPDATE_SKILL).i16(level.id).i8(ROSE_A_LEVEL));
        }
        player.send(pointsPacket(player));
        return true;
    }
    player.tell("Bạn chưa thể học kỹ năng này");
    return false;
}

} // namespace sandbox
