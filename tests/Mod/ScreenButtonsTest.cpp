// The automation's buttons beside the stick, where they stand at first and while the player moves them.
#include "Mod/AutomationTest.h"

#include "client/Mod/ModSettings.h"
#include "client/Mod/Overlay.h"
#include "client/Mod/PlayerList.h"
#include "client/Mod/ScreenButtons.h"
#include "client/frame/TabController.h"
#include "client/platform/Image.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/panel/Panel.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/HudImages.h"
#include "client/world/screen/TouchControls.h"

#include <algorithm>
#include <limits>
#include <set>

namespace kav {
namespace {

// Each test starts the game anew for a device and then asks the live screen where things are, so
// playAs has to run before any of the helpers that give areas: they read the singletons of the
// current game and hold nothing themselves. Areas are in game pixels of the screen. The buttons'
// own positions are kept as offsets from anchor().
class ScreenButtonsTest : public AutomationInWorld {
protected:
    /// The edit mode's captions, just after it is turned on.
    Table<ScreenButtons::Caption> editModeCaptions(const RigOptions& device) {
        playAs(device);
        // This chat command turns the edit mode on; the steps after it let the captions be laid
        // out before they are read.
        chat("cn");
        step(10);
        return ScreenButtons::gI().captions();
    }

    /// In game on an empty map, with six figures standing across the screen, so that the list of players is shown.
    void playAs(const RigOptions& device) {
        startAs(device);
        world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
        step(20);
        const auto& canvas = GameCanvas::gI();
        // The ids 20 to 25 give one to six sevenths of the width: on a canvas 360 wide the figures
        // stand 51, 102, 154, 205, 257 and 308 from its left edge. Adding cmx turns that into a
        // place in the world, and sharing the own character's height keeps them all in view.
        for (int id = 20; id < 26; ++id) {
            const sandbox::Packet packet =
                sandbox::appearancePacket({.id = id,
                                           .name = text::concat("Lan", id),
                                           .look = {30, 1, 2},
                                           .at = {GameScr::gI().cmx + canvas.w * (id - 19) / 7, me().cy}});
            server.send(packet.command(), packet.bytes());
        }
        step(10);
    }

    static Point anchor() { return {GameScr::gI().xTG, GameScr::gI().yTG}; }

    /// What the screen shows in its fixed places, the buttons among them.
    static std::vector<Rect> hudAreas() {
        const auto& screen = GameScr::gI();
        const Command& menu = *screen.cmdMenu;
        std::vector<Rect> areas{hud::potionButton(),
                                fireButtonPicture(),
                                {screen.xTG, screen.yTG, 34, 34},
                                {screen.xC, screen.yC, 34, 34},
                                TabController::gI().buttonBounds(),
                                {menu.x, menu.y, menu.img->getWidth(), menu.img->getHeight()},
                                Overlay::mapLineBounds(),
                                Overlay::bannerBounds(),
                                {0, 0, HudImages::gI().imgPanel->getWidth(), HudImages::gI().imgPanel->getHeight()}};
        // Without the stick isAnalog is 0, and there is no resting area to keep free.
        if (screen.isAnalog != 0)
            areas.push_back(screen.gamePad.restingArea());
        // Empty slots draw no button, so they take no room.
        for (int slot = 0; slot < GameScr::numSkill; ++slot) {
            if (screen.shownSkills()[slot])
                areas.push_back(hud::skillButton(slot));
        }
        return areas;
    }

    /// Where the stick's controls take a press, beyond what they show.
    static std::vector<Rect> stickTapAreas() {
        // These are kept apart from hudAreas because only the default layout has to leave them
        // free; the captions of the edit mode may lie over them.
        const auto& screen = GameScr::gI();
        if (screen.isAnalog == 0)
            return {};
        return {{screen.xF, screen.yF, 40, 40}, screen.gamePad.zone()};
    }

