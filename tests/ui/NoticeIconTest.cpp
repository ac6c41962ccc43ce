// The icon beside a notice, on the small screens where a long notice stands low.
#include "Mod/AutomationTest.h"

#include "sandbox/world/Chat.h"

#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/ui/InfoMe.h"
#include "client/world/screen/Hud.h"

namespace kav {
namespace {

using NoticeIcon = AutomationInWorld;

TEST_F(NoticeIcon, BelowTheBarsTheIconStandsOffTheSkillKeys) {
    for (const RigOptions& device : {phone(), phone({800, 480}), smallWindow()}) {
        startAs(device);
        world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
        painting = true; // The icon is asked for when it is first painted.
        const auto& canvas = GameCanvas::gI();
        SCOPED_TRACE(text::format("{0} x {1}", canvas.w, canvas.h));
        world.player().tell(text::join(sandbox::chatWords(world.server), ", ")); // A notice of twelve lines.
        const InfoMe& notices = *GameScr::gI().info1;
        ASSERT_TRUE(stepUntil(
            [&] { return !notices.sproutBounds().empty() && notices.cmtoY > 0 && notices.cmy == notices.cmtoY; }, 400));
        const Rect bubble = notices.info.speechBox().moved({notices.cmx, notices.cmy});
        ASSERT_GT(bubble.y, hud::barsArea().bottom()) << "the notice stands below the bars";

        const Rect box{bubble.x, bubble.y, bubble.w, bubble.h - 8}; // Without its pointer.
        const Rect sprout = notices.sproutBounds();
        EXPECT_EQ(sprout.intersection({0, 0, canvas.w, canvas.h}), sprout);
        draw([](mGraphics&) {});
        std::vector<engine::Bitmap> unpainted;
        for (const Rect key : hud::shownSkillKeys())
            unpainted.push_back(capture(key));
        draw([&](mGraphics& g) { notices.paint(g); });
        for (int i = 0; const Rect key : hud::shownSkillKeys()) {
            EXPECT_FALSE((notices.isAside ? box : bubble).overlaps(key))
                << "the bubble stands aside of the key at " << key.x << "," << key.y;
            EXPECT_FALSE(sprout.overlaps(key)) << key.x << "," << key.y;
            if (!box.overlaps(key)) {
                EXPECT_EQ(capture(key), unpainted[i]) << "the notice paints on the key at " << key.x << "," << key.y;
            }
            ++i;
        }
        if (notices.isAside && GameScr::gI().isAnalog) {
            EXPECT_FALSE(box.overlaps(GameScr::gI().gamePad.restingArea())) << "the bubble stands aside of the stick";
        }
        const Rect under = Rect::centeredOn({notices.cmx, notices.cmy + 3}, {sprout.w, sprout.h - 1});
        if (sprout.y != under.y) { // Moved, it stands by the bubble's foot.
            EXPECT_EQ(sprout.bottom(), box.bottom());
        } else {
            EXPECT_EQ(sprout.origin(), under.origin()) << "where it meets nothing, it keeps its place";
        }
    }
}

// The icon is given once for each race, and stands for the notices in every frame: each race gets the notice-sized
// seedling with its eyes open.
TEST_F(NoticeIcon, EveryRaceGetsTheSameSeedling) {
    std::vector<std::pair<int, Size>> icons;
    for (const int race : {0, 1, 2}) {
        world.enterGame(race, [=](sandbox::Player& player) {
            player.race = race;
            player.place.map = LocalSandbox::EMPTY_MAP;
        });
        ASSERT_EQ(me().cgender, race);
        painting = true; // The icon is asked for when a notice first paints it.
        world.player(race).tell("Xin chào");
        const auto& frames = GameScr::gI().info1->charId[race];
        const int id = frames[0];
        EXPECT_TRUE(std::ranges::all_of(frames, [=](int frame) { return frame == id; })) << "race " << race;
        ASSERT_TRUE(stepUntil([=] { return SmallImage::sizeOf(id).w > 1; })) << "race " << race;
        icons.emplace_back(id, SmallImage::sizeOf(id));
    }
    EXPECT_EQ(icons[1], icons[0]);
    EXPECT_EQ(icons[2], icons[0]);
}

} // namespace
} // namespace kav
