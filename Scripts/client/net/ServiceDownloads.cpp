/*
 * Requests game data, images and templates from the server. Bulk data, icons and backgrounds go
 * through `sendAsDownload`, the remaining requests through `send`. Where the result of
 * `sendAsDownload` is checked, false sets `reciveFromMainSession`, and nothing here clears it
 * again.
 */
#include "client/net/Service.h"

#include "client/frame/GameCanvas.h"
#include "client/net/RequestBuilder.h"

namespace kav {

void Service::updateData() {
    RequestBuilder(Cmd::UPDATE_DATA).sendAsDownload();
}

void Service::updateMap() {
    RequestBuilder(Cmd::NOT_MAP, Cmd::UPDATE_MAP).sendAsDownload();
}

void Service::updateSkill() {
    RequestBuilder(Cmd::NOT_MAP, Cmd::UPDATE_SKILL).sendAsDownload();
}

void Service::updateItem() {
    RequestBuilder(Cmd::NOT_MAP, Cmd::UPDATE_ITEM).sendAsDownload();
}

void Service::getResource(int action) {
    if (!RequestBuilder(Cmd::GET_IMAGE_SOURCE).i8(action).sendAsDownload())
        reciveFromMainSession = true;
}

// The 16-bit count goes first, so that the reader knows how many names follow; an empty table
// sends a count of 0.
void Service::imageSource(const Table<std::string>& vID) {
    RequestBuilder request(Cmd::GET_IMAGE_SOURCE2);
    request.i16(vID.size());
    for (const std::string& id : vID)
        request.utf(id);
    if (!request.sendAsDownload())
        reciveFromMainSession = true;
}

void Service::requestIcon(int id) {
    GameCanvas::gI().connect();
    RequestBuilder(Cmd::REQUEST_ICON).i32(id).sendAsDownload();
}

void Service::getBgTemplate(int id) {
    RequestBuilder(Cmd::BACKGROUND_TEMPLATE).i16(id).sendAsDownload();
}

void Service::getEffData(int id) {
    RequestBuilder(Cmd::GET_EFFDATA).i16(id).send();
}

void Service::getImgByName(std::string_view nameImg) {
    RequestBuilder(Cmd::GET_IMG_BY_NAME).utf(nameImg).send();
}

// The id gets a single byte on the wire, as in the two requests below, while effects and
// backgrounds get 16 bits.
void Service::requestModTemplate(int modTemplateId) {
    RequestBuilder(Cmd::REQUEST_NPCTEMPLATE).i8(modTemplateId).send();
}

void Service::requestMaptemplate(int maptemplateId) {
    RequestBuilder(Cmd::NOT_MAP, Cmd::REQUEST_MAPTEMPLATE).i8(maptemplateId).send();
}

void Service::requestBagImage(int ID) {
    RequestBuilder(Cmd::GET_BAG).i8(ID).send();
}

void Service::sendServerData(int action, int id, const std::optional<Bytes>& data) {
    constexpr int RETURN_RECORD = 1;
    RequestBuilder request(Cmd::SERVER_DATA);
    request.i8(action);
    if (action == RETURN_RECORD) {
        request.i32(id);
        // The test is for presence, not length: an absent record ends the request after the id.
        if (data)
            request.bytes(*data);
    }
    request.send();
}

} // namespace kav
