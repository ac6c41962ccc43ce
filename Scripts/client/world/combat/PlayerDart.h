#pragma once

#include "client/world/combat/DartFlight.h"

namespace kav {

class Char;
class mGraphics;
struct DartInfo;
struct SkillPaint;

/// A fast homing shot with a trail. It brings its shooter's hit, and ends the skill.
class PlayerDart {
public:
    /// The shooter must have a target.
    PlayerDart(const Ref<Char>& shooter, Ref<DartInfo> kind, Ref<SkillPaint> skill, Point from);

    /// May drop this dart from its shooter.
    void update();
    void paint(mGraphics& g) const;

    Ref<SkillPaint> skillPaint; ///< The skill whose hit it brings.
    Point at;

private:
    void endMe();

    Link<Char> charBelong;
    DartFlight flight;
    int life = 0;
};

} // namespace kav
