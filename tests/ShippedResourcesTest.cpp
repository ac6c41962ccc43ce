/*
 * Checks that the pictures, sounds and fonts in the resource folders can be loaded. The picture
 * test gathers names from the smallest zoom folder and from a table, then compares the sizes at
 * four zoom levels. Another test takes the client through start-up, the world, backgrounds and
 * weather, and collects the textures it asks for in vain. The last one loads clips and fonts by
 * name.
 */
#include "client/platform/Image.h"
#include "client/platform/Sound.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"
#include "support/InGame.h"

#include <filesystem>
#include <set>

namespace kav {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// Pictures that are loaded only when their screen, ship, mount or effect appears. "{0}" counts from `first` to `last`.
struct Family {
    std::string_view name;
    // Both ends count, so 10 to 11 gives two names. Left at 0 and 0, the loop still runs once,
    // which suits a name without a number.
    int first = 0;
    int last = 0;
};

constexpr Family LOADED_LATE[] = {
    {"mainImage/myTexture2dfutherShip"},
    {"mainImage/taungam"},
    {"mainImage/myTexture2dmobCapcha"},
    {"mainImage/myTexture2dnutF"},
    {"mainImage/myTexture2dmaybay{0}", 1, 3},
    {"mainImage/myTexture2dmaybay4a"},
    {"mainImage/myTexture2dmaybay4b"},
    {"mainImage/hole"},
    {"mainImage/myTexture2dthucuoi{0}", 10, 11},
    {"mainImage/myTexture2dthucuoi{0}", 20, 23},
    {"mainImage/myTexture2dthucuoi{0}", 30, 31},
    {"mainImage/myTexture2drong"},
    {"mainImage/myTexture2dcanhrong"},
    {"mainImage/myTexture2dwater{0}", 1, 2},
    {"mainImage/myTexture2dmove-1"},
    {"mainImage/myTexture2dmove-3"},
    {"mainImage/auraItem{0}", 1, 3},
    {"mainImage/imgDust"},
    {"mainImage/imgDustCloud"},
    {"mainImage/pea"},
    {"redeye"},
    {"radar/{0}", 0, 23},
    {"e/e_{0}", 0, 2},
    {"e/e_{0}", 4, 26},
    {"e/nut{0}", 2, 3},
    {"e/sp{0}", 0, 2},
    {"img/map{0}", 0, 2},
    {"t/200"},
};

using ShippedResources = SandboxTest;

TEST_F(ShippedResources, EveryPictureLoadsAtEachZoomLevelInProportion) {
    // The scan can't notice a picture that is missing from x1 itself, so the table adds names that
    // must exist. The set merges those found both ways.
    std::set<std::string> names;
    const fs::path smallest = fs::path(engine::resourceFolderBesideProgram()) / "res/x1";
    for (const auto& file : fs::recursive_directory_iterator(smallest)) {
        if (file.path().extension() == ".png")
            names.insert(file.path().lexically_relative(smallest).replace_extension());
    }
    for (const Family& family : LOADED_LATE) {
        for (int number = family.first; number <= family.last; ++number)
            names.insert(text::format(family.name, number));
    }

    for (const std::string& name : names) {
        Size expected;
        // Zoom 1 must come first, as it sets the size that the others are measured by: a picture
        // of 10 by 6 must be 30 by 18 at zoom 3.
        for (int zoom = 1; zoom <= 4; ++zoom) {
            const auto picture = Image::find(text::concat("res/x", zoom, '/', name));
            ASSERT_TRUE(picture) << name << " at zoom " << zoom;
            expected = zoom == 1 ? Size{picture->w, picture->h} : expected;
            const int scale = name == "bg/fog0" ? 1 : zoom; // The fog is magnified when it is drawn.
            EXPECT_EQ((Size{picture->w, picture->h}), (Size{expected.w * scale, expected.h * scale})) << name;
        }
    }
}

TEST_F(ShippedResources, TheClientLooksInVainOnlyForWhatAServerSupplies) {
    // Parts of names, matched anywhere in the path; a missing texture with one of them is not
    // counted.
    constexpr FixedTable SERVERS_OWN{"/SmallImage/", "/img/Big",        "/t/",     "/Mob/",
                                     "/effectdata/", "/mapBackGround/", "/bg_ios_"};
    std::set<std::string> missing;
    reset({});
    // Set before start(), so that textures asked for during start-up are covered as well.
    engine().resources().onMissingTexture = [&](std::string_view name) {
        if (std::ranges::none_of(SERVERS_OWN, [&](const char* folder) { return text::contains(name, folder); }))
            missing.emplace(name);
    };
    start();
    world.enterGame();
    for (int background = 0; background <= TileMap::THE_HELL; ++background)
        MapBackground::gI().loadBG(background);
    for (int weather = 0; weather <= 16; ++weather)
        BackgroudEffect::addEffect(weather);
    press(engine::Key::F1);
    step(20);

    // The callback refers to locals of this test, so it must be gone before they are.
    engine().resources().onMissingTexture = nullptr;
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(ShippedResources, EverySoundAndFontLoads) {
    auto& resources = engine().resources();
    for (int sound = 0; sound < Sound::SOUND_COUNT; ++sound)
        EXPECT_TRUE(resources.clip(text::concat("res/sound/", sound))) << sound;
    for (const char* music : {"0", "1", "2", "NhacHay"})
        EXPECT_TRUE(resources.clip(text::concat("res/music/", music))) << music;
    for (const char* folder : {"x2", "x3", "x4"}) {
        for (const char* face : {"barmeneb", "chelthm", "staccato"})
            EXPECT_TRUE(resources.font(text::concat("FontSys/", folder, '/', face), 16)) << folder << '/' << face;
    }
}

} // namespace
} // namespace kav
