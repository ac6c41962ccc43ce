#pragma once

#include "client/platform/Types.h"
#include "client/world/effects/Effect2.h"

namespace kav {

class Char;
class Mob;
struct EffectCharPaint;

/// A short run of small images at a point, on a monster or on a character.
class ServerEffect : public Effect2 {
public:
    /// Ids count from 1; a negative one is its byte read unsigned. An unknown or empty effect adds nothing.
    static void addServerEffect(int id, int x, int y, int loopCount, int trans = 0);
    static void addServerEffect(int id, const Ref<Mob>& m, int loopCount);
    static void addServerEffect(int id, const Ref<Char>& c, int loopCount);

    ServerEffect(Ref<EffectCharPaint> eff, MyVector<Effect2>& list, int loopCount);

    void update() override;
    void paint(mGraphics& g) override;

    Ref<EffectCharPaint> eff;
    Point at;

private:
    friend class EffectPanel;
    static Ref<ServerEffect> add(MyVector<Effect2>& list, int id, Point at, int loopCount);
    bool hasLostItsCharacter() const;

    MyVector<Effect2>& list;
    Link<Char> c;
    Link<Mob> m;
    bool followsCharacter = false;
    int i0 = 0;
    int loopCount;
    int trans = 0;
};

/// Server effects over the panel.
class EffectPanel {
public:
    static void addServerEffect(int id, int x, int y, int loopCount);
};

} // namespace kav
