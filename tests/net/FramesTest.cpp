/*
 * Feeds raw bytes to a FrameReader and checks the messages that come out, however the bytes are
 * cut, keyed or sized. A reader holds back an unfinished frame until later bytes complete it.
 */
#include "client/net/Frames.h"

#include "support/Hex.h"

#include <gmock/gmock.h>

namespace kav {
namespace {

/// Each whole message so far, as "command: payload".
std::vector<std::string> drain(FrameReader& reader) {
    std::vector<std::string> messages;
    while (auto message = reader.next()) {
        auto& payload = message->reader();
        messages.push_back(std::to_string(message->command) + ": " + toHex(payload.readBytes(payload.available())));
    }
    return messages;
}

TEST(Frames, AKeyedStreamDecodesAlikeWhereverItIsCut) {
    // Under the raw key 10 30: a short frame, a long one and an empty one.
    const Bytes stream = hex("3C 20 12 8A AB  9D 91 A0 90 27  0D 20 10");
    // Both ends are included, so the 13 bytes are tried with nothing, with everything and with
    // each part in the first append. The raw key 10 30 is applied as 10 20, the second byte being
    // XORed with the first: 3C 20 12 becomes 2C 00 02, command 44 with two bytes. The key position
    // runs on from frame to frame, so it must move once per byte.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader(true);
        reader.keyStream = KeyStream(hex("10 30"));
        reader.append(ByteView(stream).first(cut));
        auto messages = drain(reader);
        reader.append(ByteView(stream).subspan(cut));
        std::ranges::move(drain(reader), std::back_inserter(messages));
        EXPECT_THAT(messages, testing::ElementsAre("44: AA BB", "-67: 07", "29: ")) << cut;
    }
}

TEST(Frames, LengthsReachTheirLimits) {
    // Long lengths take three bytes, lowest first, each raised by 80 hex: F0 91 81 gives 70 + 11
    // 00 + 01 00 00, or 70,000. Short ones take two plain bytes, highest first, up to 65,535.
    for (const auto& [header, length] :
         {std::pair{"A9 F0 91 81", 70'000}, {"2C FF FF", 65'535}, {"0B 80 80 D0", 5 << 20}}) {
        FrameReader reader(true);
        reader.append(hex(header));
        reader.append(Bytes(length - 1));
        EXPECT_FALSE(reader.next());
        reader.append(Bytes(1));
        EXPECT_EQ(reader.next().value().reader().available(), length);
    }

    FrameReader reader(true);
    // 81 80 D0 is one byte more than the 5 MiB accepted above, so the reader breaks on the header
    // without waiting for the payload.
    reader.append(hex("A9 81 80 D0"));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.isBroken());
}

TEST(Frames, NamedPicturesAreLongOnTheMainSessionOnly) {
    for (const bool isMain : {true, false}) {
        FrameReader reader(isMain);
        reader.append(hex(isMain ? "42 81 80 80 07" : "42 00 01 07"));
        EXPECT_THAT(drain(reader), testing::ElementsAre("66: 07"));
    }
}

} // namespace
} // namespace kav
