/*
 * Turns the own character's fire and skill commands into an attack, a talk, a pickup or a walk.
 * doSelectSkill() and doUseSkill() settle the skill and can lead on to doFire(), which asks
 * isAttack() whether to play an attack now. isAttack() also serves the other kinds of focus itself
 * and answers false for them. When something is out of reach, the character is sent walking with a
 * FIRE command attached, to take up the same attempt again. Lack of mana or an unlearnt skill
 * stops an attack in checkSkillValid().
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharSteps.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/GameData.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Bosses.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int FIRST_SKILL_TASK = 2;
constexpr int TRAINING_DUMMY = 0;
constexpr int ITEM_TO_CONFIRM = 673;
constexpr int MASCOT = 5;
constexpr int TALKING_DISTANCE = 59;
constexpr int MENU_DELAY_STEPS = 50;
constexpr int CLOSE_SPACING = 20, RANGED_SPACING = 60, BOSS_MARGIN = 30;
constexpr int RANGED_AT_MONSTERS = 101, RANGED_AT_PLAYERS = 61; ///< The least reach of a ranged skill.
constexpr int EXAM_MAP = 51;
constexpr FixedTable MAPS_WITHOUT_PLAYER_MENU{EXAM_MAP, 52};
constexpr FixedTable STADIUM_MAPS{112, 113};

void clearKeys() {
    GameCanvas& canvas = GameCanvas::gI();
    canvas.clearKeyHold();
    canvas.clearKeyPressed();
}

void approach(Char& me, int x, int y) {
    me.walkTo(x, y, makeRef<Command>("", ScreenAction::FIRE));
    clearKeys();
}

/// The character must already face the one it walks up to.
void walkUpTo(Char& me, int x, int y) {
    // Stops 20 or more pixels short, on the character's own side: facing right towards x = 300
    // with a roll of 5, the goal is 300 - 25 = 275.
    approach(me, x - me.cdir * (20 + Res::random(0, 20)), y);
}

/// Walks into reach of a target that the character faces; tells whether it had to.
bool walkIntoReach(Char& me, Point target, int margin) {
    // Reach is a box of dx by dy around the character, and a target exactly on its edge counts as
    // within reach.
    const bool isTooFar = std::abs(me.cx - target.x) > me.myskill->dx;
    if (!isTooFar && std::abs(me.cy - target.y) <= me.myskill->dy)
        return false;
    // The goal lies a margin inside the reach: with dx 100, margin 20 and a target at 500 on the
    // right, it is 500 - 80 = 420. If only the height is wrong, the goal is the target's own
    // column.
    approach(me, target.x - (isTooFar ? me.cdir * (me.myskill->dx - margin) : 0), target.y);
    return true;
}

/// Steps back from a target that is too close, unless that would be off the ground.
void keepDistance(Char& me, int targetX, bool isRanged, int margin) {
    const int spacing = isRanged ? RANGED_SPACING : CLOSE_SPACING;
    const int distance = std::abs(me.cx - targetX);
    // As cdir points at the target, this place is on the side where the character already stands.
    const int place = targetX - me.cdir * (spacing + margin);
    if (isRanged && distance < CLOSE_SPACING)
        me.createShadow(me.cx, me.cy, 10);
    // A character in the air may always step back; one on the ground needs ground at the new place
    // too, or it would end up over a drop.
    if (distance <= spacing && (!isGround(me.cx, me.cy + 3) || isGround(place, me.cy + 3))) {
        me.cx = place;
        // The jump sets cx directly instead of walking, so the new position is reported here.
        Service::gI().charMove();
    }
    clearKeys();
}

bool isOutOfSight(const GameScr& screen, const Char& me, const Mob& mob) {
    const int targetX = me.charFocus ? me.charFocus->cx : mob.x;
    // Both tests must hold: the target is farther from the character than the view's left edge,
    // and the monster is outside the view's columns. With the character at 200, cmx 100, gW 300
    // and a monster at 450, 250 > 100 and 450 > 400, so it is out of sight.
    return std::abs(me.cx - targetX) > std::abs(me.cx - screen.cmx) &&
           (mob.x < screen.cmx || mob.x > screen.cmx + screen.gW);
}

bool engageMonster(GameScr& screen, Char& me) {
    // A big boss in this state is let go, together with any walk towards it, before the focus is
    // read below.
    if (me.mobFocus->isBigBoss() && me.mobFocus->status == Mob::MA_STANDFLY) {
        me.mobFocus = nullptr;
        me.currentMovePoint = nullptr;
    }
    screen.isAutoPlay = true;
    const auto mob = me.mobFocus.lock();
    if (!screen.isMeCanAttackMob(mob) || screen.mobCapcha || !me.myskill || me.isSelectingSkillUseAlone())
        return false;
    // Such a skill goes through doSelectSkill(), and the false keeps doFire() from playing an
    // ordinary attack as well.
    if (me.isUseSkillSpec()) {
        me.faceTowards(mob->x);
        screen.doSelectSkill(me.myskill, true);
        return false;
    }
    if (mob->isDead() || isOutOfSight(screen, me, *mob) || !screen.checkSkillValid())
        return false;

    me.faceTowards(mob->x);
    me.cvx = 0;
    const int bossMargin = mob.as<BigBoss>() || mob.as<BigBoss2>() ? BOSS_MARGIN : 0;
    // Now on its way: the attack waits for a later attempt from within reach.
    if (walkIntoReach(me, {mob->x, mob->y}, CLOSE_SPACING + bossMargin))
        return false;
    // This skill skips the spacing rules below and attacks from wherever it is in reach.
    if (selectedTemplate(me) == SkillId::BLINK_STRIKE)
        return true;
    const int dy = std::abs(me.cy - mob->y);
    const auto kind = mob->getTemplate();
    // A monster of this type that is more above or below than beside is first approached to its
    // own height. At 20 across and 40 up the character moves; at 50 across and 40 up it attacks.
    if (dy > std::abs(me.cx - mob->x) && dy >= 31 && kind && kind->type == Mob::TYPE_BAY) {
        approach(me, me.cx + me.cdir, mob->y);
        return false;
    }
    keepDistance(me, mob->x, me.myskill->dx >= RANGED_AT_MONSTERS, bossMargin);
    return true;
}

/// In the first task, the chest and the tree each wait for their step.
bool isNpcSilent(const Char& me, int npcTemplate) {
    if (!me.taskMaint || me.taskMaint->taskId != 0)
        return false;
    const int step = me.taskMaint->index;
    // The chest answers from step 3 and the tree from step 4. Outside task 0 neither is held back.
    return (npcTemplate == Npc::MAGIC_TREE && step < 4) || (npcTemplate == Npc::CHEST && step < 3);
}

void talkTo(GameScr& screen, Char& me, Npc& npc) {
    if (npc.isHide)
        return;
    me.faceTowards(npc.cx);
    npc.cdir = -me.cdir;
    // A large difference in height is closed at once by placing the character 40 above the other;
    // only the distance across is walked.
    if (std::abs(me.cy - npc.cy) > 40)
        me.cy = npc.cy - 40;
    if (std::abs(me.cx - npc.cx) > TALKING_DISTANCE) {
        walkUpTo(me, npc.cx, me.cy);
        return;
    }
    clearKeys();
    // The delay set below keeps repeated presses from asking for the menu again while it is still
    // running.
    if (screen.tMenuDelay != 0 || isNpcSilent(me, npc.template_->npcTemplateId))
        return;
    screen.tMenuDelay = MENU_DELAY_STEPS;
    InfoDlg::gI().showWait();
    // The position goes out ahead of the menu request, since cy may just have been changed without
    // a walk.
    Service::gI().charMove();
    Service::gI().openMenu(npc.template_->npcTemplateId);
}

void greet(GameScr& screen, Char& me, const Ref<Char>& player) {
    if (std::abs(me.cx - player->cx) > TALKING_DISTANCE || std::abs(me.cy - player->cy) > 39) {
        walkUpTo(me, player->cx, player->cy);
        return;
    }
    screen.playerMenu();
    const GameCanvas& canvas = GameCanvas::gI();
    // playerMenu() has already run for everyone near enough; these cases only go without the panel
    // and its requests.
    if (canvas.isTouch || player->charID < 0 || MAPS_WITHOUT_PLAYER_MENU.contains(TileMap::gI().mapID) ||
        screen.popUpYesNo)
        return;
    canvas.panel->setTypePlayerMenu(player);
    canvas.panel->show();
    Service::gI().getPlayerMenu(player->charID);
    Service::gI().messagePlayerMenu(player->charID);
}

bool engagePlayer(GameScr& screen, Char& me, const Ref<Char>& player) {
    if (screen.mobCapcha)
        return false;
    me.faceTowards(player->cx);
    // Someone who can be neither attacked nor given a buff is greeted instead, which may first
    // mean walking up.
    if (!me.isMeCanAttackOtherPlayer(player) && !me.isSelectingSkillBuffToPlayer()) {
        greet(screen, me, player);
        return false;
    }
    if (!me.myskill || !screen.checkSkillValid())
        return false;
    me.cvx = 0;
    if (walkIntoReach(me, player->position(), CLOSE_SPACING))
        return false;
    if (selectedTemplate(me) != SkillId::BLINK_STRIKE)
        keepDistance(me, player->cx, me.myskill->dx >= RANGED_AT_PLAYERS, 0);
    return true;
}

bool enterExit(const Char& me) {
    // With a monster in focus, firing is meant for it and not for the exit; template 0 is the
    // exception and does not block the way.
    if (me.mobFocus && me.mobFocus->templateId != TRAINING_DUMMY)
        return false;
    const auto offline = me.isInEnterOfflinePoint();
    const auto exit = offline ? offline : me.isInEnterOnlinePoint();
    if (!exit)
        return false;
    exit->popup->command->performAction();
    return true;
}

bool lacksMana(const Char& me) {
    const Skill& skill = *me.myskill;
    const bool isShare = skill.template_->manaUseType == SkillTemplate::MANA_PERCENT;
    // For a percentage the cost depends on the full mana: 5 percent of 2000 needs 100. Having
    // exactly the cost is enough.
    return me.cMP < (isShare ? me.cMPFull * skill.manaUse / 100 : skill.manaUse);
}

bool isLearnt(const Ref<Skill>& skill) {
    // A template with no levels to gain counts as learnt even at 0 points.
    return skill && (skill->template_->maxPoint < 1 || skill->point != 0);
}

/// In a stadium only the fighters use skills.
bool isSpectator(const Char& me) {
    return STADIUM_MAPS.contains(TileMap::gI().mapID) && me.cTypePk == Char::PK_NORMAL;
}

void takeUp(GameScr& screen, Char& me, const Ref<Skill>& skill) {
    screen.selectedIndexSkill = -1;
    Service::gI().selectSkill(skill->template_->id);
    screen.resetButton();
    me.myskill = skill;
}

} // namespace

void GameScr::doFire(bool /*isFireByShortcut*/, bool skipWaypoint) {
    const auto me = Char::myCharz();
    if (!skipWaypoint && enterExit(*me))
        return;
    if ((TileMap::gI().mapID == EXAM_MAP && me->npcFocus) || me->statusMe == Char::A_DEAD)
        return;
    me->cvx = me->cvy = 0;
    // A skill used alone needs no approach, so it skips isAttack() and its tests of distance.
    if (me->isSelectingSkillUseAlone() && me->focusToAttack()) {
        if (checkSkillValid())
            me->useSkillNotFocus();
    } else if (isAttack()) {
        // A charge skill with a target is sent by its own call and not played here. If mana or
        // learning fails at this point, the charge is stopped so that it does not stay half begun.
        if (!me->isUseChargeSkill() || !me->focusToAttack())
            playHovering(*me, findSkillPaint(me->myskill->skillId));
        else if (checkSkillValid())
            me->sendUseChargeSkill();
        else
            me->stopUseChargeSkill();
    }
    if (me->isSelectingSkillBuffToPlayer())
        auto_ = 0;
}

