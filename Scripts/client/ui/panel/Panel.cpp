/*
 * Runs the life of a side panel: choosing its views, sliding it in and out, and closing it.
 * setType leaves the old view, builds the new layout and enters a tab; show then starts the
 * opening, and repeated calls of update move the slide and the list. The hide methods share
 * beginClosing and finishClosing and differ in what comes between: a step to the parent, a slide
 * or an immediate vanish. Leaving a view of the left panel also drops the second panel and stops
 * the combine animation.
 */
#include "client/ui/panel/Panel.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/panel/ClanBoard.h"
#include "client/ui/panel/Combine.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {
namespace {

constexpr int OPENING_UPDATES = 20;
constexpr int SLIDE_SNAP = 9;

/// A character who died under the panel gets the key of the death menu back.
void offerDeathMenu() {
    Char& me = *Char::myCharz();
    // Goes on only when meDead is set and the health is gone or the character counts as dead or
    // dying.
    if ((me.cHP > 0 && !me.isDeadOrDying()) || !me.meDead)
        return;
    GameScr::gI().center = makeRef<Command>(mResources::DIES[0], ScreenAction::DEATH_MENU);
    me.cHP = 0;
}

void dropSecondPanel() {
    auto& canvas = GameCanvas::gI();
    canvas.panel2 = nullptr;
    canvas.isFocusPanel2 = false;
}

} // namespace

Panel::Shared& Panel::shared() {
    return perClient<Shared>();
}

void Panel::loadBg() {
    const auto load = [](std::string_view name) {
        return GameCanvas::loadImage(text::concat("/mainImage/", name, ".png"));
    };
    Shared& pictures = shared();
    pictures.imgBantay = load("myTexture2dbantay");
    pictures.imgX = load("myTexture2dbtX");
    pictures.imgXu = load("myTexture2dimgMoney");
    pictures.imgThoivang = load("thoivang");
    pictures.imgLuong = load("myTexture2dimgDiamond");
    pictures.imgLuongKhoa = load("luongkhoa");
    pictures.imgUp = load("myTexture2dup");
    pictures.imgDown = load("myTexture2ddown");
    pictures.imgStar = load("star");
    pictures.imgMaxStar = load("starE");
    pictures.imgStar8 = load("star8");
    pictures.imgStar10 = load("star10");
    pictures.imgNew = load("new");
    pictures.imgTicket = load("ticket12");
}

bool Panel::isWideScreen() {
    // With the default panel width of 240 the screen must be at least 481 wide.
    return GameCanvas::gI().w > 2 * shared().WIDTH_PANEL;
}

Panel::Panel(Position side)
    : position(side), cmdClose(makeRef<Command>("", this, PanelAction::CLOSE_PANEL)),
      layout_(std::make_unique<PanelLayout>()), list_(std::make_unique<PanelList>(*this)),
      detail_(std::make_unique<PanelDetail>(*this)), prompt_(std::make_unique<PanelPrompt>(*this)) {
    cmdClose->cmdClosePanel = true;
    cmdClose->isPlaySoundButton = false;
}

// Defined here because the unique_ptr members need complete types, which the header only declares.
Panel::~Panel() = default;

Ref<PanelView> Panel::view() const {
    return layout_->tabs.has(currentTabIndex) ? layout_->tabs[currentTabIndex].view : nullptr;
}

bool Panel::isShowingClanTab() const {
    // Index 3 alone is not enough: the count must also match the tabs of mainTab2.
    return isShowing(TYPE_MAIN) && currentTabIndex == CLAN_TAB && tabCount() == mResources::mainTab2.size();
}

int Panel::tabCount() const {
    return layout_->tabs.size();
}

bool Panel::isDoneCombine() const {
    return !CombineEffect::gI().isRunning();
}

bool Panel::isChatShown() const {
    return chatTField && chatTField->isShow;
}

void Panel::setType(Type newType) {
    const PanelKind& kind = panelKind(newType);
    // Must run before the layout is replaced, since the old layout holds the onLeave callback.
    leaveView(Leaving::Replaced);
    if (isClose) // The list would have gone at the end of the slide.
        Combine::gI().cleanCombine();
    type = newType;
    place();
    // The slide starts off screen: at panel width 240 a left panel begins 236 to the left, a right
    // one beyond the right edge. place() must have set the widths first.
    if (!kind.turnsInPlace || !isShow)
        cmx = position == LEFT ? wScroll : -(GameCanvas::gI().w + W);
    cmtoX = 0;
    isClose = false;

    *layout_ = kind.layout(*this);
    placeTabs();
    if (layout_->second && isWideScreen())
        openSecond(*layout_->second);

    // The new layout may have fewer tabs than the remembered index needs: a remembered 4 with 3
    // tabs gives 2.
    currentTabIndex = layout_->remembersTab ? std::min(lastTabIndex[type], tabCount() - 1) : 0;
    list_->reset(tabCount());
    list_->enterTab(currentTabIndex, *view());
    setUpTab();
}

void Panel::place() {
    const auto& canvas = GameCanvas::gI();
    W = shared().WIDTH_PANEL;
    H = canvas.h;
    wScroll = W - 4;
    hScroll = H - 96;
    xScroll = position == LEFT ? 2 : canvas.w - wScroll;
    yScroll = 80;
    X = xScroll - 2;
}

void Panel::placeTabs() {
    // On a left panel of width 240, three tabs are 240 / 5 - 1 + 5 = 52 wide and start at 2 + 118
    // - 78 = 42, which centres them.
    TAB_W = W / 5 - 1 + (tabCount() <= 4 ? 5 : 0);
    startTabPos = xScroll + wScroll / 2 - TAB_W * tabCount() / 2;
}

