/*
 * Paints one frame of the scenery from the state MapBackground holds, going from the sky forward
 * so that nearer pictures cover farther ones. paint first settles the cases that need only a flat
 * colour or the plain look; paintScene then picks a route by type, and its routes all draw through
 * paintLayer. Suns follow the farthest layer so that nearer layers can hide them. A route that
 * shifts the drawing resets it before returning. Painting also changes state: it advances drifting
 * layers and the lightning's counter.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/world/character/Char.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/FireWorkEff.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int BLACK = 0x000000;
constexpr int WHITE = 0xFFFFFF;
constexpr int PLAIN_SKY = 0x235653;
constexpr int PLAIN_GROUND = 0x4D9677;
constexpr int GREY_MAP_SKY = 0x676767;
constexpr int CLOUD_SKY = 0x8BCAFF;
constexpr int CLOUD_FLOOR = 0xDBFFFF;

constexpr FixedTable BLACK_MAPS{115, 117, 118, 120, 137};
constexpr int GREY_MAP = 138;
constexpr int PILLAR_MAP = 1;
/// Outside the game, the nearest layer of KELDO_DOINUI is left out on these.
constexpr FixedTable OPEN_MAPS{51, 52, 92, 93, 94, 95, 96};

/// A band below a layer reaches this far behind the next nearer one.
constexpr int BAND_OVERLAP = 80;

} // namespace

/// Paints one frame of the background. Layers are named by their index, so 0 is the nearest.
class MapBackground::Painter {
public:
    Painter(MapBackground& background, mGraphics& graphics) : bg(background), g(graphics) {}

    void paint() {
        if (!bg.isLoadBGok)
            return fillView(BLACK);
        if (Char::shared().isLoadingMap)
            return;
        if (ModFunc::GI().GiamDungLuong)
            return fillView(ModFunc::backgroundColorRGB);

        g.translate(-g.getTranslateX(), -g.getTranslateY());
        // Both are tested because paintBG stays true from an earlier load even when low graphics
        // has since left the layers empty.
        if (!bg.paintBG || bg.layers.empty())
            return paintPlainLook();
        if (isInGame && (BLACK_MAPS.contains(map.mapID) || map.isMapDouble))
            return fillView(BLACK);
        if (isInGame && map.mapID == GREY_MAP)
            return fillView(GREY_MAP_SKY);
        paintScene();
    }

private:
    bool isSkyDark() const { return screen.isZerathXuatHien || screen.isFireWorks; }
    int farthest() const { return bg.layers.size() - 1; }
    // How far a layer rises as the camera goes down. The camera's y is capped at the screen's
    // height, so on deep maps the rise stops growing: with deltaY 2 and a height of 480 it is 50
    // at y 200 and at most 120. A negative y lowers the layer.
    int lift(int deltaY) const { return deltaY > 0 ? std::min(screen.cmy, canvas.h) >> deltaY : 0; }
    // The screen's top in shifted coordinates: after a shift of 27 down it is -27. Since translate
    // adds up, passing this value to it cancels the vertical shift.
    int viewTop() const { return -g.getTranslateY(); }
    int viewBottom() const { return viewTop() + canvas.h; }

    void fillRows(int colour, int top, int bottom) {
        if (top >= bottom)
            return;
        g.setColor(colour);
        g.fillRect(0, top, canvas.w, bottom - top);
    }

    void fillView(int colour) { fillRows(colour, viewTop(), viewBottom()); }

    // The step is at least 1, since a width of 0 would never reach the right edge. Callers check
    // for a null image first.
    void repeat(const Ref<Image>& image, int x, int y) {
        const int width = std::max(1, image->getWidth());
        for (; x < canvas.w; x += width)
            g.drawImage(image, x, y);
    }

    void paintPlainLook() {
        fillView(PLAIN_SKY);
        if (!bg.tam)
            return;
        const int horizon = canvas.h * 2 / 3;
        repeat(bg.tam, 0, horizon - bg.tam->getHeight());
        fillRows(PLAIN_GROUND, horizon, canvas.h);
    }

    void paintScene() {
        switch (bg.typeBg) {
        case TileMap::TRAIDAT_DADO:
            return paintCanyon();
        case TileMap::KELDO_CITY:
            return paintCity();
        case TileMap::OLMOVEK:
            fillView(CLOUD_SKY);
            for (int index = farthest(); index >= 0; --index)
                paintLayer(index, CLOUD_FLOOR);
            return;
        case TileMap::TIME_ROOM:
            fillView(bg.skyColor);
            // Layer 1 is not painted as a layer for this type; paintLandmarks uses its picture
            // instead.
            return paintLayer(0, bg.skyColor);
        case TileMap::HELL:
            fillView(bg.skyColor);
            return paintLayers();
        default:
            // Only the strip above the farthest layer is filled, up to its lifted top; the layers
            // and their bands take over below.
            fillRows(bg.farthestColorTop(), 0, bg.yb[farthest()] - lift(bg.layers.back().deltaY));
            return paintLayers();
        }
    }

    void paintLayers() {
        for (int index = farthest(); index >= 0; --index) {
            if (index == 0 && bg.typeBg == TileMap::KELDO_DOINUI && !isInGame && OPEN_MAPS.contains(map.mapID)) {
                fillRows(bg.layers[1].colorBotton, bg.yb[0], viewBottom());
                return;
            }
            paintLayer(index, bg.layers[index].colorBotton);
            if (index == farthest())
                paintHeavens();
            else if (index == 3 && bg.typeBg == TileMap::VORNA_RUNG)
                BackgroudEffect::paintFarAll(g);
        }
        if (bg.typeBg == TileMap::VORNA_THUNGLUNG) {
            // The shifts add up, so the nearest picture is repeated 27 and then 47 pixels lower.
            // Passing deltaY 2 instead of the type's own 4 makes these copies rise faster than the
            // first as the camera goes down.
            for (const int down : {27, 20}) {
                g.translate(0, down);
                paintLayer(0, bg.layers[0].colorBotton, 2);
            }
            g.translate(0, viewTop());
        }
    }

    // These two types are fixed to the map's height, not to the screen's.
    void paintCanyon() {
        // The tops in yb are counted from gH23, and subtracting it here cancels it, leaving the
        // camera as the only thing that moves the nearest layer: its top, gH23 - h + 10, lands on
        // the screen at 335 - h - cmy.
        g.translate(0, 325 - (screen.cmy + screen.gH23));
        fillRows(isSkyDark() ? screen.mautroi : bg.farthestColorTop(), viewTop(), bg.yb[2] + 100);
        paintLayer(2, bg.layers[2].colorBotton);
        paintLayer(1, NO_BAND);
        paintLayer(0, bg.layers[0].colorBotton);
        g.translate(0, viewTop());
    }

    void paintCity() {
        g.translate(0, 380 - (screen.cmy + screen.gH23));
        fillRows(screen.isZerathXuatHien ? screen.mautroi : bg.farthestColorTop(), viewTop(), bg.yb[1] + 100);
        paintLayer(1, bg.layers[1].colorBotton);
        drawSun1();
        drawSun2();
        paintLayer(0, bg.layers[0].colorBotton);
        g.translate(0, viewTop());
    }

    /// What stands between the farthest layer and the next.
    void paintHeavens() {
        switch (bg.typeBg) {
        case TileMap::TRAIDAT_DOINUI:
        case TileMap::TRAIDAT_RUNG:
        case TileMap::TRAIDAT_DAORUA:
        case TileMap::VORNA_DOINUI:
        case TileMap::VORNA_DAO:
        case TileMap::HELL:
        case TileMap::THE_HELL:
            // TRAIDAT_DAORUA, VORNA_DOINUI and VORNA_DAO have a sun loaded, but only paintDarkSky
            // shows it.
            return;
        case TileMap::VORNA_THUNGLUNG:
            drawSun1();
            drawSun1({100, 10});
            return drawSun2();
        case TileMap::VORNA_RUNG:
            drawSun1();
            drawSun2();
            return drawSun2({60, 40});
        case TileMap::KELDO_DOINUI:
            drawSun1();
            return drawSun2();
        case TileMap::KELDO_RUNG:
            drawSun1();
            drawSun2();
            drawSun2({-80, 20});
            return BackgroudEffect::paintFarAll(g);
        case TileMap::MEREK:
            for (int i = 0; i < bg.imgSunSpec.size(); ++i)
                g.drawImage(bg.imgSunSpec[i], bg.cloudX[i], bg.cloudY[i], StaticObj::BOTTOM_HCENTER);
            return;
        default:
            return drawSun1();
        }
    }

    void paintLayer(int index, int bandColour) { paintLayer(index, bandColour, bg.layers[index].deltaY); }

    // Under a dark sky the farthest layer's picture, band and landmarks give way to paintDarkSky,
    // and its drift pauses. The effects under the layer are painted in both cases.
    void paintLayer(int index, int bandColour, int deltaY) {
        Layer& layer = bg.layers[index];
        const int top = bg.yb[index] - lift(deltaY);
        const bool isDarkened = index == farthest() && isSkyDark();
        if (!isDarkened)
            layer.moveX += layer.moveXSpeed;
        const int scroll = layer.speed != 0 ? (screen.cmx + layer.moveX) >> layer.speed : 0;

        if (isDarkened) {
            paintDarkSky();
        } else {
            if (layer.image) {
                // The first copy must start at or left of the screen's edge. Scroll 250 with width
                // 100 starts at -50. A negative scroll of -30 would start at 30 and leave a gap,
                // so one width is taken off, giving -70.
                const int start = -(scroll % layer.w);
                repeat(layer.image, start > 0 ? start - layer.w : start, top);
            }
            if (bandColour != NO_BAND) {
                // On a map lower than the screen the camera is above it, and the layers sink apart.
                const int end = index == 0 ? viewBottom() : bg.yb[index - 1] + BAND_OVERLAP - std::min(0, screen.cmy);
                fillRows(bandColour, top + layer.h, end);
            }
            if (isInGame)
                paintLandmarks(index);
        }
        EffecMn::gI().paintBackGroundUnderLayer(g, -scroll, top + layer.h, index + 1);
    }

    void paintDarkSky() {
        fillView(screen.mautroi);
        constexpr FixedTable SUNS_IN_THE_DARK{TileMap::TRAIDAT_DAORUA, TileMap::VORNA_DOINUI, TileMap::VORNA_DAO};
        if (SUNS_IN_THE_DARK.contains(bg.typeBg)) {
            drawSun1();
            drawSun2();
        }
        if (screen.isFireWorks && !canvas.lowGraphic)
            FireWorkEff::gI().paint(g);
    }

    void paintLandmarks(int index) {
        const int scroll = screen.cmx >> bg.layers[index].speed;
        const int cameraY = std::min(screen.cmy, canvas.h);
        if (index == 2 && map.mapID == PILLAR_MAP) {
            g.drawImage(bg.imgCaycot, 300 - scroll, bg.yb[1] + BAND_OVERLAP, StaticObj::BOTTOM_LEFT);
        } else if (index == 0 && bg.typeBg == TileMap::KELDO_NIGHT) {
            // A quarter of the camera's y matches the lift of this type's nearest layer, whose
            // deltaY is 2, so the landmark and the layer rise together.
            g.drawImage(bg.imgSun2, 400 - scroll, bg.yb[0] - cameraY / 4 + 30, StaticObj::BOTTOM_HCENTER);
        } else if (index == 0 && bg.typeBg == TileMap::TIME_ROOM) {
            const Layer& half = bg.layers[1];
            const Point foot{200 - scroll, bg.yb[0] - cameraY / 8 + 30};
            g.drawImage(half.image, foot.x, foot.y, StaticObj::BOTTOM_LEFT);
            g.drawRegion(half.image, 0, 0, half.w, half.h, mGraphics::TRANS_MIRROR, foot.x + half.w, foot.y,
                         StaticObj::BOTTOM_LEFT);
        }
    }

    void drawSun1(Point offset = {}) {
        g.drawImage(bg.imgSun, bg.sun.x + offset.x, bg.sun.y + offset.y);
        if (!bg.isBoltEff)
            return;
        // A burst starts on a tick divisible by 200 and lasts ten calls. The view turns white on
        // calls 2, 4, 6 and 8, and again on call 10, where tBolt has just returned to 0. Calls are
        // counted, not frames, so a type drawing this sun twice a frame gets through it in half
        // the time.
        if (canvas.gameTick % 200 == 0)
            bg.boltActive = true;
        if (!bg.boltActive)
            return;
        if (++bg.tBolt == 10) {
            bg.tBolt = 0;
            bg.boltActive = false;
        }
        if (bg.tBolt % 2 == 0)
            fillView(WHITE);
    }

    void drawSun2(Point offset = {}) { g.drawImage(bg.imgSun2, bg.sun2.x + offset.x, bg.sun2.y + offset.y); }

    static constexpr int NO_BAND = -1;

    MapBackground& bg;
    mGraphics& g;
    const GameCanvas& canvas = GameCanvas::gI();
    const GameScr& screen = GameScr::gI();
    const TileMap& map = TileMap::gI();
    // Must stay declared after canvas: members are initialised in the order of declaration, and
    // this one uses it.
    const bool isInGame = canvas.isCurrent<GameScr>();
};

void MapBackground::paintBGGameScr(mGraphics& g) {
    guarded("Loi ham paint bground", [&] { Painter(*this, g).paint(); });
}

} // namespace kav
