/*
 * Paints one frame of the game world and the display laid over it. `GameScr::paint` makes a
 * `ScenePainter` for the frame, which works from back to front: background, ground, figures,
 * foreground, then the display. The stages between the two resets in `paint` use world coordinates
 * under a translation that undoes the camera; the later ones use screen coordinates. Within a
 * stage the order of calls decides what hides what, so moving a line changes the picture. Painting
 * also changes state, since it counts `shock_scr` down.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/NewBagUI.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Dust.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/BgItem.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect2.h"
#include "client/world/effects/EffectManager.h"
#include "client/world/effects/SuperPower.h"
#include "client/world/effects/Teleport.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/Flashes.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/HudImages.h"
#include "client/world/screen/Lottery.h"
#include "client/world/screen/Splashes.h"
#include "client/world/screen/Ticker.h"
#include "client/world/screen/TouchControls.h"

namespace kav {
namespace {

// A quake steps through these offsets backwards, because its counter falls: at `shock_scr` 30, 29,
// 28 and 27 the indices are 2, 1, 0 and 3.
constexpr FixedTable<Point, 4> SHAKE{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
/// Inside the boss that swallows characters.
constexpr int GORBO_BELLY_MAP = 128;
constexpr int FIRST_FOREGROUND_LAYER = 4;
/// Speech bubbles stand above the name.
constexpr int NAME_HEIGHT = 9;

// Goes with shadows, bodies and held heads, while `SKILL_GUARD` goes with skills and mounts. The
// two texts differ only in their last letter.
constexpr std::string_view CHARACTER_GUARD = "Loi ham paint char gamesc";
constexpr std::string_view SKILL_GUARD = "Loi ham paint char gamescr";

/// Paints one frame of the in-game screen, from the back to the front.
class ScenePainter {
public:
    ScenePainter(GameScr& gameScreen, mGraphics& graphics) : screen(gameScreen), g(graphics) {}

    void paint() {
        // A white frame replaces the whole scene, display included, and the quake counter stands
        // still during it.
        if (isWhiteFrame(screen))
            return fillWhite();
        paintBackground();

        // Taken once and kept, because each call of `shakenCamera` moves a running quake on by a
        // frame.
        const Point camera = shakenCamera();
        g.reset();
        g.translate(-camera.x, -camera.y);
        paintGround();
        // Only the figures are lowered by `transY`. The opposite translation after them must stay
        // paired with this one, or the foreground would be lowered too.
        g.translate(0, canvas.transY);
        paintFigures();
        g.translate(0, -canvas.transY);
        paintForeground();

        g.reset();
        part("task arrow", hud::paintArrowPointToNPC);
        if (hud::isInfoBarShown())
            part("info bar", hud::paintInfoBar);
        hud::paint_xp_bar(g);
        // `isPaintOther` leaves out just the notices, controls and overlays; the bars around this
        // block and the topmost effects are still painted.
        if (!screen.isPaintOther) {
            paintNotices();
            paintControls();
            paintOverlays();
        }
        if (hud::isInfoBarShown())
            part("score bar", hud::paintPhuBanBar);
        paintFinishingEffects(EffectManager::gI().hiEffects);
    }

private:
    /// A part that fails loses only itself: the frame goes on with the translation it had, and without a clip.
    template <std::invocable Painter>
    void part(std::string_view where, Painter painter) {
        // Read before the painter runs, because one that stops halfway may leave a translation of
        // its own behind, which would displace all the parts after it.
        const Point translation{g.getTranslateX(), g.getTranslateY()};
        if (guarded(where, painter))
            return;
        g.reset();
        g.translate(translation.x, translation.y);
    }

    // Takes plain functions such as `hud::paintTimers`. They cannot be called without an argument,
    // so the constrained template above refuses them; the lambda made here does satisfy it, so
    // this overload does not call itself.
    void part(std::string_view where, void (*painter)(mGraphics&)) {
        part(where, [&] { painter(g); });
    }

    // Guards the objects one by one, so a monster that fails does not take the rest of its list
    // off the screen.
    template <class T, class Painter>
    void each(std::string_view where, const MyVector<T>& list, Painter painter) {
        for (const Ref<T>& object : list)
            part(where, [&] { painter(*object); });
    }

    template <class T>
    void each(std::string_view where, const MyVector<T>& list) {
        each(where, list, [&](T& object) { object.paint(g); });
    }

    void fillWhite() {
        g.setColor(0xFFFFFF);
        g.fillRect(0, 0, canvas.w, canvas.h);
    }

    // Super power adds a sideways jolt to the quake's offset: 3 to the right on one tick in three,
    // 3 to the left on the others. The shift is subtracted because `paint` negates the camera:
    // with `cmx` 200 and a shift of 1 the translation is -199, which moves the picture 1 to the
    // right.
    Point shakenCamera() {
        Point shift;
        // The index uses the value before the decrement. The counter falls once per painted frame,
        // not per tick, and rests at 0.
        if (screen.shock_scr > 0)
            shift = SHAKE[screen.shock_scr-- % SHAKE.size()];
        if (screen.isSuperPower)
            shift.x += canvas.gameTick % 3 == 0 ? 3 : -3;
        return Point{screen.cmx, screen.cmy} - shift;
    }

    void paintBackground() {
        MapBackground::gI().paintBGGameScr(g);
        g.reset();
        // On this client the picture covers the map background painted just before; when there is
        // no picture, that background stays visible.
        if (mSystem::gI().clientType == mSystem::IP_APPSTORE)
            paint_ios_bg();
        if ((screen.isZerathXuatHien || screen.isFireWorks) && map.bgID != TileMap::TRAIDAT_DADO)
            screen.paintBlackSky(g);
    }

    void paint_ios_bg() {
        HudImages& images = HudImages::gI();
        // `exchange` stores the new `bgID` and yields the old one, so the file is loaded when the
        // background changes and not on every frame. A load that gives nothing is not repeated
        // until the next change.
        if (std::exchange(images.bgIOSType, map.bgID) != map.bgID)
            images.imgBgIOS = GameCanvas::loadImage(text::concat("/bg/bg_ios_", map.bgID, ".png"));
        if (!images.imgBgIOS)
            return;
        fillWhite();
        g.drawImageScale(images.imgBgIOS, 0, 0, canvas.w, canvas.h);
    }

    void paintGround() {
        part("weather", BackgroudEffect::paintBehindTileAll);
        part("map effects", [&] { EffecMn::gI().paintLayer1(g); });
        part("tiles", [&] { map.paintTilemap(g); });
        part("water", [&] { map.paintOutTilemap(g); });
        // Held characters get their heads painted here, above the tiles but beneath the scenery,
        // NPCs and figures that follow.
        if (map.mapID == GORBO_BELLY_MAP) {
            const auto paintIfHeld = [&](Char& c) {
                if (c.isGorboHold)
                    c.paintHeadWithXY(g, c.cx, c.cy, mGraphics::TRANS_NONE);
            };
            each(CHARACTER_GUARD, screen.vCharInMap, paintIfHeld);
            part(CHARACTER_GUARD, [&] { paintIfHeld(*me); });
        }
        paintBgItems(2);
        paintPlayerMenuButton(g);
        part("weather", BackgroudEffect::paintBackAll);
        paintFinishingEffects(EffectManager::gI().lowEffects);
        each("footprint", Effect2::shared().vEffectFeet);
        each("ship", Teleport::shared().vTeleport, [&](Teleport& ship) { ship.paintHole(g); });
        // The shadows have a pass of their own before the NPCs, so that the shadow of one cannot
        // fall over a neighbour.
        each("NPC", screen.vNpc, [&](Npc& npc) {
            if (npc.cHP > 0)
                npc.paintShadow(g);
        });
        each("NPC", screen.vNpc);
    }

    // The own character is painted after the others and so stands in front of them. Skills and
    // mounts wait until the bodies are done, so they lie over them. While the shop panel is open,
    // the other characters are left out of this stage.
    void paintFigures() {
        const bool showsOthers = !canvas.panel->isShowing(Panel::TYPE_SHOP);
        const auto paintSkillAndMount = [&](Char& c) {
            c.paintCharWithSkill(g);
            c.paintMount2(g);
        };

        if (showsOthers) {
            each(CHARACTER_GUARD, screen.vCharInMap, [&](Char& c) {
                if (c.isShadown)
                    c.paintShadow(g);
            });
        }
        part("map effects", [&] { EffecMn::gI().paintLayer2(g); });
        part(CHARACTER_GUARD, [&] { me->paintShadow(g); });
        each("monster", screen.vMob);
        each("ship", Teleport::shared().vTeleport);
        if (showsOthers)
            each(CHARACTER_GUARD, screen.vCharInMap);
        part(CHARACTER_GUARD, [&] { me->paint(g); });
        part(SKILL_GUARD, [&] { paintSkillAndMount(*me); });
        if (showsOthers)
            each(SKILL_GUARD, screen.vCharInMap, paintSkillAndMount);
        each("ground item", screen.vItemMap);
        Dust::gI().paint(g);
    }

    void paintForeground() {
        Splashes::gI().paint(g);
        paintEffect();
        paintBgItems(3);
        each("NPC", screen.vNpc, [&](Npc& npc) { npc.paintName(g); });
        part("map effects", [&] { EffecMn::gI().paintLayer3(g); });
        paintBubbles();
        paintFinishingEffects(EffectManager::gI().mid_2Effects);
        paintFinishingEffects(EffectManager::gI().midEffects);
        part("weather", BackgroudEffect::paintFrontAll);
        // Layers 2 and 3 were painted earlier through `paintBgItems`. These lie over the figures,
        // names and bubbles.
        each("scenery", map.vCurrItem, [&](BgItem& item) {
            if (item.idImage != -1 && item.layer >= FIRST_FOREGROUND_LAYER)
                item.paint(g);
        });
        part("signs", PopUp::paintAll);
        part("sealed boss", [&] { paintSealedBossBar(g, screen); });
        SuperPower::gI().paint(g);
        part("weather", BackgroudEffect::paintFog);
        paintLight();
        part("fly texts", mSystem::paintFlyText);
    }

    void paintBgItems(int layer) {
        part("scenery", [&] { BgItem::paintLayer(g, layer); });
    }

    void paintFinishingEffects(const MyVector<Effect_End>& effects) {
        part("finishing effects", [&] { EffectManager::paintAll(effects, g); });
    }

    void paintEffect() {
        const Effect2::Shared& lists = Effect2::shared();
        each("effect", lists.vEffect2, [&](Effect2& effect) {
            // The screen manager paints the chat pop-ups, above everything else.
            if (!dynamic_cast<ChatPopup*>(&effect))
                effect.paint(g);
        });
        if (!canvas.lowGraphic)
            each("effect", lists.vAnimateEffect);
        each("effect", lists.vEffect2Outside);
    }

    void paintBubbles() {
        const auto paintBubble = [&](const Char& speaker, int raise) {
            if (!speaker.chatInfo)
                return;
            // `raise` makes the distance to the speaker equal, as bubbles are painted without the
            // figures' `transY`. With `transY` 12 a character is painted at `cy` + 12 and its
            // bubble at `cy` - `ch` - 9; an NPC is painted at `cy` and its bubble at `cy` - `ch` -
            // 21. Both gaps are `ch` + 21.
            const Point at{speaker.cx, speaker.cy - speaker.ch - NAME_HEIGHT - raise};
            // The bars and keys to be avoided lie in screen coordinates, so the translation is
            // added for this test alone. The shift that comes back is a distance and holds in
            // world coordinates as well.
            const Rect onScreen = speaker.chatInfo->speechBox().moved(at + Point{g.getTranslateX(), g.getTranslateY()});
            const hud::BubblePlace place = hud::placeBubble(onScreen, Info::POINTER_HEIGHT);
            speaker.chatInfo->paint(g, at.x, at.y, speaker.cdir, place.shift, place.isAside);
        };
        // NPCs are not shifted down as the other figures are.
        each("bubble", screen.vNpc, [&](Npc& npc) { paintBubble(npc, canvas.transY); });
        each("bubble", screen.vCharInMap, [&](Char& c) { paintBubble(c, 0); });
        part("bubble", [&] { paintBubble(*me, 0); });
    }

    void paintLight() {
        if (!map.imgLight || canvas.lowGraphic || ModFunc::GI().GiamDungLuong)
            return;
        // At least 1, since the width is a divisor and the loop's step.
        const int width = std::max(1, map.imgLight->getWidth());
        // Starts at the last multiple of the width at or before the camera, so the row stays fixed
        // to the world: with width 64 and `cmx` 150 the copies stand at 128, 192 and so on to the
        // right edge.
        for (int x = std::max(0, screen.cmx) / width * width; x < screen.cmx + screen.gW; x += width)
            g.drawImage(map.imgLight, x, std::min(0, screen.cmy));
    }

    void paintNotices() {
        part("automation overlay", [&] { ModFunc::GI().Paint(g); });
        hud::paintAgeNotice(g);
        hud::paintGorboProgress(g);
        // Unlike the white frame in `paint`, this one covers only what has been painted so far;
        // controls and overlays still appear on top of the white.
        if (isFusionFrame(screen))
            fillWhite();
    }

    void paintControls() {
        part("skill bar", hud::paintSelectedSkill);
        paintTouchControl(g);
        Ticker::gI().paint(g);

        const ChatPopup::Shared& popups = ChatPopup::shared();
        if (canvas.panel->isShow || canvas.currentDialog || popups.currChatPopup || popups.serverChatPopUp ||
            !canvas.isCurrent<GameScr>())
            return;
        // The base class has to be named: `screen.paint(g)` would enter `GameScr::paint` again and
        // never come to an end.
        part("soft keys", [&] { screen.mScreen::paint(g); });
        if (screen.left == screen.cmdMenu && mScreen::shared().keyMouse == TouchKey::MENU)
            paintMenuFlare();
    }

    void paintMenuFlare() {
        g.drawImage(ItemMap::shared().imageFlare, screen.cmdMenu->x + 10, screen.cmdMenu->y + 15,
                    StaticObj::VCENTER_HCENTER);
    }

    void paintOverlays() {
        g.reset();
        part("timers", hud::paintTimers);
        part("clan members", hud::paintClanMembers);
        part("chat bar", [&] { ChatTextField::gI().paint(g); });
        NewBagUI::GI().Paint(g);
        g.reset();
        // Lights the menu key on one tick in four, so it blinks while the flag is set and no panel
        // is open.
        if (screen.isNewClanMessage && !canvas.panel->isShow && canvas.gameTick % 4 == 0)
            paintMenuFlare();
        Lottery::gI().paint(g);
        hud::paintClock(g);
    }

    // Not const, because `shakenCamera` counts `shock_scr` down through it.
    GameScr& screen;
    mGraphics& g;
    const GameCanvas& canvas = GameCanvas::gI();
    TileMap& map = TileMap::gI();
    const Ref<Char> me = Char::myCharz();
};

} // namespace

// `countEff` starts again from 0 on every call, even while `isPaint` is off and nothing is drawn.
void GameScr::paint(mGraphics& g) {
    countEff = 0;
    if (isPaint)
        ScenePainter(*this, g).paint();
}

} // namespace kav
