/*
 * Checks what the game screen shows and how it follows the server: camera, effects, ticker,
 * floating texts, bars, scores, invitations and the player menu. Most tests feed a message or call
 * the screen directly, step a counted number of times, and then read the state or single pixels.
 * Several of these parts are singletons that outlast a call, so a test that reuses one hides or
 * clears it first. Painting is off unless a test turns it on or draws by itself, which lets timers
 * be checked without it.
 */
#include "world/map/FlatWorld.h"

#include "client/frame/TabController.h"
#include "client/net/Controller.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Task.h"
#include "client/world/screen/FlyTexts.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/InfoPhuBan.h"
#include "client/world/screen/Lottery.h"
#include "client/world/screen/ScreenActions.h"
#include "client/world/screen/Ticker.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ScreenTest : public FlatWorld {
protected:
    // The player goes into the list in which invitations and menu entries look up their target by
    // charID, so a test's messages must carry the same id.
    static Ref<Char> addPlayer(int id) {
        const Ref<Char> player = makeRef<Char>();
        player->charID = id;
        player->cHP = player->cHPFull = 10;
        player->clanID = Char::CLAN_NONE;
        screen().vCharInMap.addElement(player);
        return player;
    }

    // The order is kept, since the tests compare the menu's entries by position.
    static std::vector<int> playerMenuActions() {
        std::vector<int> actions;
        for (const Ref<Command>& entry : canvas().panel->vPlayerMenu)
            actions.push_back(entry->idAction);
        return actions;
    }
};

using CameraTest = ClientTest;

TEST_F(CameraTest, EasesToItsTargetAndStaysOnTheMap) {
    GameScr& screen = GameScr::gI();
    screen.cmxLim = screen.cmyLim = 1000;
    screen.cmx = 24;
    screen.cmtoX = 124;
    screen.cmtoY = -500;
    // Each update covers a quarter of the distance and carries the fraction over. From 24 to 124
    // that is 25, giving 49; then 75 / 4 is 18.75, giving 67; then 14.25 plus the kept 0.75 is 15,
    // giving 82. The target of -500 is off the map, so y stays 0.
    for (const int x : {49, 67, 82}) {
        screen.updateCamera();
        EXPECT_EQ(Point(screen.cmx, screen.cmy), Point(x, 0));
    }
}

TEST_F(ScreenTest, OnAMapNarrowerThanTheScreenTheCameraRestsAtItsLimit) {
    enter({.at = {100, 240}}, {10, 20});
    // The limit is one tile less than the map's ten columns, 216 pixels, minus the screen's width.
    // On a wider screen that is negative, and the camera must rest there instead of at 0.
    EXPECT_EQ(screen().cmx, 9 * 24 - canvas().w);
}

TEST_F(ScreenTest, AFailingCharacterHoldsUpNothingElse) {
    // Fails in both halves of a step, and in paint only after it has shifted the origin, so that a
    // shift left behind would show in whoever is painted next.
    struct Broken : Char {
        void update() override { fail("update"); }
        void paint(mGraphics& g) override {
            g.translate(999, 999);
            fail("paint");
        }
    };
    struct Witness : Char {
        void update() override { ++updates; }
        void paint(mGraphics& g) override { translationX = g.getTranslateX(); }
        int updates = 0;
        int translationX = 0;
    };
    const Ref<Witness> witness = makeRef<Witness>();
    // The broken character has to come first in the list, otherwise the witness would be done
    // before anything goes wrong.
    screen().vCharInMap.addElement(makeRef<Broken>());
    screen().vCharInMap.addElement(witness);
    painting = true;
    step();

    // One failure from update and one from paint. Each is caught on its own, so the witness is
    // still updated once and painted with the origin at the camera.
    EXPECT_THAT(takeFailures(), SizeIs(2));
    EXPECT_EQ(witness->updates, 1);
    EXPECT_EQ(witness->translationX, -screen().cmx);
}

TEST_F(ScreenTest, FlashesAndPausesEndWithoutAnyPaint) {
    screen().activeZerathEff(false);
    step(50);
    EXPECT_FALSE(screen().isZerathXuatHien);
    // The flash lasts 50 steps and the change comes with the 51st.
    step();
    EXPECT_TRUE(screen().isZerathXuatHien);
    EXPECT_FALSE(screen().isUseFreez);

    enter({.id = 120});
    screen().gorboEff = true;
    step(100);
    EXPECT_TRUE(screen().isSuperPower);
    step(10);
    EXPECT_FALSE(screen().gorboEff);

    receive(Cmd::MAP_INFO, bytesOf({}));
    Controller::gI().isStopReadMessage = true;
    screen().lockTick = 5;
    // The message arrives while reading is paused. The pause of five ticks has to run out during
    // the seven steps, after which the grid is read and loading ends.
    server().send(Cmd::NOT_MAP, grid({60, 20}));
    step(7);
    EXPECT_FALSE(canvas().isLoading) << "the grid was queued behind the pause";
}

