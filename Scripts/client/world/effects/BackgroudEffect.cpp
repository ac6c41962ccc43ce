/*
 * Creates the map's weather and sky effects by type, keeps them in one shared list, and updates
 * and paints them slot by slot. Cloud positions belong to `MapBackground`, while the cloud count,
 * the pictures and the fog's offset are shared state here. `initCloud` has to load the pictures
 * before clouds move or either clouds or fog show. The fog effect only moves the offset;
 * `paintFog` draws it in a call of its own.
 */
#include "client/world/effects/BackgroudEffect.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/world/WorldView.h"
#include "client/world/effects/UpdateEach.h"
#include "client/world/effects/Weather.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int FOG_WIDTH = 287;

bool showsClouds() {
    return mSystem::gI().clientType != mSystem::JAVA && !GameCanvas::gI().lowGraphic;
}

int cloudCount() {
    const auto& sky = MapBackground::gI();
    // The smallest of the three sizes keeps every index within both position lists: 4 clouds with
    // 3 x positions count as 3.
    return showsClouds() ? std::min({BackgroudEffect::shared().nCloud, sky.cloudX.size(), sky.cloudY.size()}) : 0;
}

class Clouds : public BackgroudEffect {
public:
    Clouds() : BackgroudEffect(TYPE_CLOUD) {
        // On this return the shared count and depth stay untouched, so the effect alone does not
        // mean that clouds are seen.
        if (Res::random(0, 2) != 0)
            return;
        shared().isPaintFar = Res::random(0, 2) == 0;
        shared().nCloud = Res::random(2, 5);
    }

    void update() override { updateCloud2(); }
    void paintBehindTile(mGraphics& g) const override {
        // This test and its opposite in `paintFront` put the clouds in exactly one of the two
        // slots.
        if (shared().isPaintFar)
            paintCloud2(g);
    }
    void paintFront(mGraphics& g) const override {
        if (!shared().isPaintFar)
            paintCloud2(g);
    }
};

/// Sets the fog drifting, which any effect switches on.
class Fog : public BackgroudEffect {
public:
    Fog() : BackgroudEffect(TYPE_FOG) {}
    void update() override { updateFog(); }
};

Ref<BackgroudEffect> make(int type) {
    if (type == BackgroudEffect::TYPE_CLOUD)
        return makeRef<Clouds>();
    if (type == BackgroudEffect::TYPE_FOG)
        return makeRef<Fog>();
    // Only sets a flag; the type still goes on to `makeWeather` below.
    if (type == BackgroudEffect::TYPE_SAMSET)
        MapBackground::gI().isBoltEff = true;
    const auto weather = makeWeather(type);
    // A type that `makeWeather` gives nothing for becomes a plain base object, which moves and
    // paints nothing but still carries its type in the list.
    return weather ? weather : makeRef<BackgroudEffect>(type);
}

void file(Ref<BackgroudEffect> effect) {
    auto& state = BackgroudEffect::shared();
    state.vBgEffect.addElement(std::move(effect));
    state.isFog = true;
    // Comes last because the pictures wanted depend on `isFog`, set just above, and on `nCloud`,
    // which the constructor of `Clouds` may have changed.
    BackgroudEffect::initCloud();
}

void paintAll(void (BackgroudEffect::*slot)(mGraphics&) const, mGraphics& g) {
    // The loop's own reference holds the effect while it paints, and a call through a pointer to a
    // virtual member still reaches the override.
    for (const Ref<BackgroudEffect> effect : BackgroudEffect::shared().vBgEffect)
        ((*effect).*slot)(g);
}

} // namespace

BackgroudEffect::Shared& BackgroudEffect::shared() {
    return perClient<Shared>();
}

void BackgroudEffect::addEffect(int type) {
    // The effect is made inside the test, since making one can already change shared state such as
    // the cloud count.
    if (!GameCanvas::gI().lowGraphic)
        file(make(type));
}

