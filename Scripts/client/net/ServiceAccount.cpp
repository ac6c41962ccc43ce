/*
 * Builds the requests that announce the client, log it in, and manage its account, character and
 * lock codes. Each method names a command, appends the fields in wire order and sends the result
 * as one message, without waiting for a reply. The announcements exist for both sessions, so two
 * shared helpers take the session as a parameter and send over it.
 */
#include "client/net/Service.h"

#include "BuildSettings.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/net/RequestBuilder.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/MyStream.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/TField.h"

namespace kav {
namespace {

/// A type that the server once assigned replaces `clientType`.
void sendClientInfo(Session& session, int& clientType) {
    // A result of -1 counts as nothing stored and keeps the caller's value. As `clientType` is a
    // reference, a stored value also stays in the caller's field after the request.
    if (const int stored = Rms::loadRMSInt("clienttype"); stored != -1)
        clientType = stored;

    const auto& canvas = GameCanvas::gI();
    RequestBuilder request(Cmd::NOT_LOGIN, Cmd::CLIENT_INFO);
    request.i8(clientType).i8(mGraphics::shared().zoomLevel).i8(false).i32(canvas.w).i32(canvas.h);
    request.i8(TField::isQwerty).i8(canvas.isTouch);
    request.utf(text::concat(GameCanvas::getPlatformName(), "|", GameMidlet::VERSION));
    // Without the file the request ends after the version string, so these bytes have to stay
    // last.
    if (auto info = MyStream::readFile("/info"))
        request.bytes(info->readBytes(info->available()));
    request.sendOver(session);
}

void sendPackageName(Session& session) {
    if (const std::string& name = mSystem::gI().android_pack; !name.empty())
        RequestBuilder(Cmd::ANDROID_PACK).utf(name).sendOver(session);
}

} // namespace

Service& Service::gI() {
    return perClient<Service>();
}

void Service::setClientType() {
    sendClientInfo(Session_ME::gI(), Main::gI().typeClient);
}

// The secondary session's type lives in mSystem, apart from the one in Main, yet the same stored
// value overrides both.
void Service::setClientType2() {
    sendClientInfo(Session_ME2::gI(), mSystem::gI().clientType);
}

void Service::androidPack() {
    sendPackageName(Session_ME::gI());
}

void Service::androidPack2() {
    sendPackageName(Session_ME2::gI());
}

void Service::sendCheckController() {
    RequestBuilder(Cmd::CHECK_CONTROLLER).send();
}

void Service::sendCheckMap() {
    RequestBuilder(Cmd::CHECK_MAP).send();
}

void Service::login(std::string_view username, std::string_view pass, std::string_view version, int type) {
    // Armed before the request goes out, so that the wait for the reply is covered from its start.
    GameCanvas::gI().armLoadingWatchdog();
    RequestBuilder(Cmd::NOT_LOGIN, Cmd::LOGIN).utf(username).utf(pass).utf(version).i8(type).send();
}

void Service::login2(std::string_view user) {
    GameCanvas::gI().armLoadingWatchdog();
    RequestBuilder(Cmd::LOGIN2).utf(user).i8(1).send();
}

// Holds two strings, or four when `usernameAo` is given: the guest name and the build's guest
// password then follow the new credentials.
void Service::requestRegister(std::string_view username, std::string_view pass, std::string_view usernameAo) {
    RequestBuilder request(Cmd::NOT_LOGIN, Cmd::REGISTER);
    request.utf(username).utf(pass);
    if (!usernameAo.empty())
        request.utf(usernameAo).utf(BuildSettings::GUEST_PASSWORD);
    request.send();
}

void Service::charInfo(std::string_view username, std::string_view password) {
    RequestBuilder(Cmd::USER_INFO).utf(username).utf(password).send();
}

void Service::createChar(std::string_view name, int gender, int hair) {
    RequestBuilder(Cmd::NOT_MAP, Cmd::CREATE_PLAYER).utf(name).i8(gender).i8(hair).send();
}

void Service::finishUpdate(int playerID) {
    RequestBuilder(Cmd::FINISH_UPDATE).i32(playerID).send();
}

// Same command as the overload above, but with an empty payload.
void Service::finishUpdate() {
    RequestBuilder(Cmd::FINISH_UPDATE).send();
}

void Service::clientOk() {
    RequestBuilder(Cmd::NOT_MAP, Cmd::CLIENT_OK).send();
}

// The id precedes the name on the wire, the reverse of the parameter order.
void Service::changeName(std::string_view name, int id) {
    RequestBuilder(Cmd::NOT_MAP, Cmd::CHANGE_NAME).i32(id).utf(name).send();
}

// The code travels as a 32-bit number, so leading zeros do not count: 0042 and 42 as typed are the
// same code.
void Service::activeAccProtect(int pass) {
    RequestBuilder(Cmd::NOT_MAP, Cmd::ME_ACTIVE).i32(pass).send();
}

void Service::openLockAccProtect(int pass2) {
    RequestBuilder(Cmd::NOT_MAP, Cmd::ME_OPEN_LOCK).i32(pass2).send();
}

void Service::clearAccProtect(int pass) {
    RequestBuilder(Cmd::NOT_MAP, Cmd::ME_CLEAR_LOCK).i32(pass).send();
}

void Service::setLockInventory(int pass) {
    RequestBuilder(Cmd::LOCK_INVENTORY).i32(pass).send();
}

// Both go as text, which keeps leading zeros.
void Service::sendCardInfo(std::string_view NAP, std::string_view PIN) {
    RequestBuilder(Cmd::NOT_MAP, Cmd::INPUT_CARD).utf(NAP).utf(PIN).send();
}

void Service::sendDelAcc() {
    RequestBuilder(Cmd::DEL_ACC).send();
}

} // namespace kav
