/*
 * Runs server-ordered effects as steps of small images taken from the game data. The adding
 * functions all go through add, which puts the effect into a list that the effect remembers, so
 * that it can remove itself when its plays are used up. Update moves to the next step, and paint
 * draws it at a fixed point or wherever the followed monster or character now stands.
 */
#include "client/world/effects/ServerEffect.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/effects/Effect2.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int DRAWN_AT_ZOOM_1 = 7;
constexpr int TICKS_BETWEEN_CHECKS = 11;

} // namespace

ServerEffect::ServerEffect(Ref<EffectCharPaint> steps, MyVector<Effect2>& home, int plays)
    : eff(std::move(steps)), list(home), loopCount(plays) {}

Ref<ServerEffect> ServerEffect::add(MyVector<Effect2>& list, int id, Point at, int loopCount) {
    // Id 5 reads entry 4; id -3 becomes 253 and reads entry 252.
    const auto steps = GameData::gI().efs.valueOr((id < 0 ? id + 256 : id) - 1);
    // An effect without steps must not get into the list, since paint reads a step without
    // checking.
    if (!steps || steps->arrEfInfo.empty())
        return nullptr;
    const auto effect = makeRef<ServerEffect>(steps, list, loopCount);
    effect->at = at;
    list.addElement(effect);
    return effect;
}

void ServerEffect::addServerEffect(int id, int x, int y, int loopCount, int trans) {
    if (const auto effect = add(shared().vEffect2, id, {x, y}, loopCount))
        effect->trans = trans;
}

void ServerEffect::addServerEffect(int id, const Ref<Mob>& m, int loopCount) {
    if (const auto effect = add(shared().vEffect2, id, {m->x, m->y}, loopCount))
        effect->m = m;
}

void ServerEffect::addServerEffect(int id, const Ref<Char>& c, int loopCount) {
    if (const auto effect = add(shared().vEffect2, id, c->position(), loopCount)) {
        effect->c = c;
        // Kept apart from the link, which alone could not tell a lost character from an effect
        // that never had one.
        effect->followsCharacter = true;
    }
}

void EffectPanel::addServerEffect(int id, int x, int y, int loopCount) {
    ServerEffect::add(Effect2::shared().vEffect3, id, {x, y}, loopCount);
}

bool ServerEffect::hasLostItsCharacter() const {
    // The player's own character counts as present without being looked up in the map's list.
    const Ref<Char> followed = c;
    return followsCharacter && followed != Char::myCharz() && !GameScr::gI().vCharInMap.contains(followed);
}

void ServerEffect::update() {
    bool isOver = gameTick() % TICKS_BETWEEN_CHECKS == 0 && hasLostItsCharacter();
    if (++i0 >= eff->arrEfInfo.size()) {
        i0 = 0;
        // A loopCount of 1, 0 or less gives one play, and 3 gives three.
        isOver |= --loopCount <= 0;
    }
    if (isOver)
        list.removeElement(this);
}

void ServerEffect::paint(mGraphics& g) {
    // The count is shared by all server effects and goes up even for those left out.
    if (mGraphics::shared().zoomLevel == 1 && ++GameScr::gI().countEff > DRAWN_AT_ZOOM_1)
        return;
    // When the link yields nothing, at keeps the last place, so the effect plays on there.
    if (const Ref<Char> character = c)
        at = {character->cx, character->cy + worldShift()};
    if (const Ref<Mob> monster = m)
        at = {monster->x, monster->y + worldShift()};
    const EffectInfoPaint& step = eff->arrEfInfo[i0];
    const Point centre = at + Point{step.dx, step.dy};
    if (GameCanvas::isPaint(centre.x, centre.y))
        SmallImage::drawSmallImage(g, step.idImg, centre.x, centre.y, trans, StaticObj::VCENTER_HCENTER);
}

} // namespace kav
