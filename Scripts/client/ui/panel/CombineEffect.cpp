/*
 * Plays the animation that follows a combination. The start method loads the icons and counters,
 * update carries the effect from Circling to Result, and finish returns it to Idle, while paint
 * draws the state without changing it. One effect per client is reused, so start resets the
 * counters and icons of the previous run. The icons circle round center_, a point on the screen
 * that aimAt derives from an NPC or a place on the map. Several waits depend on the global
 * gameTick, so their length varies with the moment they begin.
 */
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/ui/Info.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Combine.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/items/ItemMap.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

// How a kind is staged: the number of circling icons, the angle of the first one in degrees, and
// how often the circle closes or, for Sparkle, how many bursts play. The rows of the table below
// must follow the order of CombineEffect::Kind, which is their index.
struct Choreography {
    int dots;
    int startAngle;
    int pulses;
};
/// By kind. A craft has one dot for each listed item.
constexpr FixedTable<Choreography, 5> CHOREOGRAPHIES{{{5, 90, 2}, {2, 0, 1}, {7, 25, 1}, {0, 1, 4}, {0, 25, 1}}};

constexpr int TYPE_UPGRADE_STONE = 14;
constexpr int FULL_RADIUS = 90;
constexpr int SCATTERED_RADIUS = 300;
constexpr int SUCCESS_STEPS = 61;

// Effect data, played on the layer above everything
constexpr int GATHER_BURST = 20;
constexpr int SUCCESS_BURST = 21;
constexpr int FAILURE_SMOKE = 22;
constexpr int TOP_LAYER = 4;
// Server effects
constexpr int CRACKLE = 132;
constexpr int GROUND_GLOW = 114;

// The ticks are counted by the game and not by the effect, so a wait for isTickOf(20) can take
// from one to twenty ticks.
bool isTickOf(int period) {
    return GameCanvas::gI().gameTick % period == 0;
}

Point camera() {
    return {GameScr::gI().cmx, GameScr::gI().cmy};
}

void paintFlare(mGraphics& g, Point foot) {
    if (isTickOf(4))
        g.drawImage(ItemMap::shared().imageFlare, foot.x, foot.y, StaticObj::BOTTOM_HCENTER);
}

} // namespace

CombineEffect& CombineEffect::gI() {
    return perClient<CombineEffect>();
}

void CombineEffect::start(Kind kind, bool isSuccess, int resultIcon, int mainIcon) {
    const Choreography& choreography = CHOREOGRAPHIES[static_cast<int>(kind)];
    phase_ = Phase::Circling;
    kind_ = kind;
    isSuccess_ = isSuccess;
    if (kind == Kind::Sparkle)
        center_ = {GameCanvas::gI().hw, GameCanvas::gI().hh};

    // The dot slots and resultIcon_ must be set before takeIcons runs: it writes into the slots,
    // and for an upgrade it replaces the result icon.
    dotIcons_ = Table<int>(choreography.dots, NO_ICON);
    resultIcon_ = resultIcon;
    takeIcons(mainIcon);
    isMerged_ = false;

    radius_ = FULL_RADIUS;
    angle_ = choreography.startAngle;
    speed_ = 1;
    isClosing_ = true;
    pulsesLeft_ = choreography.pulses;
    // Both counters run down together in update: the circle begins to turn on the tenth update and
    // to close on the thirtieth.
    startDelay_ = 10;
    radiusDelay_ = 30;
    resultSteps_ = 0;
    say(mResources::combineSpell);
}

// Derives the icons from the combine list. Craft appends a dot for each item; Merge puts the first
// item in dot 0 and later ones in dot 1; Gather gives the whole circle one icon. For Upgrade the
// stones fill the circle, and the other item serves as both centre and result. Sparkle takes
// nothing from the list and keeps the icons passed to start.
void CombineEffect::takeIcons(int mainIcon) {
    const auto& items = Combine::gI().vItemCombine;
    centerIcon_ = mainIcon;
    for (int i = 0; i < items.size(); ++i) {
        const ItemTemplate& item = *items.elementAt(i)->template_;
        if (kind_ == Kind::Craft)
            dotIcons_.push_back(item.iconID);
        else if (kind_ == Kind::Merge)
            dotIcons_[std::min(i, 1)] = item.iconID;
        else if (kind_ == Kind::Gather || (kind_ == Kind::Upgrade && item.type == TYPE_UPGRADE_STONE))
            std::ranges::fill(dotIcons_, item.iconID);
        else if (kind_ == Kind::Upgrade)
            centerIcon_ = resultIcon_ = item.iconID;
    }
}

// An NPC found on the map takes precedence over the given point. If there is none, idNPC keeps its
// former value.
void CombineEffect::aimAt(int npcTemplateId, Point onMap) {
    if (const Ref<Npc> npc = GameScr::gI().findNPCInMap(npcTemplateId)) {
        onMap = npc->position();
        idNPC = npcTemplateId;
    }
    // Map coordinates become screen coordinates with the camera of this moment; a later camera
    // move leaves center_ as it is.
    center_ = onMap - camera();
}

// Gives the line to the NPCs of the aimed template; Sparkle and Craft stay silent because they
// involve no NPC.
void CombineEffect::say(std::string_view line) const {
    for (const Ref<Npc>& npc : GameScr::gI().vNpc) {
        if (involvesNpc() && npc->template_->npcTemplateId == idNPC)
            npc->addInfo(line);
    }
}

void CombineEffect::playEffect(int id, Point offset, int loops) const {
    const Point at = center_ + offset;
    EffecMn::gI().addEff(id, at.x, at.y, TOP_LAYER, loops, 1);
}