void Panel::setUpTab() {
    const Ref<PanelView> shown = view();
    list_->cancelFire();
    list_->resetSelection();
    shown->setUp();
    list_->fit(*shown);
}

void Panel::openSecond(Type type) {
    const auto second = makeRef<Panel>(RIGHT);
    GameCanvas::gI().panel2 = second;
    second->setType(type);
    second->show();
}

void Panel::show() {
    const auto& canvas = GameCanvas::gI();
    if (!view())
        setType(type);
    cmdClose->img = shared().imgX;
    if (canvas.isTouch)
        cmdClose->moveTo(W - 20, 3);
    else
        cmdClose->moveTo(canvas.w - 19, canvas.h - 19);

    ChatPopup::dropTalk();
    InfoDlg::gI().hide();
    timeShow = OPENING_UPDATES;
    isShow = true;
    isClose = false;
    cmtoX = 0;
    SoundMn::gI().panelOpen();
    if (layout_->onShow)
        layout_->onShow();
}

/// Ends all that belongs to the view, so that none of it acts on the next one.
void Panel::leaveView(Leaving how) {
    // Taken out before the call, so onLeave runs once even when hide leaves the view and setType
    // then leaves it again.
    if (const auto onLeave = std::exchange(layout_->onLeave, nullptr))
        onLeave(how);
    list_->cancelFire();
    prompt_->close();
    afterSlideOut = nullptr;
    cp = nullptr;
    if (tabIcon)
        tabIcon->isShow = false;
    // openSecond registers the right panel before giving it a type; without this check its own
    // setType would drop it from the canvas.
    if (position == LEFT) {
        CombineEffect::gI().stop();
        dropSecondPanel();
    }
}

bool Panel::beginClosing(Leaving how) {
    if (!isShow || timeShow > 0)
        return false;
    leaveView(how);
    SoundMn::gI().buttonClose();
    GameScr::gI().isPaint = true;
    mSystem::gcc();
    return true;
}

void Panel::finishClosing() {
    auto& canvas = GameCanvas::gI();
    Hint::gI().clickNpc();
    canvas.clearAllPointerEvent();
    canvas.clearKeyPressed();
    offerDeathMenu();
}

void Panel::hide() {
    if (position == RIGHT) {
        firstPanel().hide();
        return;
    }
    if (isClose || !beginClosing(Leaving::Hidden))
        return;
    if (const auto parent = panelKind(type).parent)
        setType(*parent);
    else
        slideOut();
    finishClosing();
}

void Panel::hideThen(std::function<void()> act) {
    if (!beginClosing(Leaving::Hidden))
        return;
    slideOut();
    // Set after beginClosing, whose leaveView clears it.
    afterSlideOut = std::move(act);
    finishClosing();
}

// A slide already under way does not refuse this: it is cut short and its pending act is dropped.
void Panel::hideNow() {
    if (!beginClosing(Leaving::HiddenAtOnce))
        return;
    vanish();
    finishClosing();
}

void Panel::dismiss() {
    leaveView(Leaving::Dismissed);
    vanish();
}

void Panel::init() {
    dismiss();
    lastTabIndex.fill(0);
    currentTabIndex = 0;
    ClanBoard::gI() = {};
    forgetContacts();
}

void Panel::slideOut() {
    isClose = true;
    cmtoX = wScroll;
}

void Panel::vanish() {
    isShow = false;
    isClose = false;
    timeShow = 0;
    clearPlayerMenu();
    CombineEffect::gI().stop();
    Combine::gI().cleanCombine();
}

void Panel::update() {
    // Keeps the panel alive to the end of the call, even if a step below drops the canvas's
    // reference to it.
    const Ref<Panel> self = refOf(this);
    const Ref<PanelView> shown = view();
    hasTakenKeys = false;
    if (!shown || prompt_->update())
        return;
    if (tabIcon && tabIcon->isShow) {
        tabIcon->update();
        return;
    }

    // A prompt that takes the update, or a shown tab icon, returns earlier, so the opening time
    // and the slide stand still meanwhile.
    timeShow = std::max(0, timeShow - 1);
    list_->update(*shown);
    slide();
    if (position == LEFT) {
        for (const auto& message : ClanMessage::shared().vMessage)
            message->update();
        CombineEffect::gI().update();
    }
}

void Panel::slide() {
    // A pressed list holds up the opening slide but not the closing one. Each update covers about
    // half the remaining way: from 236 to 118, then to 59.
    if (cmx != cmtoX && (isClose || !list_->isPressed())) {
        const int eighths = cmdx + 4 * (cmtoX - cmx);
        cmx += eighths >> 3;
        cmdx = eighths & 15;
    }
    if (std::abs(cmtoX - cmx) <= SLIDE_SNAP)
        cmx = cmtoX;
    if (!isClose || cmx < wScroll - 10)
        return;

    // Vanishing comes before the act, which may show the panel again and would otherwise have that
    // undone.
    const auto act = std::exchange(afterSlideOut, nullptr);
    vanish();
    if (act)
        act();
}

void Panel::onItemsChanged() {
    const auto& canvas = GameCanvas::gI();
    for (const auto& panel : {canvas.panel, canvas.panel2}) {
        // show sets a type when there is no view yet, so a panel it has opened has one to fit.
        if (panel && panel->isShow)
            panel->list().fit(*panel->view());
    }
}

} // namespace kav
