/*
 * Handles the coming, going, moving, dying and reviving of characters on the map. onPlayerAdd
 * builds a character with readCharInfo, and enterMap puts it on GameScr's list, where later
 * messages find it by id through readPlayer. Handlers that can also concern the own character look
 * it up with Char::withId instead. Arrivals and departures share the Passage values and send their
 * ships through sendShip. onTeleport and onPlayerRemove work together through isUsePlane, which
 * keeps a departing passenger on the list.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoDlg.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharMessages.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/effects/Teleport.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Gorbo.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

/// How a character comes or goes. Of an arrival, any other value names the planet whose ship it is.
enum Passage { ON_FOOT = 0, OWN_SHIP = 1, VANISHING = 2, LARGE_SHIP = 3 };

// Values onTeleport gives lockTick when the own character leaves: the longer one unless it
// vanishes.
constexpr int SHIP_PAUSE_STEPS = 500;
constexpr int VANISH_PAUSE_STEPS = 50;

// The x is taken into a local first, which keeps it ahead of the y as on the wire.
Point readPoint(myReader& reader) {
    const int x = reader.readShort();
    return {x, reader.readShort()};
}

// Sets the position at once, without a walk; onPlayerMove uses moveTo for that.
void place(Char& c, Point at) {
    c.cx = at.x;
    c.cy = at.y;
}

// Consumes the id even when nobody on the map has it; the result is then null, and the callers
// have to test it.
Ref<Char> readPlayer(myReader& reader) {
    return GameScr::gI().findCharInMap(reader.readInt());
}

// A count of zero or less reads nothing. The buffs are appended to vEff, not put in place of
// earlier ones.
void readBuffs(Char& c, myReader& reader) {
    for (int left = reader.readByte(); left > 0; --left) {
        auto buff = makeRef<EffectChar>();
        buff->type = reader.readByte();
        buff->timeStart = reader.readInt();
        buff->timeLenght = reader.readInt();
        buff->param = reader.readShort();
        c.vEff.addElement(buff);
        // Only ever turns invisibility on. readRecord therefore calls this after it has read the
        // plain flag, which would otherwise overwrite it.
        if (buff->type == EffectChar::INVISIBLE || buff->type == EffectChar::INVISIBLE_HEAL_BOTH)
            c.isInvisiblez = true;
    }
}

void readRecord(Char& c, Message& message) {
    myReader& reader = message.reader();
    c.clevel = reader.readByte();
    c.isInvisiblez = reader.readBoolean();
    c.cTypePk = reader.readByte();
    c.nClass = GameData::gI().nClasss[reader.readByte()];
    c.cgender = reader.readByte();
    c.head = reader.readShort();
    c.setName(reader.readUTF());
    // Both health values start equal.
    c.dHP = c.cHP = message.readLong();
    // A character may already be dead when it comes into view; zero health is the only sign of
    // that in this record.
    if (c.cHP == 0)
        c.statusMe = Char::A_DEAD;
    c.cHPFull = message.readLong();
    if (!Char::shared().isLoadingMap && c.cy >= TileMap::gI().pxh - 100)
        c.isFlyUp = true;
    c.body = reader.readShort();
    c.leg = reader.readShort();
    c.bag = reader.readUnsignedByte();
    c.isShadown = true;
    // Nothing uses this byte, but it has to be read to keep the following fields in place.
    reader.readByte();
    // For weapon, body and leg, -1 means that nothing is worn, and the default look is put in.
    if (c.wp == -1)
        c.setDefaultWeapon();
    if (c.body == -1)
        c.setDefaultBody();
    if (c.leg == -1)
        c.setDefaultLeg();
    c.xSd = c.cx = reader.readShort();
    c.ySd = c.cy = reader.readShort();
    c.eff5BuffHp = reader.readShort();
    c.eff5BuffMp = reader.readShort();
    readBuffs(c, reader);
}

void sendShip(const Char& passenger, Teleport::Type type, int passage) {
    // For OWN_SHIP the ship is that of the passenger's own planet, taken from cgender. Other
    // values name the ship themselves: passage 3 sends ship 3 whatever the passenger's planet.
    const int planet = passage == OWN_SHIP ? passenger.cgender : passage;
    auto ship =
        makeRef<Teleport>(passenger.cx, passenger.cy, passenger.head, passenger.cdir, type, passenger.me, planet);
    ship->id = passenger.charID;
    Teleport::addTeleport(ship);
}

void enterMap(const Ref<Char>& c, int passage) {
    // Three ways in: a vanished character is shown again, one on foot simply stands there, and the
    // rest come by ship, but only if they start at the very top of the map, at a cy of 10 or less.
    if (passage == VANISHING) {
        c->show();
    } else if (passage != ON_FOOT && c->cy <= 10) {
        c->isTeleport = true;
        sendShip(*c, Teleport::ARRIVAL, passage);
    }
    GameScr& screen = GameScr::gI();
    // A monster that belongs to a character carries the character's id as its mobId. It may have
    // arrived earlier, so it is looked up here and placed 40 above its owner.
    c->mobMe = screen.vMob.find([&](const Mob& mob) { return mob.isMobMe && mob.mobId == c->charID; });
    if (c->mobMe) {
        c->mobMe->x = c->cx;
        c->mobMe->y = c->cy - 40;
    }
    // Guards against a second entry under the same id.
    if (!screen.findCharInMap(c->charID))
        screen.vCharInMap.addElement(c);
}

void onPlayerAdd(Message& message) {
    myReader& reader = message.reader();
    const int id = reader.readInt();
    const int clanId = reader.readInt();
    // The clan id also marks special kinds: it decides here which class is built, and below
    // whether the character is a copy. It is therefore read before the object exists.
    const Ref<Char> c = clanId == Char::CLAN_GORBO ? Ref<Char>(makeRef<Gorbo>()) : makeRef<Char>();
    c->charID = id;
    c->clanID = clanId;
    c->isCopy = clanId == Char::CLAN_COPY;
    if (readCharInfo(*c, message))
        enterMap(c, reader.readByte());
    c->isMonkey = reader.readByte();
    c->mount.choose(reader.readShort());
    c->cFlag = reader.readByte();
    c->isNhapThe = reader.readByte() == 1;
    readAdornments(*c, reader);
    c->wearBag(c->bag);
    c->isTichXanh = reader.readByte() == 1;
    getFlagImage(*c);
}

void onPlayerRemove(Message& message) {
    const auto c = readPlayer(message.reader());
    // A passenger whom onTeleport has put on a ship is left alone here, so that the removal
    // doesn't cut the departure short.
    if (!c || c->isUsePlane)
        return;
    // The blink would give away an invisible character.
    if (!c->isInvisiblez)
        ServerEffect::addServerEffect(Spark::BLINK, c->cx, c->cy, 1);
    GameScr::gI().vCharInMap.removeElement(c);
}

void onPlayerMove(Message& message) {
    const auto c = readPlayer(message.reader());
    if (!c)
        return;
    const Point to = readPoint(message.reader());
    c->moveTo(to.x, to.y, 0);
    c->lastUpdateTime = mSystem::currentTimeMillis();
}

void onPlayerDie(Message& message) {
    myReader& reader = message.reader();
    const auto c = readPlayer(reader);
    if (!c)
        return;
    c->cPk = reader.readByte();
    const Point at = readPoint(reader);
    c->waitToDie(at.x, at.y);
}

void onMeDie(Message& message) {
    myReader& reader = message.reader();
    const auto me = Char::myCharz();
    // The own character dies at once through startDie, while other players go through waitToDie.
    me->meDead = true;
    me->cPk = reader.readByte();
    const Point at = readPoint(reader);
    me->startDie(at.x, at.y);
    me->cPower = reader.readLong();
    // The message brings a new cPower, and the level percentage depends on it.
    me->applyCharLevelPercent();
    me->countKill = 0;
}

void onMeLive(Message&) {
    const auto me = Char::myCharz();
    // One coordinate other than zero is enough to make this a waiting position. It is used once:
    // std::exchange clears both while reading them, so the next revival stays where the character
    // is.
    if (me->wdx != 0 || me->wdy != 0)
        place(*me, {std::exchange(me->wdx, 0), std::exchange(me->wdy, 0)});
    me->liveFromDead();
}

void onReturnPoint(Message& message) {
    const auto c = Char::withId(message.reader().readInt());
    if (!c)
        return;
    place(*c, readPoint(message.reader()));
    c->liveFromDead();
}

void onPlayerList(Message& message) {
    myReader& reader = message.reader();
    for (int left = reader.readByte(); left > 0; --left) {
        // The entry is read to its end before the test below, because leaving out the fields of an
        // unknown player would shift the entries after it.
        const auto c = readPlayer(reader);
        const Point at = readPoint(reader);
        const int hp = message.readInt3Byte();
        if (!c)
            continue;
        place(*c, at);
        c->cHP = hp;
        c->lastUpdateTime = mSystem::currentTimeMillis();
    }
}

void onMoveFast(Message& message) {
    myReader& reader = message.reader();
    const auto mover = Char::withId(reader.readInt());
    if (!mover)
        return;
    const Point to = readPoint(reader);
    // The mover gets a fast move to the point, while the target, if it is found, is put there
    // immediately.
    mover->moveFast = Char::FastMove{.to = to};
    if (const auto target = Char::withId(reader.readInt()))
        place(*target, to);
}

void onSetPos(Message& message) {
    myReader& reader = message.reader();
    const auto c = Char::withId(reader.readInt());
    if (!c)
        return;
    const Point at = readPoint(reader);
    const int type = reader.readByte();
    ServerEffect::addServerEffect(type == 0 ? Spark::BLINK : Spark::ARRIVAL, c, 1);
    c->setPos(at.x, at.y, type);
}

void onResetPoint(Message& message) {
    Char::shared().isLockKey = false;
    const Point at = readPoint(message.reader());
    Char::myCharz()->setResetPoint(at.x, at.y);
}

void onTeleport(Message& message) {
    InfoDlg::gI().hide();
    const auto c = Char::withId(message.reader().readInt());
    // Read before the test for a missing character, so both fields are consumed either way.
    const int passage = message.reader().readByte();
    if (!c || passage == ON_FOOT)
        return;
    // While the own character leaves, no further messages are to be read, and the centre command
    // is taken away. Departures of others don't hold up the game.
    if (c->me) {
        GameScr& screen = GameScr::gI();
        Controller::gI().isStopReadMessage = true;
        screen.lockTick = passage == VANISHING ? VANISH_PAUSE_STEPS : SHIP_PAUSE_STEPS;
        screen.center = nullptr;
    }
    if (passage == VANISHING) {
        c->hide();
    } else if (passage == OWN_SHIP || passage == LARGE_SHIP) {
        // Makes onPlayerRemove skip this character while its ship is leaving.
        if (!c->me)
            c->isUsePlane = true;
        sendShip(*c, Teleport::DEPARTURE, passage);
    }
}

void onPlayerSpeed(Message& message) {
    if (const auto c = readPlayer(message.reader()))
        c->cspeed = message.reader().readByte();
}

} // namespace

// The record is read straight into c, so fields read before a failure stay changed. onPlayerAdd
// lets the character enter the map only when the result is true.
bool readCharInfo(Char& c, Message& message) {
    return guarded("readCharInfo", [&] { readRecord(c, message); });
}

// Shared with the full load of the own character, so both messages carry these three fields in the
// same order.
void readAdornments(Char& c, myReader& reader) {
    c.idAuraEff = reader.readShort();
    c.idEff_Set_Item = reader.readByte();
    c.idHat = reader.readShort();
}

// PLAYER_SPEED is registered as a subcommand, unlike the others here.
void registerPresenceMessages(Controller& controller) {
    controller.on(Cmd::PLAYER_ADD, onPlayerAdd);
    controller.on(Cmd::PLAYER_REMOVE, onPlayerRemove);
    controller.on(Cmd::PLAYER_MOVE, onPlayerMove);
    controller.on(Cmd::PLAYER_DIE, onPlayerDie);
    controller.on(Cmd::ME_DIE, onMeDie);
    controller.on(Cmd::ME_LIVE, onMeLive);
    controller.on(Cmd::RETURN_POINT_MAP, onReturnPoint);
    controller.on(Cmd::REQUEST_PLAYERS, onPlayerList);
    controller.on(Cmd::MOVE_FAST, onMoveFast);
    controller.on(Cmd::SET_POS, onSetPos);
    controller.on(Cmd::RESET_POINT, onResetPoint);
    controller.on(Cmd::TELEPORT, onTeleport);
    controller.onSubCommand(Cmd::PLAYER_SPEED, onPlayerSpeed);
}

} // namespace kav
