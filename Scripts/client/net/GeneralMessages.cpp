// The messages that belong to no one area.
#include "client/frame/GameCanvas.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/platform/ImgByName.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/effects/BackgroudEffect.h"

namespace kav {
namespace {

void onPurchaseOffers(Message& message) {
    auto& reader = message.reader();
    auto& system = mSystem::gI();
    // The leading text is read and dropped, because the two bytes behind it can only be reached by
    // reading past it.
    reader.readUTF();
    system.curINAPP = reader.readByte();
    system.maxINAPP = reader.readByte();
}

void onAdvertisement(Message& message) {
    auto& system = mSystem::gI();
    system.publicID = message.reader().readUTF();
    system.strAdmob = message.reader().readUTF();
    Res::outz("SHOW AD public ID= " + system.publicID);
}

// Any byte but 0 sets the flag.
void onAccountDeletable(Message& message) {
    SoundMn::gI().IsDelAcc = message.reader().readByte() != 0;
}

// Closes an open dialog in either case, then shows the server screen if there is one; a null
// `serverScreen` leaves the current screen up.
void onServerScreen(Message&) {
    auto& canvas = GameCanvas::gI();
    canvas.endDlg();
    if (canvas.serverScreen)
        canvas.serverScreen->switchToMe();
}

void readTitle(myReader& reader) {
    const int charId = reader.readInt();
    const int seconds = reader.readByte();
    const int effectId = reader.readShort();
    // A new title for the same character replaces the one before, as the table is keyed by
    // character id.
    GameCanvas::gI().danhHieu[charId] = {.effectId = effectId, .seconds = seconds};
    // Called for its effect alone, since the result is dropped. Effect 12 gives the name
    // "banner_12".
    ImgByName::getImagePath(text::concat("banner_", effectId));
}

void readWaterSparkle(myReader& reader) {
    const int iconId = reader.readShort();
    SmallImage::createImage(iconId);
    BackgroudEffect::shared().id_water1 = iconId;
}

// The first byte picks the layout of the rest, so it must be read before anything else. A value
// without a case, such as 1, changes nothing.
void onOption(Message& message) {
    enum { HAT = 0, TITLE = 2, WATER_SPARKLE = 3, TICKER_TEXT = 4 };
    auto& reader = message.reader();
    switch (reader.readByte()) {
    case HAT:
        Char::myCharz()->idHat = reader.readShort();
        return SoundMn::gI().getStrOption();
    case TITLE:
        return readTitle(reader);
    case WATER_SPARKLE:
        return readWaterSparkle(reader);
    case TICKER_TEXT:
        return GameCanvas::gI().messageServer.push_back(reader.readUTF());
    }
}

} // namespace

void registerGeneralMessages(Controller& controller) {
    // Both checks are bare questions: the payload goes unread and the reply is made at once.
    controller.on(Cmd::CHECK_CONTROLLER, [](Message&) { Service::gI().sendCheckController(); });
    controller.on(Cmd::CHECK_MAP, [](Message&) { Service::gI().sendCheckMap(); });
    controller.on(Cmd::INAPP, onPurchaseOffers);
    controller.on(Cmd::SHOW_ADS, onAdvertisement);
    controller.on(Cmd::DEL_ACC, onAccountDeletable);
    controller.on(Cmd::SERVERSCREEN, onServerScreen);
    controller.on(Cmd::OPTION_HAT, onOption);
}

} // namespace kav
