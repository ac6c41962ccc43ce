#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <vector>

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
    struct SmallDart {
        Point at;
        int index = 0; ///< Its age in steps.
    };

    void steer(Point toTarget);
    void advance(Point toTarget);
    void endMe();

    Link<Char> charBelong;
    Ref<DartInfo> info;
    std::vector<SmallDart> darts;
    int angle = 0;
    int va = 0; ///< In 1/1024 pixel.
    int life = 0;
};

} // namespace kav
