#include "client/login/CreateCharScr.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/frame/TabController.h"
#include "client/login/Backdrop.h"
#include "client/login/Badge.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

enum Action { CREATE = 8000, GO_BACK = 8001, LEAVE = 10019, STAY = 10020 };

constexpr int MIN_NAME_LENGTH = 5;
constexpr int MAX_NAME_LENGTH = 15;

// The scenes, one for each gender. No server can name these ids, so our files never hide a server's.
constexpr int FIRST_MAP = 1000;
constexpr int TILE_SET = 200;
constexpr FixedTable BACKGROUNDS{TileMap::TRAIDAT_DOINUI, TileMap::VORNA_DOINUI, TileMap::KELDO_DOINUI};
/// Where the figure stands on each of the maps.
constexpr Point STAGE{20 * TileMap::size, 15 * TileMap::size};
/// The grass is drawn in perspective, so feet stand a little below the top of its tile.
constexpr int FOOT_SINK = 5;

constexpr int CHOICES = 3;
constexpr int CHOICE_PITCH = 78;
constexpr int CHOICE_HEIGHT = 19;

constexpr Badge PLAIN_CHOICE{0xC9985B, 0xFFF6E0};
constexpr Badge TAKEN_CHOICE{0x277046, 0x4CAF50};
constexpr Badge ROW_MARK{0xFFC43D, 0xFFEC8A};

/// A screen this short has the low soft-key bar, and the keys' pictures, taller than it, would lie on the hair row.
constexpr int SHORT_SCREEN = 160;
/// There the rows below the name close up into the gap under the name's field, and the panel ends above the keys.
constexpr int SHORT_SCREEN_LIFT = 17;

/// Where a row takes taps. The name's row overlaps the genders' and comes first.
Rect rowBox(int row) {
    const auto& canvas = GameCanvas::gI();
    const bool isLandscape = canvas.w > canvas.h;
    const int x = canvas.hw - CHOICES * CHOICE_PITCH / 2;
    const int w = CHOICES * CHOICE_PITCH;
    const int lift = canvas.h <= SHORT_SCREEN ? SHORT_SCREEN_LIFT : 0;
    if (row == CreateCharScr::NAME_ROW)
        return {x, 15, w, 80 - lift};
    if (row == CreateCharScr::GENDER_ROW)
        return isLandscape ? Rect{x, 70 - lift, w, 45} : Rect{x, 80, w, 65};
    return {x, isLandscape ? 115 - lift : 145, w, 65};
}

/// The strip of a row that its choices are drawn in: below the row before it.
Rect choiceStrip(int row) {
    const Rect box = rowBox(row);
    const int gap = row == CreateCharScr::GENDER_ROW ? 1 : 7;
    return {box.x, rowBox(row - 1).bottom() + gap, box.w, CHOICE_HEIGHT};
}

void paintChoiceRow(mGraphics& g, int row, const mResources::Texts<CHOICES>& names, int taken, bool isMarked) {
    const Rect strip = choiceStrip(row);
    if (isMarked)
        ROW_MARK.paint(g, strip.grown(3));
    for (int i = 0; i < CHOICES; ++i) {
        const Rect box{strip.x + CHOICE_PITCH * i + 1, strip.y, CHOICE_PITCH - 2, strip.h};
        if (i == taken)
            TAKEN_CHOICE.paint(g, box, names[i]);
        else
            PLAIN_CHOICE.paint(g, box, names[i], mFont::tahoma_7b_dark);
    }
}

/// Where the figure stands on the screen.
Point footPoint() {
    const auto& canvas = GameCanvas::gI();
    return {canvas.hw,
            std::min(canvas.h - 32, std::max(canvas.h * 3 / 4, choiceStrip(CreateCharScr::HAIR_ROW).y + 80))};
}

void aimCameraAtStage() {
    const auto& map = TileMap::gI();
    auto& game = GameScr::gI();
    game.loadCamera(true, STAGE.x, STAGE.y);
    game.cmx = STAGE.x - footPoint().x;
    game.cmy = STAGE.y - footPoint().y;
    game.gssx = game.gssy = 0;
    game.gssxe = map.tmw;
    game.gssye = map.tmh;
}

int wrapped(int index) {
    return (index + CHOICES) % CHOICES;
}

} // namespace

