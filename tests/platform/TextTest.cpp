/*
 * Checks the text helpers on Vietnamese and emoji, where one character takes several bytes, so a
 * helper that counts bytes fails on positions, case or splitting.
 */
#include "client/platform/Text.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace kav {
namespace {

TEST(Text, PositionsCountCharacters) {
    EXPECT_EQ(text::length("Việt 😀"), 6);
    EXPECT_EQ(text::charAt("Việt", 2), U'ệ');
    EXPECT_ANY_THROW(text::charAt("Việt", 4));
    // The third argument is a count, not an end index: four characters from index 2. A count that
    // runs past the end is clipped.
    EXPECT_EQ(text::substring("Việt Nam", 2, 4), "ệt N");
    EXPECT_EQ(text::substring("Việt", 3, 9), "t");
    EXPECT_EQ(text::indexOf("đi đi", "đi", 1), 3);
    EXPECT_EQ(text::lastIndexOf("đi đi", "x"), -1);
}

TEST(Text, CaseCoversVietnamese) {
    // × and ÷ lie 0x20 apart, just like À and à, so case conversion by a plain offset would
    // wrongly swap them.
    constexpr auto SMALL = "aàảãáạăằẳẵắặâầẩẫấậđeèẻẽéẹêềểễếệiìỉĩíịoòỏõóọôồổỗốộơờởỡớợuùủũúụưừửữứựyỳỷỹýỵ 1×÷";
    constexpr auto CAPITAL = "AÀẢÃÁẠĂẰẲẴẮẶÂẦẨẪẤẬĐEÈẺẼÉẸÊỀỂỄẾỆIÌỈĨÍỊOÒỎÕÓỌÔỒỔỖỐỘƠỜỞỠỚỢUÙỦŨÚỤƯỪỬỮỨỰYỲỶỸÝỴ 1×÷";
    EXPECT_EQ(text::toUpper(SMALL), CAPITAL);
    EXPECT_EQ(text::toLower(CAPITAL), SMALL);
}

TEST(Text, MalformedBytesBecomeReplacementCharacters) {
    // A valid but cut-off prefix (F0 9F 98) becomes one replacement; bytes that can never form a
    // sequence (C0 80) become one each.
    const std::pair<const char*, const char*> cases[] = {
        {"41 E1 BB 42", "A\uFFFDB"},
        {"C0 80", "\uFFFD\uFFFD"},
        {"ED A0 80", "\uFFFD\uFFFD\uFFFD"},
        {"F0 9F 98", "\uFFFD"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(text::fromBytes(hex(bytes)), expected) << bytes;
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(text::parseInt(" +12 "), 12);
    EXPECT_EQ(text::parseInt("-2147483648"), INT32_MIN);
    for (const char* bad : {"", "+", "+-1", "12a", "1 2", "2147483648"})
        EXPECT_FALSE(text::parseInt(bad)) << bad;
}

TEST(Text, SplitsTrimsAndFormats) {
    EXPECT_THAT(text::split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(text::trim("\t\u00A0ệ ệ\n"), "ệ ệ");
    // An inserted argument is not scanned again, so the literal {0} survives.
    EXPECT_EQ(text::format("Tab {0}\n[{1}] {2}", 2, "{0}"), "Tab 2\n[{0}] {2}");
    EXPECT_EQ(text::concat("x", int8_t{-3}, '%'), "x-3%");
}

} // namespace
} // namespace kav