void BackgroudEffect::addWater(int y) {
    // Water has no low-graphics test, unlike the effects added by type.
    file(makeWater(y));
}

void BackgroudEffect::clearImage() {
    TileMap::gI().yWater = 0;
}

bool BackgroudEffect::isHaveRain() {
    return static_cast<bool>(shared().vBgEffect.find(
        [](const BackgroudEffect& effect) { return effect.typeEff == TYPE_MUA || effect.typeEff == TYPE_MUA_FRONT; }));
}

void BackgroudEffect::updateEff() {
    updateEach("background effect", shared().vBgEffect);
}

void BackgroudEffect::paintFarAll(mGraphics& g) {
    paintAll(&BackgroudEffect::paintFar, g);
}

void BackgroudEffect::paintBehindTileAll(mGraphics& g) {
    paintAll(&BackgroudEffect::paintBehindTile, g);
}

void BackgroudEffect::paintBackAll(mGraphics& g) {
    paintAll(&BackgroudEffect::paintBack, g);
}

void BackgroudEffect::paintFrontAll(mGraphics& g) {
    paintAll(&BackgroudEffect::paintFront, g);
}

void BackgroudEffect::paintWaterAll(mGraphics& g) {
    paintAll(&BackgroudEffect::paintWater, g);
}

void BackgroudEffect::initCloud() {
    Shared& state = shared();
    // Drops a picture that is not wanted and loads a wanted one only if it is missing, so repeated
    // calls do not load it again.
    const auto keep = [](Ref<Image>& picture, bool isWanted, const char* path) {
        if (!isWanted || !showsClouds())
            picture = nullptr;
        else if (!picture)
            picture = MapBackground::loadImageRMS(path);
    };
    keep(state.imgCloud1, state.nCloud >= 1, "/bg/fog1.png");
    keep(state.imgFog, state.isFog, "/bg/fog0.png");
}

void BackgroudEffect::updateCloud2() {
    const Ref<Image>& picture = shared().imgCloud1;
    if (!picture)
        return;
    auto& cloudX = MapBackground::gI().cloudX;
    const int farEdge = GameCanvas::gI().isCurrent<GameScr>() ? worldView().right() : TileMap::gI().pxw;
    for (int i = 0; i < cloudCount(); ++i) {
        // Each cloud has its own speed: the first moves 1 pixel an update, the third 3.
        cloudX[i] -= i + 1;
        // The picture is drawn centred, so at minus its full width it has wholly passed the left
        // edge of the map. It comes back 100 pixels beyond the far edge.
        if (cloudX[i] < -picture->getWidth())
            cloudX[i] = farEdge + 100;
    }
}

void BackgroudEffect::paintCloud2(mGraphics& g) {
    const auto& sky = MapBackground::gI();
    for (int i = 0; i < cloudCount(); ++i)
        g.drawImage(shared().imgCloud1, sky.cloudX[i], sky.cloudY[i], StaticObj::VCENTER_HCENTER);
}

void BackgroudEffect::updateFog() {
    Shared& state = shared();
    // The decrement stands last in the condition, so the offset rests while fog is off or hidden.
    // At -287 the copies lie where they lay at 0, so the restart does not show.
    if (showsClouds() && state.isFog && --state.xfog < -FOG_WIDTH)
        state.xfog = 0;
}

void BackgroudEffect::paintFog(mGraphics& g) {
    const Shared& state = shared();
    if (!showsClouds() || !state.isFog || !state.imgFog)
        return;
    const Rect view = worldView();
    for (int x = state.xfog; x < std::min(TileMap::gI().pxw, view.right()); x += FOG_WIDTH) {
        // Skips copies that end left of the view. With the view at 600 and an offset of -10, the
        // copies at -10 and 277 are skipped and the one at 564 is drawn.
        if (x >= view.x - FOG_WIDTH)
            g.drawImageFog(state.imgFog, x, state.yfog, StaticObj::TOP_LEFT);
    }
}

} // namespace kav
