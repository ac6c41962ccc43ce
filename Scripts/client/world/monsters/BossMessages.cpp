/*
 * Turns the server's boss and Zerath messages into calls on the bosses and into state on GameScr.
 * registerBossMessages ties each command to a handler, which reads a leading order or id, finds
 * whom it concerns and reads the rest only if that one exists. Fields have to be read in the order
 * they were sent, so several values are read here just to reach the ones behind them. The GameScr
 * methods at the end raise and clear the flags and effects of Zerath's visit.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Streams.h"
#include "client/platform/mGraphics.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Bosses.h"
#include "client/world/monsters/Gorbo.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

#include <utility>

namespace kav {

namespace {

// These share one number space with BigBoss::Attack, which takes 0 to 4 and 7; a new order must
// avoid both sets.
enum BigBossOrder { LOSE_HALF = 5, SECOND_BODY = 6, GO_HOME = 8, BIG_BOSS_LEAVES = 9 };

/// The orders of BIG_BOSS_2 beside the attacks of `BigBoss2` and `BachTuoc`.
enum OtherBossOrder {
    BACH_TUOC_MOVES = 5,
    BIG_BOSS_2_LEAVES = 6,
    BACH_TUOC_LEAVES = 7,
    NEW_BOSS_MOVES = 10,
    NEW_BOSS_LAST_ATTACK = 20,
    NEW_BOSS_FLIES = 21,
    NEW_BOSS_DIES = 23,
    NEW_BOSS_LAST_ORDER = 29,
};

enum GorboHold { RELEASE = 0, HOLD = 1, EAT = 2, PROGRESS = 3 };
enum ZerathCall { ARRIVES = 0, LEAVES = 1 };

constexpr int SEAL_BREAKS = 100;
constexpr int SEALED_NPC_BREAKS_OUT = 101;
constexpr int ZERATH_HEIGHT = 77;

/// Leaves out the characters that are not on the map.
BossHits readHits(myReader& reader) {
    BossHits hits;
    const int count = reader.readByte();
    for (int i = 0; i < count; ++i) {
        // Id and damage are both read before the target is tested; skipping the damage of an
        // absent character would shift each hit after it.
        const auto target = Char::withId(reader.readInt());
        const int damage = reader.readInt();
        if (target)
            hits.push_back({target, damage});
    }
    return hits;
}

// Braces evaluate their items from left to right, so x is read before y. Ordinary function
// arguments would not promise that.
Point readPoint(myReader& reader) {
    return {reader.readShort(), reader.readShort()};
}

void readHome(Boss& boss, myReader& reader) {
    const Point home = readPoint(reader);
    boss.setHome(home.x, home.y);
}

void onBigBoss(Message& message) {
    auto& reader = message.reader();
    const auto boss = Mob::getBigBoss();
    if (!boss)
        return;
    switch (const int order = reader.readByte()) {
    case BigBoss::SHOOT:
    case BigBoss::LUNGE:
    case BigBoss::STOMP:
    case BigBoss::QUAKE:
        // The order byte doubles as the attack type, so the values of BigBoss::Attack are part of
        // the message format.
        return boss->setAttack(readHits(reader), order);
    case BigBoss::JUMP:
        // The home must be set before the leap, because jump lands at xTo and yFirst.
        readHome(*boss, reader);
        return boss->setFly();
    case BigBoss::CHARGE:
        // A charge brings no hits; BigBoss plays it without looking for a target.
        return boss->setAttack({}, order);
    case LOSE_HALF:
        boss->haftBody = true;
        boss->status = Mob::MA_STANDWAIT;
        return;
    case SECOND_BODY:
        boss->getDataB2();
        // Only the position changes here. The home stays, so a standing boss eases back to it from
        // this point.
        boss->x = reader.readShort();
        boss->y = reader.readShort();
        return;
    case GO_HOME:
        readHome(*boss, reader);
        boss->status = Mob::MA_STANDWAIT;
        return;
    case BIG_BOSS_LEAVES:
        return boss->moveOutOfSight();
    default:
        return;
    }
}

// Handles orders 10 to 29 for the boss whose index comes first. Orders 11 to 20 are attacks 1 to
// 10, found by subtracting 10: order 13 is attack 3. Orders that match no branch do nothing.
void readActionBoss(int order, myReader& reader) {
    const auto boss = Mob::getNewBoss(reader.readUnsignedByte());
    if (!boss)
        return;
    if (order == NEW_BOSS_MOVES) {
        const Point to = readPoint(reader);
        boss->move(to.x, to.y);
    } else if (order <= NEW_BOSS_LAST_ATTACK) {
        // The hits get a statement of their own because the order in which call arguments are
        // evaluated is not fixed, and the facing byte comes after them in the message.
        BossHits hits = readHits(reader);
        boss->setAttack(std::move(hits), order - NEW_BOSS_MOVES, reader.readByte());
    } else if (order == NEW_BOSS_FLIES) {
        boss->xTo = reader.readShort();
        boss->yTo = reader.readShort();
        boss->setFly();
    } else if (order == NEW_BOSS_DIES) {
        boss->setDie();
    }
}

// The orders of the three kinds don't overlap: 0 to 2 and 6 belong to BigBoss2, 3 to 5 and 7 to
// BachTuoc, 10 to 29 to the new bosses. So at most one branch reads the rest of the message,
// though the code tries each in turn.
void onOtherBoss(Message& message) {
    auto& reader = message.reader();
    const int order = reader.readByte();
    if (order >= NEW_BOSS_MOVES && order <= NEW_BOSS_LAST_ORDER)
        readActionBoss(order, reader);
    if (const auto boss = Mob::getBigBoss2()) {
        if (order >= BigBoss2::LUNGE && order <= BigBoss2::POUNCE)
            boss->setAttack(readHits(reader), order);
        else if (order == BIG_BOSS_2_LEAVES)
            boss->moveOutOfSight();
    }
    if (const auto boss = Mob::getBachTuoc()) {
        if (order == BachTuoc::LUNGE || order == BachTuoc::LASH)
            boss->setAttack(readHits(reader), order);
        else if (order == BACH_TUOC_MOVES)
            boss->move(reader.readShort());
        else if (order == BACH_TUOC_LEAVES)
            boss->moveOutOfSight();
    }
}

// Null when the id leads to no Gorbo; the callers test for it before they use the result.
Ref<Gorbo> readGorbo(myReader& reader) {
    return GameScr::gI().findCharInMap(reader.readInt()).as<Gorbo>();
}

void onGorboSkill(Message& message) {
    auto& reader = message.reader();
    const auto gorbo = readGorbo(reader);
    if (!gorbo)
        return;
    const int skill = reader.readByte();
    // Only the x of the aim is used, but y must be read as well to reach the hits.
    const Point aim = readPoint(reader);
    gorbo->setSkill(skill, aim.x, readHits(reader));
}

void setHeld(myReader& reader, bool isHeld) {
    const auto character = Char::withId(reader.readInt());
    if (!character)
        return;
    // Each Gorbo lets go first, for a hold as much as for a release. Otherwise a swallow still
    // running would keep overwriting the position set below.
    for (const Ref<Char> other : GameScr::gI().vCharInMap) {
        if (const auto gorbo = other.as<Gorbo>())
            gorbo->release(*character);
    }
    if (isHeld) {
        character->cx = reader.readShort();
        character->cy = reader.readShort();
    }
    character->isGorboHold = isHeld;
}

void onGorboHold(Message& message) {
    auto& reader = message.reader();
    const int type = reader.readByte();
    if (type == RELEASE || type == HOLD) {
        setHeld(reader, type == HOLD);
    } else if (type == EAT) {
        // Two ids follow: first the Gorbo, then the character it swallows.
        if (const auto gorbo = readGorbo(reader))
            gorbo->eat(reader.readInt());
    } else if (type == PROGRESS) {
        GameScr::gI().gorboPercent = reader.readByte();
    }
}

void onSealProgress(Message& message) {
    auto& screen = GameScr::gI();
    screen.tGorboEff = 0;
    screen.percentGorbo = message.reader().readByte();
    // The byte is a percentage up to 100, where the seal breaks; 101 is no percentage but a
    // separate signal for the NPC.
    if (screen.percentGorbo == SEAL_BREAKS)
        screen.gorboEff = true;
    else if (screen.percentGorbo == SEALED_NPC_BREAKS_OUT)
        Npc::shared() = {.gorboEff = true};
}

// Compares with the map and zone stored by the latest arrival, so it means something only after
// onZerathArrives has filled them in.
bool isWhereZerathIs() {
    const auto& map = TileMap::gI();
    return map.mapID == GameScr::gI().mapRID && map.zoneID == GameScr::gI().zoneRID;
}

void onZerathArrives(myReader& reader) {
    auto& screen = GameScr::gI();
    screen.mapRID = reader.readShort();
    screen.bgRID = reader.readShort();
    screen.zoneRID = reader.readUnsignedByte();
    const bool isCaller = reader.readInt() == Char::myCharz()->charID;
    // The text is dropped, but reading it moves the reader on to the coordinates.
    reader.readUTF();
    screen.xR = reader.readShort();
    screen.yR = reader.readShort();
    screen.isZerathVorna = reader.readByte() == 1;
    if (isCaller)
        GameCanvas::gI().panel->hideNow();
    // The caller gets the full effect anywhere, others only in the same map and zone. Elsewhere
    // just the sky changes, and only from zoom level 2 up.
    if (isCaller || isWhereZerathIs())
        screen.activeZerathEff(isCaller);
    else if (mGraphics::shared().zoomLevel >= 2)
        screen.doiMauTroi();
}

void onZerath(Message& message) {
    auto& screen = GameScr::gI();
    const int type = message.reader().readByte();
    if (type == ARRIVES)
        onZerathArrives(message.reader());
    else if (type == LEAVES && isWhereZerathIs())
        screen.hideZerathEff();
    else if (type == LEAVES)
        screen.isZerathXuatHien = screen.isZerathVorna = false;
}

} // namespace

void GameScr::activeZerathEff(bool isCaller) {
    activeZerath = isMeCallZerath = isUseFreez = true;
    if (isCaller) {
        const auto me = Char::myCharz();
        EffecMn::gI().addEff(Effect::ZERATH_CALL, me->cx, me->cy - ZERATH_HEIGHT, 2, 8, 1);
    }
}

void GameScr::hideZerathEff() {
    activeZerath = isMeCallZerath = false;
    // Raised on leaving as well as on arriving; only the other two flags tell the cases apart.
    isUseFreez = true;
}

void GameScr::doiMauTroi() {
    isZerathXuatHien = true;
    // Worked out once from the background of the moment; a later change of background shows only
    // after another call.
    mautroi = mGraphics::blendColor(0.4F, 0, MapBackground::gI().farthestColorTop());
}

void GameScr::callZerath(int x, int y) {
    doiMauTroi();
    const int effect = isZerathVorna ? Effect::ZERATH_VORNA : Effect::ZERATH;
    // The effect runs without end, so it stays until hideZerath removes it.
    EffecMn::gI().addEff(effect, x, y - ZERATH_HEIGHT, 2, Effect::FOREVER, 1);
}

void GameScr::hideZerath() {
    isZerathXuatHien = false;
    EffecMn::gI().removeEff(Effect::ZERATH);
    // The exchange reads the flag and clears it in one step, so the second effect is removed only
    // if it was the Vorna that came.
    if (std::exchange(isZerathVorna, false))
        EffecMn::gI().removeEff(Effect::ZERATH_VORNA);
}

void registerBossMessages(Controller& controller) {
    controller.on(Cmd::BIG_BOSS, onBigBoss);
    controller.on(Cmd::BIG_BOSS_2, onOtherBoss);
    controller.on(Cmd::BOSS_SKILL, onGorboSkill);
    controller.on(Cmd::GORBO_HOLD, onGorboHold);
    controller.on(Cmd::GORBO, onSealProgress);
    controller.on(Cmd::CALL_ZERATH, onZerath);
}

} // namespace kav
