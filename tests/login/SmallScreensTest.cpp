/*
 * Checks on several screen sizes that what the login screens show is whole, does not overlap and
 * can be tapped where it is painted. A test starts the client at one size, brings a screen up by
 * taps or server messages and then compares rectangles from the layout code with each other and
 * with the screen. Rectangles are in game pixels, whereas pixel counts are in device pixels and
 * need the zoom. The size goes into a trace or the message of a failure, as one test runs through
 * several.
 */
#include "login/LoginTest.h"

#include "client/frame/TabController.h"
#include "client/login/AccountManagerScreen.h"
#include "client/login/Backdrop.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginRecords.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerList.h"
#include "client/login/ServerScr.h"
#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/Paint.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/monsters/Npc.h"

namespace kav {
namespace {

/// The PC's two windows and phones from the oldest to a wide one of today; only 720 x 320 is 160 game pixels high.
const RigOptions EVERY_SIZE[] = {RigOptions{},      smallWindow(),      phone({400, 240}),
                                 phone({720, 320}), phone({1280, 720}), phone({2400, 1080})};

// On so low a screen the usual places do not have to hold; tests skip their exact positions there
// but still ask that things are whole and apart.
bool isShort() {
    return GameCanvas::gI().h <= 160;
}

/// The phone's two usual sizes and the PC's small window, where a panel leaves little room around itself.
class SmallScreens : public FrontTest {
protected:
    /// The start menu at that size, first without a saved account and then with one, which adds a button.
    template <class Check>
    void onTheStartMenu(const RigOptions& options, Check check) {
        // The order matters: the account is stored on the second round and not removed, so the
        // menu without one has to be checked first. Callers find the account still there
        // afterwards.
        for (const bool hasAccount : {false, true}) {
            SCOPED_TRACE(testing::Message() << options.screen << (hasAccount ? ", with an account" : ""));
            if (hasAccount) {
                LoginRecords::store("minhanh", "matkhau");
                // Shows the screen again so that its buttons are made anew with the account in
                // mind.
                startScreen().switchToMe();
            }
            check(hasAccount);
        }
    }
    template <class Check>
    void atEverySize(Check check) {
        for (const RigOptions& options : {phone({1280, 720}), phone({800, 480}), smallWindow()}) {
            SCOPED_TRACE(testing::Message() << options.screen);
            startConnectedAs(options);
            check();
        }
    }
    static Rect screen() { return {0, 0, canvas().w, canvas().h}; }
    // Inside includes touching the border: a rectangle that sticks out even by one pixel is cut by
    // the intersection and no longer equals itself.
    static bool isInside(Rect inner, Rect outer) { return outer.intersection(inner) == inner; }
    /// On the panel, but not within the rim around its inside.
    static bool liesOnFrame(Rect button, Rect panel, int rim) {
        // Being wholly outside or well inside is fine; lying across the edge is not. With a panel
        // from 0 to 100 and a rim of 2, a button from 90 to 99 lies on the frame because it passes
        // 98.
        return button.overlaps(panel) && !isInside(button, panel.grown(-rim));
    }
};

TEST_F(SmallScreens, TheHotlineLiesInsideTheScreenAboveARightKeyAndIsTakenOverItsPicture) {
    for (const RigOptions& options : EVERY_SIZE) {
        SCOPED_TRACE(testing::Message() << options.screen);
        startConnectedAs(options);
        tapButton(mResources::change_account);
        const LoginScr& form = *canvas().loginScr;
        step();
        const Rect painted = form.cmdCallHotline->paintedBounds();
        EXPECT_TRUE(isInside(painted, screen())) << painted;
        // Presses without letting go, since the focus is looked at while the pointer is down. The
        // point is in the lowest line of the picture, where a touch area smaller than the picture
        // would miss it.
        pointerDown({painted.x + 1, painted.bottom() - 1});
        step();
        EXPECT_TRUE(form.cmdCallHotline->isFocus) << "held at the foot of its picture";
        pointerUp();

        // Gives the form a right key by hand; the hotline must then move up to make room for it.
        canvas().loginScr->right = form.tfPass->cmdClear;
        step();
        const Rect key = Paint::cmdBarKey(form.right, mScreen::TOUCH_RIGHT);
        // An empty rectangle overlaps nothing, so without this check the next one would pass for a
        // key that is not painted.
        ASSERT_FALSE(key.empty());
        EXPECT_FALSE(form.cmdCallHotline->paintedBounds().overlaps(key));
        EXPECT_TRUE(isInside(form.cmdCallHotline->paintedBounds(), screen()));
    }
}

TEST_F(SmallScreens, TheTabButtonLiesOnNoPanelNorOnWhatThePanelHolds) {
    atEverySize([&] {
        tapButton(AccountManagerScreen::TITLE);
        step();
        const AccountManagerScreen::Layout manager;
        Rect tab = TabController::gI().buttonBounds();
        EXPECT_TRUE(isInside(tab, screen())) << tab;
        // The tab button may lie within the manager's panel, as long as it does not cross the rim;
        // the loop below then keeps it off what the panel holds.
        EXPECT_FALSE(liesOnFrame(tab, manager.panel, 2)) << tab;
        for (const Rect taken : {manager.closeBox, manager.list, manager.addButton, manager.deleteAllButton})
            EXPECT_FALSE(tab.overlaps(taken)) << tab << " on " << taken;

        const std::string character = "0000000B" + utf("smallphone1") + "0040 0001 0002 0000000000000064";
        receive(Cmd::LOGIN, "03" + character + character + character);
        // Asked for again after the message, because the button's place can depend on the screen
        // that is showing.
        tab = TabController::gI().buttonBounds();
        EXPECT_TRUE(isInside(tab, screen())) << tab;
        EXPECT_FALSE(tab.overlaps(canvas().chooseCharScr->frame())) << tab;

        receive(Cmd::CREATE_PLAYER);
        tab = TabController::gI().buttonBounds();
        EXPECT_TRUE(isInside(tab, screen())) << tab;
        EXPECT_FALSE(tab.overlaps(CreateCharScr::frame())) << tab;
    });
}

TEST_F(SmallScreens, EveryCharacterCardIsWholeClearOfTheButtonsAndChosenByATap) {
    for (const RigOptions& options : {phone({1280, 720}), phone({800, 480}), smallWindow(), RigOptions{}}) {
        startConnectedAs(options);
        std::string characters;
        for (int count = 1; count <= 3; ++count) {
            // The text grows by one character a round and the server's list is sent again with the
            // new count, so the same client shows one, two and then three cards.
            SCOPED_TRACE(testing::Message() << options.screen << ", " << count << " characters");
            // The longest name that can be made, and a power of a quadrillion.
            characters += "0000000" + std::string(1, "BCD"[count - 1]) + utf("Nguyễn Văn Mười") +
                          "0040 0001 0002 00038D7EA4C68000";
            receive(Cmd::LOGIN, "0" + std::to_string(count) + characters);
            const ChooseCharScr& chooser = *canvas().chooseCharScr;
            const Rect frame = chooser.frame();
            EXPECT_TRUE(isInside(frame, screen())) << frame;
            for (int row = 0; row < count; ++row) {
                const ChooseCharScr::Card card = chooser.card(row);
                // The 2 pixels taken off on each side keep the cards off the frame's rim.
                EXPECT_TRUE(isInside(card.box, frame.grown(-2))) << card.box << " in " << frame;
                if (row > 0) {
                    EXPECT_FALSE(card.box.overlaps(chooser.card(row - 1).box)) << card.box;
                }
                for (const Rect shown : {card.figure, card.name, card.power})
                    EXPECT_TRUE(isInside(shown, card.box.grown(-1))) << shown << " in " << card.box;
                for (const Ref<Command>& button : chooser.vc_players) {
                    // Checks the area that takes taps as well as the painted one, as the two can
                    // differ in size.
                    for (const Rect taken : {button->bounds(), button->paintedBounds()}) {
                        EXPECT_TRUE(isInside(taken, frame)) << taken;
                        EXPECT_FALSE(taken.overlaps(card.box)) << taken << " on " << card.box;
                    }
                }
            }
            // Goes from the last card up to the first, so that with several cards each tap has to
            // move the focus. It ends on row 0, whose id is 0B, the one that the button below must
            // send.
            for (int row = count - 1; row >= 0; --row) {
                const Rect box = chooser.card(row).box;
                // Near the card's right edge, away from the figure and the texts, to show that the
                // whole card takes the tap.
                tap({box.right() - 3, box.center().y});
                EXPECT_EQ(chooser.focus, row);
            }
            tap(chooser.vc_players[0]);
            // The requests are not cleared between rounds, so after the round with two characters
            // there are two of them.
            EXPECT_THAT(server().received(Cmd::FINISH_UPDATE),
                        testing::AllOf(testing::SizeIs(count), HasPayload("00 00 00 0B")));
        }
    }
}

TEST_F(SmallScreens, EveryButtonOfTheStartMenuIsWholeAndTaken) {
    for (const RigOptions& options : EVERY_SIZE) {
        startConnectedAs(options);
        onTheStartMenu(options, [&](bool hasAccount) {
            const auto& buttons = startScreen().cmd;
            ASSERT_EQ(buttons.size(), hasAccount ? 5U : 4U);
            for (int i = 0; i < buttons.size(); ++i) {
                // Painted bounds are compared, as pictures could touch even where the buttons' own
                // places are apart.
                const Rect button = buttons[i]->paintedBounds();
                EXPECT_TRUE(isInside(button, screen())) << button;
                EXPECT_FALSE(button.overlaps(startScreen().cmdDeleteRMS->paintedBounds())) << button;
                if (i > 0) {
                    EXPECT_FALSE(button.overlaps(buttons[i - 1]->paintedBounds())) << button;
                }
            }
            if (!isShort()) {
                // The column keeps its middle: steps are 30, so one more button lifts the top by
                // 15. Four buttons start at hh - 32 and five at hh - 47.
                EXPECT_EQ(buttons[0]->y, canvas().hh + 28 - 15 * static_cast<int>(buttons.size()));
                EXPECT_EQ(buttons[1]->y - buttons[0]->y, 30) << "where the column fits, it keeps its place";
            }
        });
        // The account stored by the check above is still there, so the last of five buttons is
        // tapped. It opens the account manager.
        const Rect last = startScreen().cmd.back()->paintedBounds();
        tap({last.center().x, last.bottom() - 1});
        EXPECT_TRUE(canvas().isCurrent<AccountManagerScreen>()) << "a tap at the foot of its picture";
    }
}

TEST_F(SmallScreens, TheLogoLeavesTheAddressAboveItReadable) {
    for (const RigOptions& options : EVERY_SIZE) {
        startConnectedAs(options);
        onTheStartMenu(options, [&](bool) {
            // The logo has to fit above the first button. With an account the column starts
            // higher, which leaves it less room.
            const int bottom = startScreen().cmd[0]->y;
            const Rect address = ServerListScreen::addressLabel();
            const Rect logo = Backdrop::logoArea(bottom, address);
            EXPECT_TRUE(isInside(address, screen())) << address;
            EXPECT_FALSE(logo.overlaps(address)) << logo << " on " << address;
            EXPECT_GE(logo.h, 20) << "still shown";
            EXPECT_LE(logo.bottom(), bottom);
            EXPECT_TRUE(isInside(logo, screen())) << logo;
            // Without the address, logoArea gives the logo's usual place. Where that is clear of
            // the address, giving the address must change nothing.
            if (const Rect own = Backdrop::logoArea(bottom); !own.overlaps(address)) {
                EXPECT_EQ(logo, own) << "where both fit, the logo keeps its place";
            }
        });
    }
}

TEST_F(SmallScreens, EveryServerNameIsWrittenWholeWithinItsButton) {
    constexpr int RIM = 6;
    for (const RigOptions& options : EVERY_SIZE) {
        SCOPED_TRACE(testing::Message() << options.screen);
        startAs(options);
        ASSERT_TRUE(stepUntil([] { return canvas().isCurrent<ServerScr>(); }));
        // The colons inside the second address are written as %3A, because a plain colon would end
        // the field. Its name is the longer one and puts the fitting to the test.
        ServerList::gI().load("Kav TCP:127.0.0.1:1:0,Kav WebSocket:ws%3A//127.0.0.1%3A1/:1:0,0,0");
        ServerScr& picker = *canvas().serverScr;
        picker.switchToMe();
        ASSERT_EQ(picker.vecServer.size(), 2);
        for (const Ref<Command>& item : picker.vecServer) {
            const Rect button = item->paintedBounds();
            EXPECT_TRUE(isInside(button, screen())) << item->caption << " at " << button;
            // fittedCaption returns the font and the text it settled on. A text that had been
            // shortened would differ from the caption, so comparing them shows that the name is
            // written whole.
            const auto [font, line] = Command::fittedCaption(item->caption, button.w - 2 * RIM);
            EXPECT_EQ(line, item->caption);
            EXPECT_LE(font.getWidth(line), button.w - 2 * RIM) << line;
        }
    }
    // Guards the test itself: in the bold face the name is wider than 76 - 12 = 64 pixels, so it
    // fits only if another face is picked. If this fails, the loop above no longer covers that
    // case.
    EXPECT_GT(mFont::tahoma_7b_white.getWidth("Kav WebSocket"), 76 - 2 * RIM) << "the case that needs the plain face";
}

TEST_F(SmallScreens, EveryMenuIsWholeAndItsCellsAreTakenToTheirFoot) {
    const auto expectWhole = [&] {
        const Menu& menu = *canvas().menu;
        // A menu moves into place when it opens, so its cells are measured once it has come to
        // rest.
        stepUntil([&] { return !menu.isScrolling(); });
        ASSERT_TRUE(menu.showMenu);
        for (int i = 0; i < menu.menuItems.size(); ++i) {
            // A cell is 2 pixels narrower than its step, one on either side, and cmx takes off how
            // far the row has been scrolled.
            const Rect cell{menu.menuX + Menu::CELL_SIZE * i + 1 - menu.cmx, menu.menuY, Menu::CELL_SIZE - 2,
                            Menu::CELL_SIZE};
            EXPECT_TRUE(isInside(cell, screen())) << cell;
        }
    };
    for (const RigOptions& options : EVERY_SIZE) {
        SCOPED_TRACE(testing::Message() << options.screen);
        startConnectedAs(options);
        const Menu& menu = *canvas().menu;
        tap(TabController::gI().buttonBounds().center());
        expectWhole();
        // A tap in the screen's corner, away from the cells, closes the menu; the next one must
        // not open before it is gone.
        tap({1, 1});
        stepUntil([&] { return !menu.showMenu; });

        // The menu of the one talked to, as an NPC answers a tap on it.
        const auto npc = makeRef<Npc>(5, 0, 0, 0, 5, 0);
        // The template's number 5 comes back as the first byte of the answer, so the reply can be
        // tied to this NPC.
        npc->template_ = makeRef<NpcTemplate>(NpcTemplate{.npcTemplateId = 5});
        Char::myCharz()->npcFocus = npc;
        receive(Cmd::OPEN_UI_MENU, utf("Nghỉ ngơi") + utf("Rương đồ") + utf("Chào ông"));
        expectWhole();
        // The middle of the second cell, in its lowest line. Items count from 0, hence the 01 in
        // the expected answer.
        tap({menu.menuX + Menu::CELL_SIZE + Menu::CELL_SIZE / 2, menu.menuY + Menu::CELL_SIZE - 1});
        stepUntil([&] { return !menu.showMenu; });
        EXPECT_THAT(server().received(Cmd::MENU), HasPayload("05 01 00"));
    }
}

TEST_F(SmallScreens, TheKeysOfCharacterCreationAreWholeAndTaken) {
    for (const RigOptions& options : EVERY_SIZE) {
        SCOPED_TRACE(testing::Message() << options.screen);
        startConnectedAs(options);
        receive(Cmd::CREATE_PLAYER);
        const CreateCharScr& creation = CreateCharScr::gI();
        // The right key is there while the name's row is chosen; without it the three places below
        // could not be compared.
        ASSERT_TRUE(creation.right) << "the name's row is chosen, and its key clears it";
        const std::pair<const Ref<Command>&, int> keys[] = {{creation.left, mScreen::TOUCH_LEFT},
                                                            {creation.center, mScreen::TOUCH_CENTER},
                                                            {creation.right, mScreen::TOUCH_RIGHT}};
        for (const auto& [key, place] : keys) {
            const Rect painted = Paint::cmdBarKey(key, place);
            ASSERT_FALSE(painted.empty());
            EXPECT_TRUE(isInside(painted, screen())) << key->caption << " at " << painted;
            EXPECT_FALSE(painted.overlaps(CreateCharScr::frame())) << key->caption << " at " << painted;
            if (!isShort()) {
                // Where the screen is high enough the keys stay on the usual line, one pixel above
                // the height of the bar.
                EXPECT_EQ(painted.y, canvas().h - mScreen::shared().cmdH - 1) << "on the bar's line, as it was";
            }
        }
        // Each key is taken at the top corner of its picture, where the rows and the name's field lie beneath.
        const auto cornerOf = [](const Ref<Command>& key, int place) {
            const Rect painted = Paint::cmdBarKey(key, place);
            return Point{painted.x + 1, painted.y + 1};
        };
        type("Bé Na!");
        // One tap takes away one character, here the "!". The corner lies over the rows and the
        // name field, so the key has to take the tap before they do.
        tap(cornerOf(creation.right, mScreen::TOUCH_RIGHT));
        EXPECT_EQ(creation.tAddName->text, "Bé Na");
        EXPECT_EQ(creation.selected, CreateCharScr::NAME_ROW);
        EXPECT_TRUE(creation.tAddName->isFocus) << "the name keeps the keys";
        // Typing goes on without another tap on the field, which works only if the clearing key
        // has left the focus there.
        type("m");
        EXPECT_EQ(creation.tAddName->text, "Bé Nam");

        // Counts only the creation request, and not earlier messages of the same command.
        server().clear();
        tap(cornerOf(creation.center, mScreen::TOUCH_CENTER));
        EXPECT_THAT(server().received(Cmd::NOT_MAP), testing::SizeIs(1));
        tap(cornerOf(creation.left, mScreen::TOUCH_LEFT));
        EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
    }
}

TEST_F(SmallScreens, TheCharacterPreviewIsPaintedWholeClearOfEveryControl) {
    constexpr int ICON = 5, MAGENTA = 0xFF00FF;
    for (const RigOptions& options : EVERY_SIZE) {
        SCOPED_TRACE(testing::Message() << options.screen);
        startConnectedAs(options);
        receive(Cmd::CREATE_PLAYER);
        // Every head, body and leg that can be chosen is an 8 x 8 square of one colour, placed by the frame alone.
        const int zoom = mGraphics::shared().zoomLevel;
        auto& icons = SmallImage::gI().imgNew;
        // Grows the table if it is too short but does not shorten one that already has more icons.
        icons.resize(std::max(icons.size(), ICON + 1));
        icons[ICON] =
            makeRef<Small>(Image::createRGBImage(Table<int>(64 * zoom * zoom, MAGENTA), 8 * zoom, 8 * zoom), ICON);
        auto& parts = GameData::gI().parts;
        parts.resize(std::max(parts.size(), 65));
        // With the same square for each of these parts, the result does not depend on which head,
        // body and legs are chosen. The highest number is 64, hence the size of 65 above.
        for (const int part : {64, 30, 31, 9, 29, 32, 6, 27, 28, 1, 12, 7, 2, 13, 8})
            parts[part] = makeRef<Part>(Part{.pi = {{ICON, 0, 0}, {ICON, 0, 0}}});
        // Paints the screen once more with the replaced icons before any pixels are counted.
        step();
        const CreateCharScr& creation = CreateCharScr::gI();

        const Rect figure = creation.figure();
        EXPECT_TRUE(isInside(figure, screen())) << figure;
        const TField& name = *creation.tAddName;
        const Rect controls[] = {CreateCharScr::frame(),
                                 {name.x, name.y, name.width, name.height},
                                 Paint::cmdBarKey(creation.left, mScreen::TOUCH_LEFT),
                                 Paint::cmdBarKey(creation.center, mScreen::TOUCH_CENTER),
                                 Paint::cmdBarKey(creation.right, mScreen::TOUCH_RIGHT),
                                 TabController::gI().buttonBounds()};
        for (const Rect control : controls)
            EXPECT_FALSE(figure.overlaps(control)) << figure << " on " << control;
        // The three squares of either pose, less where the body lies on the legs, are seen whole and in the box.
        const int painted = countPixels(figure, MAGENTA);
        // Three squares of 64 pixels less an overlap of 14 leave 178 game pixels, which is 712
        // device pixels at zoom 2.
        EXPECT_GE(painted, (3 * 64 - 14) * zoom * zoom) << figure;
        // As many coloured pixels in the box as on the whole screen means that no part of the
        // figure is painted outside it.
        EXPECT_EQ(painted, countPixels(screen(), MAGENTA)) << figure;

        // Taps the hair's row just above the foot of the frame. The clearing key goes away with
        // the name's row, and the figure must not move into the space that it leaves.
        tap({canvas().hw, CreateCharScr::frame().bottom() - 15});
        ASSERT_EQ(creation.selected, CreateCharScr::HAIR_ROW);
        ASSERT_FALSE(creation.right) << "the hair's row has no clearing key";
        EXPECT_EQ(creation.figure(), figure) << "the figure keeps its place while the keys change";
    }
}

} // namespace
} // namespace kav
