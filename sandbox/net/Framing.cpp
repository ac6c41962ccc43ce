/*
 * Packs outgoing messages into frames and cuts requests out of the incoming bytes, for one
 * connection. Until keyReply has set a key, bytes pass unchanged; afterwards they are XORed with
 * the key, which repeats. Each direction counts its own position in the key, so frames must be
 * sent in the order in which they were made. The caller appends what it reads, then calls next
 * until it returns nothing.
 */
#include "sandbox/net/Framing.h"

#include <numeric>

namespace sandbox {
namespace {

constexpr FixedTable<uint8_t, 5> RAW_KEY{0x6B, 0x1D, 0xA4, 0x37, 0xC9};
constexpr FixedTable LONG_FRAMES{Cmd::UPDATE_DATA, Cmd::GET_IMAGE_SOURCE,    Cmd::REQUEST_ICON,
                                 Cmd::GET_EFFDATA, Cmd::BACKGROUND_TEMPLATE, Cmd::REQUEST_NPCTEMPLATE};
constexpr std::size_t MAX_LONG_PAYLOAD = 5 * 1024 * 1024;

} // namespace

Bytes Framing::keyReply(int secondPort) {
    kav::myWriter reply;
    reply.writeByte(RAW_KEY.size());
    reply.write(RAW_KEY.items);
    reply.writeUTF(secondPort != 0 ? "127.0.0.1" : "");
    reply.writeInt(secondPort);
    reply.writeBoolean(secondPort != 0);
    // Framed while the key is still empty, so the client can read it.
    const Bytes inTheClear = frame(Cmd::GET_SESSION_ID, reply.bytes());

    key_.resize(RAW_KEY.size());
    // Each byte of the working key is the XOR of the raw bytes up to it: a, b, c gives a, a^b,
    // a^b^c.
    std::inclusive_scan(RAW_KEY.begin(), RAW_KEY.end(), key_.begin(), std::bit_xor<uint8_t>());
    bytesRead_ = bytesWritten_ = 0;
    return inTheClear;
}

Bytes Framing::frame(int8_t command, ByteView payload) {
    const bool isLong = LONG_FRAMES.contains(command) || (isMain_ && command == Cmd::GET_IMG_BY_NAME);
    if (payload.size() > (isLong ? MAX_LONG_PAYLOAD : UINT16_MAX))
        kav::fail(text::concat("message ", command, " is too long for its frame"));

    const auto length = static_cast<int64_t>(payload.size());
    kav::myWriter out;
    out.writeByte(command);
    if (isLong) {
        // Three bytes, the lowest first, each with its top bit flipped: a length of 300 goes out
        // as 0xAC, 0x81, 0x80.
        for (const int shift : {0, 8, 16})
            out.writeByte((length >> shift) ^ 0x80);
    } else {
        out.writeShort(length);
    }
    out.write(payload);

    Bytes bytes = *out.getData();
    // The header is keyed too, and moves the position on just as the payload does.
    for (uint8_t& byte : bytes)
        byte ^= keyAt(bytesWritten_++);
    return bytes;
}

std::optional<Framing::Request> Framing::next() {
    constexpr std::size_t HEADER = 3;
    // Decodes without moving bytesRead_, so an incomplete request can be looked at again when more
    // bytes have come.
    const auto byteAt = [&](std::size_t index) -> uint8_t { return pending_[index] ^ keyAt(bytesRead_ + index); };
    if (pending_.size() < HEADER)
        return std::nullopt;
    // The length has its high byte first and leaves out the header: bytes 1 and 44 mean 300, so
    // 303 bytes in all.
    const std::size_t size = HEADER + (byteAt(1) << 8 | byteAt(2));
    if (pending_.size() < size)
        return std::nullopt;

    Request request{static_cast<int8_t>(byteAt(0)), {}};
    for (std::size_t i = HEADER; i < size; ++i)
        request.payload.push_back(byteAt(i));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(size));
    bytesRead_ += size;
    return request;
}

} // namespace sandbox
