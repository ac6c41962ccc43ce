/*
 * Implements the moving particles of map effects, with makeWeather choosing the class for a type.
 * The constructors scatter the particles, update moves or animates them, and the paint method that
 * a class overrides decides in which layer they appear. Particles that run out of the picture are
 * placed anew instead of being deleted, so their number stays fixed for the life of an effect.
 * Most work in map coordinates, but Stars and PlanetDots drop the camera offset and stay fixed to
 * the screen.
 */
#include "client/world/effects/Weather.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/WorldView.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/Teleport.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kav {

namespace {

constexpr int CENTRE = StaticObj::VCENTER_HCENTER;

Ref<Image> loadPicture(std::string_view name) {
    return MapBackground::loadImageRMS(text::concat("/bg/", name, ".png"));
}

// Cancels the current offset, so that drawing starts at the screen's corner. The offset is not put
// back here, so later drawing with the same graphics has to set its own.
void leaveWorldCoordinates(mGraphics& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
}

// The counter t depends on the user: Leaves take it as frame clock in the air and as resting time
// on the ground, Rain as splash clock and Stars as twinkle clock.
struct Particle {
    Point at;
    Point speed;
    int t = 0;
    int frame = 0;
    bool hasLanded = false;
};

/// Every third leaf or drop passes in front of the map, and so never lands.
bool passesInFront(std::size_t index) {
    return index % 3 == 0;
}

struct LeafKind {
    int type;
    std::string_view picture; ///< Empty for the blossom, which is a small image.
    int frameHeight;
    int ticksPerFrame; ///< 0 keeps the frame.
};

// A type listed here becomes Leaves in makeWeather without a case in the switch there. The
// pictures hold their frames one below the other, each as high as the third value.
constexpr LeafKind LEAF_KINDS[] = {
    {BackgroudEffect::TYPE_LATRAIDAT_1, "lacay", 10, 3}, {BackgroudEffect::TYPE_LATRAIDAT_2, "lacay2", 18, 5},
    {BackgroudEffect::TYPE_LAVORNA_1, "lacay3", 14, 3},  {BackgroudEffect::TYPE_LAKELDO_1, "lacay4", 14, 3},
    {BackgroudEffect::TYPE_LAVORNA_2, "lacay5", 12, 3},  {BackgroudEffect::TYPE_SNOW, "tuyet", 16, 0},
    {BackgroudEffect::TYPE_LUNAR_YEAR, "", 16, 0},       {BackgroudEffect::TYPE_SNOWFLAKE, "bongtuyet", 14, 0},
};

/// Leaves, blossoms and snow.
class Leaves : public BackgroudEffect {
public:
    explicit Leaves(const LeafKind& leafKind)
        : BackgroudEffect(leafKind.type), kind(leafKind),
          picture(kind.picture.empty() ? nullptr : loadPicture(kind.picture)) {
        leaves.resize(typeEff == TYPE_SNOW        ? 100
                      : typeEff == TYPE_SNOWFLAKE ? Res::random(25, 38)
                                                  : Res::random(15, 25));
        for (Particle& leaf : leaves)
            scatter(leaf);
    }

    void update() override {
        const auto& map = TileMap::gI();
        // On that tile set the ground is probed 10 pixels below the leaf, so the leaf comes to
        // rest that much higher.
        const int reach = map.tileID == TILE_SET_WITH_HIGH_GROUND ? 10 : 0;
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            Particle& leaf = leaves[i];
            if (!passesInFront(i) && isGround(leaf.at.x, leaf.at.y + reach))
                leaf.hasLanded = true;
            // A leaf in front of the map restarts only below the lower map edge. For a landed one
            // t runs on from the frame clock: a leaf that lands with t at 2 restarts in its 99th
            // update on the ground.
            if (leaf.at.y > map.pxh || (leaf.hasLanded && ++leaf.t > 100))
                restart(leaf);
            else if (!leaf.hasLanded)
                drift(leaf);
        }
    }

    void paintBack(mGraphics& g) const override { paintLeaves(g, false); }
    void paintFront(mGraphics& g) const override { paintLeaves(g, true); }

private:
    static constexpr int TILE_SET_WITH_HIGH_GROUND = 15;
    static constexpr int BLOSSOM_IMAGE = 11120;

