/*
 * Appends fields to one message in the order of the calls and hands it to a session. The field
 * writers return the builder so that calls chain, and sending moves the message out, so a builder
 * serves for one request.
 */
#include "client/net/RequestBuilder.h"

#include "client/net/Session.h"

namespace kav {

RequestBuilder& RequestBuilder::i8(int64_t value) {
    message_.writer().writeByte(value);
    return *this;
}

RequestBuilder& RequestBuilder::i16(int64_t value) {
    message_.writer().writeShort(value);
    return *this;
}

RequestBuilder& RequestBuilder::i32(int64_t value) {
    message_.writer().writeInt(value);
    return *this;
}

RequestBuilder& RequestBuilder::utf(std::string_view text) {
    message_.writer().writeUTF(text);
    return *this;
}

RequestBuilder& RequestBuilder::bytes(ByteView data) {
    i16(static_cast<int64_t>(data.size()));
    message_.writer().write(data);
    return *this;
}

void RequestBuilder::send() {
    sendOver(Session_ME::gI());
}

void RequestBuilder::sendOver(Session& session) {
    session.sendMessage(std::move(message_));
}

bool RequestBuilder::sendAsDownload() {
    Session& second = Session_ME2::gI();
    // Asked once and kept, so that the answer returned matches the session that was chosen.
    const bool isSecondReady = second.isConnected();
    sendOver(isSecondReady ? second : Session_ME::gI());
    return isSecondReady;
}

} // namespace kav
