/*
 * Draws and animates what surrounds a character's body: back item, hat, flag, blinking eye,
 * sparks, dust and glows. paintBehind and paintFront both ask showsGlows whether the standing glow
 * is due, but only paintFront runs waitForGlows, which moves the timer that showsGlows reads. The
 * eye is split in a similar way: updateEye advances the step and paintRedEye looks it up. paintBag
 * advances its counter as it draws, so its speed follows the number of calls.
 */
#include "client/world/character/Adornments.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/panel/Panel.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharSteps.h"
#include "client/world/effects/Effect.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {

namespace {

// The values matter: 0 and 1 end the names of the aura and set sheets, and are compared with the
// layer of an Effect.
enum Layer { BEHIND, FRONT };

constexpr int GLOW_DELAY_MS = 1500;
constexpr int BLINKING_HEAD = 934;
constexpr FixedTable SIDEWAYS_FRAMES{2, 3, 4, 5, 6, 9, 10, 13, 14, 15, 16, 26, 27, 28, 29};

// Rows must run from the highest level down, because paintStandingGlow takes the first that fits:
// level 20 fails 25 and 22, then gets 7676 behind and 7599 in front. An image of -1 stands for
// none.
struct PowerGlow {
    int fromLevel;
    int behind;
    int front;
};
constexpr PowerGlow POWER_GLOWS[]{{25, 7678, -1}, {22, 7677, -1}, {19, 7676, 7599}, {16, 7598, 7599}};
// Without an aura, the dust of levels 9 to 13 comes from updateSuperEff, so waitForGlows starts
// above them.
constexpr int FIRST_DUSTY_LEVEL = 14;

struct Sparkle {
    int effect;
    int period;
};
/// A race has the sparkle of its own number, and from level 13 the next one too.
constexpr FixedTable<Sparkle, 3> SPARKLES{{{Spark::POWER_ARC, 25}, {Spark::POWER_MOTES, 4}, {Spark::POWER_RING, 7}}};

/// The eye's frames by step, for each kind of blink; "-" shows nothing.
constexpr FixedTable<std::string_view, 3> BLINKS{
    {"--00110011001100110011001100--", "----00110011001100110011001100----", "----001110011100111----"}};

struct EyeSheet {
    FrameImage fraRedEye{mSystem::loadImage("/redeye.png"), 14, 10};
};

bool isPanelOpen() {
    const auto& panel = GameCanvas::gI().panel;
    return panel && panel->isShow;
}

bool showsAura(const Char& c) {
    return c.idAuraEff >= 0 && (!c.me || Char::shared().isPaintAura);
}

// An aura takes the place of the power glow. When isPaintAura hides the own aura, it counts as not
// shown, and the power glow may appear instead.
bool showsPowerGlow(const Char& c) {
    return Char::shared().isPaintAura2 && !showsAura(c) && !c.isCopy;
}

void paintSheet(mGraphics& g, const std::string& name, int x, int y, int dir) {
    const auto sheet = mSystem::getFraImage(name);
    // The sheet may be null or have no frames; the second test also keeps the modulo below from
    // dividing by zero.
    if (sheet && sheet->nFrame > 0)
        sheet->drawFrame(gameTick() / 4 % sheet->nFrame, x, y, facingTransform(dir), StaticObj::BOTTOM_HCENTER, g);
}

void paintHat(mGraphics& g, const char* prefix, int hat, int cf, Point headTop, int dir) {
    if (hat == -1)
        return;
    const Point offset = CharInfo[cf].hat;
    // With the prefix "hat_sau_" and hat 7, frame 2 gives "hat_sau_ngang_7" and frame 0 gives
    // "hat_sau_7". Offsets are stored for a figure facing right, so dir flips x only.
    paintSheet(g, text::concat(prefix, SIDEWAYS_FRAMES.contains(cf) ? "ngang_" : "", hat), headTop.x + dir * offset.x,
               headTop.y + offset.y, dir);
}

void paintStandingGlow(mGraphics& g, const Char& c, Layer layer) {
    if (showsAura(c) && (layer == BEHIND || !GameCanvas::gI().lowGraphic))
        paintSheet(g, text::concat("aura_", c.idAuraEff, "_", int{layer}), c.cx, c.cy + (layer == FRONT ? 2 : 0),
                   c.cdir);
    if (!showsPowerGlow(c))
        return;
    for (const PowerGlow& glow : POWER_GLOWS) {
        if (c.clevel >= glow.fromLevel) {
            // Frame height 0 makes paintStripFrame take a quarter of the image, which matches the
            // four frames cycled here.
            paintStripFrame(g, layer == BEHIND ? glow.behind : glow.front, gameTick() / 4 % 4, 0, {c.cx, c.cy + 2},
                            mGraphics::TRANS_NONE, StaticObj::BOTTOM_HCENTER);
            return;
        }
    }
}

void paintSetGlow(mGraphics& g, const Char& c, Layer layer) {
    if (c.idEff_Set_Item != -1)
        paintSheet(g, text::concat("set_eff_", c.idEff_Set_Item, "_", int{layer}), c.cx, c.cy + 3, c.cdir);
}

void paintAttachedEffects(mGraphics& g, const Char& c, Layer layer) {
    for (const Ref<Effect> effect : c.vEffChar) {
        if (effect->layer == layer && (effect->isStand != 0 || c.isStandingOrIdle()))
            effect->paint(g);
    }
}

void paintBackEffects(mGraphics& g, const Char& c) {
    for (const Ref<Effect> effect : c.vEffChar) {
        if (effect->effId >= Effect::FIRST_BACK_ITEM)
            effect->paint(g);
    }
}

void paintGuideArrow(mGraphics& g, const Char& c) {
    // A zero in either coordinate means no target. The last test makes the arrow blink, five ticks
    // hidden and five shown.
    if (c.isPaintNewSkill || c.x_hint == 0 || c.y_hint == 0 || c.statusMe == Char::A_DEAD || gameTick() % 10 < 5)
        return;
    const auto arrow = [&](int x, int y, int transform) {
        g.drawRegion(GameScr::gI().arrow, 0, 0, 13, 16, transform, x, y, StaticObj::VCENTER_HCENTER);
    };
    // The sideways gap decides first: up to 100, the mark goes near the target itself. Beyond
    // that, an arrow goes beside the wearer if the heights differ by up to 150, else above or
    // below. From (200, 300) to (500, 100) the gaps are 300 and 200, so it is drawn above, at
    // (200, 225).
    const int side = c.x_hint < c.cx ? -1 : 1;
    if (std::abs(c.cx - c.x_hint) <= 100)
        g.drawImage(Panel::shared().imgBantay, c.x_hint - 30, c.y_hint - 55, 0);
    else if (std::abs(c.cy - c.y_hint) <= 150)
        arrow(c.cx + 30 * side, c.cy - 15, facingTransform(side));
    else if (c.y_hint < c.cy)
        arrow(c.cx, c.cy - 75, mGraphics::TRANS_MIRROR_ROT90);
    else
        arrow(c.cx, c.cy + 45, mGraphics::TRANS_ROT90);
}

/// Behind and above the foot point.
Point bagOffset(const Char& c) {
    // The order counts: a skill being shown outranks an injury, and both outrank statusMe.
    if (c.isShowingSkill())
        return {-1, 17};
    if (c.isInjure >= 1)
        return {5, 18};
    switch (c.statusMe) {
    case Char::A_STAND:
        return {8, c.cp1 % 15 > 4 ? 18 : 17};
    case Char::A_RUN:
        return {7, c.cf > 3 ? 18 : 17};
    case Char::A_JUMP:
    case Char::A_AUTOJUMP:
        return {5, 20};
    case Char::A_FALL:
        return {5, c.cf == Pose::GLIDE ? 16 : 20};
    case Char::A_NOTHING:
        return {8, 17};
    case Char::A_FLY:
        return c.cf == Pose::GLIDE ? Point{0, 23} : Point{5, 22};
    default:
        return {};
    }
}

} // namespace

