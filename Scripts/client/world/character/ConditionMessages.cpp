/*
 * Turns server messages into condition flags on characters and monsters, and starts fusions.
 * onHold reads a mode and a target, then passes the same reader on to the monster or the character
 * branch, which reads the condition number and whom it concerns. These handlers mostly just set or
 * clear state; the effects and clocks of a character follow from it in its update steps.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharMessages.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

// A mode other than START counts as an end. END_ALL has a further meaning for characters, but not
// for monsters.
enum Mode { START = 1, END_ALL = 2 };
enum Target { CHARACTER = 0, MONSTER = 1 };

// The monster is named by its position in vMob, in one byte, while characters are named by an id.
// The holder's id follows only when a hold starts.
void readMonsterCondition(myReader& reader, bool starts) {
    const int condition = reader.readUnsignedByte();
    const auto monster = GameScr::gI().vMob.elementAt(reader.readUnsignedByte());
    if (!monster)
        return;
    if (condition == CharEffect::BLINDNESS && starts) {
        monster->blindEff = true;
    } else if (condition == CharEffect::BLINDNESS) {
        monster->removeBlindEff();
    } else if (condition == CharEffect::SLEEP && starts) {
        monster->sleepEff = true;
    } else if (condition == CharEffect::SLEEP) {
        monster->removeSleepEff();
    } else if (condition == CharEffect::HOLD && !starts) {
        monster->removeHoldEff();
    } else if (condition == CharEffect::HOLD) {
        // The monster is marked as held even if the holder cannot be found; then nobody gets the
        // link to it.
        monster->holdEffID = condition;
        if (const auto holder = Char::withId(reader.readInt()))
            holder->setHoldMob(monster);
    }
}

void readCharacterCondition(myReader& reader, bool starts) {
    const int condition = reader.readUnsignedByte();
    const auto c = Char::withId(reader.readInt());
    if (!c)
        return;
    Conditions& state = c->conditions;
    switch (condition) {
    case CharEffect::SHIELD:
        state.protectEff = starts;
        break;
    case CharEffect::CHARM:
        // UpdateSkill takes this flag back on its next step, so an end that arrives later does not
        // stop the clock that is already running.
        state.huytSao = starts;
        break;
    case CharEffect::BLINDNESS:
        state.blindEff = starts;
        break;
    case CharEffect::SLEEP:
        state.sleepEff = starts;
        break;
    case CharEffect::STONE:
        state.stone = starts;
        break;
    case CharEffect::HOLD:
        if (!starts) {
            // This also releases whomever the character itself was holding.
            c->removeHoleEff();
            break;
        }
        state.holdEffID = condition;
        if (const auto holder = Char::withId(reader.readInt()))
            holder->setHoldChar(c);
        break;
    default:
        break;
    }
}

void onHold(Message& message) {
    myReader& reader = message.reader();
    const int mode = reader.readByte();
    const int target = reader.readByte();
    if (target == MONSTER) {
        readMonsterCondition(reader, mode == START);
    } else if (target == CHARACTER) {
        // END_ALL clears the character first. The message may stop there; if bytes remain, they
        // name one more condition, which is ended too because the mode is not START.
        if (mode == END_ALL) {
            if (const auto c = Char::withId(reader.readInt()))
                c->removeEffect();
            if (reader.available() <= 0)
                return;
        }
        readCharacterCondition(reader, mode == START);
    }
}

// The kind stands before the id, so it has to be read first even if the character turns out to be
// unknown.
void onFusion(Message& message) {
    const int kind = message.reader().readByte();
    if (const auto c = Char::withId(message.reader().readInt()))
        c->setFusion(kind);
}

} // namespace

void registerConditionMessages(Controller& controller) {
    controller.on(Cmd::HOLD, onHold);
    controller.on(Cmd::FUSION, onFusion);
}

} // namespace kav
