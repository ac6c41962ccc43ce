/*
 * Keeps the client's emblems and fetches their pictures on demand: require() registers an unknown
 * id at once, still without pictures, so that later lookups find the entry and no second request
 * goes out while the answer is pending.
 */
#include "client/ui/panel/ClanImage.h"

#include "client/net/Service.h"
#include "client/platform/Client.h"

namespace kav {

ClanImage::Shared& ClanImage::shared() {
    return perClient<Shared>();
}

void ClanImage::addClanImage(Ref<ClanImage> image) {
    Service::gI().clanImage(image->ID);
    shared().vClanImage.addElement(std::move(image));
}

Ref<ClanImage> ClanImage::getClanImage(int id) {
    return shared().vClanImage.find([&](const ClanImage& image) { return image.ID == id; });
}

Ref<ClanImage> ClanImage::require(int id) {
    Ref<ClanImage> image = getClanImage(id);
    if (!image) {
        image = makeRef<ClanImage>();
        image->ID = id;
        addClanImage(image);
    }
    return image;
}

} // namespace kav
