// A client's one-time initialisation, from its entry object to the splash screen.

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/frame/MotherCanvas.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/ServerListScreen.h"
#include "client/login/ServerScr.h"
#include "client/platform/Rms.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUp.h"
#include "client/ui/TabCommand.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int LANGUAGE_VERSION = 2;
constexpr int PANEL_WIDTH = 176;
constexpr int LAST_CLIENT_TYPE = mSystem::GOOGLE_PLAY;

// A stored type beyond the last known one is replaced by the current type, and -1 changes nothing.
void loadClientType() {
    const int stored = Rms::loadRMSInt("clienttype");
    if (stored > LAST_CLIENT_TYPE)
        Rms::saveRMSInt("clienttype", mSystem::gI().clientType);
    else if (stored != -1)
        mSystem::gI().clientType = stored;
}

} // namespace

void Main::setsizeChange() {
    // isRun is set before the work, so later steps return at once, even if something below fails.
    if (std::exchange(isRun, true))
        return;
    // The size has to be recorded before the canvas is initialised, which works out its width and
    // height from it.
    ScaleGUI::gI().initScaleGUI();
    typeClient = PC_VERSION;
    GameMidlet::gI().initGame();

    TileMap::gI().loadBg();
    Paint::loadbg();
    PopUp::loadBg();
    GameScr::gI().loadBg();
    GameScr::gI().info1->loadCharId();
    Panel::loadBg();
    Menu::loadBg();
    TabCommand::loadBG();
    Key::gI().mapKeyPC();
    SoundMn::gI().loadSound();
}

void Main::doClearRMS() {
    // A later client would wipe what a running one has downloaded.
    if (!isPC || !isFirstClient)
        return;
    const int zoomLevel = mGraphics::shared().zoomLevel;
    // A store without this record yields -1, which matches no zoom level, so it is wiped as well.
    if (Rms::loadRMSInt("lastZoomlevel") == zoomLevel)
        return;
    Rms::clearAll();
    // The wipe removes these records too, so they are written after it. The window choice survives
    // because level has held it since the start.
    Rms::saveRMSInt("lastZoomlevel", zoomLevel);
    Rms::saveRMSInt("levelScreenKN", level);
}

void GameCanvas::checkVersionRecords() {
    const int languageVersion = Rms::loadRMSInt("languageVersion");
    if (languageVersion != LANGUAGE_VERSION) {
        // -1 means that no language version was stored, so there is no outdated data to wipe on
        // its account.
        if (languageVersion != -1)
            Main::gI().doClearRMS();
        Rms::saveRMSInt("languageVersion", LANGUAGE_VERSION);
    }
    // The version text is itself the record's name, so a new version finds no record and enters
    // this branch. If the branch above has just wiped the store, doClearRMS() finds the zoom level
    // unchanged and returns.
    if (Rms::loadRMSInt(GameMidlet::VERSION) != 1) {
        Main::gI().doClearRMS();
        Rms::saveRMSInt(GameMidlet::VERSION, 1);
    }
}

void GameCanvas::loadSettings() {
    loadClientType();
    Panel::shared().graphics = Rms::loadRMSInt("lowGraphic");
    lowGraphic = Panel::shared().graphics == 1;
    // A missing record leaves this and the two auras on, since -1 is neither 1 nor 0.
    GameScr::gI().isPaintChatVip = Rms::loadRMSInt("serverchat") != 1;
    Char::shared().isPaintAura = Rms::loadRMSInt("isPaintAura") != 0;
    Char::shared().isPaintAura2 = Rms::loadRMSInt("isPaintAura2") != 0;
}

void GameCanvas::initGame() {
    graphics_ = makeRef<mGraphics>();
    // Runs before loadSettings(), so that the settings are read from the store as it is after a
    // wipe.
    checkVersionRecords();

    w = MotherCanvas::getWidthz();
    h = MotherCanvas::getHeightz();
    hw = w / 2;
    hh = h / 2;
    isTouch = true;
    // A 1024 x 600 window at zoom 2 gives w = 512, which sets isTouchControl and not the
    // small-screen flag.
    isTouchControl = w >= 240;
    isTouchControlSmallScreen = w < 320;

    if (h <= 160) {
        Paint::shared().hTab = 15;
        mScreen::shared().cmdH = 17;
    }
    mFont::init();
    // Needs the fonts from the line before, as the item height is the font's height plus 8.
    mScreen::shared().ITEM_HEIGHT = mFont::tahoma_8b.getHeight() + 8;
    // A width of 512 gives a panel of 176; a screen narrower than that is filled by the panel.
    Panel::shared().WIDTH_PANEL = std::min(w, PANEL_WIDTH);
    mResources::loadLanguague(mResources::VIETNAM);
    loadSettings();

    spinner_ = loadImage("/mainImage/myTexture2df.png");
    imgClear = loadImage("/mainImage/myTexture2der.png");
    img12 = loadImage("/mainImage/12+.png");
    img18 = loadImage("/mainImage/18+.png");
    for (int i = 0; i < imgBorder.size(); ++i)
        imgBorder[i] = loadImage(text::concat("/mainImage/myTexture2dbd", i, ".png"));
    SmallImage::loadBigImage();
    Command::loadImages();

    menu = makeRef<Menu>();
    msgdlg = makeRef<MsgDlg>();
    inputDlg = makeRef<InputDlg>();
    panel = makeRef<Panel>();

    // Refers to the object that gI() returns instead of making a second one, so both ways reach
    // the same state. The splash screen uses serverScreen in each update, so it must exist before
    // the first.
    serverScreen = refOf(&ServerListScreen::gI());
    serverScreen->create();
    serverScreen->createDeleteRMS();
    serverScr = makeRef<ServerScr>();
    chooseCharScr = makeRef<ChooseCharScr>();
}

} // namespace kav
