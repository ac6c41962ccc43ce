#include "client/net/ResourceRecords.h"

#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace kav::ResourceRecords {
namespace {

/// The version of the last whole download. A store without it is wiped when the server names the client type.
constexpr std::string_view LAST_VERSION = "ResVersion";
/// Written by earlier builds beside "ResVersion": the one level that it held for.
constexpr std::string_view OLD_ZOOM = "ResZoom";
constexpr int ZOOM_LEVELS[] = {1, 2, 3, 4};

std::string levelRecord(int zoom) {
    return text::concat(LAST_VERSION, zoom);
}

int currentZoom() {
    return mGraphics::shared().zoomLevel;
}

int versionIn(std::string_view record) {
    return text::parseInt(Rms::loadRMSString(record).value_or("")).value_or(NO_VERSION);
}

/// A store from before the levels had their own versions says in "ResZoom" which level "ResVersion" holds for; one
/// that does not say asks once at each level.
void adoptOldRecords() {
    const int zoom = Rms::loadRMSInt(OLD_ZOOM);
    if (zoom == -1)
        return;
    const auto last = Rms::loadRMSString(LAST_VERSION);
    if (last && std::ranges::find(ZOOM_LEVELS, zoom) != std::end(ZOOM_LEVELS) && !Rms::exists(levelRecord(zoom)))
        Rms::saveRMSString(levelRecord(zoom), *last);
    Rms::DeleteStorage(OLD_ZOOM);
}

} // namespace

int version() {
    adoptOldRecords();
    return versionIn(levelRecord(currentZoom()));
}

bool hasEnded() {
    return Rms::exists(LAST_VERSION);
}

bool hasUsableVersion() {
    return versionIn(LAST_VERSION) >= 1;
}

void storeWhole(int version) {
    adoptOldRecords();
    const std::string text = std::to_string(version);
    Rms::saveRMSString(levelRecord(currentZoom()), text);
    Rms::saveRMSString(LAST_VERSION, text);
}

void storeBroken() {
    adoptOldRecords();
    Rms::DeleteStorage(levelRecord(currentZoom()));
    // The wipe is kept for a store in which no level is whole.
    if (std::ranges::none_of(ZOOM_LEVELS, [](int zoom) { return Rms::exists(levelRecord(zoom)); }))
        Rms::DeleteStorage(LAST_VERSION);
}

} // namespace kav::ResourceRecords
