#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// A skill level on offer: the book that stands for it in a shop, and its price in potential.
struct Lesson {
    int book = 0;
    int64_t price = 0;
};

/// Enters a book into the item catalog for every level that a lesson teaches.
void addSkillBooks(Catalog& catalog);
/// For each skill of the character's race, the next level that it can take.
Table<Lesson> lessonsFor(const Catalog& catalog, const Player& player);
/// Teaches the level of the book when it is one of the character's lessons and the potential suffices, and tells the
/// character; otherwise tells why not. True when it taught.
bool learn(const Catalog& catalog, Player& player, int book);

} // namespace sandbox