void CombineEffect::update() {
    if (!isRunning())
        return;
    radiusDelay_ = std::max(0, radiusDelay_ - 1);
    startDelay_ = std::max(0, startDelay_ - 1);
    if (startDelay_ > 0)
        return;
    if (phase_ == Phase::Circling)
        updateCircling();
    else if (isSuccess_)
        updateSuccess();
    else
        updateFailure();
}

// Once the pulses are used up, the effect waits for the next twentieth tick and moves on to
// Result. Sparkle has no circle, so it counts bursts instead, one on every tenth tick.
void CombineEffect::updateCircling() {
    if (pulsesLeft_ < 1) {
        if (isTickOf(20))
            phase_ = Phase::Result;
    } else if (kind_ != Kind::Sparkle) {
        pulse();
    } else if (isTickOf(10)) {
        playEffect(SUCCESS_BURST, {-10, 25}, 1);
        --pulsesLeft_;
    }
    if (!isTickOf(20))
        return;
    if (kind_ != Kind::Sparkle)
        EffectPanel::addServerEffect(CRACKLE, center_.x, center_.y, 2);
    EffectPanel::addServerEffect(GROUND_GLOW, center_.x, center_.y + 20, 2);
}

/// The circle speeds up as it closes, and slows down as it opens again.
void CombineEffect::pulse() {
    // The speed moves in steps of 2 from its start at 1: it climbs to 41 while closing and falls
    // back to 9 while opening.
    if (isTickOf(2) && (isClosing_ ? speed_ <= 39 : speed_ >= 11))
        speed_ += isClosing_ ? 2 : -2;
    if (radiusDelay_ == 0) {
        // From 90 in steps of 5 the circle needs 18 updates to close. It then rests until a tenth
        // tick before it turns round.
        if (isClosing_ ? radius_ > 0 : radius_ < FULL_RADIUS) {
            radius_ += isClosing_ ? -5 : 5;
        } else if (isTickOf(10)) {
            // A pulse is counted when the circle has closed, not when it has opened again. The
            // last pulse therefore leaves the radius at 0, where updateFailure starts to scatter
            // the dots.
            pulsesLeft_ -= isClosing_ ? 1 : 0;
            radiusDelay_ = isClosing_ ? 5 : 10;
            isClosing_ = !isClosing_;
        }
    }
    angle_ = Res::fixangle(angle_ - speed_);
}

void CombineEffect::updateSuccess() {
    if (resultSteps_ == 0) {
        if (kind_ == Kind::Gather)
            playEffect(GATHER_BURST, {-3, 15}, 2);
        else
            playEffect(SUCCESS_BURST, {-10, 25}, 1);
        say(mResources::combineSuccess);
        // From here on paint shows the result icon in the middle and leaves out the dots.
        isMerged_ = true;
    }
    if (++resultSteps_ == SUCCESS_STEPS)
        finish();
}

void CombineEffect::updateFailure() {
    if (resultSteps_++ == 0)
        playEffect(FAILURE_SMOKE, {-3, 25}, 1);
    // The angle no longer changes, so the dots fly straight outwards. From radius 0 the steps of
    // 10 hit 20 exactly on the second update, and the NPC speaks once; a step that skips 20 would
    // silence it.
    if (radius_ < SCATTERED_RADIUS) {
        radius_ += 10;
        if (radius_ == 20)
            say(mResources::combineFail);
    } else if (isTickOf(20)) {
        finish();
    }
}

void CombineEffect::finish() {
    stop();
    // The second panel is opened unless a Sparkle or a Craft has succeeded.
    if (Panel::isWideScreen() && (!isSuccess_ || involvesNpc()))
        Panel::openSecond(Panel::TYPE_BODY);
    if (kind_ == Kind::Craft)
        firstPanel().hideNow();
}

// Spreads the dots evenly, in whole degrees: five stand 72 apart, seven 51. The division by 1024
// undoes the scale of Res::sin and Res::cos, and the minus turns the angle upwards on a screen
// whose y grows downwards, so 90 degrees is straight above the centre. There must be at least one
// dot, which the loop in paint ensures.
Point CombineEffect::dotAt(int index) const {
    const int angle = Res::fixangle(angle_ - 360 / dotIcons_.size() * index);
    return center_ + Point{Res::cos(angle) * radius_ / 1024, -Res::sin(angle) * radius_ / 1024};
}

// Later calls cover earlier ones: the dark sky first, then the NPC, flares, effects and one more
// flare, and the icons on top.
void CombineEffect::paint(mGraphics& g) const {
    GameScr::gI().paintBlackSky(g);
    paintNpc(g);
    for (const int dx : {-5, 5, 0})
        paintFlare(g, center_ + Point{dx, 15});
    for (const Ref<Effect2>& effect : Effect2::shared().vEffect3)
        effect->paint(g);
    paintFlare(g, center_ + Point{0, 15});

    style::paintIcon(g, isMerged_ ? resultIcon_ : centerIcon_, center_);
    for (int i = 0; i < dotIcons_.size() && !isMerged_; ++i)
        style::paintIcon(g, dotIcons_[i], dotAt(i));
}

/// The NPC stands out from the darkened world.
void CombineEffect::paintNpc(mGraphics& g) const {
    const auto& screen = GameScr::gI();
    // NPCs are painted in map coordinates, so the camera offset is applied here and has to be
    // reset before the icons, which use screen coordinates.
    g.translate(-screen.cmx, -screen.cmy);
    for (const Ref<Npc>& npc : screen.vNpc) {
        if (!involvesNpc() || npc->template_->npcTemplateId != idNPC)
            continue;
        npc->paint(g);
        if (npc->chatInfo)
            npc->chatInfo->paint(g, npc->cx, npc->cy - npc->ch - GameCanvas::gI().transY, npc->cdir);
    }
    GameCanvas::gI().resetTrans(g);
}

} // namespace kav
