/*
 * Advances the in-game screen by one tick. `GameScr::update` takes the keys, ends cool-downs and
 * moves the camera, then updates the figures, the overlays and the counters that the display
 * shows. Many steps run under a guard of their own, but their order still matters where one reads
 * another's result: the health and mana bars follow the character after its update, and the camera
 * is capped only after it has moved. `updateLockTick` is an entry of its own, which `update` does
 * not call.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/login/LoginScr.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/platform/ImgByName.h"
#include "client/platform/SmallImage.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUp.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Dust.h"
#include "client/world/data/Skill.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect2.h"
#include "client/world/effects/EffectManager.h"
#include "client/world/effects/SuperPower.h"
#include "client/world/effects/Teleport.h"
#include "client/world/items/ItemMap.h"
#include "client/world/items/ItemTime.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/Flashes.h"
#include "client/world/screen/FlyTexts.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Lottery.h"
#include "client/world/screen/MapTaps.h"
#include "client/world/screen/Splashes.h"
#include "client/world/screen/Ticker.h"
#include "client/world/side/MobCapcha.h"

namespace kav {
namespace {

constexpr int QUAKING_MAP = 137;
constexpr int INJURY_FLASH_STEPS = 20;
constexpr int COOL_DOWN_MARGIN_MS = 25;
// A negative `xSkill` counts as hidden, so `showOrHideSkillBar` can tell from the position alone
// that the bar has to be put back.
constexpr int HIDDEN_SKILL_BAR_X = -200;
constexpr int REPORTS_PER_TIMING = 100;

/// Each object has a guard of its own, so that one that fails holds up no other.
template <class T>
void updateEach(std::string_view where, const MyVector<T>& list) {
    for (const Ref<T>& object : list)
        guarded(where, [&] { object->update(); });
}

void takeShortcutKeys(GameScr& screen) {
    GameCanvas& canvas = GameCanvas::gI();
    const Ref<Char> me = Char::myCharz();
    if (canvas.takeKey(KeySlot::TAB))
        me->findNextFocusByKey();
    // The key is asked for last, so a press made while a panel or the chat bar is open is not
    // taken here.
    if (!canvas.panel->isShow && !ChatTextField::gI().isShow && canvas.takeKey(KeySlot::RIGHT_SOFT))
        me->findNextFocusByKey();
    if (canvas.takeKey(KeySlot::Q)) {
        me->searchItem();
        if (me->itemFocus)
            screen.pickItem();
    }
}

void endCoolDowns() {
    const Ref<Char> me = Char::myCharz();
    const auto endIfOver = [](const Ref<Skill>& skill) {
        // The sum is formed in 64 bits; a `coolDown` of 500 is tested as 525. A skill that is both
        // `myskill` and in `vSkill` is harmless, since the second pass finds its flag already
        // cleared.
        if (skill && skill->paintCanNotUseSkill &&
            Util::CanDoWithTime(skill->lastTimeUseThisSkill, int64_t{skill->coolDown} + COOL_DOWN_MARGIN_MS))
            skill->paintCanNotUseSkill = false;
    };
    endIfOver(me->myskill);
    for (const Ref<Skill>& skill : me->vSkill)
        endIfOver(skill);
}

void updateFigures(GameScr& screen) {
    updateEach("character", screen.vCharInMap);
    updateEach("ship", Teleport::shared().vTeleport);
    guarded("own character", [] { Char::myCharz()->update(); });
    // The local `Ref` keeps naming the same invitation during the call, even if its update
    // replaces or clears `popUpYesNo`.
    if (const Ref<PopUpYesNo> invitation = screen.popUpYesNo)
        guarded("invitation", [&] { invitation->update(); });
    guarded("map effects", [] { EffecMn::gI().update(); });
    updateEach("monster", screen.vMob);
    updateEach("NPC", screen.vNpc);
    guarded("captcha", [] { MobCapcha::gI().update(); });
}

/// A touch screen hides a bar that holds nothing but the first skill.
void showOrHideSkillBar(GameScr& screen) {
    int nSkill = GameScr::numSkill;
    // Skips only the empty slots at the end: of five slots, skills in 0 and 2 give 3, one in slot
    // 0 gives 1. A bar with no skill gives 0 and is not hidden.
    while (nSkill > 0 && !screen.shownSkills()[nSkill - 1])
        --nSkill;
    if (nSkill == 1 && GameCanvas::gI().isTouch)
        screen.xSkill = HIDDEN_SKILL_BAR_X;
    else if (screen.xSkill < 0)
        screen.setSkillBarPosition();
}

void updateOverlays(GameScr& screen) {
    Dust::gI().update();
    FlyTexts::gI().update();
    guarded("signs", PopUp::updateAll);
    Splashes::gI().update();
    guarded("tap marker", [] { MapTaps::gI().updateClickToArrow(); });
    updateEach("ground item", screen.vItemMap);
    guarded("effects", Effect2::updateAll);
    guarded("weather", BackgroudEffect::updateEff);
    guarded("notices", [&] { screen.info1->update(); });
    guarded("world chat", [&] { screen.info2->update(); });
}

// A loss drains by half the gap per call, a gain shows at once: from 100 to 60 the bar goes 80,
// 70, 65, 63, 62, 61, 60. Without the minimum of 1, a gap of 1 would halve to 0 and never close.
// While `isInjured` is set the bar holds still; the twentieth such call clears the flag, and the
// next one starts the drain.
void drainBar(int64_t& shown, int64_t real, bool& isInjured, int& injuredSteps) {
    if (!isInjured) {
        shown = shown > real ? shown - std::max<int64_t>(1, (shown - real) / 2) : real;
    } else if (++injuredSteps >= INJURY_FLASH_STEPS) {
        injuredSteps = 0;
        isInjured = false;
    }
}

} // namespace

void GameScr::update() {
    const GameCanvas& canvas = GameCanvas::gI();
    ModFunc::GI().updateInGame();
    if (canvas.isCurrent<GameScr>())
        guarded("shortcut keys", [&] { takeShortcutKeys(*this); });
    // `ScenePainter` counts these 30 down, one for each painted frame.
    if (TileMap::gI().mapID == QUAKING_MAP && canvas.gameTick % 100 == 0)
        shock_scr = 30;
    endCoolDowns();
    if (isAutoPlay && canvas.gameTick % 20 == 0)
        guarded("auto play", [&] { autoPlay(); });
    guarded("lottery", [] { Lottery::gI().update(); });
    SmallImage::update();
    LoginScr::shared().isContinueToLogin = false;
    reportMoveTiming();

    updateCamera();
    guarded("chat bar", [] { ChatTextField::gI().update(); });
    updateFigures(*this);
    showOrHideSkillBar(*this);
    placeCentreKey();
    updateOverlays(*this);

    const Ref<Char> me = Char::myCharz();
    drainBar(dHP, me->cHP, isInjureHp, twHp);
    drainBar(dMP, me->cMP, isInjureMp, twMp);
    if (tMenuDelay > 0)
        --tMenuDelay;
    countDownArena();
    guarded("flashes", [&] { updateFlashes(*this); });
    SuperPower::gI().update();
    // Overrides what `updateCamera` chose, so it must come later: with `yR` 400 a `cmy` of 350
    // becomes 300. The tile window depends on the camera and is worked out again.
    if (isMeCallZerath) {
        cmy = std::min(cmy, yR - 100);
        updateTileWindow();
    }
    updateEach("item timer", Char::shared().vItemTime);
    updateEach("timed text", textTime);
    Ticker::gI().update();

    if (canvas.gameTick % 4000 == 1000)
        ImgByName::checkDelHash(10, false);
    guarded("finishing effects", [] { EffectManager::gI().update(); });
}

// Message reading resumes on the call that brings `lockTick` from 1 to 0. At 0 nothing happens, so
// a stop made without setting `lockTick` is not lifted here.
void GameScr::updateLockTick() {
    if (lockTick > 0 && --lockTick == 0)
        Controller::gI().isStopReadMessage = false;
}

// Measures how long `tickMove` takes to get from 1 to 100, then starts over. While it stays at 1
// the start time moves along. Whole seconds are sent: 12,700 ms gives 12.
void GameScr::reportMoveTiming() {
    if (tickMove == 1)
        moveTimingStart_ = mSystem::currentTimeMillis();
    if (tickMove == REPORTS_PER_TIMING) {
        tickMove = 0;
        Service::gI().checkMMove(static_cast<int>((mSystem::currentTimeMillis() - moveTimingStart_) / 1000));
    }
}

// The clock is asked last, so `lastArenaSecond_` comes into play only while a fight has time left.
void GameScr::countDownArena() {
    if (secondVS > 0 && isVS() && Util::hasSecondPassed(lastArenaSecond_))
        --secondVS;
}

} // namespace kav