    /// Whose row lies at some height of the list.
    static std::set<Char*> listedRows() {
        const Rect list = PlayerList::bounds();
        std::set<Char*> listed;
        // Asks at each pixel of the list's height, down its middle, so that the test needs no
        // knowledge of row height or scrolling. A row is met many times, and the set keeps it
        // once. An empty list gives an empty set.
        for (int y = list.y; y < list.bottom(); ++y) {
            if (const Ref<Char> row = PlayerList::characterAt({list.center().x, y}))
                listed.insert(&*row);
        }
        return listed;
    }

    static std::string show(Rect r) { return text::format("({0},{1} {2}x{3})", r.x, r.y, r.w, r.h); }
};

/// The PC's small window, and phones lying and standing: older ones, and the common sizes of today.
const FixedTable DEVICES{
    smallWindow(),      phone({720, 320}),   phone({400, 240}),   phone({800, 480}),   phone(),
    phone({1600, 720}), phone({1920, 1080}), phone({2340, 1080}), phone({2400, 1080}), phone({720, 1280}),
    phone({720, 1600}), phone({1080, 2340}), phone({1080, 2400})};

/// 160 game pixels high leave no room for the list's two rows beside six buttons outside the world's middle: there the
/// list waits hidden while the buttons show.
bool isListHiddenByButtons(const RigOptions& device) {
    return device.platform == engine::Platform::Phone && device.screen == Size{720, 320};
}

TEST_F(ScreenButtonsTest, AtFirstTheyLeaveTheWorldsMiddleAndTheHudFree) {
    for (const RigOptions& device : DEVICES) {
        playAs(device);
        const auto& canvas = GameCanvas::gI();
        SCOPED_TRACE(text::format("{0} x {1}", canvas.w, canvas.h));

        // The menu button comes first, at index 0, and the buttons beside the stick follow. The
        // loop below relies on this order.
        std::vector<Rect> buttons{menuButtonArea()};
        for (const Rect button : ScreenButtons::gI().areas())
            buttons.push_back(button);
        // The menu button and six others where there is a stick, the menu button alone where there
        // is none.
        ASSERT_EQ(buttons.size(), GameScr::gI().isAnalog != 0 ? 7u : 1u);

        // Where the own character and those about it stand.
        const Rect middle{canvas.w * 3 / 10, canvas.h / 4, canvas.w * 2 / 5, canvas.h / 2};
        std::vector<Rect> hud = hudAreas();
        std::ranges::copy(stickTapAreas(), std::back_inserter(hud));
        for (int i = 0; i < std::ssize(buttons); ++i) {
            const Rect button = buttons[i];
            // Cutting a rectangle to the screen leaves it unchanged only if it lies wholly inside.
            EXPECT_EQ(button.intersection({0, 0, canvas.w, canvas.h}), button) << show(button);
            EXPECT_FALSE(button.overlaps(middle)) << show(button);
            for (int j = i + 1; j < std::ssize(buttons); ++j)
                EXPECT_FALSE(button.overlaps(buttons[j])) << show(button) << show(buttons[j]);
            // The menu button, at index 0, is held to the screen, the middle and the other
            // buttons, but not to the fixed places.
            for (const Rect fixed : hud)
                EXPECT_FALSE(i > 0 && button.overlaps(fixed)) << show(button) << show(fixed);
        }
        if (isListHiddenByButtons(device)) {
            EXPECT_TRUE(PlayerList::bounds().empty());
            // With the buttons gone the list must come back, which shows that it was they that hid
            // it and not a lack of players.
            hub().isShowButton = false;
            EXPECT_GE(listedRows().size(), 2u) << "with the buttons hidden";
            continue;
        }
        // The list of players stands aside, above them, and still shows more than one of the six.
        const Rect list = PlayerList::bounds();
        EXPECT_FALSE(list.empty());
        for (const Rect button : ScreenButtons::gI().areas())
            EXPECT_FALSE(button.overlaps(list)) << show(button);
        EXPECT_GE(listedRows().size(), 2u);
    }
}

TEST_F(ScreenButtonsTest, ATapOnTheChatButtonOpensTheChatInPlayAndInEditMode) {
    for (const RigOptions& device : DEVICES) {
        playAs(device);
        SCOPED_TRACE(text::format("{0} x {1}", GameCanvas::gI().w, GameCanvas::gI().h));
        // The chat button is 34 wide and high, so 17 from its corner is its centre.
        const Point bubble{GameScr::gI().xC + 17, GameScr::gI().yC + 17};
        const int map = mapId();
        for (const bool isEditing : {false, true}) {
            if (isEditing) {
                chat("cn");
                step(10);
                ASSERT_TRUE(hub().isEditButton);
            }
            tap(bubble);
            EXPECT_TRUE(ChatTextField::gI().isShow) << (isEditing ? "in edit mode" : "in play");
            ChatTextField::gI().close();
            // Time for a change of map to happen, had the tap also reached one of the exits; the
            // map is compared only after it.
            step(60);
            EXPECT_EQ(mapId(), map);
        }
    }
}

TEST_F(ScreenButtonsTest, WhileALineOfWorldChatShowsTheListLiesOnNoButtonAndNotUnderTheLine) {
    for (const RigOptions& device : DEVICES) {
        playAs(device);
        const auto& canvas = GameCanvas::gI();
        SCOPED_TRACE(text::format("{0} x {1}", canvas.w, canvas.h));
        const sandbox::Packet line = sandbox::Packet(Cmd::CHAT_THEGIOI_SERVER)
                                         .utf("Lan")
                                         .utf("Cả thế giới đều đọc được dòng này.")
                                         .i32(77)
                                         .i16(30)
                                         .i16(-1)
                                         .i16(1)
                                         .i16(-1)
                                         .i16(2)
                                         .i8(0)
                                         .i8(1);
        server.send(line.command(), line.bytes());
        // Without this flag the test would pass even if the line never appeared, since nothing
        // could then overlap it.
        bool chatShown = false;
        // From its glide into the corner to its leaving through the top.
        for (int i = 0; i < 500; ++i) {
            // Both the line and the list move, so the areas are read afresh and compared after
            // every single step, not only once things have come to rest.
            step();
            const Rect list = PlayerList::bounds();
            const Rect chat = GameScr::gI().info2->worldChatBounds();
            chatShown = chatShown || !chat.empty();
            SCOPED_TRACE(text::format("step {0}: list {1}, line {2}", i, show(list), show(chat)));
            ASSERT_FALSE(list.overlaps(chat));
            for (const Rect button : ScreenButtons::gI().areas()) {
                ASSERT_FALSE(button.overlaps(list)) << show(button);
                // The least bounds are checked too, so that the rule is also tested in steps where
                // the list itself is hidden and its bounds are empty.
                ASSERT_FALSE(button.overlaps(PlayerList::leastBounds())) << show(button);
            }
        }
        EXPECT_TRUE(chatShown);
        // Compared both ways: the list must be back on every device but the one where the buttons
        // hide it, and must stay hidden there.
        EXPECT_EQ(PlayerList::bounds().empty(), isListHiddenByButtons(device))
            << "the list is back once the line has gone";
    }
}

TEST_F(ScreenButtonsTest, InEditModeEveryNameAndOffsetCanBeRead) {
    for (const RigOptions& device : DEVICES) {
        const Table<ScreenButtons::Caption> captions = editModeCaptions(device);
        const auto& canvas = GameCanvas::gI();
        SCOPED_TRACE(text::format("{0} x {1}", canvas.w, canvas.h));
        const Table<Rect> squares = ScreenButtons::gI().areas();
        // The menu button has one caption, its name. Each other button has two, name then offset,
        // so button k has them at 1 + 2k and 2 + 2k: six buttons make 13 captions, and none leave
        // one.
        ASSERT_EQ(captions.size(), 1 + 2 * squares.size());
        EXPECT_EQ(captions[0].line, "MenuMod");
        if (!squares.empty()) {
            EXPECT_EQ(captions[1].line, "MapRight");
            // The offset shown runs from the anchor to the button's centre, the same measure as in
            // the saved layout: a centre 21 to the left and 36 above reads (-21,-36).
            EXPECT_EQ(captions[2].line, text::format("({0},{1})", squares[0].center().x - anchor().x,
                                                     squares[0].center().y - anchor().y));
        }

        const Rect menu = menuButtonArea();
        std::vector<Rect> others = hudAreas();
        std::erase(others, Overlay::bannerBounds()); // Its glow may be touched.
        // The captions must also keep clear of the list and of a strip 130 wide and 24 high,
        // centred across the screen from height 40; on a canvas 360 wide it covers 115 to 245.
        for (const Rect fixed : {PlayerList::bounds(), Rect{canvas.w / 2 - 65, 40, 130, 24}})
            others.push_back(fixed);
        for (int i = 0; i < captions.size(); ++i) {
            const Rect box = captions[i].box;
            // Undoes the order of the captions: 1 and 2 give square 0, 3 and 4 give square 1, and
            // so on to 11 and 12 for square 5. Caption 0 has no square and belongs to the menu
            // button.
            const Rect own = i == 0 ? menu : squares[(i - 1) / 2];
            SCOPED_TRACE(captions[i].line + show(box));
            EXPECT_EQ(box.intersection({0, 0, canvas.w, canvas.h}), box);
            for (int j = i + 1; j < captions.size(); ++j)
                EXPECT_FALSE(box.overlaps(captions[j].box)) << captions[j].line;
            // A caption may lie over its own button, but over no other. The button is told apart
            // by its rectangle, which works because no two buttons share one.
            for (const Rect button : squares)
                EXPECT_FALSE(button != own && box.overlaps(button)) << show(button);
            for (const Rect fixed : others)
                EXPECT_FALSE(fixed != own && box.overlaps(fixed)) << show(fixed);
        }
    }
}

/// How near the nearest of the boxes comes to the rectangle, squared: zero where they meet.
int gapSquared(const std::vector<Rect>& boxes, Rect to) {
    int gap = std::numeric_limits<int>::max();
    for (const Rect box : boxes) {
        // At most one of the two differences is above zero, and where the spans meet the 0 wins. A
        // box ending 6 to the left of the rectangle and 8 above it gives 36 + 64 = 100, the square
        // of a gap of 10. With no boxes the result stays at the largest int, farther than anything
        // real.
        const int dx = std::max({0, box.x - to.right(), to.x - box.right()});
        const int dy = std::max({0, box.y - to.bottom(), to.y - box.bottom()});
        gap = std::min(gap, dx * dx + dy * dy);
    }
    return gap;
}

/// On the lowest lying screen the centre exit stands between the other two under the chat and tab buttons, with the
/// earring and the fire button below: its name is wider than the room beside or over it, and its caption lies farther
/// out.
bool hasNoRoomForItsCaption(const RigOptions& device, std::string_view name) {
    return isListHiddenByButtons(device) && name == "MapCenter";
}

TEST_F(ScreenButtonsTest, InEditModeEachCaptionIsNearestItsOwnButtonAndApartFromTheOthers) {
    for (const RigOptions& device : DEVICES) {
        const Table<ScreenButtons::Caption> captions = editModeCaptions(device);
        const auto& canvas = GameCanvas::gI();
        SCOPED_TRACE(text::format("{0} x {1}", canvas.w, canvas.h));
        // The menu button with its name, then each button with its name and offset.
        std::vector<Rect> buttons{menuButtonArea()};
        // These three lists run side by side: the same index gives a button, its caption boxes and
        // its name. The menu button has a single box, the others two.
        std::vector<std::vector<Rect>> boxes{{captions[0].box}};
        std::vector<std::string> names{captions[0].line};
        const Table<Rect> squares = ScreenButtons::gI().areas();
        for (int i = 0; i < squares.size(); ++i) {
            buttons.push_back(squares[i]);
            boxes.push_back({captions[1 + 2 * i].box, captions[2 + 2 * i].box});
            names.push_back(captions[1 + 2 * i].line);
        }
        for (int i = 0; i < std::ssize(buttons); ++i) {
            SCOPED_TRACE(names[i] + show(boxes[i][0]) + " for " + show(buttons[i]));
            const bool hasRoom = !hasNoRoomForItsCaption(device, names[i]);
            // 20 pixels at most, compared as squares. The check works both ways: the one caption
            // said to have no room must really lie farther out, so the exception fails as soon as
            // it is no longer needed.
            EXPECT_EQ(gapSquared(boxes[i], buttons[i]) <= 20 * 20, hasRoom) << "beside or over its button";
            for (int j = 0; j < std::ssize(buttons); ++j) {
                if (j == i)
                    continue;
                // Strictly nearer, as a tie would leave the reader guessing whose caption it is.
                // The caption without room is let off here, but the spacing below still holds for
                // it.
                EXPECT_TRUE(!hasRoom || gapSquared(boxes[i], buttons[i]) < gapSquared(boxes[j], buttons[i]))
                    << names[j] << show(boxes[j][0]) << " lies as near to it";
                for (const Rect box : boxes[j])
                    EXPECT_GE(gapSquared(boxes[i], box), 9) << "runs into " << names[j] << show(box);
            }
        }
    }
}

TEST_F(ScreenButtonsTest, ASavedLayoutStaysAsSaved) {
    playAs(phone());
    // Where the earlier defaults put them, as a layout saved then holds them.
    const std::string saved =
        "MapRight,-21,-36;Fusion,-21,0;MapCenter,-61,-36;Capsule,-61,0;Zone,-101,0;MapLeft,-101,-36;";
    Rms::saveRMSString("PRJ_buttonPositions", saved);
    Rms::saveRMSString("PRJ_modFucPos", "200,50");
    // The layout is saved before the restart so that the new game finds it when it starts, instead
    // of keeping the places already in use.
    restart();
    world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
    step(20);

    // In the order of the names in the saved text, which is also the order in which areas() gives
    // the buttons.
    const FixedTable<Point, 6> offsets{{{-21, -36}, {-21, 0}, {-61, -36}, {-61, 0}, {-101, 0}, {-101, -36}}};
    const Table<Rect> squares = ScreenButtons::gI().areas();
    ASSERT_EQ(squares.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(squares[i].center(), anchor() + offsets[i]);
    // The menu button's place is saved under a key of its own and as a point on the screen, not as
    // an offset from the anchor.
    EXPECT_EQ(Point(GameScr::gI().xModFuc, GameScr::gI().yModFuc), Point(200, 50));
    // Reading an old layout must not write it back in another form or with newer defaults.
    EXPECT_EQ(Rms::loadRMSString("PRJ_buttonPositions"), saved);
}

TEST_F(ScreenButtonsTest, TurningTheEditModeOnFromTheSettingsListClosesThePanel) {
    playAs(phone());
    hub().OpenMenuMod();
    const Ref<Panel> panel = GameCanvas::gI().panel;
    // Waits until the panel has finished sliding in, so that the close below starts from a panel
    // at rest.
    ASSERT_TRUE(stepUntil([&] { return panel->isShow && panel->timeShow == 0; }));
    const Table<std::string> rows = ModSettings::rowTexts();
    // The empty brackets mean that the edit mode is off, so firing the row turns it on. If the
    // text is not found, row equals the number of rows and the check below ends the test before it
    // is used.
    const int row = std::ranges::find(rows, "[  ]   Chỉnh Sửa Nút") - rows.begin();
    ASSERT_LT(row, rows.size());

    ModSettings::DoFireModFunc(row);
    EXPECT_TRUE(hub().isEditButton);
    EXPECT_TRUE(stepUntil([&] { return !panel->isShow; }, 50));
    EXPECT_EQ(panel->type, Panel::TYPE_MODFUNC) << "it slid out from where it was, without stepping back";
}

} // namespace
} // namespace kav
