/*
 * Runs a row of cells that slides in, takes keys or touches, and slides out again. open fills the
 * state and layOut places the cells; from then on updateMenu drives scrolling, sliding and the
 * countdown to a choice, while updateMenuKey turns input into a selection, a countdown or a
 * dismissal. A choice is not performed at once: countDownToChoice or dismiss records the ending
 * and starts the slide-out, and doCloseMenu acts on it when the last cell is gone. Input is
 * ignored during both slides.
 */
#include "client/ui/Menu.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Paint.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int LINE_HEIGHT = 14;
/// A caption stays on the dark face of its cell, inside the rim, in as many lines as the face holds.
constexpr int CAPTION_WIDTH = Menu::CELL_SIZE - 10;
// (60 - 2) / 14 gives 4 lines.
constexpr int CAPTION_LINES = (Menu::CELL_SIZE - 2) / LINE_HEIGHT;

// Updates between the player's choice and the slide-out, during which the cell shows as selected.
constexpr int KEY_DELAY = 2;
constexpr int TAP_DELAY = 10;
constexpr int LONG_PRESS_DELAY = 1;

/// Where the cells rest on a usual screen: their foot this far above the bottom edge.
constexpr int LEAST_BOTTOM_GAP = 2;

/// Whether wrapping the caption into a cell in this face cuts a word of it.
bool cutsAWord(mFont font, std::string_view caption) {
    // A "\b" in a caption counts as a line break here, so the words on its two sides are measured
    // apart.
    for (const std::string& paragraph : text::split(text::replace(caption, "\b", "\n"), "\n")) {
        for (const std::string& word : text::split(paragraph, " ")) {
            if (font.getWidth(word) > CAPTION_WIDTH)
                return true;
        }
    }
    return false;
}

// Stops input and painting alone; updateMenu does not ask, so slides and countdowns go on.
bool isHiddenByZerath() {
    const auto& game = GameScr::gI();
    return game.activeZerath && game.isUseFreez;
}

void dropDetailBoxes() {
    auto& canvas = GameCanvas::gI();
    canvas.panel->cp = nullptr;
    if (canvas.panel2)
        canvas.panel2->cp = nullptr;
}

} // namespace

Menu::Shared& Menu::shared() {
    return perClient<Shared>();
}

void Menu::loadBg() {
    shared().imgMenu1 = GameCanvas::loadImage("/mainImage/myTexture2dbtMenu1.png");
    shared().imgMenu2 = GameCanvas::loadImage("/mainImage/myTexture2dbtMenu2.png");
}

void Menu::startAt(MyVector<Command> items, int) {
    open(std::move(items));
}

// Replaces the place that layOut chose. The row is raised in steps of 2 until its foot is on the
// canvas: y 200 with height 60 on a canvas 240 high ends at 180.
void Menu::startAt(MyVector<Command> items, int x, int y) {
    if (!open(std::move(items)))
        return;
    const auto& canvas = GameCanvas::gI();
    menuX = x;
    menuY = y;
    while (menuY + menuH > canvas.h)
        menuY -= 2;
    cmxLim = std::max(0, menuX + menuW * menuItems.size() - canvas.w);
}

void Menu::startWithoutCloseButton(MyVector<Command> items, int) {
    // Set after open, which clears the flag for each new menu.
    if (open(std::move(items)))
        disableClose = true;
}

