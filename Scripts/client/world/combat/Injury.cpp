/*
 * Lands hits on their targets and runs the impact pictures that an attacker keeps in effPaints.
 * Each entry strikes its monster or player on the first update, then counts through its pictures
 * until updateEffect() drops it. The rest lowers a character's HP and MP, shows the loss as flying
 * text, and starts a death that was marked but waited for its hit.
 */
#include "client/platform/CorvidUtil.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharSteps.h"
#include "client/world/combat/EffectPaint.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int HURT_STEPS = 6;
constexpr int HARMLESS = -100; ///< As `damMP`.

void flashOwnBars() {
    GameScr& screen = GameScr::gI();
    screen.isInjureHp = screen.isInjureMp = true;
    screen.twHp = screen.twMp = 0;
}

} // namespace

void EffectPaint::strike(Char& attacker) const {
    GameScr& screen = GameScr::gI();
    if (const auto monster = eMob.lock()) {
        monster->setInjure();
        monster->injureBy = &attacker;
        // Set only for hits of the own character. With cDamFull 1000 and a roll of 4 it is 1000 /
        // 2 - 1000 * 4 / 100 = 460.
        if (attacker.me)
            monster->hpInjure = attacker.cDamFull / 2 - attacker.cDamFull * CorvidUtil::randomNumber(11) / 100;
        const int height = monster->isBigBoss() ? monster->hitHeight() : monster->h / 2;
        screen.startSplash(monster->x, monster->y - height, attacker.cdir);
    } else if (const auto player = eChar.lock()) {
        if (player->charID >= 0)
            player->doInjure();
        screen.startSplash(player->cx, player->cy - player->ch / 2, attacker.cdir);
    }
}

void EffectPaint::update(Char& attacker) {
    // The test reads the old index, so the strike happens once, at index 0, while each update
    // moves on by one picture.
    if (index++ == 0)
        strike(attacker);
}

// A hit without a paint is over at once, but updateEffect() updates before it removes, so even
// such a hit strikes.
bool EffectPaint::isOver() const {
    return !effCharPaint || !effCharPaint->arrEfInfo.has(index);
}

void EffectPaint::paint(mGraphics& g) const {
    if (isOver() || (!eMob && !eChar))
        return;
    const Point at = eMob ? Point{eMob->x, eMob->y - eMob->hitHeight()} : eChar->position();
    SmallImage::drawSmallImage(g, effCharPaint->arrEfInfo[index].idImg, at.x, at.y, mGraphics::TRANS_NONE,
                               StaticObj::BOTTOM_HCENTER);
}

void updateEffect(Char& c) {
    for (const Ref<EffectPaint> hit : c.effPaints)
        hit->update(c);
    c.effPaints.removeIf([](const EffectPaint& hit) { return hit.isOver(); });
    // The index moves only when every(2) holds, since && stops before the increment. Going back to
    // -1 lets the next effect begin at picture 0.
    if (c.effTask && every(2) && !c.effTask->arrEfInfo.has(++c.indexEffTask)) {
        c.effTask = nullptr;
        c.indexEffTask = -1;
    }
}

void Char::doInjure(int64_t hpShow, int64_t mpShow, bool critical, bool byMob) {
    isCrit = critical;
    isMob = byMob;
    // A loss larger than what is left stops at 0: 30 HP less 50 gives 0, not -20.
    cHP = std::max<int64_t>(cHP - hpShow, 0);
    cMP = std::max<int64_t>(cMP - mpShow, 0);
    flashOwnBars();
    if (byMob || (cTypePk != PK_LUYENTAP && damMP != HARMLESS)) {
        GameScr& screen = GameScr::gI();
        if (hpShow > 0)
            screen.startFlyText(text::concat("-", hpShow), cx, cy - ch, 0, -2, critical ? mFont::FATAL : mFont::RED);
        else
            screen.startFlyText(mResources::miss, cx, cy - ch, 0, -2, me ? mFont::MISS_ME : mFont::MISS);
    }
    if (hpShow >= 1)
        isInjure = HURT_STEPS;
    ServerEffect::addServerEffect(Spark::INJURED, refOf(this), 1);
    // Reading the mark also clears it, so one mark starts one death.
    if (!std::exchange(isDie, false))
        return;
    if (me)
        shared().isLockKey = false;
    startDie(xSd, ySd);
}

// Shows a blow without any loss: HP and MP stay as they are.
void Char::doInjure() {
    flashOwnBars();
    isInjure = HURT_STEPS;
    ServerEffect::addServerEffect(Spark::STRUCK, refOf(this), 1);
    isInjureHp = true;
    twHp = 0;
}

// The flag is cleared before the hit is applied, so whichever caller comes second does nothing.
void Char::takePendingHit() {
    if (std::exchange(hasPendingHit, false))
        doInjure(damHP, 0, isCrit, isMob);
}

void settleKillingHit(Char& c) {
    if (!c.hasPendingHit || !c.isDie)
        return;
    const auto attacker = c.hitPendingFrom.lock();
    // The hit can still arrive only if the attacker exists, is the one now found under its id, and
    // shows a skill or has a dart in flight. Otherwise nobody would bring it and the marked death
    // would never start, so it is taken here.
    const bool isOnItsWay =
        attacker && Char::withId(attacker->charID) == attacker && (attacker->skillPaint || attacker->dart);
    if (!isOnItsWay)
        c.takePendingHit();
}

} // namespace kav