    // Spreads the first leaves over the whole map height, so the effect doesn't begin with an
    // empty sky. Frame and speed are chosen only here and outlive each restart, apart from the
    // frame's animation.
    void scatter(Particle& leaf) const {
        const auto& map = TileMap::gI();
        leaf.at = {Res::random(-10, map.pxw + 10), Res::random(0, map.pxh)};
        if (typeEff == TYPE_SNOWFLAKE) {
            leaf.frame = Res::random(0, 4);
            // The first two snowflake frames fall faster than the others.
            leaf.speed = {Res::random(-1, 2), leaf.frame < 2 ? Res::random(2, 4) : Res::random(1, 3)};
        } else if (typeEff == TYPE_SNOW || typeEff == TYPE_LUNAR_YEAR) {
            leaf.frame = Res::random(0, 2);
            leaf.speed = {Res::random(1, 3), Res::random(1, 3)};
        } else {
            leaf.speed = {Res::random(-3, 3), Res::random(1, 4)};
        }
    }

    // Puts the leaf at or above the upper map edge. Clearing t matters because drift reads it as
    // the frame clock again.
    static void restart(Particle& leaf) {
        leaf.at = {Res::random(-10, TileMap::gI().pxw + 50), Res::random(-50, 0)};
        leaf.t = 0;
        leaf.hasLanded = false;
    }

    void drift(Particle& leaf) const {
        // A ship with its fire on blows leaves within 80 pixels sideways, away from itself: with
        // the ship at 200, a leaf at 190 goes to 180 before its own speed is added. Several ships
        // add up.
        for (const Ref<Teleport> ship : Teleport::shared().vTeleport) {
            if (ship->paintFire && std::abs(leaf.at.x - ship->x) < 80 && std::abs(leaf.at.y - ship->y) < 80)
                leaf.at.x += leaf.at.x >= ship->x ? 10 : -10;
        }
        leaf.at = leaf.at + leaf.speed;
        if (kind.ticksPerFrame > 0 && ++leaf.t >= kind.ticksPerFrame) {
            leaf.t = 0;
            leaf.frame = (leaf.frame + 1) % 4;
        }
    }

    void paintLeaves(mGraphics& g, bool inFront) const {
        const Rect view = worldView();
        const int size = kind.frameHeight;
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            const Particle& leaf = leaves[i];
            // Each leaf belongs to exactly one of the two layers, so painting back and front draws
            // none twice.
            if (passesInFront(i) != inFront || !view.contains(leaf.at))
                continue;
            if (typeEff == TYPE_LUNAR_YEAR)
                SmallImage::drawSmallImage(g, BLOSSOM_IMAGE, leaf.frame, leaf.at.x, leaf.at.y, size, size, 0, CENTRE);
            else if (picture)
                g.drawRegion(picture, 0, leaf.frame * size, picture->getWidth(), size, 0, leaf.at.x, leaf.at.y, CENTRE);
        }
    }

    // Has to stay above picture: members are initialized in the order of declaration, and the
    // initializer of picture reads kind.
    LeafKind kind;
    Ref<Image> picture;
    std::vector<Particle> leaves;
};

// Rain follows the view, not the whole map. With TYPE_MUA drops can hit the ground and both layers
// are painted; the other type falls straight through and paints only the near drops.
class Rain : public BackgroudEffect {
public:
    explicit Rain(int type) : BackgroudEffect(type) {
        const Rect view = worldView();
        // The number of drops follows the view's width at creation: a view 300 wide gets roughly
        // 100 to 150.
        drops.resize(Res::random(view.w / 3, view.w / 2));
        for (Drop& drop : drops) {
            drop.at = {view.x + Res::random(-10, view.w + 300), view.y + Res::random(-10, view.h + 100)};
            // The first splash of such a drop shows only the second picture. After a restart the
            // frame is 0, and both pictures are shown.
            drop.frame = 1;
            drop.isNear = Res::random(0, 2) == 1;
        }
    }

    void update() override {
        const Rect view = worldView();
        const int shift = worldShift();
        for (std::size_t i = 0; i < drops.size(); ++i) {
            Drop& drop = drops[i];
            // The ground is looked up at the drop's height less worldShift(), while movement and
            // painting use the height as it is.
            if (typeEff == TYPE_MUA && !passesInFront(i) && isGround(drop.at.x, drop.at.y - shift))
                drop.hasLanded = true;
            if (!drop.hasLanded) {
                drop.at = drop.at + VELOCITY;
            } else if (++drop.t >= 3) {
                drop.t = 0;
                ++drop.frame;
            }
            // A drop that lands with frame 0 passes frame 1 in its sixth update on the ground and
            // then restarts.
            if (drop.frame > 1 || drop.at.y > view.bottom()) {
                // Drops move as far left as down, so they also start up to 300 pixels beyond the
                // right edge; otherwise the lower right of the view would stay dry.
                const Point top{view.x + Res::random(-10, view.w + 300), view.y + Res::random(-100, 0)};
                // Assigning only the Particle part resets position, clock, frame and landing but
                // keeps isNear, so a drop stays in its layer.
                static_cast<Particle&>(drop) = {top, {}};
            }
        }
    }