CreateCharScr& CreateCharScr::gI() {
    return perClient<CreateCharScr>();
}

void CreateCharScr::create() {
    const auto& canvas = GameCanvas::gI();
    auto& game = GameScr::gI();
    game.setPopupSize(128, 100);
    game.popupX = (canvas.w - 128) / 2;
    game.popupY = 10;

    const bool isNarrow = canvas.w < 200;
    tAddName = makeRef<TField>();
    tAddName->name = mResources::char_name;
    tAddName->width = isNarrow ? 60 : 160;
    tAddName->height = mScreen::shared().ITEM_HEIGHT + 2;
    tAddName->x = isNarrow ? game.popupX + 45 : canvas.hw - tAddName->width / 2;
    tAddName->y = isNarrow ? game.popupY + 12 : 35;

    center = makeRef<Command>(mResources::NEWCHAR, this, CREATE);
    left = makeRef<Command>(mResources::BACK, this, GO_BACK);
}

void CreateCharScr::switchToMe() {
    if (!tAddName)
        create();
    auto& canvas = GameCanvas::gI();
    canvas.menu->showMenu = false;
    canvas.endDlg();
    mScreen::switchToMe();

    indexGender = Res::random(0, CHOICES);
    indexHair = Res::random(0, CHOICES);
    doChangeMap();
    Char::shared().isLoadingMap = false;
    selected = NAME_ROW;
    tAddName->setFocusWithKb(true);
}

void CreateCharScr::doChangeMap() {
    auto& map = TileMap::gI();
    hasMap = !GameCanvas::gI().lowGraphic && map.loadMapFromResource(FIRST_MAP + indexGender);
    if (hasMap) {
        map.pxw = map.tmw * TileMap::size;
        map.pxh = map.tmh * TileMap::size;
        map.tileID = TILE_SET;
        map.loadMainTile();
    }
    map.vCurrItem.removeAllElements();
    map.bgID = BACKGROUNDS[indexGender];
    aimCameraAtStage();
    Backdrop::load(map.bgID);
}

void CreateCharScr::chooseGender(int gender) {
    if (std::exchange(indexGender, gender) != gender)
        doChangeMap();
}

void CreateCharScr::keyPress(int keyCode) {
    if (!GameCanvas::gI().isScreenCovered())
        tAddName->keyPressed(keyCode);
}

void CreateCharScr::update() {
    if (selected == NAME_ROW && !GameCanvas::gI().isScreenCovered())
        tAddName->update();
}

void CreateCharScr::updateKey() {
    auto& canvas = GameCanvas::gI();
    if (!canvas.isScreenCovered()) {
        updateRowKeys();
        updateRowTaps();
        tAddName->isFocus = selected == NAME_ROW;
        right = selected == NAME_ROW ? tAddName->cmdClear : nullptr;
        mScreen::updateKey();
    }
    canvas.clearKeyPressed();
}

void CreateCharScr::updateRowKeys() {
    auto& canvas = GameCanvas::gI();
    const int rows = mResources::MENUNEWCHAR.size();
    selected = (selected + rows + canvas.takeKey(KeySlot::down()) - canvas.takeKey(KeySlot::up())) % rows;

    const int step = canvas.takeKey(KeySlot::right()) - canvas.takeKey(KeySlot::left());
    if (selected == GENDER_ROW)
        chooseGender(wrapped(indexGender + step));
    else if (selected == HAIR_ROW)
        indexHair = wrapped(indexHair + step);
}

void CreateCharScr::updateRowTaps() {
    const auto& canvas = GameCanvas::gI();
    // On a short screen the hair row reaches under the keys, which are painted over it.
    if (isOnSoftKey(canvas.pointer()))
        return;
    for (const int row : {NAME_ROW, GENDER_ROW, HAIR_ROW}) {
        const Rect box = rowBox(row);
        if (!canvas.isPointerJustRelease || !box.contains(canvas.pointer()))
            continue;
        const int column = std::min((canvas.px - box.x) / CHOICE_PITCH, CHOICES - 1);
        selected = row;
        if (row == NAME_ROW)
            tAddName->setFocusWithKb(true);
        else if (row == GENDER_ROW)
            chooseGender(column);
        else
            indexHair = column;
        return;
    }
}

