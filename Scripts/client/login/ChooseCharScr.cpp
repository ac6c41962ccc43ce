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

constexpr int ROW_PITCH = 70;
constexpr int ROW_HEIGHT = 60;
constexpr int ROW_INSET = 15;

constexpr Badge PLAIN_ROW{0xE6C48C, 0xFFFFFF};
constexpr Badge CHOSEN_ROW{0xFFC43D, 0x176A72, 2};

/// 300 wide, or narrower where the screen is: with its frame it would reach past both edges of a standing phone.
Rect panelOn(const GameCanvas& canvas) {
    constexpr int WIDTH = 300;
    const int width = std::min(WIDTH, canvas.w - 2 * ROW_INSET - 4);
    return {canvas.hw - width / 2, canvas.hh - 100, width, 200};
}

} // namespace

ChooseCharScr::ChooseCharScr() : rectPanel(panelOn(GameCanvas::gI())) {
    const int y = rectPanel.bottom() - 30;
    vc_players = {makeRef<Command>("Vào game", this, ENTER_GAME, nullptr, rectPanel.right() - 160, y),
                  makeRef<Command>("Trờ ra", this, GO_BACK, nullptr, rectPanel.right() - 80, y)};
}

void ChooseCharScr::updateChooseCharacter(Table<PlayerData> players) {
    playerData = std::move(players);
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
    return {rectPanel.x - ROW_INSET, rectPanel.y + ROW_INSET + ROW_PITCH * row, rectPanel.w, ROW_HEIGHT};
}

void ChooseCharScr::update() {
    const auto& canvas = GameCanvas::gI();
    if (canvas.isScreenCovered() || !canvas.isPointerDown)
        return;
    // The buttons lie on the third row.
    for (const Ref<Command>& button : vc_players) {
        if (canvas.isPointerHoldIn(button->bounds()))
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
    // Grown to hold every row, but never past the foot of a low screen.
    const int rowsHeight = rowBox(playerData.size() - 1).bottom() + ROW_INSET - rectPanel.y;
    const int height = std::min(std::max(rectPanel.h, rowsHeight), GameCanvas::gI().h - rectPanel.y);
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

void ChooseCharScr::paintRow(mGraphics& g, int row) const {
    const PlayerData& player = playerData[row];
    const Rect box{rectPanel.x - 2, rowBox(row).y, rectPanel.w + 4, ROW_HEIGHT};
    (row == focus ? CHOSEN_ROW : PLAIN_ROW).paint(g, box);

    const int pose = GameCanvas::gI().gameTick % 10 > 2 ? Pose::BREATHE : Pose::STAND;
    paintFigure(g, player.head, player.body, player.leg, box.x + 30, box.bottom() - 10, 1, pose);

    // Where the buttons cross a row, its lines go above and below them.
    const bool isCrossed = box.overlaps(vc_players[0]->bounds());
    const mFont font = row == focus ? mFont::tahoma_7b_yellow : mFont::tahoma_7b_dark;
    font.drawString(g, player.name, box.x + 60, box.y + (isCrossed ? 3 : 15), mFont::LEFT);
    font.drawString(g, text::concat(mResources::power_point, " ", Res::formatNumber2(player.powpoint)), box.x + 60,
                    box.y + (isCrossed ? 43 : 32), mFont::LEFT);
}

} // namespace kav
