/*
 * Checks the binary format shared with the server: big-endian numbers, and texts and byte arrays
 * that carry their length in front. The writer cuts values to the width of their field. The reader
 * checks lengths against the bytes that are left before it trusts them.
 */
#include "client/platform/Streams.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace kav {
namespace {

TEST(Writer, WritesBigEndianFieldsCutToTheirWidth) {
    myWriter writer;
    EXPECT_FALSE(writer.getData());

    writer.writeLong(258);
    writer.writeChar(U'ệ');
    writer.writeShort(-2);
    writer.writeShort(70000);
    writer.writeUTF("é");
    // The char 'ệ' is U+1EC7 but only its low byte survives, as 00 C7. 70000 is 0x11170 and is cut
    // to 11 70. The text length counts UTF-8 bytes, so "é" has length 2.
    EXPECT_EQ(toHex(writer.bytes()), "00 00 00 00 00 00 01 02 00 C7 FF FE 11 70 00 02 C3 A9");
}

TEST(Writer, CutsALongText) {
    myWriter writer;
    writer.writeUTF(std::string(40000, 'a'));
    // 0x7FFF is 32767, the largest signed short, so the length and the text are both cut to it.
    EXPECT_EQ(toHex(writer.bytes().first(3)), "7F FF 61");
    EXPECT_EQ(writer.bytes().size(), 2u + 32767u);
}

TEST(Reader, ReadsSignedAndUnsignedNumbers) {
    myReader reader(hex("FFFE FFFE 80 80 FFFFFFFD 000000012A05F200"));
    EXPECT_EQ(reader.readShort(), -2);
    EXPECT_EQ(reader.readUnsignedShort(), 65534);
    EXPECT_EQ(reader.readByte(), -128);
    EXPECT_EQ(reader.readUnsignedByte(), 128);
    EXPECT_EQ(reader.readInt(), -3);
    EXPECT_EQ(reader.readLong(), 5'000'000'000);
    EXPECT_ANY_THROW(reader.readShort());
    // Once all 18 bytes are read, available gives -1, not 0.
    EXPECT_EQ(reader.available(), -1);
}

TEST(Reader, ABadTextLengthConsumesOnlyItself) {
    // The length claims 9 bytes but 2 follow, so the text is empty and the reader stays right
    // behind the length. Of those two, 41 reads as true and 80, negative as a signed byte, as
    // false.
    myReader reader(hex("00 09 41 80"));
    EXPECT_EQ(reader.readUTF(), "");
    EXPECT_EQ(reader.available(), 2);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    EXPECT_THAT([&] { reader.readByte(); }, testing::ThrowsMessage<std::exception>(" loi doc sbyte eof "));
}

TEST(Reader, AShortReadFullyReadsNothingWhereReadFails) {
    myReader reader(hex("01 02"));
    Bytes data = hex("09 09 09");
    // Three bytes are wanted and two are left: readFully leaves buffer and position untouched,
    // while read throws.
    reader.readFully(data);
    EXPECT_EQ(toHex(data), "09 09 09");
    EXPECT_EQ(reader.available(), 2);
    EXPECT_ANY_THROW(reader.read(data));
}

TEST(Reader, ByteArraysAndCountsAreCheckedAgainstTheData) {
    EXPECT_EQ(myReader(hex("00000002 0708 09")).readByteArray(), hex("07 08"));
    EXPECT_EQ(myReader(hex("00000000")).readByteArray(), Bytes());
    // A negative length, a length beyond the data, and a length field that is itself cut short.
    for (const char* broken : {"FFFFFFFF", "00000002 07", "0000"})
        EXPECT_FALSE(myReader(hex(broken)).readByteArray()) << broken;

    // All the announced bytes are present, so only the size, one byte over 5 MiB, can be the
    // reason for refusal.
    Bytes tooLarge = hex("00500001");
    tooLarge.resize(4 + 0x500001);
    EXPECT_FALSE(myReader(tooLarge).readByteArray());

    const myReader fourBytes(hex("00000000"));
    // Two items of two bytes fit the four that are left; three would need six.
    EXPECT_EQ(fourBytes.checkedCount(2, 2), 2);
    EXPECT_ANY_THROW(fourBytes.checkedCount(3, 2));
    EXPECT_ANY_THROW(fourBytes.checkedCount(-1));
}

} // namespace
} // namespace kav