void Adornments::paintBag(mGraphics& g, const Char& wearer, const Table<int>& pictures, int x, int y, int dir,
                          bool isPaintChar) {
    if (pictures.empty())
        return;
    const bool flaps = gameTick() % 10 > 5;
    fBag = (fBag + 1) % 10001;
    int frame = fBag / 4 % pictures.size();
    // On the move only pictures 0 and 1 flap, but a later picture of the cycle is played out
    // first: with four pictures and fBag at 9, pictures 2 and 3 run until fBag reaches 16, which
    // gives 0. Resetting fBag then keeps the wearer in this branch until it stops.
    if (isPaintChar && pictures.size() >= 2 && frame <= 1 && !wearer.isStandingOrIdle()) {
        fBag = 0;
        frame = flaps ? 1 : 0;
    } else if (!isPaintChar && pictures.size() == 2) {
        frame = 1;
    } else if (!isPaintChar && pictures.size() == 3) {
        frame = flaps || pictures[2] < 0 ? 1 : 2;
    }
    const Point offset = bagOffset(wearer);
    SmallImage::drawSmallImage(g, pictures[frame], x - dir * offset.x, y - offset.y, facingTransform(dir),
                               StaticObj::VCENTER_HCENTER);
}

void Adornments::paintHat_behind(mGraphics& g, const Char& wearer, int cf, Point headTop, int dir) {
    paintHat(g, "hat_sau_", wearer.idHat, cf, headTop, dir);
}

void Adornments::paintHat_front(mGraphics& g, const Char& wearer, int cf, Point headTop, int dir) {
    paintHat(g, "hat_truoc_", wearer.idHat, cf, headTop, dir);
}

