#pragma once

#include "client/platform/MyVector.h"

namespace kav {

class mGraphics;

/// Base of the effects that the in-game screen keeps in lists.
class Effect2 : public virtual Object {
public:
    struct Shared {
        MyVector<Effect2> vEffect2; ///< Server effects, monster darts and chat pop-ups.
        MyVector<Effect2> vEffect2Outside;
        MyVector<Effect2> vAnimateEffect;
        MyVector<Effect2> vEffectFeet;
        MyVector<Effect2> vEffect3;       ///< Over the panel.
        MyVector<Effect2> vRemoveEffect2; ///< To leave `vEffect2` before the next update.
    };
    static Shared& shared();

    /// Drops the effects queued for removal, then steps every list.
    static void updateAll();
    /// Empties the lists, for a new map.
    static void clearAll();

    virtual void update() {}
    virtual void paint(mGraphics&) {}
};

} // namespace kav