bool GameScr::isAttack() {
    const auto me = Char::myCharz();
    if (checkClickToBotton(me->charFocus) || checkClickToBotton(me->mobFocus) || checkClickToBotton(me->npcFocus))
        return false;
    if (ChatTextField::gI().isShow || InfoDlg::gI().isLock || me->isLockAttack || Char::shared().isLockKey)
        return false;
    // With this skill selected, an item in focus is picked up first; without one, the usual path
    // below goes on.
    if (selectedTemplate(*me) == SkillId::BLINDING) {
        if (me->itemFocus) {
            pickItem();
            return false;
        }
    } else if (me->isSelectingSkillBuffToPlayer() && !me->npcFocus) {
        // A buff needs neither spacing nor an enemy, so the skill's own conditions decide alone,
        // unless an NPC is in focus.
        return checkSkillValid();
    }
    // One skill at a time: while one is being shown, no other attack, talk or pickup begins.
    if (me->skillPaint)
        return false;
    if (me->mobFocus)
        return engageMonster(*this, *me);
    if (const auto npc = me->npcFocus.lock())
        talkTo(*this, *me, *npc);
    else if (me->charFocus)
        return engagePlayer(*this, *me, me->charFocus);
    else
        pickItem();
    return false;
}

bool GameScr::checkClickToBotton(const Ref<IMapObject>& target) {
    if (!target)
        return false;
    const auto me = Char::myCharz();
    // Looks upwards in steps of 5 for a tile that cuts the character off from a target above. With
    // cy 100 and a target at 88 it tests 100, 95 and 90. A target level with the character or
    // below it is never cut off.
    for (int y = me->cy; y > target->getY(); y -= 5) {
        if (TileMap::gI().tileTypeAt(me->cx, y, TileMap::T_BOTTOM)) {
            auto_ = 0;
            me->currentMovePoint = nullptr;
            return true;
        }
    }
    return false;
}

