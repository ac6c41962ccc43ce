/*
 * Checks the engine's picture decoding, resource loading, web addresses, input and sound against
 * good and damaged data. The bitmap cases build their files in memory and need no engine. The
 * others use the engine of the shared fixture and look at what comes out of it: log lines, opened
 * addresses, queued input events and the text of a touch keyboard.
 */
#include "client/platform/Text.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Graphics.h"
#include "support/Hex.h"
#include "support/RigTest.h"

namespace kav {
namespace {

using engine::Bitmap;
using engine::Key;
using testing::ElementsAre;
using Type = engine::InputEvent::Type;

using EngineTest = ClientTest;

/// One grey block of 8 x 8.
Bytes greyJpeg(std::string_view heightAndWidth = "0008 0008") {
    // The size is pasted into the header as given, so a caller can claim a huge picture without
    // supplying more data for it.
    std::string quantisers;
    for (int i = 0; i < 64; ++i)
        quantisers += "01";
    const std::string oneCode = "01 000000000000000000000000000000 00";
    return hex(text::concat("FFD8 FFDB 0043 00", quantisers, "FFC0 000B 08", heightAndWidth, "01 011100",
                            "FFC4 0014 00", oneCode, "FFC4 0014 10", oneCode, "FFDA 0008 01 0100 003F00 3F FFD9"));
}

// Works on its own copy; the count must not exceed the file's size.
Bytes cut(Bytes file, int bytes) {
    file.resize(file.size() - bytes);
    return file;
}

TEST(BitmapTest, DecodesWholePngsAndJpegsOfBoundedSizeOnly) {
    Bitmap picture({3, 2}, 0x80123456);
    picture.at(2, 1) = 0xFFABCDEF;
    const Bytes png = picture.encodePng();
    EXPECT_EQ(Bitmap::decode(png), picture);
    EXPECT_EQ(Bitmap::decode(greyJpeg()), Bitmap({8, 8}, 0xFF808080));

    Bytes hugePng = png;
    // A PNG holds its width in bytes 16 to 19 and its height in 20 to 23, high byte first. Setting
    // the second byte of each adds 65536, which makes 65539 x 65538.
    hugePng[17] = hugePng[21] = 1;
    const Bytes gif = hex("474946383961 0100 0100 800000 000000FFFFFF 2C 0000 0000 0100 0100 00 02 02 4401 00 3B");
    // Nothing, two files cut short, two claimed sizes that are too large (the JPEG's is 8193 high
    // and 8192 wide), and a GIF, a format that is not accepted.
    for (const Bytes& bad : {Bytes{}, cut(png, 24), hugePng, cut(greyJpeg(), 3), greyJpeg("2001 2000"), gif})
        EXPECT_FALSE(Bitmap::decode(bad)) << toHex(bad);
}

TEST(BitmapTest, ResamplingLeavesNoDarkFringeBesideTransparency) {
    Bitmap picture({2, 2}, 0x00000000);
    // Two of four pixels are opaque, so alpha halves to 0x80 while the colour stays. Averaging the
    // black of the transparent pixels as well would halve the colour too, to about 0x806020.
    picture.at(0, 0) = picture.at(0, 1) = 0xFFFFC040;
    EXPECT_EQ(picture.resampled({1, 1}).at(0, 0), 0x80FFC040);
}

TEST_F(EngineTest, AMissingResourceFolderIsOneClearFailure) {
    EXPECT_THAT([&] { engine::Engine({.resourceFolder = "/no/such/folder", .headless = true}, clock); },
                testing::ThrowsMessage<std::runtime_error>("the resource folder /no/such/folder is missing"));
}

TEST_F(EngineTest, DamagedResourcesAreLoggedAndAbsentAndNoNameLeavesTheFolder) {
    const std::string folder = dataFolder() + "/resources";
    for (const char* name : {"a.png", "a.ttf", "a.wav"})
        engine::files::replace(folder, name, hex("89 50 4E 47 00"), engine::files::Durability::Cached);
    // This file does exist one folder up, so the failed read below shows that the name was
    // refused, not that nothing was there.
    engine::files::replace(dataFolder(), "secret", hex("01"), engine::files::Durability::Cached);

    engine::Resources resources(folder, engine().graphics(), engine().log());
    EXPECT_FALSE(resources.texture("a"));
    EXPECT_FALSE(resources.font("a", 10));
    EXPECT_FALSE(resources.clip("a"));
    EXPECT_THAT(logLines(), ElementsAre("damaged picture: a.png", "damaged font: a", "damaged sound: a.wav"));
    // A leading slash is taken from the resource folder, and the raw bytes are given out although
    // they are no picture.
    EXPECT_TRUE(resources.readFile("/a.png"));
    EXPECT_FALSE(resources.readFile("../secret"));
}

TEST_F(EngineTest, OnlyWebAddressesReachTheBrowser) {
    for (const char* address : {"HTTPS://example.test/?a=1;b", "file:///etc/passwd", "--help", ""})
        engine().openWebAddress(address);
    EXPECT_THAT(openedAddresses, ElementsAre("HTTPS://example.test/?a=1;b"));
}

TEST_F(EngineTest, InputIgnoresRepeatsAndTypesOnlyWhileAsked) {
    engine::Input& input = engine().input();
    // Up goes down twice without coming up, so the second is dropped. So is the 'a', which comes
    // before text entry is on. Left are shift, Up with shift held, and the last letter.
    for (const Key key : {Key::LeftShift, Key::Up, Key::Up})
        input.post({.type = Type::KeyDown, .key = key});
    input.post({.type = Type::Text, .character = U'a'});
    input.setTextEntry(true);
    input.post({.type = Type::Text, .character = U'ệ'});

    const auto events = input.takeEvents();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_TRUE(events[1].key == Key::Up && events[1].shift);
    EXPECT_EQ(events[2].character, U'ệ');
}

TEST_F(EngineTest, TheTouchKeyboardTakesAllTypingUntilItIsDone) {
    engine::Input& input = engine().input();
    const auto first = input.openTouchKeyboard({});
    const auto keyboard = input.openTouchKeyboard({.text = "V"});
    EXPECT_EQ(first->status, engine::TouchKeyboard::Status::LostFocus);

    // "V" grows to "Việệ", and Backspace takes away one whole letter, though it is several bytes
    // in UTF-8.
    type("iệệ");
    input.post({.type = Type::KeyDown, .key = Key::Backspace});
    input.post({.type = Type::KeyDown, .key = Key::Return});
    input.post({.type = Type::KeyUp, .key = Key::Return});
    EXPECT_EQ(keyboard->text, "Việ");
    EXPECT_EQ(keyboard->status, engine::TouchKeyboard::Status::Done);
    // Even the release of Return, which comes after the keyboard is done, does not reach the game.
    EXPECT_TRUE(input.takeEvents().empty());
    EXPECT_FALSE(input.touchKeyboard());
}

TEST_F(EngineTest, EveryShippedClipDecodesInTheMixer) {
    // Must be set before the Audio below opens its device, so that no sound hardware is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio audio(engine().log(), true);
    engine::AudioSource source(audio);
    for (int slot = 0; slot < 42; ++slot) {
        // Slots 0 to 2 are the music 0 to 2, and slots 3 to 41 the sounds 0 to 38.
        const auto clip = engine().resources().clip(slot < 3 ? text::concat("res/music/", slot)
                                                             : text::concat("res/sound/", slot - 3));
        ASSERT_TRUE(clip) << slot;
        source.playOnce(clip, 1);
    }
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

} // namespace
} // namespace kav