void Adornments::paintPKFlag(mGraphics& g, const Char& wearer, Point feet) {
    if (wearer.cFlag == 0 || wearer.cFlag == -1 || wearer.flagImage < 0)
        return;
    const int bob = gameTick() % 20 >= 11 ? gameTick() % 4 / 2 : 0;
    SmallImage::drawSmallImage(g, wearer.flagImage, wearer.cdir == 1 ? feet.x - 10 : feet.x,
                               feet.y - wearer.ch - 30 + bob, facingTransform(-wearer.cdir), 0);
}

void Adornments::updateEye(const Char& wearer) {
    if (wearer.head != BLINKING_HEAD)
        return;
    const int64_t now = GameCanvas::gI().timeNow;
    // Between blinks the step rests at 0, where each string in BLINKS has "-", so no eye is drawn.
    if (now < timeAddChopmat) {
        fChopmat = 0;
    } else if (++fChopmat >= std::ssize(BLINKS[blink_])) {
        // The step returns to 0 before another kind is chosen, because the strings differ in
        // length (30, 34 and 23) and paintRedEye uses the step as an index. FIRST is not chosen
        // again.
        fChopmat = 0;
        timeAddChopmat = now + Res::random(2000, 3500);
        blink_ = Res::random(2) == 0 ? QUICK : SLOW;
    }
}

void Adornments::paintRedEye(mGraphics& g, const Char& wearer, Point headCorner, int dir) const {
    const char frame = BLINKS[blink_].at(static_cast<std::size_t>(fChopmat));
    if (wearer.head != BLINKING_HEAD || !wearer.isStandingOrIdle() || frame == '-')
        return;
    perClient<EyeSheet>().fraRedEye.drawFrame(frame - '0', headCorner.x + (dir == 1 ? 8 : -8), headCorner.y + 15,
                                              facingTransform(dir),
                                              dir == 1 ? StaticObj::TOP_LEFT : StaticObj::TOP_RIGHT, g);
}

void Adornments::updateSuperEff(Char& wearer) {
    if (isPanelOpen() || wearer.isCopy || wearer.isFusion || wearer.pendingPos || wearer.isPet || wearer.isMiniPet ||
        wearer.isMonkey == 1 || showsAura(wearer))
        return;
    // Counted before the level test, so ty also grows outside levels 9 to 13.
    ++wearer.ty;
    if (wearer.clevel < 9 || wearer.clevel > 13)
        return;
    if (wearer.ty == 40 || wearer.ty == 50)
        raiseLandingDust(wearer);
    if (wearer.ty <= 50 || !SPARKLES.has(wearer.cgender))
        return;
    // Level 13 adds the sparkle of the next race, wrapping round: race 2 gets entries 2 and 0.
    for (int i = 0; i < (wearer.clevel == 13 ? 2 : 1); ++i) {
        const Sparkle sparkle = SPARKLES[(wearer.cgender + i) % SPARKLES.size()];
        if (every(sparkle.period))
            ServerEffect::addServerEffect(sparkle.effect, refOf(&wearer), 1);
    }
}

bool Adornments::showsGlows(const Char& wearer) const {
    return wearer.isStandingOrIdle() && !isPanelOpen() && mSystem::currentTimeMillis() > timeBlue;
}

/// A character that has stopped kicks up dust twice before its glows come on.
void Adornments::waitForGlows(const Char& wearer) {
    const int64_t now = mSystem::currentTimeMillis();
    // Each call during movement pushes the start forward again, so the delay runs from the last
    // such call.
    if (!wearer.isStandingOrIdle()) {
        timeBlue = now + GLOW_DELAY_MS;
        dustsLeft_ = 2;
        return;
    }
    const bool isDusty = showsAura(wearer) || (showsPowerGlow(wearer) && wearer.clevel >= FIRST_DUSTY_LEVEL);
    // The dusts divide the wait of 1500 ms: with two left the limit is timeBlue - 1000, or 500 ms
    // after stopping, and with one left it is 1000 ms after. An open panel holds them back.
    if (isDusty && !isPanelOpen() && dustsLeft_ > 0 && now > timeBlue - 500 * dustsLeft_) {
        --dustsLeft_;
        raiseLandingDust(wearer);
    }
}

void Adornments::paintBehind(mGraphics& g, const Char& wearer) const {
    if (showsGlows(wearer))
        paintStandingGlow(g, wearer, BEHIND);
    paintAttachedEffects(g, wearer, BEHIND);
    paintSetGlow(g, wearer, BEHIND);
    paintBackEffects(g, wearer);
}

void Adornments::paintFront(mGraphics& g, const Char& wearer) {
    paintSetGlow(g, wearer, FRONT);
    // Nothing else moves the timer, so a wearer whose paintFront is not called keeps its old
    // timeBlue and dust count.
    waitForGlows(wearer);
    if (showsGlows(wearer))
        paintStandingGlow(g, wearer, FRONT);
    paintAttachedEffects(g, wearer, FRONT);
    paintGuideArrow(g, wearer);
}

} // namespace kav