bool GameScr::checkSkillValid() {
    const auto me = Char::myCharz();
    // The null test must come first, as lacksMana() dereferences the skill. A missing skill falls
    // through to isLearnt(), which refuses it.
    if (me->myskill && lacksMana(*me)) {
        info1->addInfo(mResources::NOT_ENOUGH_MP);
        auto_ = 0;
        return false;
    }
    if (!isLearnt(me->myskill)) {
        GameCanvas::gI().startOKDlg(mResources::SKILL_FAIL);
        return false;
    }
    return true;
}

// The same conditions without messages or changes to auto_. isLearnt() has to stand first because
// it turns away a null skill before lacksMana() reads it.
bool GameScr::checkSkillValid2() const {
    const auto me = Char::myCharz();
    return isLearnt(me->myskill) && !lacksMana(*me);
}

bool GameScr::isCharging() const {
    const auto me = Char::myCharz();
    return me->charge.isGathering() || me->charge.isUseSkillAfterCharge || me->conditions.isWaitMonkey ||
           me->conditions.isFreez || isSuperPower;
}

void GameScr::pickItem() {
    const auto me = Char::myCharz();
    const auto item = me->itemFocus.lock();
    if (!item)
        return;
    me->faceTowards(item->x);
    // Within 40 across and 39 in height the item is picked from where the character stands; beyond
    // that it walks over first.
    if (std::abs(me->cx - item->x) > 40 || std::abs(me->cy - item->y) > 39) {
        approach(*me, item->x, item->y);
        return;
    }
    clearKeys();
    if (item->template_->id == ITEM_TO_CONFIRM)
        askToPick();
    else
        Service::gI().pickItem(item->itemMapID);
}