// Returns whether a menu is now showing because of this call. It refuses while one is open, and
// the ending, countdown and gesture of the previous menu are reset before anything else can use
// them.
bool Menu::open(MyVector<Command> items) {
    if (showMenu)
        return false;
    isClose = false;
    ending = Ending::None;
    tDelay = 0;
    waitToPerform = 0;
    gesture = {};

    // A lone entry with this caption is performed straight away and no menu appears. This comes
    // before the talk is dropped, so the talk is left alone.
    if (items.size() == 1 && items.firstElement()->caption == mResources::saying) {
        menuSelectedItem = 0;
        items.firstElement()->performAction();
        InfoDlg::gI().showWait();
        return false;
    }

    SoundMn::gI().openMenu();
    disableClose = false;
    ChatPopup::dropTalk();
    Effect2::shared().vEffect2.removeAllElements();
    Effect2::shared().vEffect2Outside.removeAllElements();
    InfoDlg::gI().hide();
    // An empty list still drops the talk and the effects above, but shows no menu.
    if (items.empty())
        return false;

    menuItems = std::move(items);
    layOut();
    showMenu = true;
    // On a touch device no cell starts as selected; with keys or on a PC the first one does.
    menuSelectedItem = GameCanvas::gI().isTouch && !Main::gI().isPC ? -1 : 0;
    return true;
}

// Used for wrapping as well as for painting, so the widths measured in layOut are those drawn.
// isSubCaptionPlain must be set before the call.
mFont Menu::captionFace(const Command& item) {
    if (item.isSubCaptionPlain)
        return item.isDisplay ? mFont::tahoma_7_red : mFont::tahoma_7_white;
    return item.isDisplay ? mFont::tahoma_7b_red : mFont::tahoma_7b_white;
}

void Menu::layOut() {
    const auto& canvas = GameCanvas::gI();
    for (const Ref<Command>& item : menuItems) {
        item->isPlaySoundButton = false;
        // Measured in the face that draws it, so that no line reaches past the cell: bold, unless only the plainer
        // face keeps every word of it whole, as with a character's name.
        item->isSubCaptionPlain =
            cutsAWord(mFont::tahoma_7b_white, item->caption) && !cutsAWord(mFont::tahoma_7_white, item->caption);
        item->subCaption = captionFace(*item).splitCaption(item->caption, CAPTION_WIDTH, CAPTION_LINES);
    }
    // On a canvas 320 wide, 4 cells take 240: menuX 40, no scrolling, w 239. Seven take 420: menuX
    // 1, cmxLim 100, w 318.
    const int rowWidth = menuW * menuItems.size();
    // All cells start at the bottom edge, just out of sight.
    menuTemY = Table<int>(menuItems.size(), canvas.h);
    menuX = std::max(1, (canvas.w - rowWidth) / 2);
    // A short screen has a low tab bar, under which the cells would reach past the bottom edge.
    menuY = std::min(canvas.h - menuH - Paint::shared().hTab + (canvas.isTouch ? 22 : 25),
                     canvas.h - menuH - LEAST_BOTTOM_GAP);
    cmx = cmtoX = 0;
    cmxLim = std::max(0, rowWidth - canvas.w);
    w = std::min(rowWidth - 1, canvas.w - 2);
}

bool Menu::isScrolling() const {
    if (menuTemY.empty())
        return false;
    // The last cell starts last in both directions, so it alone tells whether the slide is over.
    return isClose ? menuTemY.back() < GameCanvas::gI().h : menuTemY.back() > menuY;
}

void Menu::updateMenu() {
    gesture.coast(cmx, cmtoX, cmxLim);
    if (!gesture.isPressed())
        glide(cmx, cmdx, cmtoX);

    ++tDelay;
    if (isClose)
        slideOut();
    else
        slideIn();
    countDownToChoice();
}

void Menu::slideIn() {
    // tDelay lets one more cell join on each update, which staggers the row. It goes back to 0 at
    // rest, so the slide-out starts with the first cell again.
    for (int i = 0; i < std::min(tDelay, menuTemY.size()); ++i) {
        if (const int distance = menuTemY[i] - menuY; distance > 0)
            menuTemY[i] -= std::max(1, distance / 2);
    }
    if (!isScrolling())
        tDelay = 0;
}

void Menu::slideOut() {
    const int bottom = GameCanvas::gI().h;
    for (int i = 0; i < std::min(tDelay, menuTemY.size()); ++i) {
        if (menuTemY[i] < bottom)
            menuTemY[i] += (bottom - menuTemY[i]) / 2 + 2;
    }
    if (!isScrolling()) {
        tDelay = 0;
        doCloseMenu();
    }
}

