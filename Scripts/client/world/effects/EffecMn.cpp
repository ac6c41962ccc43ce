/*
 * Keeps the map's frame animations in vEff, steps them on update and paints those whose layer
 * equals the one asked for; an effect takes itself out of the list when its plays are over.
 */
#include "client/world/effects/EffecMn.h"

#include "client/Mod/ModFunc.h"
#include "client/platform/Client.h"
#include "client/world/effects/Effect.h"
#include "client/world/effects/UpdateEach.h"

namespace kav {

EffecMn& EffecMn::gI() {
    return perClient<EffecMn>();
}

Ref<Effect> EffecMn::addEff(int id, int x, int y, int layer, int loop, int loopCount) {
    const auto effect = makeRef<Effect>(id, x, y, layer, loop, loopCount);
    addEff(effect);
    return effect;
}

Ref<Effect> EffecMn::getEffById(int id) const {
    return vEff.find([&](const Effect& effect) { return effect.effId == id; });
}

void EffecMn::update() {
    updateEach("map effect", vEff);
}

void EffecMn::paintLayer(mGraphics& g, int layer, int dx, int dy) const {
    // Painting stops under this switch, but update still steps the effects.
    if (ModFunc::GI().GiamDungLuong)
        return;
    for (const Ref<Effect> effect : vEff) {
        if (effect->layer == layer)
            effect->paintUnderBackground(g, dx, dy);
    }
}

} // namespace kav
