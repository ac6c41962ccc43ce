#pragma once

#include "client/platform/MyVector.h"
#include "client/world/effects/Effect_End.h"

namespace kav {

/// The finishing effects, in four depth lists. They outlive a map.
class EffectManager {
public:
    static EffectManager& gI();

    /// Starts an effect and files it by its `levelPaint`.
    void add(EffectOrder order);
    void update();
    /// Ends every effect.
    void remove();
    /// Frees whoever an effect holds; for a change of map.
    void releaseTargets();
    static void paintAll(const MyVector<Effect_End>& list, mGraphics& g);

    MyVector<Effect_End> hiEffects;
    MyVector<Effect_End> mid_2Effects;
    MyVector<Effect_End> midEffects;
    MyVector<Effect_End> lowEffects;
};

} // namespace kav