TEST_F(ScreenTest, TheTickerRunsItsLinesAndItsFireworksEndWithThem) {
    // The leading exclamation mark asks for fireworks and is taken off the line. They go on while
    // the second line runs, though that one has no mark, and end when no line is left.
    screen().chatVip("!Hội");
    screen().chatVip("Hai");
    EXPECT_THAT(Ticker::gI().lines(), ElementsAre("Hội", "Hai"));
    ASSERT_TRUE(stepUntil([] { return Ticker::gI().lines().size() == 1; }));
    EXPECT_TRUE(screen().isFireWorks);
    ASSERT_TRUE(stepUntil([] { return Ticker::gI().lines().empty(); }));
    EXPECT_FALSE(screen().isFireWorks);

    screen().chatVip("!Nữa");
    // Entering a map is the other way for the fireworks to end, here with the line still unread.
    enter({});
    EXPECT_FALSE(screen().isFireWorks);
}

TEST_F(ScreenTest, TheLotteryStopsOnTheWinningDigits) {
    receive(Cmd::QUAYSO, "01 00 0002 3037 0002 4F4B"); // "07", "OK"
    // The notice with the message's second text marks the end of the draw, so the digits are read
    // after they have stopped.
    ASSERT_TRUE(stepUntil([] { return bool(screen().info1->info.info); }, 1300));
    EXPECT_EQ(Lottery::gI().shownDigits(), "0 7");
    EXPECT_EQ(screen().info1->info.info->s, "OK");
}

TEST_F(ScreenTest, AFlyTextBesideASideOfTheViewMovesInJustEnoughToBeReadWhole) {
    const GameScr& game = screen();
    const Rect view{game.cmx, game.cmy, game.gW, game.gH};
    const struct {
        const char* where;
        int x;
    } cases[] = {{"left edge", view.x + 2}, {"middle", view.center().x}, {"right edge", view.right() - 2}};
    for (const auto& [where, x] : cases) {
        SCOPED_TRACE(where);
        const FlyText fly{.text = "Nhấn 2 lần", .x = x, .y = view.center().y, .color = mFont::MISS_ME};
        const Rect area = mSystem::flyTextArea(fly);
        // Guards the edge cases: a text over 40 pixels wide, centred 2 pixels from the edge, would
        // stick out by more than 18, so there is really something to move.
        EXPECT_GT(area.w, 40);
        EXPECT_EQ(view.intersection(area.grown(1)), area.grown(1)) << area << " in " << view;
        // Compared as a string_view, since comparing two char pointers would compare addresses.
        if (std::string_view(where) == "middle") {
            EXPECT_LE(std::abs(area.center().x - x), 1) << "centred on its point where it fits";
        }
    }
}

TEST_F(ScreenTest, FlyTextsStackAndRunOutOfSlots) {
    for (int i = 0; i < 6; ++i)
        screen().startFlyText("-1", 100, 200, 0, i < 3 ? -2 : 2, 0);
    step(15);
    std::vector<int> heights;
    for (const FlyText& text : FlyTexts::gI().slots)
        heights.push_back(200 - text.y);
    // There are five slots, so the sixth text is dropped. The three rising ones start from one
    // point and are kept 10 pixels apart, while the two falling ones share a height.
    EXPECT_THAT(heights, ElementsAre(15, 25, 35, -15, -15));
    step(17);
    for (const FlyText& text : FlyTexts::gI().slots)
        EXPECT_FALSE(text.isBusy());

    // Two splashes fit at once. A third is refused after five steps and accepted after the sixth,
    // when a place has come free.
    EXPECT_TRUE(screen().startSplash(0, 0, 1) && screen().startSplash(0, 0, 1));
    step(5);
    EXPECT_FALSE(screen().startSplash(0, 0, 1));
    step();
    EXPECT_TRUE(screen().startSplash(0, 0, 1));
}

TEST_F(ScreenTest, BarsStayBetweenEmptyAndFull) {
    EXPECT_EQ(hud::share(66, 5, 0), 0);
    EXPECT_EQ(hud::share(66, -5, 10), 0);
    EXPECT_EQ(hud::share(66, 500, 10), 66);
    // Half of the largest 64-bit value, times 66, does not fit in 64 bits, so the share cannot be
    // had by a plain multiplication first.
    EXPECT_EQ(hud::share(66, INT64_MAX / 2 + 1, INT64_MAX), 33);

    painting = true;
    step();
    // Both colours are taken while the bar is full, as the reference for the picture drawn after
    // the totals have dropped to zero.
    const int fullMp = pixel({88, 23});
    const int potion = pixel({screen().xHP + 17, screen().yHP + 12});
    me().cMPFull = 0;
    me().secondPower = 5;
    receive(Cmd::PHUBANG_INFO, "00 00 0005 0001 41 0001 42 00000000 003C 03");
    step();
    EXPECT_NE(pixel({88, 23}), fullMp);
    EXPECT_EQ(pixel({screen().xHP + 17, screen().yHP + 12}), potion);
}