void CreateCharScr::sendCharacter() {
    auto& canvas = GameCanvas::gI();
    const int length = text::length(tAddName->text);
    if (length == 0) {
        canvas.startOKDlg(mResources::char_name_blank);
    } else if (length < MIN_NAME_LENGTH) {
        canvas.startOKDlg(mResources::char_name_short);
    } else if (length > MAX_NAME_LENGTH) {
        canvas.startOKDlg(mResources::char_name_long);
    } else {
        InfoDlg::gI().showWait();
        Service::gI().createChar(tAddName->text, indexGender, hairID[indexGender][indexHair]);
    }
}

void CreateCharScr::goBack() {
    auto& canvas = GameCanvas::gI();
    if (canvas.loginScr && canvas.loginScr->isLogin2) {
        canvas.startYesNoDlg(mResources::note, makeRef<Command>(mResources::YES, this, LEAVE),
                             makeRef<Command>(mResources::NO, this, STAY));
        return;
    }
    if (Main::isWindowsPhone)
        GameMidlet::gI().isBackWindowsPhone = true;
    canvas.serverScreen->leaveServer();
}

void CreateCharScr::perform(int idAction, const ActionParam&) {
    auto& canvas = GameCanvas::gI();
    switch (idAction) {
    case CREATE:
        sendCharacter();
        break;
    case GO_BACK:
        goBack();
        break;
    case LEAVE:
        canvas.endDlg();
        canvas.serverScreen->leaveServer();
        break;
    case STAY:
        canvas.endDlg();
        break;
    default:
        break;
    }
}

void CreateCharScr::paint(mGraphics& g) {
    paintScene(g);
    paintChoices(g);
    mScreen::paint(g);
}

Rect CreateCharScr::frame() {
    const Rect top = rowBox(NAME_ROW);
    return Rect{top.x, top.y + 6, top.w, choiceStrip(HAIR_ROW).bottom() - top.y - 6}.grown(10);
}

Rect CreateCharScr::placeTabButton(Rect usual) const {
    return TabController::clearOfPanel(usual, frame()).value_or(usual);
}

void CreateCharScr::paintScene(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    auto& map = TileMap::gI();
    Backdrop::paintScenery(g);
    if (hasMap) {
        canvas.resetTransGameScr(g);
        map.paintTilemap(g);
        canvas.resetTrans(g);
    }

    const Point feet = footPoint() + Point{0, FOOT_SINK};
    const int pose = canvas.gameTick % 15 < 5 ? Pose::STAND : Pose::BREATHE;
    g.drawImage(map.bong, feet.x, feet.y, StaticObj::VCENTER_HCENTER);
    paintFigure(g, hairID[indexGender][indexHair], defaultBody[indexGender], defaultLeg[indexGender], feet.x, feet.y, 1,
                pose);
}

void CreateCharScr::paintChoices(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    const Rect top = rowBox(NAME_ROW);
    const Rect panel = frame();
    PopUp::paintPopUp(g, panel.x, panel.y, panel.w, panel.h, 0, true);
    // Where the screen leaves no room beside the panel, the tab button lies on the title: it moves left of the button.
    constexpr mFont TITLE_FONT = mFont::tahoma_7b_dark;
    const std::string title = text::concat(mResources::server, ": ", LoginScr::shared().serverName);
    Rect titleArea{canvas.hw - TITLE_FONT.getWidth(title) / 2, top.y + 4, TITLE_FONT.getWidth(title),
                   TITLE_FONT.getHeight()};
    if (const Rect button = TabController::gI().buttonBounds(); button.overlaps(titleArea))
        titleArea.x = std::max(panel.x + 4, button.x - titleArea.w - 4);
    TITLE_FONT.drawString(g, title, titleArea.x, titleArea.y, mFont::LEFT);
    mFont::tahoma_7b_dark.drawString(g, mResources::planet, canvas.hw, top.bottom() - 17, mFont::CENTER);
    paintChoiceRow(g, GENDER_ROW, mResources::MENUGENDER(), indexGender, selected == GENDER_ROW);
    paintChoiceRow(g, HAIR_ROW, mResources::hairStyleName()[indexGender], indexHair, selected == HAIR_ROW);
    tAddName->paint(g);
}

} // namespace kav
