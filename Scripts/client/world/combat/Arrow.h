#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Char;
class mGraphics;
struct Arrowpaint;

/// A small homing projectile. It brings its shooter's hit after ten steps at the latest.
class Arrow {
public:
    Arrow(const Ref<Char>& shooter, Ref<Arrowpaint> kind, Point from);

    /// May drop this arrow from its shooter.
    void update();
    void paint(mGraphics& g) const;

    Point at;

private:
    void endMe();

    Link<Char> charBelong;
    Ref<Arrowpaint> arrp;
    Point aim_;
    Point remainder_;
    int life = 10;
};

} // namespace kav
