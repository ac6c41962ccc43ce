/*
 * Applies server messages that change a character already on the map: hit points, body parts,
 * place, clan, chat, disguise, flag and follower. For most of them forPlayer or forAnyone reads
 * the leading id, finds the character and passes it to a handler that reads the rest; an id that
 * finds nobody drops the message. Fields carry no labels, so the order of the reads is the message
 * format and must not be changed. Flag pictures are shared through the screen's vFlag:
 * getFlagImage looks there first and asks the server if the flag is missing, and the answer comes
 * back through onFlag.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/ui/panel/Clan.h"
#include "client/ui/panel/PanelMessages.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharMessages.h"
#include "client/world/character/PetFollow.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

// The first byte of a flag message. FLAG_PICTURE also goes out as the argument of the request in
// getFlagImage.
enum FlagAction { FLAG_LIST = 0, FLAG_WORN = 1, FLAG_PICTURE = 2 };
enum HpCause { HEALED = 1, STRUCK = 2 };

using CharHandler = void (*)(const Ref<Char>&, Message&);

/// For a message that begins with the id of another player.
Controller::Handler forPlayer(CharHandler handler) {
    // The id is consumed here, so a handler starts at the field after it.
    return [handler](Message& message) {
        if (const auto c = GameScr::gI().findCharInMap(message.reader().readInt()))
            handler(c, message);
    };
}

/// For a message that begins with the id of any character, the own one included.
Controller::Handler forAnyone(CharHandler handler) {
    return [handler](Message& message) {
        if (const auto c = Char::withId(message.reader().readInt()))
            handler(c, message);
    };
}

// wearBag comes last so that it is given the bag value that stands after both reads.
void onPlayerReload(const Ref<Char>& c, Message& message) {
    c->clanID = message.reader().readInt();
    c->isCopy = true;
    readCharInfo(*c, message);
    readAdornments(*c, message.reader());
    c->wearBag(c->bag);
}

// The current value comes before the maximum, both through readInt3Byte. onPlayerHp has a
// different layout and cannot share this.
void readHp(const Ref<Char>& c, Message& message) {
    c->cHP = message.readInt3Byte();
    c->cHPFull = message.readInt3Byte();
}

// The common head of the body message and the three part messages. updateBuffs later adds the two
// pulse values to the hit points and mana, counting a negative one as 0.
void readHpAndPulses(const Ref<Char>& c, Message& message) {
    readHp(c, message);
    c->eff5BuffHp = message.reader().readShort();
    c->eff5BuffMp = message.reader().readShort();
}

// One body serves weapon, body and leg: the member pointers name the field to fill and the method
// that supplies its default.
template <int Char::* part, void (Char::*setDefault)()>
void onPartChanged(const Ref<Char>& c, Message& message) {
    readHpAndPulses(c, message);
    (*c).*part = message.reader().readShort();
    // The value -1 means that no part was sent, so the default replaces it.
    if ((*c).*part == -1)
        ((*c).*setDefault)();
}

// The maximum follows the cause byte, so it can be read only after the cause. A cause other than
// HEALED or STRUCK changes the numbers without an effect.
void onPlayerHp(const Ref<Char>& c, Message& message) {
    c->cHP = message.readLong();
    const int cause = message.reader().readByte();
    if (cause == HEALED) {
        ServerEffect::addServerEffect(Spark::HEALED, c, 5);
        ServerEffect::addServerEffect(Spark::HEALED_GLOW, c, 4);
    } else if (cause == STRUCK) {
        c->doInjure();
    }
    c->cHPFull = message.readLong();
}

void onPlayerRevived(const Ref<Char>& c, Message& message) {
    readHp(c, message);
    c->cx = message.reader().readShort();
    c->cy = message.reader().readShort();
    ServerEffect::addServerEffect(Spark::REVIVED_ELSEWHERE, c, 1);
}

void onManaShare(const Ref<Char>& c, Message& message) {
    c->perCentMp = message.reader().readByte();
}

// The own character's id is kept in its clan object and is left alone when there is none. For
// others isCopy can be turned on here but not off, since the old value is kept by the "or".
void onClanChanged(const Ref<Char>& c, Message& message) {
    const int clanId = message.reader().readInt();
    if (!c->me) {
        c->clanID = clanId;
        c->isCopy = c->isCopy || clanId == Char::CLAN_COPY;
    } else if (c->clan) {
        c->clan->ID = clanId;
    }
}

void onChat(const Ref<Char>& c, Message& message) {
    c->addInfo(message.reader().readUTF());
}

// The action byte precedes the id, so forAnyone does not fit. A removal ends after the id, and the
// part numbers are read only for a new disguise.
void onDisguise(Message& message) {
    myReader& reader = message.reader();
    const bool isRemoved = reader.readByte() == -1;
    const auto c = Char::withId(reader.readInt());
    if (!c)
        return;
    if (isRemoved) {
        c->isMask = false;
        c->isMonkey = 0;
        return;
    }
    const int head = reader.readShort();
    const int body = reader.readShort();
    const int leg = reader.readShort();
    c->isMonkey = reader.readByte();
    c->isMask = true;
    c->setPartTemp(head, body, leg, -1);
    // Both flags must fall together: while isWaitMonkey stays set, waitForMonkey locks movement
    // again on the next step.
    if (c->me && c->isMonkey != 0)
        c->conditions.isWaitMonkey = c->isLockMove = false;
}

// Stores the picture for later lookups and hands it to those who already wear the flag, whom
// getFlagImage left at -1 when it sent the request.
void readFlagPicture(myReader& reader) {
    GameScr& screen = GameScr::gI();
    PKFlag flag;
    flag.cflag = reader.readByte();
    flag.IDimageFlag = reader.readShort();
    screen.vFlag.push_back(flag);
    const auto give = [&](const Ref<Char>& c) {
        if (c->cFlag == flag.cflag)
            c->flagImage = flag.IDimageFlag;
    };
    // The own character gets a separate call, so it does not depend on being in vCharInMap.
    give(Char::myCharz());
    for (const Ref<Char> c : screen.vCharInMap)
        give(c);
}

// The action decides what follows. For FLAG_LIST the action byte is already consumed when
// onFlagList takes over the message.
void onFlag(Message& message) {
    myReader& reader = message.reader();
    const int action = reader.readByte();
    if (action == FLAG_LIST) {
        onFlagList(message);
    } else if (action == FLAG_PICTURE) {
        readFlagPicture(reader);
    } else if (action == FLAG_WORN) {
        if (const auto c = Char::withId(reader.readInt())) {
            c->cFlag = reader.readByte();
            // Must follow the new cFlag, which is the key of the lookup.
            getFlagImage(*c);
        }
    }
}

// A first byte other than 1 removes the follower and ends the message. Otherwise a new follower
// replaces the old one, so nothing carries over.
void onFollower(const Ref<Char>& c, Message& message) {
    myReader& reader = message.reader();
    if (reader.readByte() != 1) {
        c->petFollow = nullptr;
        return;
    }
    const auto pet = c->petFollow = makeRef<PetFollow>();
    pet->cmx = pet->cmtoX = c->cx;
    pet->cmy = pet->cmtoY = c->cy;
    pet->smallID = reader.readShort();
    // The frame list is optional: a byte of 1 or more announces it, then come its count and one
    // byte for each frame. The count passes through checkedCount before it sizes the table.
    if (reader.readByte() >= 1) {
        pet->frames = Table<int>(reader.checkedCount(reader.readByte()));
        for (int& frame : pet->frames)
            frame = reader.readByte();
    }
    // The value is dropped but must be read, because the height comes after it.
    reader.readShort(); // The frame's width, which is the picture's.
    pet->frameH = reader.readShort();
}

} // namespace

// Resets the picture first, so that the old flag's picture does not stay while the new one is on
// its way. The values 0 and -1 mean no flag and cause no request.
void getFlagImage(Char& c) {
    c.flagImage = -1;
    if (c.cFlag == 0 || c.cFlag == -1)
        return;
    for (const PKFlag& flag : GameScr::gI().vFlag) {
        if (flag.cflag == c.cFlag) {
            c.flagImage = flag.IDimageFlag;
            return;
        }
    }
    Service::gI().getFlag(FLAG_PICTURE, c.cFlag);
}

// The sub-commands go through forPlayer and the plain commands through forAnyone, except the last
// two, which find their characters themselves.
void registerCharValueMessages(Controller& controller) {
    controller.onSubCommand(Cmd::PLAYER_LOAD_ALL, forPlayer(onPlayerReload));
    controller.onSubCommand(Cmd::PLAYER_LOAD_LEVEL, forPlayer(readHp));
    controller.onSubCommand(Cmd::PLAYER_LOAD_VUKHI, forPlayer(onPartChanged<&Char::wp, &Char::setDefaultWeapon>));
    controller.onSubCommand(Cmd::PLAYER_LOAD_AO, forPlayer(onPartChanged<&Char::body, &Char::setDefaultBody>));
    controller.onSubCommand(Cmd::PLAYER_LOAD_QUAN, forPlayer(onPartChanged<&Char::leg, &Char::setDefaultLeg>));
    controller.onSubCommand(Cmd::PLAYER_LOAD_BODY, forPlayer(readHpAndPulses));
    controller.onSubCommand(Cmd::PLAYER_LOAD_HP, forPlayer(onPlayerHp));
    controller.onSubCommand(Cmd::PLAYER_LOAD_LIVE, forPlayer(onPlayerRevived));
    controller.on(Cmd::UPDATECHAR_MP, forAnyone(onManaShare));
    controller.on(Cmd::UPDATE_CLANID, forAnyone(onClanChanged));
    controller.on(Cmd::CHAT_MAP, forAnyone(onChat));
    controller.on(Cmd::STATUS_PET, forAnyone(onFollower));
    controller.on(Cmd::UPDATE_BODY, onDisguise);
    controller.on(Cmd::CHANGE_FLAG, onFlag);
}

} // namespace kav
