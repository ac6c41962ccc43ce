/*
 * Decodes the server messages for the side screens and passes the values to the screen concerned.
 * registerSideScreenMessages ties each command to a handler; a handler with several kinds of
 * message reads a leading byte and branches on it, and values it does not know are ignored. Fields
 * are consumed in the order they were sent, so the order of the reads is part of the format.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Image.h"
#include "client/platform/Streams.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/CrackBallScr.h"
#include "client/world/side/Info_RadaScr.h"
#include "client/world/side/MobCapcha.h"
#include "client/world/side/MoneyCharge.h"
#include "client/world/side/RadarScr.h"
#include "client/world/side/TransportScr.h"

namespace kav {

namespace {

enum BallGameMessage { NEW_ROUND = 0, PRIZES = 1 };
enum CaptchaMessage { APPEAR = 0, DART = 1, BURST = 2 };

void onTrip(Message& message) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const int seconds = message.reader().readShort();
    TransportScr::gI().startTrip(seconds, message.reader().readByte());
}

void readCollection(myReader& reader) {
    MyVector<Info_RadaScr> cards;
    const int count = reader.readShort();
    for (int no = 1; no <= count; ++no)
        cards.addElement(Info_RadaScr::read(reader, no));
    // The cards go in before the screen opens, as opening it counts the pages of the list.
    RadarScr::gI().SetRadarScr(std::move(cards));
    RadarScr::gI().switchToMe();
}

void readCardChange(int subCommand, myReader& reader) {
    const auto card = RadarScr::gI().GetInfo(reader.readShort());
    // A change for a card that is not in the collection is dropped.
    if (!card)
        return;
    if (subCommand == RadarScr::SUBCMD_USE) {
        card->isUse = reader.readByte();
    } else if (subCommand == RadarScr::SUBCMD_LEVEL) {
        card->level = reader.readByte();
    } else {
        // Only SUBCMD_AMOUNT gets here, since onCards lets through nothing but the range from USE
        // to AMOUNT. That test relies on the order of the enum.
        card->amount = reader.readByte();
        card->max_amount = reader.readByte();
    }
    // The fields were written directly, so the list of used cards, the count and the shown text
    // are stale until this call.
    RadarScr::gI().onCardChanged();
}

void readAura(myReader& reader) {
    if (const auto character = Char::withId(reader.readInt())) {
        character->idAuraEff = reader.readShort();
        character->idEff_Set_Item = reader.readByte();
    }
}

void onCards(Message& message) {
    auto& reader = message.reader();
    const int subCommand = reader.readByte();
    if (subCommand == RadarScr::SUBCMD_ALL)
        readCollection(reader);
    else if (subCommand == RadarScr::SUBCMD_AURA)
        readAura(reader);
    else if (subCommand >= RadarScr::SUBCMD_USE && subCommand <= RadarScr::SUBCMD_AMOUNT)
        readCardChange(subCommand, reader);
}

Table<int> readPictureIds(myReader& reader) {
    // The 2 is the size in bytes of each id, which is read as a short.
    Table<int> ids(reader.checkedCount(reader.readByte(), 2));
    for (int& id : ids)
        id = reader.readShort();
    return ids;
}

void onBallGame(Message& message) {
    auto& reader = message.reader();
    const int type = reader.readByte();
    if (type == NEW_ROUND) {
        const Table<int> pictures = readPictureIds(reader);
        const int typePrice = reader.readByte();
        const int price = reader.readInt();
        // The last short may be read within the call, as it is the only read left among the
        // arguments.
        CrackBallScr::gI().SetCrackBallScr(pictures, typePrice, price, reader.readShort());
    } else if (type == PRIZES) {
        CrackBallScr::gI().DoneCrackBallScr(readPictureIds(reader));
    }
}

void onCaptcha(Message& message) {
    auto& reader = message.reader();
    auto& creature = MobCapcha::gI();
    const int type = reader.readByte();
    if (type == APPEAR) {
        const auto picture = Image::createImage(reader.readBytes(reader.readUnsignedShort()));
        creature.appear(picture, reader.readUTF());
    } else if (type == DART) {
        creature.attack();
    } else if (type == BURST) {
        creature.burst();
        // Gives back the right command, which appear had removed for as long as the creature was
        // there.
        GameScr::gI().right = GameScr::gI().cmdFocus;
    }
}

} // namespace

void registerSideScreenMessages(Controller& controller) {
    controller.on(Cmd::TRANSPORT, onTrip);
    controller.on(Cmd::RADA_CARD, onCards);
    controller.on(Cmd::LUCKY_ROUND, onBallGame);
    controller.on(Cmd::MOB_CAPCHA, onCaptcha);
    // The message itself is not read; its arrival is enough to open the form.
    controller.onNotMap(Cmd::INPUT_CARD, [](Message&) { MoneyCharge::gI().switchToMe(); });
}

} // namespace kav
