/*
 * Builds a list of tools in which each row pairs a caption with a plain function to call. On
 * set-up the view filters a fixed table by the captions in the shared panel state, and firing a
 * row calls that row's function. Some functions turn the first panel to another page, others send
 * a request to the server and show a wait dialog.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/login/LoginScr.h"
#include "client/net/Service.h"
#include "client/platform/SoundMn.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/GameInfo.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"
#include "client/world/side/RadarScr.h"

namespace kav {
namespace {

constexpr int LIST = 0;
/// The panel cannot be closed for so many updates after a pet was asked for.
constexpr int PET_WAIT = 20;

// A template rather than a parameter, because `Tool::use` takes no arguments and each page needs a
// function address of its own.
template <Panel::Type type>
void turnTo() {
    firstPanel().setType(type);
}

void openCollection() {
    firstPanel().hide();
    // The list is requested only while it is empty; the screen switches at once, without waiting
    // for the reply.
    if (RadarScr::gI().list.empty())
        Service::gI().SendRada(LIST);
    RadarScr::gI().switchToMe();
}

void awaitPet() {
    InfoDlg::gI().showWait();
    firstPanel().timeShow = PET_WAIT;
}

void askForFirstPet() {
    awaitPet();
    ModFunc::GI().userOpenPet = true;
    Service::gI().petInfo();
}

void askForSecondPet() {
    awaitPet();
    Service::gI().PetInfo2();
}

void askForFlags() {
    Service::gI().getFlag(LIST, -1);
    InfoDlg::gI().showWait();
}

void askForZones() {
    // The dead are turned away before the flag is raised. `onZones` opens the zone panel only when
    // it finds that flag, so raising it without a request would make a later zone message open the
    // panel unasked.
    if (Char::myCharz()->statusMe == Char::A_DEAD) {
        GameCanvas::gI().startOKDlg(mResources::can_not_do_when_die);
        return;
    }
    ModFunc::GI().userOpenZones = true;
    Service::gI().openUIZone();
}

void registerGuest() {
    if (GameCanvas::gI().loginForm()->isLogin2)
        SoundMn::gI().backToRegister();
}

struct Tool {
    std::string_view caption;
    void (*use)();
};

/// Which of these are listed is `SoundMn::getSoundOption`'s choice.
constexpr Tool TOOLS[]{
    {mResources::menumod, turnTo<Panel::TYPE_MODFUNC>},
    {mResources::gameInfo, turnTo<Panel::TYPE_GAMEINFO>},
    {ModFunc::strPlayerInfo, turnTo<Panel::TYPE_PLAYER_INFO>},
    {mResources::radaCard, openCollection},
    {mResources::pet, askForFirstPet},
    {ModFunc::strPet2, askForSecondPet},
    {mResources::change_flag, askForFlags},
    {mResources::change_zone, askForZones},
    {mResources::chat_world, ModFunc::DoChatGlobal},
    {mResources::account, turnTo<Panel::TYPE_ACCOUNT>},
    {mResources::option, turnTo<Panel::TYPE_OPTION>},
    {mResources::change_account, [] { GameCanvas::gI().loginForm()->backToRegister(); }},
    {mResources::REGISTOPROTECT, registerGuest},
    {mResources::delacc, [] { Service::gI().sendDelAcc(); }},
};

class ToolView : public PanelView {
public:
    using PanelView::PanelView;

    void setUp() override {
        // Must come first, as it settles what `strTool` holds. The loop then keeps the order of
        // `TOOLS`, not that of `strTool`, and a caption missing from `TOOLS` gets no row.
        SoundMn::gI().getSoundOption();
        tools_.clear();
        for (const Tool& tool : TOOLS) {
            if (Panel::shared().strTool.contains(std::string(tool.caption)))
                tools_.push_back(tool);
        }
    }

    int rowCount() const override { return tools_.size(); }
    void fire(int row) override { tools_[row].use(); }
    void paintHeader(mGraphics& g) override { style::paintToolHeader(g, panel); }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        style::paintTextRow(g, box, tools_[row].caption, isSelected);
        const auto isUnread = [](const GameInfo& page) { return !page.hasRead; };
        // One unread page is enough for the marks.
        if (tools_[row].caption == mResources::gameInfo && Panel::shared().vGameInfo.find(isUnread)) {
            style::paintNewMark(g, box.moved({0, -ROW_HEIGHT}));
            style::paintNewMark(g, box);
        }
    }

    Table<Tool> tools_;
};

} // namespace

Ref<PanelView> makeToolView(Panel& panel) {
    return makeRef<ToolView>(panel);
}

} // namespace kav
