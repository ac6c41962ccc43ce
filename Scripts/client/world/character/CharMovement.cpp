/*
 * Moves characters across the map. walkTo gives the own character one target, and updateWalk
 * steers speed and state towards it until the walk arrives or is given up. Moves passed to moveTo
 * are queued in vMovePoints, and replayMoves takes them out in order, unless the distance is so
 * long that the character is put there at once. A placement from setPos waits in pendingPos for
 * applyPlacement. The remaining functions run the fast move and find and take the exits of the
 * map.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharSteps.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int CLIMB_SPEED = -5;
constexpr int GHOST_STEPS = 10;
constexpr int FAST_MOVE_STEPS = 10;
constexpr int MAP_WITH_TALL_EXITS = 47;
constexpr int CUT = 1;           ///< As the type of a move.
constexpr int SKILL_ARRIVAL = 1; ///< As the type of a placement.

// ---- The own walk

void endWalk(Char& me) {
    // The target is taken out before its command runs, so a command that starts a new walk keeps
    // it. A walk must be set, which updateWalk has checked for its helpers.
    const auto walk = std::exchange(me.currentMovePoint, nullptr);
    GameScr::gI().clickMoving = false;
    if (walk->endMovePointCommand)
        walk->endMovePointCommand->performAction();
}

void abandonWalk(Char& me, Char::State state) {
    me.cvx = me.cvy = 0;
    me.statusMe = state;
    endWalk(me);
}

void arrive(Char& me, Point target) {
    // Only half of the way across is closed, while the height is taken whole: from x 100 to a
    // target at 110 the character stops at 105.
    me.cx = (me.cx + target.x) / 2;
    me.cy = target.y;
    endWalk(me);
    me.cvx = me.cvy = 0;
    if (me.isOnGround())
        me.statusMe = Char::A_STAND;
    else
        me.setCharFallFromJump();
    Service::gI().charMove();
}

void walkOnGround(Char& me, Point target) {
    me.statusMe = Char::A_RUN;
    me.cvx = me.cdir * me.cspeed;
    me.cvy = 0;
    if (std::abs(me.cx - target.x) <= 10) {
        const int beyond = target.x + me.cdir * me.chw;
        // The target is nearly straight below, but ground lies just past it at the level of the
        // feet or chh lower, so there is no edge to drop from and the walk is given up. In the
        // other cases the character takes off.
        if (target.y > me.cy && (isGround(beyond, me.cy) || isGround(beyond, me.cy + me.chh))) {
            abandonWalk(me, Char::A_STAND);
        } else {
            SoundMn::gI().charJump();
            me.statusMe = Char::A_FLY;
            me.cx = target.x;
            me.cvx = 0;
            me.cvy = CLIMB_SPEED;
        }
    }
    // A wall is flown over: forward speed is kept and a climb added, which replaces the run state
    // set above.
    if (isWallAhead(me)) {
        me.statusMe = Char::A_FLY;
        me.cvx = me.cdir * me.cspeed;
        me.cvy = CLIMB_SPEED;
    }
}

void walkInAir(Char& me, Point target) {
    // A target less than 10 pixels lower still counts as level. From height 100 a target at 109 is
    // flown to and its height taken at once, while one at 110 makes the character fall.
    if (target.y < me.cy + 10) {
        me.statusMe = Char::A_FLY;
        me.cvy = CLIMB_SPEED;
        if (std::abs(me.cy - target.y) <= 10) {
            me.cy = target.y;
            me.cvy = 0;
        }
        me.cvx = std::abs(me.cx - target.x) > 10 ? me.cdir * me.cspeed : 0;
    } else {
        // Only the change from running or flying into a fall resets the vertical speed; a fall
        // already under way keeps what it has gained.
        if (me.statusMe == Char::A_RUN || me.statusMe == Char::A_FLY)
            me.cvy = 0;
        me.statusMe = Char::A_FALL;
    }
    if (target.y > me.cy && isWallAhead(me))
        abandonWalk(me, Char::A_FALL);
}

// ---- Other players' moves

void faceMove(Char& c, const MovePoint& move) {
    if (move.xEnd != c.cx)
        c.cdir = Res::sign(move.xEnd - c.cx);
}

void startMove(Char& c, const Ref<MovePoint>& move) {
    const int dx = move->xEnd - c.cx;
    const bool travels = move->status >= MovePoint::RUN && move->status <= MovePoint::FALL;
    // Kinds outside RUN to FALL are not travelled: the character is simply put at the end point.
    if (!travels) {
        c.cx = move->xEnd;
        c.cy = move->yEnd;
        c.currentMovePoint = nullptr;
        return;
    }
    c.currentMovePoint = move;
    faceMove(c, *move);
    if (move->status == MovePoint::FALL) {
        c.statusMe = Char::A_FALL;
        // Spreads the way over about nine steps, so 90 pixels give a speed of 10. Less than 9
        // pixels give 0, which the tolerance of 16 in replayMoves absorbs.
        c.cvx = dx / 9;
        c.cvy = 0;
    } else if (move->status == MovePoint::JUMP && isGround(c.cx, c.cy + 23)) {
        c.statusMe = Char::A_JUMP;
        raiseDustOnBothSides(c);
        c.cvx = dx / 10;
        c.cvy = -10;
    } else if (move->status == MovePoint::RUN && isGround(c.cx, c.cy + 12)) {
        c.statusMe = Char::A_RUN;
        c.cvx = c.cdir * c.cspeed;
        c.cvy = 0;
    } else {
        // Also takes jumps and runs that begin without ground close below; they glide straight to
        // the end point in about ten steps.
        c.statusMe = Char::A_FLY;
        c.cp1 = c.cp2 = 0;
        c.cvx = dx / 10;
        c.cvy = (move->yEnd - c.cy) / 10;
    }
}

void finishMove(Char& c, Point target) {
    c.cx = target.x;
    c.cy = target.y;
    c.currentMovePoint = nullptr;
    if (c.isOnGround()) {
        c.statusMe = Char::A_STAND;
        c.cp3 = 0;
        raiseDustOnBothSides(c);
    } else {
        c.statusMe = Char::A_FALL;
        c.cvy = 0;
    }
}

/// For a move that its state has left unfinished.
void catchUp(Char& c, Point target) {
    // Closes half of the gap at each call: from 0 to 100 by way of 50, 75 and 87, where
    // replayMoves finds it near enough to finish.
    c.cx = (c.cx + target.x) / 2;
    if (c.cy == target.y) {
        c.cf = Pose::RUN + gameTick() % Pose::RUN_FRAMES;
        if (c.cx == target.x)
            c.currentMovePoint = nullptr;
    } else if (c.cy > target.y) {
        c.cy = (c.cy + target.y) / 2;
        c.cf = Pose::JUMP;
    } else {
        c.cf = Pose::FALL;
        c.cvy = std::max(c.cvy, 0);
        c.cy += c.cvy;
        if (c.isOnGround())
            raiseDustOnBothSides(c);
        // The fall speeds up by 1 per step. From 17 on, the remaining height is halved as well, so
        // that a long fall does not lag behind.
        if (++c.cvy >= 17)
            c.cy = (c.cy + target.y) / 2;
    }
}

Ref<Waypoint> entranceAround(const Char& c, bool isOffline) {
    const auto task = Char::myCharz()->taskMaint;
    // During the steps 0 to 5 of task 0 no entrance is offered.
    if (task && task->taskId == 0 && task->index < 6)
        return nullptr;
    const auto& exits = TileMap::gI().vGo;
    const auto& signs = PopUp::shared().vPopups;
    for (int i = 0; i < exits.size(); ++i) {
        // Signs and exits are paired by index, which needs at least as many signs as exits. The
        // first unpainted sign reached ends the whole search.
        if (signs.size() >= exits.size() && !signs.elementAt(i)->isPaint)
            return nullptr;
        const auto exit = exits.elementAt(i);
        if (exit->contains(c.cx, c.cy) && exit->isEnter && exit->isOffline == isOffline)
            return exit;
    }
    return nullptr;
}

} // namespace

void Char::walkTo(int x, int y, Ref<Command> onArrival) {
    // Replaces a walk under way, whose command is then dropped without being run.
    currentMovePoint = makeRef<MovePoint>(x, y);
    currentMovePoint->endMovePointCommand = std::move(onArrival);
}

void updateWalk(Char& me) {
    if (!me.currentMovePoint)
        return;
    const Point target{me.currentMovePoint->xEnd, me.currentMovePoint->yEnd};
    if (std::abs(me.cx - target.x) <= 16 && std::abs(me.cy - target.y) <= 16) {
        arrive(me, target);
        return;
    }
    me.cdir = target.x > me.cx ? 1 : -1;
    if (me.isOnGround())
        walkOnGround(me, target);
    else
        walkInAir(me, target);
}

void Char::moveTo(int toX, int toY, int type) {
    const int dx = toX - cx;
    const int dy = toY - cy;
    // A cut, or a way of more than 100 across or 300 up or down, is not walked. The queue is
    // dropped with it, since its moves belong to the old place, and a ghost stays behind there.
    if (type == CUT || std::abs(dx) > 100 || std::abs(dy) > 300) {
        createShadow(cx, cy, GHOST_STEPS);
        cx = toX;
        cy = toY;
        vMovePoints.removeAllElements();
        currentMovePoint = nullptr;
        cf = Pose::GHOST;
    } else {
        const int kind = dy < 0    ? MovePoint::JUMP
                         : dy > 0  ? MovePoint::FALL
                         : dx != 0 ? MovePoint::RUN
                                   : MovePoint::STAND;
        vMovePoints.addElement(makeRef<MovePoint>(toX, toY, kind, Res::sign(dx)));
        // A_NOTHING is about to cover the real state, which replayMoves needs to recognise a
        // flight. A second move arriving in A_NOTHING must not overwrite it.
        if (statusMe != A_NOTHING)
            statusBeforeNothing = statusMe;
    }
    cp3 = 0;
    statusMe = A_NOTHING;
}

void replayMoves(Char& other) {
    if (const auto move = other.currentMovePoint) {
        const Point target{move->xEnd, move->yEnd};
        // In flight, with more moves queued, the current point is left unfinished and the next one
        // started, so the character does not stop at each point. Otherwise it catches up first.
        const bool wasFlying = other.statusBeforeNothing == Char::A_FLY || other.cf == Pose::GLIDE;
        if (std::abs(other.cx - target.x) <= 16 && std::abs(other.cy - target.y) <= 24) {
            finishMove(other, target);
        } else if (!wasFlying || other.vMovePoints.empty()) {
            catchUp(other, target);
            return;
        }
    }
    if (const auto next = other.vMovePoints.elementAt(0)) {
        other.vMovePoints.removeElementAt(0);
        startMove(other, next);
    }
}

void Char::reportLongMove() {
    // Measured from cxSend and cySend: 96 pixels across are not yet reported, 97 are, and up or
    // down 25 are enough.
    if (me && (std::abs(cx - cxSend) > 96 || std::abs(cy - cySend) >= 25))
        Service::gI().charMove();
}

void Char::setPos(int x, int y, int type) {
    pendingPos = Placement{{x, y}, type};
    if (!me)
        return;
    const GameCanvas& canvas = GameCanvas::gI();
    for (const Ref<Panel>& panel : {canvas.panel, canvas.panel2}) {
        if (panel)
            panel->hide();
    }
}

void applyPlacement(Char& c) {
    // Requires a pending placement, as the value is read unchecked. Emptying it in the same step
    // makes each placement happen once.
    const auto [at, type] = *std::exchange(c.pendingPos, std::nullopt);
    c.cx = at.x;
    c.cy = at.y;
    c.cp1 = c.cp2 = c.cp3 = 0;
    if (type == SKILL_ARRIVAL) {
        // Without this, reportLongMove would take the skill's jump for a long walk.
        c.cxSend = at.x;
        c.cySend = at.y;
        c.currentMovePoint = nullptr;
        c.telePortSkill = false;
    }
    ServerEffect::addServerEffect(type == SKILL_ARRIVAL ? Spark::ARRIVAL : Spark::BLINK, at.x, at.y, 1);
    c.statusMe = c.isOnGround() ? Char::A_STAND : Char::A_FALL;
}

void updateFastMove(Char& c) {
    if (!c.moveFast)
        return;
    // Holds the count before this call: 0 shows the first flash, 1 to 9 only wait, and 10 shows
    // the second flash and moves the character.
    const int steps = c.moveFast->steps++;
    if (steps == 0 || steps >= FAST_MOVE_STEPS)
        ServerEffect::addServerEffect(Spark::BLINK, refOf(&c), 1);
    if (steps < FAST_MOVE_STEPS)
        return;
    c.cx = c.moveFast->to.x;
    c.cy = c.moveFast->to.y;
    c.moveFast.reset();
    if (c.me && c.isOnGround())
        Service::gI().charMove();
    else if (c.me)
        c.statusMe = Char::A_FALL;
}

bool Char::isInWaypoint() const {
    const TileMap& map = TileMap::gI();
    const bool inAir = map.isInAirMap();
    // The lowest 48 pixels of an air map are an exit in themselves, even for a character that
    // teleports or uses a plane.
    if (inAir && cy >= map.pxh - 48)
        return true;
    if (isTeleport || isUsePlane)
        return false;
    for (const Ref<Waypoint> exit : map.vGo) {
        const bool isTall = inAir || map.mapID == MAP_WITH_TALL_EXITS;
        // A tall exit has no upper limit, so only the sides and the lower bound are tested. In an
        // air map it works only in the state PK_NORMAL.
        if (isTall && cx > exit->minX && cx < exit->maxX && cy <= exit->minY + exit->maxY)
            return !inAir || cTypePk == PK_NORMAL;
        // Exits with isEnter set do not count here; entranceAround offers those.
        if (exit->contains(cx, cy) && !exit->isEnter)
            return true;
    }
    return false;
}

Ref<Waypoint> Char::isInEnterOnlinePoint() const {
    return entranceAround(*this, false);
}

Ref<Waypoint> Char::isInEnterOfflinePoint() const {
    return entranceAround(*this, true);
}

bool takeExit(const Char& me) {
    Char::Shared& all = Char::shared();
    if (all.ischangingMap || !me.isInWaypoint())
        return false;
    Service& service = Service::gI();
    // The position goes out first, so that it precedes the request to change the map. The flag set
    // next makes further calls return early while the change is under way.
    service.charMove();
    all.ischangingMap = all.isLockKey = true;
    if (TileMap::gI().isTrainingMap())
        service.getMapOffline();
    else
        service.requestChangeMap();
    GameCanvas& canvas = GameCanvas::gI();
    canvas.clearKeyHold();
    canvas.clearKeyPressed();
    InfoDlg::gI().showWait();
    return true;
}

} // namespace kav
