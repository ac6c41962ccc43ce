#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// One monster of each way of moving lives here.
inline constexpr int FIELD_MAP = 3;

struct Monster {
    int index = 0;
    int kind = 0;
    Point home;
    int hp = 0;
    int levelBoss = 0;
    /// Its frame table comes with its frames.
    bool hasFrameTable = false;
    /// It attacks by orders of its own, and does not simply strike back.
    bool isBoss = false;
    /// Who hit it last; -1 for nobody.
    int enemy = -1;

    bool isAlive() const { return hp > 0; }
};

/// The monsters, the fights with them, and the chat words "field" and "summon [die]", which brings or dismisses a pet.
void installMonsters(Server& server);

/// Lets a monster live in every zone of a map.
void addMonster(Server& server, int map, Monster monster);
Table<Monster>& monstersIn(Server& server, Place place);
/// Takes HP from a character whose client has been told of the blow. It may die of it.
void wound(Server& server, Player& victim, int damage);

} // namespace sandbox
