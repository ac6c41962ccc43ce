/*
 * Looks up named images in memory, then in the record store, and asks the server for those found
 * in neither. `getImagePath` runs that chain and stamps each use, `SetImage` replaces an entry in
 * memory, and `saveRMS` writes the record that `getFromRms` reads. `checkDelHash` drops entries
 * from memory only, so a stored record can bring them back.
 */
#include "client/platform/ImgByName.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "engine/Engine.h"

namespace kav {
namespace {

constexpr int USES_BETWEEN_REQUESTS = 200;

std::string recordName(const std::string& nameImg) {
    // At zoom level 2, "a" is stored as "2ImgByName_a", so images for different zoom levels do not
    // overwrite each other.
    return text::concat(mGraphics::shared().zoomLevel, "ImgByName_", nameImg);
}

int64_t nowInSeconds() {
    return GameCanvas::gI().timeNow / 1000;
}

} // namespace

ImgByName& ImgByName::gI() {
    return perClient<ImgByName>();
}

Ref<MainImage> ImgByName::getImagePath(const std::string& nameImg) {
    auto& images = gI().hashImagePath;
    Ref<MainImage> entry = images.get(nameImg);
    if (!entry) {
        entry = getFromRms(nameImg);
        if (!entry)
            entry = makeRef<MainImage>();
        // An empty entry is kept too, so that a missing image does not cost a read of the record
        // store on each use.
        images.put(nameImg, entry);
    }
    entry->count = nowInSeconds();
    // The counter starts at 0, so the first use asks at once. It is then set to 200, and the next
    // request comes with use 201.
    if (!entry->img && --entry->timeImageNull <= 0) {
        Service::gI().getImgByName(nameImg);
        entry->timeImageNull = USES_BETWEEN_REQUESTS;
    }
    return entry;
}

void ImgByName::SetImage(const std::string& name, Ref<Image> img, int nFrame) {
    // The old entry is replaced, not filled, so code still holding it must call `getImagePath`
    // again to see the new image.
    gI().hashImagePath.put(name, makeRef<MainImage>(MainImage{std::move(img), nFrame}));
}

void ImgByName::saveRMS(const std::string& nameImg, int nFrame, ByteView data) {
    myWriter record;
    record.writeByte(nFrame);
    record.write(data);
    const std::string name = recordName(nameImg);
    if (!Rms::trySaveRMS(name, record.bytes()))
        Client::current().engine().log().error(
            text::concat(record.bytes().size(), ">>Errr save rms: ", name, "  not written"));
}

Ref<MainImage> ImgByName::getFromRms(const std::string& nameImg) {
    const std::optional<Bytes> record = Rms::loadRMS(recordName(nameImg));
    if (!record || record->empty())
        return nullptr;
    // The first byte is the frame count, signed, and the rest is the encoded image. If that does
    // not decode, `img` is null and `getImagePath` treats the image as missing.
    return makeRef<MainImage>(
        MainImage{Image::createImage(ByteView(*record).subspan(1)), static_cast<int8_t>(record->front())});
}

void ImgByName::checkDelHash(int minute, bool all) {
    const int64_t now = nowInSeconds();
    // With `minute` 5, an entry used 300 seconds ago stays and one used 301 seconds ago goes.
    gI().hashImagePath.removeIf(
        [&](const std::string&, const Ref<MainImage>& entry) { return all || now - entry->count > minute * 60; });
}

} // namespace kav
