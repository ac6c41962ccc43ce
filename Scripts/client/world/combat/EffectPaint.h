#pragma once

#include "client/platform/Ref.h"

namespace kav {

class Char;
class mGraphics;
class Mob;
struct EffectCharPaint;

/// A hit as it is seen on its target.
class EffectPaint {
public:
    Ref<EffectCharPaint> effCharPaint; ///< Null shows nothing, but the hit still strikes.
    Link<Mob> eMob;
    Link<Char> eChar;

    /// The first step strikes the target.
    void update(Char& attacker);
    bool isOver() const;
    void paint(mGraphics& g) const;

private:
    void strike(Char& attacker) const;

    int index = 0;
};

} // namespace kav