    void paintBack(mGraphics& g) const override {
        if (typeEff == TYPE_MUA)
            paintDrops(g, false);
    }
    void paintFront(mGraphics& g) const override { paintDrops(g, true); }

private:
    // isNear selects layer and picture. It is independent of passesInFront, which here only
    // decides whether a drop can land.
    struct Drop : Particle {
        bool isNear = false;
    };
    static constexpr Point VELOCITY{-12, 12};

    void paintDrops(mGraphics& g, bool near) const {
        const Rect view = worldView();
        for (const Drop& drop : drops) {
            if (drop.isNear != near || !view.contains(drop.at))
                continue;
            // Only near drops have a splash; a landed far drop keeps its falling picture until it
            // restarts.
            if (near && drop.hasLanded)
                g.drawRegion(splash, 0, 10 * drop.frame, 13, 10, 0, drop.at.x, drop.at.y - 10, StaticObj::TOP_LEFT);
            else
                g.drawImage(near ? nearDrop : farDrop, drop.at.x, drop.at.y);
        }
    }

    Ref<Image> splash = loadPicture("mua");
    Ref<Image> nearDrop = loadPicture("mua1");
    Ref<Image> farDrop = loadPicture("mua2");
    std::vector<Drop> drops;
};

class Stars : public BackgroudEffect {
public:
    Stars() : BackgroudEffect(TYPE_SAO), stars(Res::random(5, 10)) {
        for (Particle& star : stars) {
            star.at = {Res::random(0, worldView().w), Res::random(0, 50)};
            // Different starting clocks keep the stars from twinkling in step.
            star.t = Res::random(0, 10);
        }
    }

    void update() override {
        for (Particle& star : stars) {
            // A frame lasts 11 updates, so the six entries of TWINKLE take 66.
            if (++star.t > 10) {
                star.t = 0;
                star.frame = (star.frame + 1) % TWINKLE.size();
            }
        }
    }

    void paintFar(mGraphics& g) const override {
        leaveWorldCoordinates(g);
        for (const Particle& star : stars)
            g.drawRegion(picture, 0, 16 * TWINKLE[star.frame], 16, 16, 0, star.at.x, star.at.y, StaticObj::TOP_LEFT);
    }

private:
    // Indexes into the picture's 16 pixel rows. The two zeros at the end meet the one at the
    // start, so the first picture stays for three entries in a row.
    static constexpr FixedTable TWINKLE{0, 1, 2, 1, 0, 0};

    Ref<Image> picture = loadPicture("sao");
    std::vector<Particle> stars;
};

// Dots drift left across the screen. Their speed also selects the picture, so a dot can change its
// look when it comes in again.
class PlanetDots : public BackgroudEffect {
public:
    PlanetDots() : BackgroudEffect(TYPE_HANHTINH), dots(20) {
        for (Particle& dot : dots) {
            dot.at = {Res::random(0, worldView().w), Res::random(10, 80)};
            dot.speed.x = Res::random(1, 3);
        }
    }

    void update() override {
        for (Particle& dot : dots) {
            dot.at.x -= dot.speed.x;
            // A dot leaves by up to its own speed before it returns on the right with a new one;
            // its height stays the same.
            if (dot.at.x < -dot.speed.x) {
                dot.speed.x = Res::random(1, 3);
                dot.at.x = worldView().w + dot.speed.x;
            }
        }
    }

    void paintFar(mGraphics& g) const override {
        leaveWorldCoordinates(g);
        for (const Particle& dot : dots)
            g.drawImage(dot.speed.x == 1 ? slowDot : fastDot, dot.at.x, dot.at.y, CENTRE);
    }

private:
    Ref<Image> slowDot = loadPicture("cham-tron1");
    Ref<Image> fastDot = loadPicture("cham-tron2");
    std::vector<Particle> dots;
};

class PassingShip : public BackgroudEffect {
public:
    PassingShip() : BackgroudEffect(TYPE_SHIP_TRAIDAT) { reloadShip(); }

    void update() override {
        ++ticks;
        // The ship starts when the game tick is a multiple of tStart: with 200 at tick 200, 400
        // and so on. The flag then holds until reloadShip clears it.
        isFly = isFly || gameTick() % tStart == 0;
        if (!isFly)
            return;
        at.x += dir * speed;
        // The ship starts exactly on the margin, and the strict comparison together with the move
        // before it keeps it from being reloaded at once.
        if (at.x < -MARGIN || at.x > TileMap::gI().pxw + MARGIN)
            reloadShip();
    }

