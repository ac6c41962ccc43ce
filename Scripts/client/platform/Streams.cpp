/*
 * Reads and writes big-endian data for payloads, records and resource files. Reads check the
 * remaining length and then advance `posRead`, mostly through `take`; numbers are assembled in
 * `readBigEndian`. Writes append to a growing buffer. Closing either side drops its bytes, after
 * which further reads or writes fail.
 */
#include "client/platform/Streams.h"

#include "client/platform/Failure.h"
#include "client/platform/Text.h"

#include <algorithm>

namespace kav {
namespace {

// The largest length that `readShort` returns as a positive number.
constexpr std::size_t MAX_TEXT_BYTES = 32767;
constexpr int MAX_ARRAY_BYTES = 5 * 1024 * 1024;
constexpr std::string_view END_OF_DATA = " loi doc sbyte eof ";

} // namespace

int myReader::available() const {
    if (closed)
        fail("the reader is closed");
    return static_cast<int>(buffer.size()) - posRead;
}

ByteView myReader::take(int count) {
    if (count > available()) {
        // The cursor moves to the end before failing, so a caller that catches the failure finds
        // nothing left to read.
        posRead = static_cast<int>(buffer.size());
        fail(END_OF_DATA);
    }
    posRead += count;
    // This is a view into `buffer`, so it must be used or copied before `Close`.
    return ByteView(buffer).subspan(posRead - count, count);
}

uint8_t myReader::readUnsignedByte() {
    return take(1).front();
}

uint64_t myReader::readBigEndian(int width) {
    if (width > available()) {
        // Puts the cursor beyond the end. Asking for 4 bytes with 2 left of 10 sets it to 11, so
        // `available` gives -1; another such read gives -2.
        posRead = std::max(posRead, static_cast<int>(buffer.size())) + 1;
        failIndex(posRead - 1, static_cast<int64_t>(buffer.size()));
    }
    uint64_t value = 0;
    for (const uint8_t byte : take(width))
        value = value << 8 | byte;
    return value;
}

std::string myReader::readUTF() {
    const int length = readShort();
    if (length < 1 || length > available())
        return {};
    return text::fromBytes(take(length));
}

std::optional<Bytes> myReader::readByteArray() {
    if (available() < 4) {
        // A missing length also leaves `available` at -1, but returns none instead of failing.
        posRead = static_cast<int>(buffer.size()) + 1;
        return std::nullopt;
    }
    const int length = readInt();
    // On rejection the four length bytes stay consumed.
    if (length < 0 || length > MAX_ARRAY_BYTES || length > available())
        return std::nullopt;
    return readBytes(length);
}

int myReader::read(std::span<uint8_t> data) {
    const int length = static_cast<int>(data.size());
    if (length > 0)
        std::ranges::copy(take(length), data.begin());
    return length;
}

void myReader::readFully(std::span<uint8_t> data) {
    if (static_cast<int>(data.size()) <= available())
        read(data);
}

Bytes myReader::readBytes(int count) {
    if (count < 0)
        fail("negative byte count");
    if (count == 0)
        return {};
    const ByteView bytes = take(count);
    return {bytes.begin(), bytes.end()};
}

int myReader::checkedCount(int count, int bytesEach) const {
    // The product is taken in 64 bits, so a huge count can't wrap round and pass. With 10 bytes
    // left, 3 records of 4 bytes need 12 and fail.
    if (count < 0 || int64_t{count} * bytesEach > available())
        fail("a count of " + std::to_string(count) + " does not fit the data");
    return count;
}

void myReader::Close() {
    buffer = {};
    closed = true;
}

void myWriter::requireOpen() const {
    if (closed)
        fail("the writer is closed");
}

void myWriter::writeBigEndian(int64_t value, int width) {
    requireOpen();
    // The highest byte goes first: 0x1234 in width 2 is written as 0x12, then 0x34.
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        buffer.push_back(static_cast<uint8_t>(value >> shift));
}

void myWriter::writeUTF(std::string_view text) {
    // Cutting precedes the length field, so the length matches the bytes that follow.
    text = text.substr(0, MAX_TEXT_BYTES);
    writeShort(static_cast<int64_t>(text.size()));
    buffer.insert(buffer.end(), text.begin(), text.end());
}

void myWriter::write(ByteView data) {
    requireOpen();
    buffer.insert(buffer.end(), data.begin(), data.end());
}

std::optional<Bytes> myWriter::getData() const {
    requireOpen();
    return buffer.empty() ? std::nullopt : std::optional(buffer);
}

void myWriter::Close() {
    buffer = {};
    closed = true;
}

} // namespace kav
