/*
 * Builds and cuts frames made of a command, a length and a payload, all of them XORed with the key
 * stream. Requests have a two-byte length; some replies have three. The reader peeks at a header
 * without moving the stream, so an incomplete frame can be tried again after the next append.
 */
#include "client/net/Frames.h"

#include "client/platform/Table.h"

#include <utility>

namespace kav {
namespace {

constexpr std::size_t SHORT_HEADER = 3;
constexpr std::size_t LONG_HEADER = 4;
/// A long frame's length comes low byte first, with the top bit of each byte inverted.
constexpr std::size_t LONG_LENGTH_MASK = 0x808080;

constexpr FixedTable LONG_FRAME_COMMANDS{Cmd::UPDATE_DATA, Cmd::GET_IMAGE_SOURCE,    Cmd::REQUEST_ICON,
                                         Cmd::GET_EFFDATA, Cmd::BACKGROUND_TEMPLATE, Cmd::REQUEST_NPCTEMPLATE};

} // namespace

KeyStream::KeyStream(Bytes rawKey) : key_(std::move(rawKey)) {
    // Each byte is XORed with the decoded one before it, so the order matters: 1, 2, 3 becomes 1,
    // 3, 0.
    for (std::size_t i = 1; i < key_.size(); ++i)
        key_[i] ^= key_[i - 1];
}

uint8_t KeyStream::peek(uint8_t byte, std::size_t ahead) const {
    return hasKey() ? byte ^ key_[(position_ + ahead) % key_.size()] : byte;
}

void KeyStream::apply(std::span<uint8_t> bytes) {
    if (!hasKey())
        return;
    for (uint8_t& byte : bytes) {
        // The position carries over between calls, so every byte must pass through exactly once
        // and in order.
        byte ^= key_[position_];
        if (++position_ == key_.size())
            position_ = 0;
    }
}

Bytes FrameWriter::write(const Message& message) {
    const ByteView payload = message.payload();
    // The length is sent high byte first: 300 becomes 1, 44. Its 16 bits limit the payload to
    // MAX_PAYLOAD.
    Bytes frame{static_cast<uint8_t>(message.command), static_cast<uint8_t>(payload.size() >> 8),
                static_cast<uint8_t>(payload.size())};
    frame.insert(frame.end(), payload.begin(), payload.end());
    keyStream.apply(frame);
    return frame;
}

void FrameReader::append(ByteView bytes) {
    // Removes the frames already cut and resets consumed_ in one step. Waiting until now lets
    // next() cut several frames without shifting the buffer each time.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(std::exchange(consumed_, 0)));
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<Message> FrameReader::next() {
    const std::span<uint8_t> unread = std::span(pending_).subspan(consumed_);
    if (unread.empty())
        return std::nullopt;

    // The key stream moves only once the whole frame is there.
    const auto byteAt = [&](std::size_t index) -> std::size_t { return keyStream.peek(unread[index], index); };
    const auto command = static_cast<int8_t>(byteAt(0));
    const std::size_t header = hasLongFrame(command) ? LONG_HEADER : SHORT_HEADER;
    if (unread.size() < header)
        return std::nullopt;
    // A long length of 300 arrives as AC 81 80, which combines to 0x8081AC and becomes 0x00012C
    // after the mask.
    const std::size_t length = header == LONG_HEADER ? (byteAt(1) | byteAt(2) << 8 | byteAt(3) << 16) ^ LONG_LENGTH_MASK
                                                     : byteAt(1) << 8 | byteAt(2);
    // Judged from the header alone, so an oversized frame is refused without waiting for its
    // payload.
    isBroken_ = length > MAX_PAYLOAD;
    if (isBroken_ || unread.size() < header + length)
        return std::nullopt;

    keyStream.apply(unread.first(header + length));
    consumed_ += header + length;
    const auto payload = unread.subspan(header, length);
    return Message(command, Bytes(payload.begin(), payload.end()));
}

bool FrameReader::hasLongFrame(int8_t command) const {
    return LONG_FRAME_COMMANDS.contains(command) || (isMainSession_ && command == Cmd::GET_IMG_BY_NAME);
}

} // namespace kav