// Needs an item in focus, which pickItem() has made sure of. The asker stands off the map at -100
// and carries the item's map id in idItem, so that the answer can be matched to the item.
void GameScr::askToPick() {
    const auto item = Char::myCharz()->itemFocus.lock();
    auto asker = makeRef<Npc>(MASCOT, 0, -100, -100, MASCOT, item->template_->iconID);
    asker->idItem = item->itemMapID;
    createMenu({mResources::YES, mResources::NO}, asker);
    ChatPopup::addChatPopupWithIcon(mResources::nhatvatpham, ChatPopup::UNTIL_CLOSED, asker, item->template_->iconID);
}

void GameScr::doSelectSkill(Ref<Skill> skill, bool isShortcut) {
    const auto me = Char::myCharz();
    if (!skill || me->charge.isCreateDark || isCharging() ||
        (me->taskMaint && me->taskMaint->taskId < FIRST_SKILL_TASK))
        return;
    me->myskill = skill;
    // With no earlier skill this is no switch, so the very first choice goes on to act at once.
    const bool isSwitch = lastSkill && lastSkill != skill;
    // Choosing a different skill only selects it; choosing the same one again uses it. A special
    // skill is sent as a new attack on that second press.
    if (isSwitch || me->isUseSkillSpec()) {
        if (isSwitch)
            Service::gI().selectSkill(skill->template_->id);
        else
            me->sendNewAttack(skill->template_->id);
        selectedIndexSkill = -1;
        auto_ = 0;
    } else if (me->isSelectingSkillUseAlone()) {
        doUseSkillNotFocus(skill);
    } else {
        selectedIndexSkill = -1;
        if (!lastSkill)
            Service::gI().selectSkill(skill->template_->id);
        if (me->isSelectingSkillBuffToPlayer() && !me->charFocus)
            return;
        if (me->focusToAttack())
            doFire(isShortcut, true);
    }
    lastSkill = skill;
}

// Unlike doSelectSkill(), this takes up the skill and fires in the same call, even when it is a
// different one.
void GameScr::doUseSkill(Ref<Skill> skill, bool isShortcut) {
    const auto me = Char::myCharz();
    if (!skill || isSpectator(*me))
        return;
    if (me->isSelectingSkillUseAlone()) {
        doUseSkillNotFocus(skill);
        return;
    }
    takeUp(*this, *me, skill);
    doFire(isShortcut, true);
}

void GameScr::doUseSkillNotFocus(Ref<Skill> skill) {
    const auto me = Char::myCharz();
    if (isSpectator(*me) || !checkSkillValid())
        return;
    takeUp(*this, *me, skill);
    me->useSkillNotFocus();
    auto_ = 0;
}

} // namespace kav
