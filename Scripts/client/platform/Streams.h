#pragma once

#include "client/platform/Types.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace kav {

/// A cursor over big-endian bytes. Reading past the end, or after `Close`, fails.
class myReader {
public:
    myReader() = default;
    explicit myReader(Bytes data) : buffer(std::move(data)) {}

    int8_t readByte() { return static_cast<int8_t>(readUnsignedByte()); }
    int8_t readSByte() { return readByte(); }
    uint8_t readUnsignedByte();
    /// True for 1..127 only.
    bool readBoolean() { return readByte() > 0; }
    bool readBool() { return readBoolean(); }
    int16_t readShort() { return static_cast<int16_t>(readBigEndian(2)); }
    uint16_t readUnsignedShort() { return static_cast<uint16_t>(readBigEndian(2)); }
    int32_t readInt() { return static_cast<int32_t>(readBigEndian(4)); }
    int64_t readLong() { return static_cast<int64_t>(readBigEndian(8)); }
    /// Always valid UTF-8. A length below 1 or beyond the data gives the empty text and consumes only itself.
    std::string readUTF();
    /// A 32-bit length and that many bytes; none when the length is missing, negative, too large or beyond the data.
    std::optional<Bytes> readByteArray();

    /// The next byte as 0..255.
    int read() { return readUnsignedByte(); }
    /// Fills `data` and returns its length.
    int read(std::span<uint8_t> data);
    /// Fills `data` when enough bytes remain, and otherwise reads nothing.
    void readFully(std::span<uint8_t> data);
    /// The next `count` bytes, checked before anything is allocated.
    Bytes readBytes(int count);

    /// Returns a count just read, after checking that so many records of `bytesEach` or more can still follow.
    int checkedCount(int count, int bytesEach = 1) const;

    /// Negative after a number was cut short.
    int available() const;
    void mark() { posMark = posRead; }
    void reset() { posRead = posMark; }
    void Close();

private:
    uint64_t readBigEndian(int width);
    ByteView take(int count);

    Bytes buffer;
    int posRead = 0;
    int posMark = 0;
    bool closed = false;
};

/// Builds big-endian bytes. Each number is cut to its field's width.
class myWriter {
public:
    void writeByte(int64_t value) { writeBigEndian(value, 1); }
    void writeSByte(int64_t value) { writeByte(value); }
    void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
    void writeShort(int64_t value) { writeBigEndian(value, 2); }
    void writeInt(int64_t value) { writeBigEndian(value, 4); }
    void writeLong(int64_t value) { writeBigEndian(value, 8); }
    /// Two bytes, of which the high one is always 0.
    void writeChar(char32_t character) { writeShort(character & 0xFF); }
    /// Cut at 32767 bytes, even inside a character.
    void writeUTF(std::string_view text);
    void write(ByteView data);

    ByteView bytes() const { return buffer; }
    /// None when nothing was written.
    std::optional<Bytes> getData() const;
    void Close();

private:
    void writeBigEndian(int64_t value, int width);
    void requireOpen() const;

    Bytes buffer;
    bool closed = false;
};

// Records and resource files are read and written exactly as payloads are.
using DataInputStream = myReader;
using DataOutputStream = myWriter;

} // namespace kav
