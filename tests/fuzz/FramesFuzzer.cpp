// The frame reader: the same stream must give the same messages whole and in pieces.
// An input is the session, the size of a piece, the key's length, the key and the stream.

#include "client/net/Frames.h"

#include <algorithm>
#include <cstdlib>

namespace kav {
namespace {

using Frame = std::pair<int8_t, Bytes>;

std::vector<Frame> read(bool isMainSession, ByteView key, ByteView stream, size_t pieceSize) {
    FrameReader reader(isMainSession);
    if (!key.empty())
        reader.keyStream = KeyStream(Bytes(key.begin(), key.end()));
    std::vector<Frame> frames;
    for (size_t at = 0; at < stream.size() && !reader.isBroken(); at += pieceSize) {
        reader.append(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
        while (auto message = reader.next()) {
            const auto payload = message->reader().readBytes(message->reader().available());
            frames.emplace_back(message->command, Bytes(payload.begin(), payload.end()));
        }
    }
    return frames;
}

} // namespace
} // namespace kav

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t HEAD = 3;
    if (size < HEAD || size < HEAD + data[2])
        return 0;
    const bool isMainSession = data[0] % 2 == 0;
    const kav::ByteView key(data + HEAD, data[2]);
    const kav::ByteView stream = kav::ByteView(data, size).subspan(HEAD + key.size());
    if (kav::read(isMainSession, key, stream, size) != kav::read(isMainSession, key, stream, 1 + data[1]))
        std::abort();
    return 0;
}
