#pragma once

#include "client/platform/MyVector.h"
#include "client/world/effects/Effect.h"

namespace kav {

/// The frame animations of the map, painted in four depth layers.
class EffecMn {
public:
    static EffecMn& gI();

    void addEff(Ref<Effect> effect) { vEff.addElement(std::move(effect)); }
    /// Makes a map effect and adds it.
    Ref<Effect> addEff(int id, int x, int y, int layer, int loop, int loopCount);
    /// Adds an effect that plays once, on the layer of the characters.
    Ref<Effect> playOnce(int id, int x, int y) { return addEff(id, x, y, 2, 1, Effect::ONE_SHOT); }
    void removeEff(int id) { vEff.removeElement(getEffById(id)); }
    Ref<Effect> getEffById(int id) const;

    void update();
    void paintLayer1(mGraphics& g) const { paintLayer(g, 1, 0, 0); }
    void paintLayer2(mGraphics& g) const { paintLayer(g, 2, 0, 0); }
    void paintLayer3(mGraphics& g) const { paintLayer(g, 3, 0, 0); }
    void paintLayer4(mGraphics& g) const { paintLayer(g, 4, 0, 0); }
    void paintBackGroundUnderLayer(mGraphics& g, int x, int y, int layer) const { paintLayer(g, -layer, x, y); }

    MyVector<Effect> vEff;

private:
    void paintLayer(mGraphics& g, int layer, int dx, int dy) const;
};

} // namespace kav
