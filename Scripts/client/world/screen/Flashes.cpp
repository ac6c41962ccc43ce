/*
 * Steps the white flash and the sealed boss's outbreak, and tells the painter which frames turn
 * white. The counters live in GameScr: updateFlashes advances dem and tGorboEff, while the frame
 * tests and the boss's bar only read the screen's state.
 */
#include "client/world/screen/Flashes.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Res.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"

namespace kav {
namespace {

constexpr int FAST_FLICKER_STEP = 30;
constexpr int FULL_WHITE_STEP = 51;
constexpr int SEALED_BOSS_MAP = 120;

// isFreez flashes regardless, whereas isUseFreez pauses while a chat popup is open.
bool isFlashing(const GameScr& screen) {
    return screen.isFreez || (screen.isUseFreez && !ChatPopup::shared().currChatPopup);
}

void updateWhiteFlash(GameScr& screen) {
    // The order of the tests matters: dem grows only while the flash runs, so a popup holds it
    // where it is. Under isFreez alone it keeps counting, and nothing here resets it.
    if (!isFlashing(screen) || ++screen.dem < FULL_WHITE_STEP || !screen.isUseFreez)
        return;
    screen.isUseFreez = false;
    screen.dem = 0;
    if (screen.activeZerath)
        screen.callZerath(screen.xR, screen.yR);
    else
        screen.hideZerath();
}

void updateOutbreak(GameScr& screen) {
    const int middle = TileMap::gI().pxw / 2;
    const int tick = GameCanvas::gI().gameTick;
    ++screen.tGorboEff;
    if (tick % 3 == 0)
        EffecMn::gI().playOnce(Effect::DUST, Res::random(middle - 50, middle + 50), 340);
    if (tick % 15 == 0) {
        const int x = Res::random(middle - 5, middle + 5);
        EffecMn::gI().playOnce(Effect::EXPLOSION, x, Res::random(300, 320));
    }
    // The burst comes at step 100 and the end at step 110, where the counter returns to 0 so that
    // the next outbreak runs its full length.
    if (screen.tGorboEff == 100)
        screen.activeSuperPower(middle, 300);
    if (screen.tGorboEff == 110) {
        screen.tGorboEff = 0;
        screen.gorboEff = false;
    }
}

} // namespace

void updateFlashes(GameScr& screen) {
    updateWhiteFlash(screen);
    // On another map the outbreak stands still, with its flag and its count kept.
    if (screen.gorboEff && TileMap::gI().mapID == SEALED_BOSS_MAP)
        updateOutbreak(screen);
}

bool isWhiteFrame(const GameScr& screen) {
    if (ModFunc::GI().isTatHieuUngTrang || !isFlashing(screen))
        return false;
    // Up to dem 29 every fourth tick is white, from 30 to 50 every third, and from 51 on all of
    // them.
    return screen.dem >= FULL_WHITE_STEP || GameCanvas::gI().gameTick % (screen.dem < FAST_FLICKER_STEP ? 4 : 3) == 0;
}

bool isFusionFrame(const GameScr& screen) {
    if (ModFunc::GI().isTatHieuUngTrang || GameCanvas::gI().gameTick % 3 != 0)
        return false;
    return Char::myCharz()->isFusion ||
           screen.vCharInMap.find([](const Char& c) { return c.isFusion && Char::isCharInScreen(c); });
}

void paintSealedBossBar(mGraphics& g, const GameScr& screen) {
    const TileMap& map = TileMap::gI();
    if (map.mapID != SEALED_BOSS_MAP || screen.percentGorbo == 100)
        return;
    const int width = screen.imgHPLost->getWidth();
    // Centred on the map's width: a 100 pixel bar on a map of 1000 starts at x 450.
    const Point at{map.pxw / 2 - width / 2, 220};
    g.drawImage(screen.imgHPLost, at.x, at.y);
    hud::paintStrip(g, screen.imgHP, at, hud::share(width, screen.percentGorbo, 100));
}

} // namespace kav