void Menu::countDownToChoice() {
    // The countdown rests during a slide and fires on the step from 1 to 0.
    if (isScrolling() || waitToPerform <= 0 || --waitToPerform > 0)
        return;
    // The selection can be -1 after a drag, or lie past the row; the menu then stays open.
    if (!menuItems.elementAt(menuSelectedItem)) {
        InfoDlg::gI().hide();
        return;
    }
    isClose = true;
    ending = Ending::Chosen;
    GameCanvas::gI().panel->cp = nullptr;
}

void Menu::dismiss() {
    isClose = true;
    ending = Ending::Dismissed;
    SoundMn::gI().buttonClose();
}

void Menu::closeUnchosen() {
    if (!showMenu)
        return;
    ending = Ending::Dismissed;
    doCloseMenu();
}

void Menu::doCloseMenu() {
    isClose = false;
    showMenu = false;
    InfoDlg::gI().hide();

    // The ending is taken and showMenu cleared before the entry is performed, because its action
    // may open another menu: open would refuse while showMenu is set.
    const Ending how = std::exchange(ending, Ending::None);
    // A close without a recorded ending performs nothing and leaves the talk and the detail boxes.
    if (how == Ending::None)
        return;
    dropDetailBoxes();
    if (how == Ending::Dismissed) {
        Char::shared().chatPopup = nullptr;
    } else if (const Ref<Command> chosen = menuItems.elementAt(menuSelectedItem)) {
        // chosen holds its own reference, so the command outlives a change of menuItems during its
        // action.
        SoundMn::gI().buttonClose();
        chosen->performAction();
    }
}

void Menu::performSelect() {
    InfoDlg::gI().hide();
    if (const Ref<Command> chosen = menuItems.elementAt(menuSelectedItem))
        chosen->performAction();
}

void Menu::updateMenuKey() {
    if (isHiddenByZerath() || !showMenu || isScrolling())
        return;
    auto& canvas = GameCanvas::gI();
    updateKeys();

    const bool isOnDetailBox = updateDetailBox();
    // A press that began on the cells and ended outside them is no dismissal, which is why the
    // gesture is asked too. The second isScrolling covers a dismissal by key just above, which has
    // already started the slide-out.
    const bool isReleasedOutside =
        canvas.isPointerJustRelease && !area().contains(canvas.pointer()) && !gesture.isPressed();
    if (!isOnDetailBox && isReleasedOutside && !disableClose && !GameScr::gI().isZerathMenu() && !isScrolling()) {
        canvas.clearAllPointerEvent();
        Res::outz(text::concat("menu select= ", menuSelectedItem));
        dismiss();
        return;
    }

    updatePress();
    canvas.clearKeyPressed();
    canvas.clearKeyHold();
}

void Menu::updateKeys() {
    const auto& pressed = GameCanvas::gI().keyPressed;
    if (pressed[KeySlot::up()] || pressed[KeySlot::left()]) {
        moveSelection(-1);
    } else if (pressed[KeySlot::down()] || pressed[KeySlot::right()]) {
        moveSelection(1);
    } else if (pressed[KeySlot::confirm()]) {
        waitToPerform = KEY_DELAY;
    } else if (GameScr::gI().isZerathMenu()) {
        // The soft keys and the close key do nothing in this menu; the selection and confirm keys
        // above still work.
        return;
    } else if (pressed[KeySlot::LEFT_SOFT]) {
        waitToPerform = KEY_DELAY;
        SoundMn::gI().buttonClose();
    } else if (!disableClose && (pressed[KeySlot::RIGHT_SOFT] || isCloseKeyTapped())) {
        dismiss();
    }
}

