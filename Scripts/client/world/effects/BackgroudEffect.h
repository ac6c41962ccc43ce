/*
 * Declares the base class of the map's effects, the state they share and the static calls that
 * drive them all. An effect enters the list through `addEffect` or `addWater`; after that
 * `updateEff` and the paint calls for each depth reach it through its virtual methods.
 */
#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Types.h"

namespace kav {

class Image;
class mGraphics;

/// Base of the weather and the sky's motion. Each kind paints in the depth slots it overrides.
class BackgroudEffect {
public:
    // The values count up from 0 and `addEffect` takes them as plain numbers, so a new kind
    // inserted in the middle renumbers those after it.
    enum Type {
        TYPE_MUA,
        TYPE_LATRAIDAT_1,
        TYPE_LATRAIDAT_2,
        TYPE_SAMSET,
        TYPE_SAO,
        TYPE_LAVORNA_1,
        TYPE_LAKELDO_1,
        TYPE_LAVORNA_2,
        TYPE_SHIP_TRAIDAT,
        TYPE_HANHTINH,
        TYPE_WATER,
        TYPE_SNOW,
        TYPE_MUA_FRONT,
        TYPE_CLOUD,
        TYPE_FOG,
        TYPE_LUNAR_YEAR,
        TYPE_SNOWFLAKE,
    };

    // Clouds and fog keep their state here rather than in an effect, because the static methods
    // move and paint them without one.
    struct Shared {
        MyVector<BackgroudEffect> vBgEffect;
        int id_water1 = 0; ///< The small image of a third water sparkle; 0 for none.

        int nCloud = 0;
        bool isPaintFar = false;
        Ref<Image> imgCloud1;

        bool isFog = false;
        Ref<Image> imgFog;
        int xfog = 0;
        int yfog = 0;
    };
    static Shared& shared();

    /// Adds nothing in low graphics.
    static void addEffect(int type);
    static void addWater(int y);
    static void clearImage();
    static bool isHaveRain();

    static void updateEff();
    static void paintFarAll(mGraphics& g);
    static void paintBehindTileAll(mGraphics& g);
    static void paintBackAll(mGraphics& g);
    static void paintFrontAll(mGraphics& g);
    static void paintWaterAll(mGraphics& g);

    // Call it again after `nCloud` or `isFog` changes, so that the pictures follow.
    static void initCloud();
    static void updateCloud2();
    static void paintCloud2(mGraphics& g);
    static void updateFog();
    static void paintFog(mGraphics& g);

    explicit BackgroudEffect(int type) : typeEff(type) {}
    virtual ~BackgroudEffect() = default;

    // The empty bodies let the list be run through for every slot without asking what an effect
    // supports.
    virtual void update() {}
    virtual void paintFar(mGraphics&) const {}
    virtual void paintBehindTile(mGraphics&) const {}
    virtual void paintBack(mGraphics&) const {}
    virtual void paintFront(mGraphics&) const {}
    virtual void paintWater(mGraphics&) const {}

    const int typeEff;
};

} // namespace kav