    void paintBehindTile(mGraphics& g) const override {
        if (!hull)
            return;
        const int trans = dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
        g.drawRegion(hull, 0, 0, hull->getWidth(), hull->getHeight(), trans, at.x, at.y, CENTRE);
        // The flame sits 25 pixels behind the hull for either direction and changes its picture
        // every three updates.
        g.drawRegion(flame, 0, 8 * (ticks / 3 % 2), 20, 8, trans, at.x - 25 * dir, at.y + 5, CENTRE);
    }

private:
    static constexpr int MARGIN = 50;

    void reloadShip() {
        const Rect view = worldView();
        isFly = false;
        speed = Res::random(3, 5);
        dir = Res::random(0, 2) == 0 ? 1 : -1;
        // Waits outside the map on the side it will come from, at a height taken from the current
        // view. The maximum keeps the bound from turning negative in a view lower than 100 pixels.
        at = {dir == 1 ? -MARGIN : TileMap::gI().pxw + MARGIN, view.y + Res::random(std::max(view.h - 100, 0))};
    }

    Ref<Image> hull = loadPicture("ship");
    Ref<Image> flame = loadPicture("fire1");
    int tStart = Res::random(100, 300);
    Point at;
    int dir = 1;
    int speed = 0;
    int ticks = 0;
    bool isFly = false;
};

/// Painting a water tile creates it, so it must leave the game's own random numbers alone.
class Water : public BackgroudEffect {
public:
    // The first 15 sparkles are the far ones, slow and close to the surface; the rest lie deeper
    // and move three times as fast. paintWater picks the picture by index, so the order must not
    // change.
    explicit Water(int surface) : BackgroudEffect(TYPE_WATER), sparkles(2 * FAR_SPARKLES) {
        const Rect view = worldView();
        for (std::size_t i = 0; i < sparkles.size(); ++i) {
            const bool isFar = i < FAR_SPARKLES;
            sparkles[i].at = {view.x + Res::paintRandom(view.w),
                              surface + (isFar ? Res::paintRandom(0, 20) : Res::paintRandom(20, 60))};
            sparkles[i].speed.x = isFar ? 1 : 3;
        }
    }

    void update() override {
        const Rect view = worldView();
        for (Particle& sparkle : sparkles) {
            sparkle.at.x -= sparkle.speed.x;
            // Wraps at the view's edges, not the map's: with the view at 100 and speed 3, a
            // sparkle at 97 stays and one at 96 goes to the right side.
            if (sparkle.at.x < view.x - sparkle.speed.x)
                sparkle.at.x = view.right() + sparkle.speed.x;
        }
    }

    void paintWater(mGraphics& g) const override {
        for (std::size_t i = 0; i < sparkles.size(); ++i)
            g.drawImage(i < FAR_SPARKLES ? water1 : water2, sparkles[i].at.x, sparkles[i].at.y);
        // An extra picture over the far sparkles; 0 means there is none.
        const int extra = shared().id_water1;
        for (std::size_t i = 0; extra != 0 && i < FAR_SPARKLES; ++i)
            SmallImage::drawSmallImage(g, extra, sparkles[i].at.x, sparkles[i].at.y, 0, StaticObj::TOP_LEFT);
    }

private:
    static constexpr std::size_t FAR_SPARKLES = 15;

    Ref<Image> water1 = GameCanvas::loadImage("/mainImage/myTexture2dwater1.png");
    Ref<Image> water2 = GameCanvas::loadImage("/mainImage/myTexture2dwater2.png");
    std::vector<Particle> sparkles;
};

} // namespace

// Tries the leaf table first, then the types with a class of their own. Water made this way has
// its surface at height 0.
Ref<BackgroudEffect> makeWeather(int type) {
    for (const LeafKind& kind : LEAF_KINDS) {
        if (kind.type == type)
            return makeRef<Leaves>(kind);
    }
    switch (type) {
    case BackgroudEffect::TYPE_MUA:
    case BackgroudEffect::TYPE_MUA_FRONT:
        return makeRef<Rain>(type);
    case BackgroudEffect::TYPE_SAO:
        return makeRef<Stars>();
    case BackgroudEffect::TYPE_SHIP_TRAIDAT:
        return makeRef<PassingShip>();
    case BackgroudEffect::TYPE_HANHTINH:
        return makeRef<PlanetDots>();
    case BackgroudEffect::TYPE_WATER:
        return makeWater(0);
    default:
        return nullptr;
    }
}

Ref<BackgroudEffect> makeWater(int y) {
    return makeRef<Water>(y);
}

} // namespace kav