void Menu::moveSelection(int step) {
    const int last = menuItems.size() - 1;
    // From -1, a step forward selects the first cell and a step back the last.
    menuSelectedItem += step;
    if (menuSelectedItem < 0)
        menuSelectedItem = last;
    else if (menuSelectedItem > last)
        menuSelectedItem = 0;

    // Brings the cell's right edge to the middle of the canvas, within the limits: with 7 cells on
    // 320, index 3 gives 240 - 160 = 80, and index 5 gives 200, cut to 100. At either end the row
    // jumps there instead of gliding.
    cmtoX = std::clamp((menuSelectedItem + 1) * menuW - GameCanvas::gI().w / 2, 0, cmxLim);
    if (menuSelectedItem == 0 || menuSelectedItem == last)
        cmx = cmtoX;
}

// The key is not drawn, so where it lies over the cells a tap belongs to them.
bool Menu::isCloseKeyTapped() const {
    const auto& canvas = GameCanvas::gI();
    const auto& keys = mScreen::shared();
    const Rect closeKey{canvas.w - 71, canvas.h - keys.cmdH + 1, keys.cmdW, keys.cmdH};
    return canvas.isTapIn(closeKey) && !area().contains(canvas.pointer());
}

// A long detail box of the panel can be scrolled while its menu is open.
bool Menu::updateDetailBox() const {
    const auto& canvas = GameCanvas::gI();
    const Ref<ChatPopup> box = canvas.panel->cp;
    if (!box || !box->isClip || !canvas.isPointerHoldIn(box->cx, 0, box->sayWidth + 2, box->ch))
        return false;
    box->updateKey();
    return true;
}

int Menu::cellAt(int pointerX, int scroll) const {
    // With menuX 1 and scroll 100, a pointer at 50 gives 149 / 60, cell 2. The result is not
    // checked against the row's length.
    return (pointerX + scroll - menuX) / menuW;
}

void Menu::updatePress() {
    auto& canvas = GameCanvas::gI();
    const int pointer = canvas.px;
    if (canvas.isPointerDown && !gesture.isPressed()) {
        if (area().contains(canvas.pointer()))
            gesture.press(pointer);
    } else if (canvas.isPointerDown) {
        if (gesture.hold(pointer))
            menuSelectedItem = cellAt(pointer, cmtoX);
        // Moving the row drops the selection, and the -1 tells the release below to fling instead
        // of choosing.
        if (gesture.drag(pointer, cmx, cmtoX, cmxLim) != 0)
            menuSelectedItem = -1;
    }
    if (!canvas.isPointerJustRelease || !gesture.isPressed())
        return;

    canvas.isPointerJustRelease = false;
    if (gesture.isTap(pointer)) {
        // Stops a row that is still gliding, so the tapped cell stays under the finger during the
        // countdown.
        cmtoX = cmx;
        waitToPerform = TAP_DELAY;
        menuSelectedItem = cellAt(pointer, cmx);
    } else if (menuSelectedItem == -1) {
        gesture.fling(pointer, cmx, cmtoX, cmxLim);
    } else if (gesture.wasHeldLong()) {
        waitToPerform = LONG_PRESS_DELAY;
    }
    // Comes last, since the tests above still read the press.
    gesture.release();
}

void Menu::paintMenu(mGraphics& g) const {
    if (isHiddenByZerath())
        return;
    const auto& images = shared();
    GameCanvas::gI().resetTrans(g);
    for (int i = 0; i < menuItems.size(); ++i) {
        const Ref<Command> item = menuItems.elementAt(i);
        const int x = menuX + menuW * i - cmx;
        g.drawImage(i == menuSelectedItem ? images.imgMenu2 : images.imgMenu1, x + 1, menuTemY[i]);

        const mFont font = captionFace(*item);
        // Centres the lines in the cell: two lines in a height of 60 start at (60 - 28) / 2 + 1 =
        // 17 below its top.
        int y = menuTemY[i] + (menuH - LINE_HEIGHT * item->subCaption.size()) / 2 + 1;
        for (const std::string& line : item->subCaption) {
            font.drawString(g, line, x + menuW / 2, y, mFont::CENTER);
            y += LINE_HEIGHT;
        }
    }
}

} // namespace kav