TEST_F(ScreenTest, TheScoreFollowsTheServer) {
    // A score that comes before the match has been announced has nothing to update and is ignored.
    receive(Cmd::PHUBANG_INFO, "00 01 00000001 00000002");
    EXPECT_FALSE(screen().phuban_Info);

    receive(Cmd::PHUBANG_INFO, "00 00 0005 0001 41 0001 42 00000064 003C 03");
    // The second byte picks the kind of news: 01 brings both scores, 0x0A and 0x14, so 10 and 20;
    // 04 brings the lives, 3 and 1; 02 ends the match.
    receive(Cmd::PHUBANG_INFO, "00 01 0000000A 00000014");
    receive(Cmd::PHUBANG_INFO, "00 04 03 01");
    ASSERT_TRUE(map().mapPhuBang());
    const InfoPhuBan::Team second = screen().phuban_Info->teams[1];
    EXPECT_EQ(std::tie(second.name, second.points, second.lives), std::make_tuple("B", 20, 1));

    receive(Cmd::PHUBANG_INFO, "00 02 01");
    EXPECT_FALSE(map().mapPhuBang());
}

TEST_F(ScreenTest, ThePlayerMenuIsRebuiltAndActsOnWhomItWasOpenedFor) {
    using namespace ScreenAction;
    const Ref<Char> first = addPlayer(8);
    me().charFocus = first;
    me().taskMaint = makeRef<Task>(Task{.taskId = 1});
    screen().playerMenu();
    EXPECT_THAT(playerMenuActions(), IsEmpty());
    me().taskMaint->taskId = 14;
    screen().playerMenu();
    // Opened twice on purpose: entries added to the old ones would make six instead of three.
    screen().playerMenu();
    ASSERT_THAT(playerMenuActions(), ElementsAre(ADD_FRIEND, ASK_TRADE, ASK_DUEL));

    const Ref<Command> duel = canvas().panel->vPlayerMenu.lastElement();
    // The focus moves to player 9 while the old entry is kept. The request must still name 8, the
    // player the menu was opened for.
    me().charFocus = addPlayer(9);
    duel->performAction();
    EXPECT_THAT(server().received(Cmd::PLAYER_VS_PLAYER), HasPayload("00 03 00 00 00 08"));

    // Hides what the first request left open, so that the check at the end speaks for the second
    // one alone.
    InfoDlg::gI().hide();
    server().clear();
    screen().vCharInMap.removeElement(first);
    duel->performAction();
    EXPECT_THAT(server().requests(), IsEmpty());
    EXPECT_FALSE(InfoDlg::gI().isShow);
}

TEST_F(ScreenTest, TheKeyYAcceptsAnInvitation) {
    screen().giaodich(8);
    EXPECT_FALSE(screen().popUpYesNo) << "nobody here has that id";

    addPlayer(8);
    screen().giaodich(8);
    press('y');
    EXPECT_THAT(server().received(Cmd::GIAO_DICH), HasPayload("01 00 00 00 08"));
    EXPECT_FALSE(screen().popUpYesNo);
}

TEST_F(ScreenTest, NoticesStandClearOfTheTabButton) {
    for (const RigOptions& device : {RigOptions{}, smallWindow(), phone(), phone({720, 1280})}) {
        startAs(device);
        arrive();
        const auto expectInFullView = [](Rect notice) {
            EXPECT_FALSE(notice.empty());
            EXPECT_GE(notice.x, 0);
            EXPECT_LE(notice.right(), canvas().w);
            EXPECT_TRUE(notice.intersection(TabController::gI().buttonBounds()).empty()) << notice;
        };
        screen().info2->addInfoWithChar("xin chào", addPlayer(8), true);
        // Gives the notice time to come to rest; its bounds are then compared with those of the
        // tab button.
        step(60);
        expectInFullView(screen().info2->worldChatBounds());

        // Relies on player 8, who was added for the chat notice above; without somebody of that id
        // no invitation would open.
        screen().giaodich(8);
        step();
        expectInFullView(screen().popUpYesNo->bounds());
        tap(Point{screen().popUpYesNo->cmdYes->x + 16, screen().popUpYesNo->cmdYes->y + 16});
        EXPECT_THAT(server().received(Cmd::GIAO_DICH), SizeIs(1));
    }
}

TEST_F(ScreenTest, NothingCoversTheBarsOfADuel) {
    enter({.id = 51});
    step(40);
    const Ref<Char> rival = addPlayer(8);
    rival->cx = me().cx + 40;
    rival->cy = me().cy;
    rival->cTypePk = me().cTypePk = Char::PK_THIDAU;
    me().FocusManualTo(rival);
    const auto rowOfBars = [&] {
        std::vector<int> colours;
        // One row of pixels across both bars, from 88 left of the middle to 85 right of it.
        for (int x = canvas().hw - 88; x < canvas().hw + 86; ++x)
            colours.push_back(pixel({x, 12}));
        return colours;
    };
    draw([](mGraphics& g) { screen().paint(g); });
    const std::vector<int> inTheFrame = rowOfBars();
    screen().yModFuc = 100;
    draw(hud::paintInfoBar);
    // Without this the two rows could match simply because neither picture has the bars in it.
    EXPECT_TRUE(hud::isDuelShown());
    EXPECT_EQ(inTheFrame, rowOfBars());
}

} // namespace
} // namespace kav
