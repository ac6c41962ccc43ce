/*
 * Places the view on the map and lays out what depends on the screen size. loadCamera sets the
 * screen measures and camera limits that the other methods read, so it must run before them and
 * after the map and the own character are known. From then on updateCamera glides cmx and cmy
 * towards cmtoX and cmtoY, and each move ends in the same clamping and the same choice of tiles to
 * draw.
 */
#include "client/frame/GameCanvas.h"
#include "client/login/SavedAccounts.h"
#include "client/platform/Rms.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Gliding.h"
#include "client/ui/TField.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int TILE = TileMap::size;

void bindChatBar(GameScr& screen) {
    ChatTextField& bar = ChatTextField::gI();
    bar.parentScreen = &screen;
    bar.tfChat->y = GameCanvas::gI().h - bar.tfChat->height - 35;
    bar.initChatTextField();
}

} // namespace

// The pair -1, -1 means the own character; other values are a point on the map.
void GameScr::loadCamera(bool, int x, int y) {
    const GameCanvas& canvas = GameCanvas::gI();
    gW = canvas.w;
    gH = canvas.h;
    gW2 = gW / 2;
    gH2 = gH / 2;
    gW6 = gW / 6;
    gH23 = 2 * gH / 3;
    gW23 = gH - 120;

    // The map's first and last column and its last row stay out of view.
    const TileMap& map = TileMap::gI();
    cmxLim = (map.tmw - 1) * TILE - gW;
    cmyLim = (map.tmh - 1) * TILE - gH;

    const Ref<Char> me = Char::myCharz();
    const bool onCharacter = x == -1 && y == -1;
    // Shifts the view a sixth of the width in the direction faced. At width 480 with the character
    // at 1000 facing right, cmx is 1000 - 240 + 80 = 840, so the character appears at 160 with
    // more room ahead.
    cmx = (onCharacter ? me->cx - gW2 : x - gW23) + me->cdir * gW6;
    cmy = (onCharacter ? me->cy : y) - gH23;
    clampCamera();
    // Copied after clamping, so that the view starts at rest instead of gliding in.
    cmtoX = cmx;
    cmtoY = cmy;
    updateTileWindow();

    if (!me->cName.empty())
        SavedAccounts::gI().OnLoginCharInfo(me->cName, me->cgender, me->head, me->body, me->leg);
    bindChatBar(*this);
    layOutButtons();
    const int viewChat = Rms::loadRMSInt("viewchat");
    // -1, like 1, switches the view on; other values switch it off.
    Panel::shared().isViewChatServer = viewChat == -1 || viewChat == 1;
}

void GameScr::layOutButtons() {
    if (GameCanvas::gI().isTouch) {
        const bool isNarrow = gW <= 240;
        const bool isWide = gW >= 450;
        // A 480 by 320 screen gives 232 here, which puts yF at 262 and yTG at 219.
        const int yTouchBar = gH - 88;
        xC = gW - (isNarrow ? 35 : 40);
        yC = isNarrow ? 5 : 2;
        xF = gW - (isWide ? 65 : 55);
        yF = yTouchBar + (isWide ? 30 : 35);
        xTG = gW - (isWide ? 47 : 37);
        yTG = yTouchBar - (isWide ? 13 : 1);
    }
    setSkillBarPosition();
    disXC = gW <= 200 ? 30 : 40;
}

void GameScr::updateCamera() {
    if (isPaintOther)
        return;
    if (cmx != cmtoX || cmy != cmtoY) {
        glide(cmx, cameraRemainder_.x, cmtoX);
        glide(cmy, cameraRemainder_.y, cmtoY);
        // Only the position is clamped, not the target: a target past the edge holds the view at
        // the limit.
        clampCamera();
    }
    updateTileWindow();
}

void GameScr::clampCamera() {
    // On a map smaller than the screen the limits win.
    cmx = std::min(std::max(cmx, TILE), cmxLim);
    // With cmyLim at -40 the result is -40 for any cmy, since the upper limit is applied last.
    cmy = std::min(std::max(cmy, 0), cmyLim);
}

void GameScr::updateTileWindow() {
    // The spare columns cover one to the left and one cut by the edge. A view 10.5 tiles wide at
    // tile 3.9 gets gssx 2 and gssxe 15, and the last tile it touches is 14.
    const int columns = (gW + TILE - 1) / TILE + 2;
    const int rows = gH / TILE + 2;
    gssx = std::max(0, cmx / TILE - 1);
    gssy = std::max(0, cmy / TILE);
    gssxe = gssx + columns;
    gssye = std::min(gssy + rows, TileMap::gI().tmh - 1);
}

void GameScr::resetTranslate(mGraphics& g) {
    g.reset();
}

bool GameScr::isSmallScr() const {
    return GameCanvas::gI().w <= 320;
}

void GameScr::setPopupSize(int w, int h) {
    const GameCanvas& canvas = GameCanvas::gI();
    const bool isTiny = canvas.w == 128 || canvas.h <= 208;
    popupW = isTiny ? 126 : w;
    popupH = isTiny ? 160 : h;
    popupY = gH2 - popupH / 2;
    if (canvas.isTouch && !isPaintMessage) {
        if (canvas.h <= 240)
            popupY -= 10;
        if (!canvas.isTouchControlSmallScreen && canvas.isCurrent<GameScr>())
            popupW = 310;
    }
    // Worked out after the width is final, as touch screens may have replaced it with 310.
    popupX = gW2 - popupW / 2;
    // The lowest allowed top is 0 on screens higher than 208, 10 at exactly 208 and -10 below
    // that.
    popupY = std::max(popupY, canvas.h > 208 ? 0 : canvas.h == 208 ? 10 : -10);
}

} // namespace kav
