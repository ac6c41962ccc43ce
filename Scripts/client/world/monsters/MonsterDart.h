#pragma once

#include "client/platform/Types.h"
#include "client/world/effects/Effect2.h"

namespace kav {

class Char;

/// What a monster's attack does to a character.
struct MonsterBlow {
    /// As `dameMp`: the dart only brings energy to a charging character.
    static constexpr int ENERGY = -100;
    /// As `dameMp`: the dart does no harm.
    static constexpr int HARMLESS = -1;

    int64_t dame = 0;
    int dameMp = 0;
    bool hasFloor = false; ///< It takes the character no lower than its `cHPNew`.

    void landOn(Char& target) const;
};

/// A monster's projectile.
class MonsterDart : public Effect2 {
public:
    /// Without such a kind of dart the blow lands at once.
    static void addMonsterDart(Point from, MonsterBlow blow, const Ref<Char>& target, int dartType);
    /// A dart that flies to a point and hurts nobody.
    static void addMonsterDart(Point from, MonsterBlow blow, Point target, int dartType);
};

} // namespace kav
