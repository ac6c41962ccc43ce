// Files and pictures from the server. A name that it chooses only ever becomes part of a record's name, never a path.
#include "TabManagement.h"
#include "client/Mod/MusicPlayer.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Controller.h"
#include "client/net/ResourceRecords.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Failure.h"
#include "client/platform/ImgByName.h"
#include "client/platform/Rms.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/mResources.h"
#include "client/world/effects/BgItem.h"
#include "client/world/screen/GameScr.h"
#include "engine/Engine.h"

#include <optional>

namespace kav {
namespace {

/// The files of the running resource download.
struct ResourceDownload {
    // Counts file messages, including those dropped while `stopDownload` is set; `stored` lists
    // only the records that were saved.
    int arrived = 0;
    Table<std::string> stored;

    // With 10 files arrived and 9 saved this is false. The records are looked up again, so one
    // that has gone since it was saved also spoils the download.
    bool isWhole() const { return stored.size() == arrived && std::ranges::all_of(stored, Rms::exists); }
};

/// The version that the start screen offers to fetch, while it does.
struct ResourceOffer {
    // Empty unless the last version message found the stored files absent or of another version;
    // the end of a download empties it too.
    std::optional<int> version;
};

int zoomLevel() {
    return mGraphics::shared().zoomLevel;
}

void showStartScreenUnlessLoggingIn() {
    if (!GameCanvas::gI().isCurrent<LoginScr>())
        ServerListScreen::gI().switchToMe();
}

// Ends in one of three ways: the session is closed and the start screen opens with `isAutoConect`
// off, a download is offered, or the stored files are loaded. An offer from an earlier message is
// cleared first, so only the second way leaves one behind.
void onResourceVersion(myReader& reader) {
    constexpr int NO_MORE_ATTEMPTS = 1000;
    const int version = reader.readInt();
    const int stored = ResourceRecords::version();
    auto& startScreen = ServerListScreen::gI();
    auto& offer = perClient<ResourceOffer>().version;
    offer.reset();
    if (!Session_ME::gI().isCompareIPConnect()) {
        Session_ME::gI().close();
        startScreen.loadScreen = true;
        startScreen.isAutoConect = false;
        startScreen.countDieConnect = NO_MORE_ATTEMPTS;
        startScreen.switchToMe();
    } else if (stored == ResourceRecords::NO_VERSION || stored != version) {
        // A stored 4 against the server's 5 leads here, and so does `NO_VERSION`, even if the
        // server itself were to send -1.
        startScreen.show2();
        offer = version;
    } else {
        SmallImage::loadBigRMS();
        startScreen.loadScreen = true;
        showStartScreenUnlessLoggingIn();
    }
}

void onDownloadStart(myReader& reader) {
    auto& startScreen = ServerListScreen::gI();
    startScreen.strWait = mResources::downloading_data;
    startScreen.nBig = reader.readShort();
    // Cleared before the files are asked for, so that those of an earlier, unfinished download
    // don't count towards this one.
    perClient<ResourceDownload>() = {};
    Service::gI().getResource(Service::RESOURCES_SEND);
}

void onResourceFile(myReader& reader) {
    Controller::gI().isLoadingData = true;
    GameCanvas::gI().endDlg();
    auto& startScreen = ServerListScreen::gI();
    ++startScreen.demPercent;
    // An `nBig` of 0 leaves the percentage alone; a `demPercent` of 30 out of 120 gives 3000 / 120
    // = 25.
    if (startScreen.nBig != 0)
        startScreen.percent = checkedDiv(startScreen.demPercent * 100, startScreen.nBig);

    const std::string path = reader.readUTF();
    const Bytes content = reader.readBytes(reader.readInt());
    // At zoom level 2 the path "img/a.png" becomes the record "x2a.png". Without a slash `rfind`
    // gives `npos`, which wraps to 0 when 1 is added, so the whole name is kept.
    const std::string record = text::concat("x", zoomLevel(), path.substr(path.rfind('/') + 1));
    // A failed save leaves `stored` one short of `arrived`, which makes the whole download end as
    // broken.
    if (Rms::trySaveRMS(record, content))
        perClient<ResourceDownload>().stored.push_back(record);
}

/// What a start screen does once the files are whole, whichever tab has fetched them.
void useStoredResources() {
    SmallImage::gI().imgbig.reset();
    SmallImage::loadBigRMS();
    mSystem::gcc();
    auto& startScreen = ServerListScreen::gI();
    startScreen.bigOk = true;
    startScreen.loadScreen = true;
    GameScr::gI().loadGameScr();
    showStartScreenUnlessLoggingIn();
}

/// The files are shared by the tabs, so a start screen that offers the version just stored need not fetch it again.
void takeOtherTabsDownload() {
    auto& offer = perClient<ResourceOffer>().version;
    auto& startScreen = ServerListScreen::gI();
    // Goes on only for a tab that still holds an offer, has neither loaded nor begun fetching, and
    // offers exactly the version now stored for the current zoom level. An offer of 8 stays when 7
    // is stored.
    if (!offer || startScreen.loadScreen || startScreen.isGetData || *offer != ResourceRecords::version())
        return;
    offer.reset();
    // While this is set, `onResources` drops the tab's messages.
    startScreen.stopDownload = false;
    MusicPlayer::gI().InitMusic();
    useStoredResources();
}

void onDownloadEnd(myReader& reader) {
    MusicPlayer::gI().onDownloadEnded();
    Controller::gI().isLoadingData = false;
    perClient<ResourceOffer>().version.reset();

    const int version = reader.readInt();
    const bool isWhole = std::exchange(perClient<ResourceDownload>(), {}).isWhole();
    if (isWhole)
        ResourceRecords::storeWhole(version);
    else
        ResourceRecords::storeBroken();
    Service::gI().getResource(Service::RESOURCES_DONE);
    GameCanvas::gI().endDlg();
    // Runs after a broken download too, with whatever files did get stored. The level's version
    // record is gone by then, so the next version message offers the download again.
    useStoredResources();

    if (!isWhole)
        return;
    // Taken before the loop, since `Client::current()` changes as the tabs are gone through; it
    // lets this tab be passed over.
    const Client& own = Client::current();
    TabManagement::forEachClient([&] {
        if (&Client::current() != &own)
            guarded("another tab's download", takeOtherTabsDownload);
    });
}

void onMusicFile(myReader& reader) {
    const std::string name = reader.readUTF();
    if (const auto content = CorvidUtil::readByteArray(reader))
        MusicPlayer::gI().storeFile(name, *content);
}

void onResources(Message& message) {
    enum { VERSION, START, ONE_FILE, END, MUSIC_FILE };
    auto& reader = message.reader();
    const int kind = reader.readByte();
    if (kind == ONE_FILE) // Counted even when ignored, so that a download with a gap is never taken for whole.
        ++perClient<ResourceDownload>().arrived;
    if (ServerListScreen::gI().stopDownload)
        return;

    switch (kind) {
    case VERSION:
        return onResourceVersion(reader);
    case START:
        return onDownloadStart(reader);
    case ONE_FILE:
        return onResourceFile(reader);
    case END:
        return onDownloadEnd(reader);
    case MUSIC_FILE:
        return onMusicFile(reader);
    }
}

void onClientType(Message& message) {
    const int clientType = message.reader().readByte();
    Main::gI().typeClient = clientType;
    const bool hasResources = ResourceRecords::hasEnded();
    // The wipe must come before the two saves below, which it would otherwise undo. Only a wiped
    // store leads to the restart prompt.
    if (!hasResources)
        Rms::clearAll();
    Rms::saveRMSInt("clienttype", clientType);
    Rms::saveRMSInt("lastZoomlevel", zoomLevel());
    if (!hasResources)
        GameCanvas::gI().startOK(mResources::plsRestartGame, CanvasAction::QUIT);
}

void onBackgroundVersions(Message& message) {
    auto& reader = message.reader();
    const int count = reader.readShort();
    if (count < 1)
        return;
    Table<int> versions(reader.checkedCount(count));
    for (int& version : versions)
        version = reader.readByte();
    // The versions held so far are replaced only once the new list has been read to its end; a
    // count below 1 leaves them as they are.
    BgItem::shared().newSmallVersion = std::move(versions);
}

void onBackgroundPicture(Message& message) {
    auto& reader = message.reader();
    const int id = reader.readShort();
    const Bytes content = reader.readBytes(reader.readInt());
    // Bytes that don't decode are neither stored nor blended. Picture 15 at zoom level 2 is kept
    // as "2bgItem15", and a failed save doesn't keep the picture from being used now.
    if (const Ref<Image> image = Image::createImage(content)) {
        Rms::trySaveRMS(text::concat(zoomLevel(), "bgItem", id), content);
        BgItemMn::blendcurrBg(id, image);
    }
}

void onIconCount(Message& message) {
    SmallImage::setIconCount(message.reader().readShort()); // The icons' versions follow, and are of no use.
}

void onIcon(Message& message) {
    const int id = message.reader().readInt();
    Client::current().engine().log().info(text::concat("GET ICON: ", id));
    if (const auto content = CorvidUtil::readByteArray(message))
        SmallImage::onIcon(id, *content);
}

void onNamedPicture(Message& message) {
    const std::string name = message.reader().readUTF();
    const int frameCount = message.reader().readByte();
    const auto content = CorvidUtil::readByteArray(message);
    // An entry without a picture would ask again at once, and so without end.
    if (const Ref<Image> image = content ? Image::createImage(*content) : nullptr) {
        ImgByName::SetImage(name, image, frameCount);
        ImgByName::saveRMS(name, frameCount, *content);
    }
}

void onImageSources(Message& message) {
    constexpr std::string_view RECORD = "ImageSource";
    constexpr int FULL_LIST = 10001;

    auto& reader = message.reader();
    // An entry takes at least 3 bytes, the 2-byte length of its text and the single byte behind
    // it, which limits how many the payload can hold.
    const int count = reader.checkedCount(reader.readShort(), 3);
    DataOutputStream list;
    list.writeShort(count);
    for (int i = 0; i < count; ++i) {
        list.writeUTF(reader.readUTF());
        list.writeByte(reader.readByte());
    }

    // The old record must be read before the new list overwrites it. It opens with its count, so a
    // stored 300 sends the request and 10001 doesn't. A missing record is read as empty, and the
    // size check then sends the request without reading a count.
    DataInputStream stored(Rms::loadRMS(RECORD).value_or(Bytes()));
    if (stored.available() < 2 || stored.readUnsignedShort() < FULL_LIST)
        Service::gI().imageSource({});
    Rms::trySaveRMS(RECORD, list.bytes());
}

void onServerData(Message& message) {
    enum { STORE, RETURN };
    auto& reader = message.reader();
    const int action = reader.readByte();
    if (action == STORE) {
        const int id = reader.readInt();
        const int length = reader.readShort();
        // A negative length, or one beyond the bytes left, stores nothing.
        if (length >= 0 && length <= reader.available())
            Rms::trySaveRMS(std::to_string(id), reader.readBytes(length));
    } else if (action == RETURN) {
        const int id = reader.readInt();
        const auto record = Rms::loadRMS(std::to_string(id));
        // A missing record is answered too, with -1 for the id and no data.
        Service::gI().sendServerData(RETURN, record ? id : -1, record);
    }
}

} // namespace

void registerResourceMessages(Controller& controller) {
    controller.on(Cmd::GET_IMAGE_SOURCE, onResources);
    controller.on(Cmd::SET_CLIENTTYPE, onClientType);
    controller.on(Cmd::BGITEM_VERSION, onBackgroundVersions);
    controller.on(Cmd::BACKGROUND_TEMPLATE, onBackgroundPicture);
    controller.on(Cmd::SMALLIMAGE_VERSION, onIconCount);
    controller.on(Cmd::REQUEST_ICON, onIcon);
    controller.on(Cmd::GET_IMG_BY_NAME, onNamedPicture);
    controller.on(Cmd::GET_IMAGE_SOURCE2, onImageSources);
    controller.on(Cmd::SERVER_DATA, onServerData);
}

} // namespace kav
