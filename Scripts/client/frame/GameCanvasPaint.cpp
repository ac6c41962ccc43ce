/*
 * Draws one frame from back to front: the current screen, the panels, dialogs and popups, the
 * loading cover, the top effects, the age icon and the ticker, with TabController last. resetTrans
 * runs between layers because a painter may leave the origin or the clip moved. The whole frame is
 * guarded, so a failure in one layer leaves out those after it.
 */
#include "client/frame/GameCanvas.h"

#include "client/Mod/Crystallisation.h"
#include "client/Mod/Logo.h"
#include "client/frame/Main.h"
#include "client/frame/TabController.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/login/ServerScr.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Dialog.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/Panel.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int SPINNER_SIZE = 16;

void paintPanels(mGraphics& g, const Ref<Panel>& first, const Ref<Panel>& second) {
    first->paint(g);
    if (second && second->isShow)
        second->paint(g);
    // A second pass, so that the chat fields lie above both panels. The first panel must exist;
    // the second may be null.
    for (const Ref<Panel>& panel : {first, second}) {
        if (panel && panel->isChatShown())
            panel->chatTField->paint(g);
    }
}

void paintChatPopups(mGraphics& g) {
    const Ref<ChatPopup> talk = ChatPopup::shared().currChatPopup;
    const Ref<ChatPopup> serverBox = ChatPopup::shared().serverChatPopUp;
    if (talk)
        talk->paint(g);
    Hint::gI().paint(g);
    if (serverBox)
        serverBox->paint(g);
    for (const Ref<Effect2>& effect : Effect2::shared().vEffect2) {
        // The current talk and the server's box have been painted above and would be drawn twice
        // if they are in the list too.
        if (const auto popup = effect.as<ChatPopup>(); popup && popup != talk && popup != serverBox)
            popup->paint(g);
    }
}

} // namespace

void GameCanvas::paint() {
    guarded("GameCanvas::paint", [this] {
        mGraphics& g = *graphics_;
        resetTrans(g);
        // The temporary Ref holds the screen until its paint returns, even if currentScreen
        // changes meanwhile.
        Ref(currentScreen)->paint(g);
        resetTrans(g);
        paintWidgets(g);
        if (isLoadingScreenShown())
            paintChangeMap(g);
        resetTrans(g);
        EffecMn::gI().paintLayer4(g);
        paintAgeIcon(g);
        resetTrans(g);
        paintTicker(g);
        TabController::gI().paint(g);
    });
}

void GameCanvas::paintWidgets(mGraphics& g) {
    if (panel->isShow)
        paintPanels(g, panel, panel2);
    InfoDlg::gI().paint(g);
    // An open dialog suppresses the menu, so the two are not drawn together.
    if (currentDialog)
        currentDialog->paint(g);
    else if (menu->showMenu)
        menu->paintMenu(g);

    const auto& game = GameScr::gI();
    game.info1->paint(g);
    game.info2->paint(g);
    Crystallisation::gI().PaintAutoPhaLeStopButton(g);
    if (game.popUpYesNo)
        game.popUpYesNo->paint(g);
    paintChatPopups(g);
}

// Covers the whole view in black, then sets the logo, the waiting text and the spinner around the
// centre.
void GameCanvas::paintChangeMap(mGraphics& g) const {
    resetTrans(g);
    g.setColor(0x000000);
    g.fillRect(0, 0, w, h);
    Logo::gI().PaintAnimatedLogoAbove(g, hw, hh - 8, 16, {0.38F, 0.30F, 175});
    paintShukiren(hw, hh + 24, g);

    std::string line = mResources::PLEASEWAIT;
    // The seconds appear only while timeLogin is above zero: 5 adds " 5s" to the text.
    if (const int seconds = LoginScr::shared().timeLogin; seconds > 0)
        line += text::concat(" ", seconds, "s");
    mFont::tahoma_7b_white.drawString(g, line, hw, hh, mFont::CENTER);
}

void GameCanvas::paintShukiren(int x, int y, mGraphics& g) const {
    // The spinner image holds its frames one below the other, 16 pixels each: f = 3 cuts out the
    // square starting at y = 48. f must stay within the number of frames.
    g.drawRegion(spinner_, 0, Main::gI().f * SPINNER_SIZE, SPINNER_SIZE, SPINNER_SIZE, mGraphics::TRANS_NONE, x, y,
                 StaticObj::VCENTER_HCENTER);
}

// The three screens before play show the icon in the left corner; character creation has it start
// at mid-width.
void GameCanvas::paintAgeIcon(mGraphics& g) const {
    if (!open3Hour || isLoading)
        return;
    if (isCurrent<LoginScr>() || isCurrent<ServerListScreen>() || isCurrent<ServerScr>())
        g.drawImage(img18, 5, 5);
    else if (isCurrent<CreateCharScr>())
        g.drawImage(img18, hw, 5);
}

void GameCanvas::paintTicker(mGraphics& g) const {
    if (!thongBaoTest || !isCurrent<GameScr>())
        return;
    const int y = h / 4;
    // Keeps the moving text within the margins on both sides.
    g.setClip(TICKER_MARGIN, y, w - 2 * TICKER_MARGIN, mFont::tahoma_7_white.getHeight() + 2);
    // The grey copy lies one pixel lower as a shadow and must come first, or it would cover the
    // yellow text.
    mFont::tahoma_7_grey.drawString(g, *thongBaoTest, xThongBaoTranslate, y + 1, mFont::LEFT);
    mFont::tahoma_7_yellow.drawString(g, *thongBaoTest, xThongBaoTranslate, y, mFont::LEFT);
    // The clip has to be widened again here, since TabController paints next without a resetTrans.
    g.setClip(0, 0, w, h);
}

void GameCanvas::resetTrans(mGraphics& g) const {
    // translate adds to the current offset, so the negated offset brings it to zero: from (30,
    // -10) it moves by (-30, 10).
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, w, h);
}

// Afterwards world coordinates can be drawn directly: the point (cmx, cmy) lands in the top left
// corner of the view.
void GameCanvas::resetTransGameScr(mGraphics& g) const {
    resetTrans(g);
    g.translate(-GameScr::gI().cmx, -GameScr::gI().cmy);
}

} // namespace kav
