/*
 * Chooses what the own character has in focus: a monster, an NPC, a character or a ground item.
 * searchFocus picks the nearest candidate by itself, unless the search rests or the present focus
 * is worth keeping, and findNextFocusByKey steps through what is in view. Both store their choice
 * through focusOn, which leaves a single focus. isManualFocus, shared through Char::shared(),
 * shields a choice made by hand until it leaves the view. The hostility rules here decide which
 * characters and monsters count as attackable.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/ui/Menu.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharSteps.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/GameData.h"
#include "client/world/items/Item.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

#include <climits>
#include <cstdlib>

namespace kav {

namespace {

// On these maps a revenge alone does not make two characters hostile.
constexpr FixedTable PEACEFUL_MAPS{1, 10, 17, 22, 27, 32, 38, 43, 48, 72};
// Class ids whose attack range reaches 60 pixels further up instead of 20.
constexpr FixedTable HIGH_REACHING_CLASSES{0, 1, 3, 5};
// Counted in calls of searchFocus, not in milliseconds.
constexpr int REST_AFTER_SKILL = 200;
constexpr int PICK_RANGE = 48;
constexpr int RING_MAP = 129, RING_TOP = 265;

Point placeOf(const IMapObject& object) {
    return {object.getX(), object.getY()};
}

Rect around(Point centre, int dx, int dy) {
    return {centre.x - dx, centre.y - dy, 2 * dx, 2 * dy};
}

Rect view() {
    const GameScr& screen = GameScr::gI();
    const GameCanvas& canvas = GameCanvas::gI();
    return {screen.cmx - 10, screen.cmy, canvas.w + 20, canvas.h - GameScr::cmdBarH + 10};
}

bool isVisible(const Char& c) {
    return c.statusMe != Char::A_HIDE && !c.isInvisiblez;
}

// The distances are half sizes: a zone sign answers within 20 pixels sideways and 10 up or down,
// other NPCs within 80 and 30.
bool isInTalkingRange(const Char& me, const Npc& npc) {
    const bool isSign = npc.template_->npcTemplateId == Npc::ZONE_SIGN;
    return around(me.position(), isSign ? 20 : 80, isSign ? 10 : 30).contains(npc.position());
}

// Reaches further up than down. With dy 40, cy 300 and an extra of 20 it spans 240 to 330, as the
// downward part is cut to 30. A character without a class counts as class 0 and so gets the extra
// 60.
Rect attackRange(const Char& me) {
    const int dx = me.myskill ? me.myskill->dx : 0;
    const int dy = me.myskill ? me.myskill->dy : 0;
    const int extra = HIGH_REACHING_CLASSES.contains(me.nClass ? me.nClass->classId : 0) ? 60 : 20;
    const int top = me.cy - dy - extra;
    const int bottom = me.cy + std::min(dy + 20, 30);
    return {me.cx - dx - 10, top, 2 * (dx + 10), bottom - top};
}

/// Keeps the nearest of what it is offered, and of equals the first.
struct Nearest {
    Point from;
    Ref<IMapObject> found;
    int distance = INT_MAX;

    // May be called for several lists in turn. The winner is kept across them, so on equal
    // distance the list offered earlier wins.
    template <class T, class Predicate>
    void offer(const MyVector<T>& list, Predicate counts) {
        for (const Ref<T> object : list) {
            const Point apart = placeOf(*object) - from;
            // The larger of the two offsets is the distance: 30 across and 40 up is 40 away.
            const int away = std::max(std::abs(apart.x), std::abs(apart.y));
            // The distance is tested first, so the costlier predicate runs only for objects that
            // could win.
            if (away < distance && counts(object)) {
                found = object;
                distance = away;
            }
        }
    }

    void offerItems(bool onlyGold) {
        offer(GameScr::gI().vItemMap, [&](const Ref<ItemMap>& item) {
            return around(from, PICK_RANGE, PICK_RANGE).contains(placeOf(*item)) &&
                   (!onlyGold || item->template_->type == Item::TYPE_GOLD);
        });
    }
};

Ref<IMapObject> nearestCandidate(const Char& me) {
    const GameScr& screen = GameScr::gI();
    const Rect range = attackRange(me);
    Nearest nearest{me.position()};
    nearest.offer(screen.vMob, [&](const Ref<Mob>& mob) {
        return !mob->isDead() && range.contains(placeOf(*mob)) && screen.isMeCanAttackMob(mob);
    });
    nearest.offer(screen.vNpc,
                  [&](const Ref<Npc>& npc) { return npc->statusMe != Char::A_HIDE && isInTalkingRange(me, *npc); });
    if (me.wdx == 0 && me.wdy == 0) {
        nearest.offer(screen.vCharInMap, [&](const Ref<Char>& other) {
            return isVisible(*other) && range.contains(other->position()) && me.isMeCanAttackOtherPlayer(other);
        });
    }
    // Automatic play with a full bag goes for gold only.
    nearest.offerItems(screen.isAutoPlay && screen.isBagFull());
    return nearest.found;
}

// Where several are set, the order is monster, character, NPC, item.
Ref<IMapObject> currentFocus(const Char& me) {
    if (const auto target = me.attackTarget())
        return target;
    return me.npcFocus ? Ref<IMapObject>(me.npcFocus.lock()) : me.itemFocus.lock();
}

bool isFocusInView(const Char& me) {
    const auto focus = currentFocus(me);
    return focus && view().contains(placeOf(*focus)) && !(me.mobFocus && me.mobFocus->isDead());
}

Char::FocusKind kindOf(const Ref<IMapObject>& target) {
    // NPC is tested before character, so an object that is both counts as an NPC. What matches
    // none of the three is taken for an item.
    if (target.as<Mob>())
        return Char::FOCUS_MOB;
    if (target.as<Npc>())
        return Char::FOCUS_NPC;
    return target.as<Char>() ? Char::FOCUS_CHAR : Char::FOCUS_ITEM;
}

/// Makes a monster, NPC, character or ground item the only focus.
void focusOn(Char& me, const Ref<IMapObject>& target) {
    const auto npc = target.as<Npc>();
    // Done before npcFocus is overwritten, because deFocusNPC does nothing, not even drop the chat
    // popup, once it is empty. A null target ends up clearing all four.
    if (!npc)
        me.deFocusNPC();
    me.npcFocus = npc;
    me.charFocus = npc ? nullptr : target.as<Char>();
    me.mobFocus = target.as<Mob>();
    me.itemFocus = target.as<ItemMap>();
}

/// Whether the search has to wait.
bool isSearchResting(Char& me) {
    if (ModFunc::GI().isLockFocus && me.charFocus)
        return true;
    if (me.skillPaint || me.arr || me.dart) {
        // Refilled for as long as a skill, arrow or dart is under way, so the countdown starts
        // only when that is over.
        me.timeFocusToMob = REST_AFTER_SKILL;
        return true;
    }
    if (me.timeFocusToMob <= 0)
        return false;
    --me.timeFocusToMob;
    return true;
}

// The order of the lists is the order of the steps. Attackable monsters can come before the items;
// the second pass over vMob adds the other living ones, and the contains test keeps the first from
// appearing twice.
MyVector<IMapObject> tabOrder(const Char& me) {
    const GameScr& screen = GameScr::gI();
    const Rect visible = view();
    MyVector<IMapObject> order;
    const auto list = [&](const auto& objects, auto counts) {
        for (const auto object : objects) {
            if (visible.contains(placeOf(*object)) && counts(object) && !order.contains(object.get()))
                order.addElement(object);
        }
    };
    const bool inRing = TileMap::gI().mapID == RING_MAP;
    list(screen.vCharInMap, [&](const Ref<Char>& c) { return isVisible(*c) && (!inRing || c->cy > RING_TOP); });
    if (me.cTypePk == Char::PK_NORMAL || me.cTypePk == Char::PK_PHE)
        list(screen.vMob, [&](const Ref<Mob>& mob) { return !mob->isDead() && screen.isMeCanAttackMob(mob); });
    list(screen.vItemMap, [](const Ref<ItemMap>&) { return true; });
    list(screen.vMob, [](const Ref<Mob>& mob) { return !mob->isDead(); });
    list(screen.vNpc, [](const Ref<Npc>& npc) { return npc->statusMe != Char::A_HIDE; });
    return order;
}

} // namespace

bool Char::isLang() {
    return PEACEFUL_MAPS.contains(TileMap::gI().mapID);
}

bool Char::isHostileTo(const Char& other) const {
    // Goes before the rules below: with such a skill selected nobody is hostile, not even in
    // PK_TUDO.
    if (isSelectingSkillBuffToPlayer() || isUseSkillSpec())
        return false;
    if (cTypePk == PK_TUDO || other.cTypePk == PK_TUDO)
        return true;
    if (cTypePk == other.cTypePk && (cTypePk == PK_PHE || isAttacPlayerStatus()))
        return true;
    // A negative slot names nobody, so two negative values must not count as a match.
    const auto names = [](int slot, int id) { return slot >= 0 && slot == id; };
    // A revenge holds whichever of the two has named the other, while testCharId is read from this
    // side only.
    const bool isRevenge = names(killCharId, other.charID) || names(other.killCharId, charID);
    return names(testCharId, other.charID) || (isRevenge && !isLang()) || areFlagsHostile(*this, other);
}

bool Char::isMeCanAttackOtherPlayer(const Ref<Char>& other) const {
    return other && !other->isDeadOrDying() && isHostileTo(*other);
}

bool GameScr::isMeCanAttackMob(const Ref<Mob>& mob) const {
    if (!mob)
        return false;
    const auto me = Char::myCharz();
    if (me->cTypePk == Char::PK_TUDO)
        return true;
    // Ordinary monsters are off limits while the character is in a fight with players.
    if (!mob->isMobMe)
        return !me->isAttacPlayerStatus();
    if (mob == me->mobMe)
        return false;
    // For a monster that belongs to a character, mobId is looked up as the owner's character id.
    // It can be attacked if the owner can, or if the owner is not found on the map.
    const auto owner = findCharInMap(mob->mobId);
    return !owner || owner->cTypePk == Char::PK_TUDO || me->isMeCanAttackOtherPlayer(owner);
}

Ref<IMapObject> Char::attackTarget() const {
    return mobFocus ? Ref<IMapObject>(mobFocus.lock()) : charFocus.lock();
}

// Any monster in focus will do; a character must also be attackable.
bool Char::focusToAttack() const {
    return mobFocus || isMeCanAttackOtherPlayer(charFocus);
}

void Char::deFocusNPC() {
    if (!me || !npcFocus)
        return;
    // An open menu keeps its popup.
    if (!GameCanvas::gI().menu->showMenu)
        shared().chatPopup = nullptr;
    npcFocus = nullptr;
}

// Unlike deFocusNPC, this leaves the chat popup alone.
void Char::dropFocus() {
    mobFocus = nullptr;
    npcFocus = nullptr;
    charFocus = nullptr;
    itemFocus = nullptr;
}

void Char::ClearFocus(int keep) {
    ModFunc::GI().isLockFocus = false;
    // The focus lock is already released here; a value outside the range then leaves every focus
    // in place. The test relies on FOCUS_MOB being the lowest kind and FOCUS_ITEM the highest.
    if (keep < FOCUS_MOB || keep > FOCUS_ITEM)
        return;
    if (keep != FOCUS_MOB)
        mobFocus = nullptr;
    if (keep != FOCUS_NPC)
        deFocusNPC();
    if (keep != FOCUS_CHAR)
        charFocus = nullptr;
    if (keep != FOCUS_ITEM)
        itemFocus = nullptr;
}

// A null target keeps the present focus but still marks it as chosen by hand.
void Char::FocusManualTo(Ref<IMapObject> target) {
    if (target)
        focusOn(*this, target);
    shared().isManualFocus = true;
}

void Char::searchFocus() {
    if (isSearchResting(*this))
        return;
    bool& isManual = shared().isManualFocus;
    if (isManual && charFocus && !isVisible(*charFocus.lock()))
        charFocus = nullptr;
    // An attackable character stays in focus without a new search, and a manual choice stays while
    // it is in view and is not a dead monster.
    if (every(2) || isMeCanAttackOtherPlayer(charFocus) || (isManual && isFocusInView(*this)))
        return;
    isManual = false;

    if (const auto winner = nearestCandidate(*this)) {
        ClearFocus(kindOf(winner));
        focusOn(*this, winner);
    } else {
        // With no candidate, a focused character or living monster is kept.
        deFocusNPC();
        itemFocus = nullptr;
        if (mobFocus && mobFocus->isDead())
            mobFocus = nullptr;
    }
    // Applied after the choice, so in a fight with players even a fresh winner is dropped unless
    // it is a character or a character's monster.
    if (isAttacPlayerStatus()) {
        if (mobFocus && !mobFocus->isMobMe)
            mobFocus = nullptr;
        npcFocus = nullptr;
        itemFocus = nullptr;
    }
}

void Char::searchItem() {
    if (itemFocus)
        return;
    const GameScr& screen = GameScr::gI();
    Nearest nearest{position()};
    nearest.offerItems(screen.auto_ != 0 && screen.isBagFull());
    itemFocus = nearest.found.as<ItemMap>();
}

void Char::findNextFocusByKey() {
    const MyVector<IMapObject> order = tabOrder(*this);
    // Nothing in view clears the focus without marking it as manual.
    if (order.empty())
        focusOn(*this, nullptr);
    else
        FocusManualTo(order.elementAt((order.indexOf(currentFocus(*this)) + 1) % order.size()));
}

} // namespace kav
