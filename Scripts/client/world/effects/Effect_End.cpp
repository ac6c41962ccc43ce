/*
 * Builds finishing effects from their orders and runs the frame that all kinds share. Creation
 * settles where the effect starts, takes the first maker that knows the type, and only then sets
 * the effect up. From there update counts and steps while paint draws, until isRemove stops both.
 * Set-up, steps and drawing run behind one guard, so an error in them ends the effect.
 */
#include "client/world/effects/Effect_End.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffectManager.h"
#include "client/world/effects/FinishingEffects.h"

#include <algorithm>

namespace kav {

namespace {

/// The costume whose wearer stands off its foot point.
constexpr int WIDE_COSTUME = 1265;

// Pixels along the facing; a negative shift goes backwards. A POW type on a user facing left (-1)
// gives -1 * -15, so 15 to the right.
int costumeShift(int type) {
    if (type >= Effect_End::POW_BEAM && type <= Effect_End::POW_SEALING)
        return -15;
    return type >= Effect_End::GONG_BEAM && type <= Effect_End::GONG_SEALING ? 10 : 15;
}

// Works on a clone, so the shift does not move the real character. The clone's position and facing
// then replace those in the order.
void startAtUser(EffectOrder& order) {
    const auto user = order.charUse->clone();
    if (user->containsCaiTrang(WIDE_COSTUME))
        user->cx += user->cdir * costumeShift(order.typeEffect);
    order.charUse = user;
    order.at = user->position();
    order.dir = user->cdir;
}

/// Runs a part of an effect; a failure ends the effect.
template <class Step>
void runOrFinish(Effect_End& effect, std::string_view logPrefix, Step step) {
    if (guarded("finishing effect", step))
        return;
    Res::err(text::concat(logPrefix, Client::current().failures().last()));
    effect.finish();
}

} // namespace

Ref<Image> Effect_End::getImage(int id) {
    return id < 0 ? nullptr : mSystem::loadImage(text::concat("/e/e_", id, ".png"));
}

Ref<Effect_End> Effect_End::create(EffectOrder order) {
    if (order.charUse)
        startAtUser(order);
    Ref<Effect_End> effect;
    for (const auto make : {makeEventEffect, makeSkillEffect, makeSealing}) {
        if (!effect)
            effect = make(order);
    }
    // The base class stands in for an unknown type: its setUp finishes at once.
    if (!effect)
        effect = makeRef<Effect_End>(order);
    runOrFinish(*effect, "ERR create_Effect: ", [&] { effect->setUp(); });
    return effect;
}

// x and y read the member order, which is declared before them and so is already filled; start has
// been moved from.
Effect_End::Effect_End(EffectOrder start)
    : order(std::move(start)), x(order.at.x), y(order.at.y), time(mSystem::currentTimeMillis()) {}

void Effect_End::update() {
    if (isRemove)
        return;
    ++f;
    runOrFinish(*this, "ERR update: ", [&] { step(); });
}

void Effect_End::paint(mGraphics& g) {
    if (!isRemove)
        runOrFinish(*this, "", [&] { draw(g); });
}

void Effect_End::finish() {
    isRemove = true;
    release();
}

Ref<FrameImage> Effect_End::skillSheet(int number, int ownSheet) const {
    const auto served =
        mSystem::getFraImage(text::concat("Skills_", order.typePaint, "_", order.typeEffect, "_", number));
    return served ? served : makeRef<FrameImage>(ownSheet);
}

// 17 ticks at 5 per frame on 2 frames give 17 / 5 = 3, then 3 % 2 = 1. The floor of 1 avoids a
// division by zero on a sheet without frames.
int Effect_End::loopFrame(const FrameImage& sheet, int ticks, int ticksPerFrame) {
    return ticks / ticksPerFrame % std::max(sheet.nFrame, 1);
}

int64_t Effect_End::age() const {
    return GameCanvas::gI().timeNow - time;
}

int Effect_End::facingTransform() const {
    return order.dir == -1 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
}

void Effect_End::playSound(int id) const {
    SoundMn::gI().playSound(x, y, id, SoundMn::volume);
}

void Effect_End::startFollowUp(EffectOrder next) const {
    next.skillLevel = order.skillLevel;
    EffectManager::gI().add(std::move(next));
}

} // namespace kav
