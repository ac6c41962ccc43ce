#include "client/login/ChooseCharScr.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/login/Backdrop.h"
#include "client/login/Badge.h"
#include "client/login/LoginScr.h"
#include "client/login/SavedAccounts.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/map/TileMap.h"

#include <algorithm>

namespace kav {

namespace {

enum Action { ENTER_GAME = 1, GO_BACK = 2 };

constexpr int PANEL_HEIGHT = 200;
constexpr int ROW_PITCH = 70;
constexpr int ROW_HEIGHT = 60;
constexpr int ROW_GAP = ROW_PITCH - ROW_HEIGHT;
/// The first row lies this far below the panel's top, and the rows' press boxes begin this far left of it.
constexpr int ROW_INSET = 15;
/// The buttons' top above the panel's foot: their own height and a little rim.
constexpr int BUTTONS_FROM_BOTTOM = 30;
constexpr int SCREEN_MARGIN = 2;
/// Rows closed up further would not hold a figure.
constexpr int MIN_ROW_PITCH = 50;
/// A usual figure, above its feet.
constexpr Size FIGURE{32, 40};
constexpr int TEXT_FROM_LEFT = 60;

constexpr Badge PLAIN_ROW{0xE6C48C, 0xFFFFFF};
constexpr Badge CHOSEN_ROW{0xFFC43D, 0x176A72, 2};

std::string powerLine(const PlayerData& player) {
    return text::concat(mResources::power_point, " ", Res::formatNumber2(player.powpoint));
}

/// 300 wide, or narrower where the screen is: with its frame it would reach past both edges of a standing phone.
Rect panelOn(const GameCanvas& canvas) {
    constexpr int WIDTH = 300;
    const int width = std::min(WIDTH, canvas.w - 2 * ROW_INSET - 4);
    return {canvas.hw - width / 2, canvas.hh - PANEL_HEIGHT / 2, width, PANEL_HEIGHT};
}

} // namespace

ChooseCharScr::ChooseCharScr() : rectPanel(panelOn(GameCanvas::gI())) {
    vc_players = {makeRef<Command>("Vào game", this, ENTER_GAME, nullptr, rectPanel.right() - 160, 0),
                  makeRef<Command>("Trờ ra", this, GO_BACK, nullptr, rectPanel.right() - 80, 0)};
    layOut(0);
}

void ChooseCharScr::layOut(int rows) {
    const auto& canvas = GameCanvas::gI();
    // Below the rows lies the buttons' strip. Where the screen is too low for the usual pitch, the rows close up.
    const int roomForRows = canvas.h - 2 * SCREEN_MARGIN - ROW_INSET - BUTTONS_FROM_BOTTOM;
    rowPitch = rows > 0 ? std::clamp(roomForRows / rows, MIN_ROW_PITCH, ROW_PITCH) : ROW_PITCH;
    rowHeight = rowPitch - ROW_GAP;
    rectPanel.h = std::max(PANEL_HEIGHT, ROW_INSET + rows * rowPitch + BUTTONS_FROM_BOTTOM);
    rectPanel.y = std::max(0, canvas.hh - rectPanel.h / 2);
    // Rows past the foot of the screen go under the buttons, which stay in sight.
    const int buttonsY = std::min(rectPanel.bottom(), canvas.h - SCREEN_MARGIN) - BUTTONS_FROM_BOTTOM;
    for (const Ref<Command>& button : vc_players)
        button->y = buttonsY;
}

void ChooseCharScr::updateChooseCharacter(Table<PlayerData> players) {
    playerData = std::move(players);
    // The pressed row stays chosen in a later list; past the end of a shorter one, it would leave none chosen and the
    // game unenterable, so the first is chosen as before any press.
    if (!playerData.empty() && !playerData.has(focus))
        focus = 0;
    layOut(playerData.size());
    if (!playerData.empty())
        noteOnAccount(playerData[0]);
    switchToMe();
}

void ChooseCharScr::noteOnAccount(const PlayerData& player) {
    SavedAccounts::gI().OnLoginCharInfo(player.name, player.head, player.body, player.leg);
}

void ChooseCharScr::switchToMe() {
    auto& startScreen = ServerListScreen::gI();
    startScreen.isWait = startScreen.waitToLogin = false;
    Char::shared().isLoadingMap = false;
    LoginScr::shared().isContinueToLogin = false;
    GameCanvas::gI().endDlg();
    GameData::gI().initSelectChar();
    Backdrop::load(TileMap::TRAIDAT_DOINUI);
    mScreen::switchToMe();
}

Rect ChooseCharScr::rowBox(int row) const {
    // The usual box begins left of the card and ends short of its right edge: a press anywhere on the card counts.
    const Rect usual{rectPanel.x - ROW_INSET, rectPanel.y + ROW_INSET + rowPitch * row, rectPanel.w, rowHeight};
    return usual.united(card(row).box);
}

ChooseCharScr::Card ChooseCharScr::card(int row) const {
    const PlayerData& player = playerData[row];
    const mFont font = fontOf(row);
    const Rect box{rectPanel.x - 2, rectPanel.y + ROW_INSET + rowPitch * row, rectPanel.w + 4, rowHeight};
    const Point feet{box.x + 30, box.y + (box.h + FIGURE.h) / 2};
    const auto line = [&](std::string_view text, int y) {
        return Rect{box.x + TEXT_FROM_LEFT, y, font.getWidth(text), font.getHeight()};
    };
    return {
        .box = box,
        .figure = {feet.x - FIGURE.w / 2, feet.y - FIGURE.h, FIGURE.w, FIGURE.h},
        .name = line(player.name, box.y + box.h / 4),
        .power = line(powerLine(player), box.y + box.h / 2 + 2),
    };
}

void ChooseCharScr::update() {
    const auto& canvas = GameCanvas::gI();
    if (canvas.isScreenCovered() || !canvas.isPointerDown)
        return;
    // Where more rows come than a low screen holds, the last go under the buttons.
    for (const Ref<Command>& button : vc_players) {
        if (canvas.isPointerHoldIn(button->tapArea()))
            return;
    }
    for (int row = 0; row < playerData.size(); ++row) {
        if (canvas.isPointerHoldIn(rowBox(row)))
            focus = row;
    }
}

void ChooseCharScr::updateKey() {
    auto& canvas = GameCanvas::gI();
    for (const Ref<Command>& button : vc_players) {
        if (!canvas.isScreenCovered() && button->isPointerPressInside())
            button->performAction();
    }
    canvas.clearKeyPressed();
}

void ChooseCharScr::perform(int idAction, const ActionParam&) {
    auto& canvas = GameCanvas::gI();
    if (idAction == GO_BACK) {
        canvas.doResetToLoginScr(canvas.serverScreen);
    } else if (idAction == ENTER_GAME && playerData.has(focus)) {
        noteOnAccount(playerData[focus]);
        canvas.startWaitDlg();
        canvas.armLoadingWatchdog();
        Service::gI().finishUpdate(playerData[focus].playerID);
    }
}

Rect ChooseCharScr::frame() const {
    const int height = std::min(rectPanel.h, GameCanvas::gI().h - rectPanel.y);
    return {rectPanel.x - ROW_INSET, rectPanel.y, rectPanel.w + 2 * ROW_INSET, height};
}

Rect ChooseCharScr::placeTabButton(Rect usual) const {
    return TabController::clearOfPanel(usual, frame()).value_or(usual);
}

void ChooseCharScr::paint(mGraphics& g) {
    Backdrop::paintScenery(g);
    const Rect panel = frame();
    PopUp::paintPopUp(g, panel.x, panel.y, panel.w, panel.h, 0, true);
    for (int row = 0; row < playerData.size(); ++row)
        paintRow(g, row);
    for (const Ref<Command>& button : vc_players)
        button->paint(g);
}

mFont ChooseCharScr::fontOf(int row) const {
    return row == focus ? mFont::tahoma_7b_yellow : mFont::tahoma_7b_dark;
}

void ChooseCharScr::paintRow(mGraphics& g, int row) const {
    const PlayerData& player = playerData[row];
    const Card shown = card(row);
    (row == focus ? CHOSEN_ROW : PLAIN_ROW).paint(g, shown.box);

    const int pose = GameCanvas::gI().gameTick % 10 > 2 ? Pose::BREATHE : Pose::STAND;
    const Point feet{shown.figure.center().x, shown.figure.bottom()};
    paintFigure(g, player.head, player.body, player.leg, feet.x, feet.y, 1, pose);

    const mFont font = fontOf(row);
    font.drawString(g, player.name, shown.name.x, shown.name.y, mFont::LEFT);
    font.drawString(g, powerLine(player), shown.power.x, shown.power.y, mFont::LEFT);
}

} // namespace kav
