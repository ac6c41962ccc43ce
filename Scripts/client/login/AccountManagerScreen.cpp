/*
 * Runs the account manager: it loads the saved accounts on entry, turns keys, wheel, drags and
 * taps into actions, and writes the list back after each change. updateKey sends taps either to
 * the form or to the list, never to both, and keyPress feeds typed characters to the focused
 * field. Deletions first go through a yes/no dialog, whose answer comes back to perform. Layout is
 * worked out afresh for each use from the canvas size, the scroll position and the tab button.
 */
#include "client/login/AccountManagerScreen.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/frame/TabController.h"
#include "client/login/LoginRecords.h"
#include "client/login/LoginScr.h"
#include "client/login/SavedAccounts.h"
#include "client/login/ServerList.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

// The ids travel in the dialog's commands to perform, where KEEP matches no branch and so only
// closes the dialog.
enum Action { DELETE_ALL = 1001, KEEP = 1002, DELETE_ROW = 1003 };

constexpr int SCROLL_PER_NOTCH = 24;
constexpr int DRAG_SLACK = 2;
/// How far around it the close box takes taps.
constexpr int CLOSE_BOX_REACH = 4;
/// The panel's frame, inside its bounds.
constexpr int PANEL_RIM = 2;
constexpr Size FIELD_SIZE{150, 24};
constexpr std::string_view LIST_IS_FULL = "Đã lưu tối đa 5 tài khoản!";

constexpr FixedTable SAVE_KEYS{KeyCode::FIRE, int{'\n'}, int{'\r'}};
constexpr FixedTable NEXT_FIELD_KEYS{KeyCode::TAB, int{'\t'}};
constexpr int ESCAPE_KEY = 27;

Rect centredOnScreen(int w, int h) {
    const auto& canvas = GameCanvas::gI();
    return {(canvas.w - w) / 2, (canvas.h - h) / 2, w, h};
}

Ref<TField> makeField(std::string_view name, int inputType, int y) {
    const auto field = makeRef<TField>();
    field->setIputType(inputType);
    field->name = name;
    field->x = (GameCanvas::gI().w - FIELD_SIZE.w) / 2;
    field->y = y;
    field->width = FIELD_SIZE.w;
    field->height = FIELD_SIZE.h;
    return field;
}

/// Why the form cannot be saved; empty when it can.
std::string_view formComplaint(std::string_view user, std::string_view password, bool isAdding) {
    const auto& saved = SavedAccounts::gI();
    if (user.empty())
        return "Tài khoản không được để trống!";
    if (password.empty())
        return "Mật khẩu không được để trống!";
    // An edit adds no row, so a full list stops only a new account.
    if (isAdding && saved.isFull())
        return LIST_IS_FULL;
    if (isAdding && saved.indexOf(user) >= 0)
        return "Tài khoản này đã tồn tại trong danh sách!";
    return {};
}

} // namespace

// Finding the tab button's bounds asks the current screen's placeTabButton, so that method must
// use the other constructor.
AccountManagerScreen::Layout::Layout(int scrollY) : Layout(scrollY, TabController::gI().buttonBounds()) {}

AccountManagerScreen::Layout::Layout(int scrollY, Rect tabButton) : scroll(scrollY) {
    const auto& canvas = GameCanvas::gI();
    // A canvas of 320 by 240 gives a panel of 310 by 230 at (5, 5); larger ones stop at 340 by
    // 236.
    panel = centredOnScreen(std::min(canvas.w - 10, 340), std::min(canvas.h - 10, 236));
    // When the tab button covers this corner, the box ends 8 left of it. Its tap reach takes 4 of
    // them, which leaves 4 between the two.
    closeBox = {panel.right() - 24, panel.y + 6, 18, 18};
    // On a phone this box is the only way out, and the tab button may have found no other place than the corner.
    if (tabButton.overlaps(closeBox))
        closeBox.x = tabButton.x - closeBox.w - 2 * CLOSE_BOX_REACH;
    list = {panel.x + 4, panel.y + 32, panel.w - 8, panel.h - 68};
    addButton = {panel.center().x - 98, panel.bottom() - 30, 92, 24};
    deleteAllButton = addButton.moved({104, 0});

    form = centredOnScreen(240, 138);
    saveButton = {form.x + 37, form.y + 98, 75, 24};
    cancelButton = saveButton.moved({91, 0});
}

Rect AccountManagerScreen::placeTabButton(Rect usual) const {
    // The empty tab button keeps this from asking for buttonBounds, which calls this very method.
    const Layout layout(scrollY, {});
    if (const auto beside = TabController::clearOfPanel(usual, layout.panel))
        return *beside;
    // Below the list and right of the bottom buttons the panel is bare.
    const Rect corner{layout.panel.right() - PANEL_RIM - 1 - usual.w, layout.list.bottom() + 1, usual.w, usual.h};
    // On a 320 by 240 canvas a button of 50 by 24 lands at x 262, y 200: past the end of the
    // delete-all button at 258, and its bottom of 224 is within the limit of 233.
    const bool isBare =
        !corner.overlaps(layout.deleteAllButton) && corner.bottom() <= layout.panel.bottom() - PANEL_RIM;
    // If the button stays at its usual place, Layout moves the close box out of its way.
    return isBare ? corner : usual;
}

int AccountManagerScreen::Layout::maxScroll(int rows) const {
    // Five rows take 240; in a list 168 high that leaves 72 to scroll. Three rows take 144, and
    // the negative rest becomes 0.
    return std::max(0, ROW_PITCH * rows - list.h);
}

Rect AccountManagerScreen::Layout::row(int index) const {
    return {panel.x + 8, panel.y + 34 + ROW_PITCH * index - scroll, panel.w - 16, 44};
}

Rect AccountManagerScreen::Layout::rowButton(int index, int fromRight) const {
    // The callers' distances of 118, 80 and 42 lie 38 apart, which leaves 4 between buttons 34
    // wide.
    return {panel.right() - fromRight, row(index).y + 11, 34, 22};
}

AccountManagerScreen& AccountManagerScreen::gI() {
    return perClient<AccountManagerScreen>();
}

void AccountManagerScreen::switchToMe() {
    auto& saved = SavedAccounts::gI();
    // Loading comes first, so that the character's details below go to the fresh list.
    saved.LoadAcc();
    if (const Ref<Char>& me = Char::shared().myChar)
        saved.OnLoginCharInfo(me->cName, me->cgender, me->head, me->body, me->leg);
    if (!tfUser)
        InitSubModal();
    CloseAddEditModal();
    scrollY = 0;
    mScreen::switchToMe();
}

void AccountManagerScreen::InitSubModal() {
    // The previous screen is still current here and may place the tab button differently, but the
    // form's box does not depend on that.
    const int top = Layout().form.y;
    tfUser = makeField("Tài khoản", TField::INPUT_TYPE_ANY, top + 34);
    tfPass = makeField("Mật khẩu", TField::INPUT_TYPE_PASSWORD, top + 66);
}

void AccountManagerScreen::openForm(int index) {
    // ADDING is -1, which is no row's index, so a new form is filled from the fallback account.
    const Account account = SavedAccounts::gI().accounts.valueOr(index);
    isAddEditOpen = true;
    editingIndex = index;
    tfUser->setText(account.username);
    tfPass->setText(account.password);
    tfPass->setFocus(false);
    tfUser->setFocus(true);
}

void AccountManagerScreen::CloseAddEditModal() {
    isAddEditOpen = false;
    editingIndex = ADDING;
    if (!tfUser)
        return;
    tfUser->setText("");
    tfPass->setText("");
}

void AccountManagerScreen::SaveAddEdit() {
    // Trimmed before the checks, so a name of spaces alone counts as empty. A complaint leaves the
    // form open with its text.
    const std::string user = text::trim(tfUser->text);
    const std::string password = text::trim(tfPass->text);
    if (const std::string_view complaint = formComplaint(user, password, editingIndex == ADDING); !complaint.empty()) {
        GameCanvas::gI().startOKDlg(complaint);
        return;
    }

    auto& saved = SavedAccounts::gI();
    if (editingIndex == ADDING) {
        saved.accounts.push_back({.username = user, .password = password});
    } else if (saved.accounts.has(editingIndex)) {
        // Only these two fields change; the row keeps the character details stored with it.
        saved.accounts[editingIndex].username = user;
        saved.accounts[editingIndex].password = password;
    }
    saved.SaveAcc();
    CloseAddEditModal();
}

void AccountManagerScreen::DoLoginAccount(const Account& account) {
    auto& canvas = GameCanvas::gI();
    LoginRecords::store(account.username, account.password);
    // Passing the start screen drops the old form. Only the form's tick can finish a login.
    canvas.serverScreen->switchToMe();
    // Fetched only after the start screen has dropped the old form, else the login would run on
    // that one.
    const Ref<LoginScr> form = canvas.loginForm();
    form->switchToMe();
    LoginScr::shared().serverName = ServerList::gI().selectedName();

    canvas.connect();
    Service::gI().setClientType();
    form->sendLogin(account.username, account.password);
    canvas.startWaitDlg(mResources::PLEASEWAIT);
}

void AccountManagerScreen::keyPress(int keyCode) {
    if (!isAddEditOpen || GameCanvas::gI().isScreenCovered())
        return;
    if (SAVE_KEYS.contains(keyCode)) {
        SaveAddEdit();
    } else if (NEXT_FIELD_KEYS.contains(keyCode)) {
        // Read before either call changes it. With neither field focused, the key goes to the user
        // name.
        const bool wasInUser = tfUser->isFocus;
        tfUser->setFocus(!wasInUser);
        tfPass->setFocus(wasInUser);
    } else if (keyCode == ESCAPE_KEY) {
        // Hiding is enough, since openForm sets the index and both texts anew.
        isAddEditOpen = false;
    } else if (tfUser->isFocus) {
        tfUser->keyPressed(keyCode);
    } else if (tfPass->isFocus) {
        tfPass->keyPressed(keyCode);
    }
}

void AccountManagerScreen::update() {
    if (!isAddEditOpen || GameCanvas::gI().isScreenCovered())
        return;
    tfUser->update();
    tfPass->update();
}

void AccountManagerScreen::updateKey() {
    auto& canvas = GameCanvas::gI();
    if (canvas.isScreenCovered()) {
        // Forgets the drag, so that movement made over a dialog does not make the list jump
        // afterwards.
        lastPointerY.reset();
        canvas.clearKeyPressed();
        return;
    }

    scrollBy(-Input::gI().wheelNotches() * SCROLL_PER_NOTCH);
    const bool goesBack = canvas.keyPressed[KeySlot::LEFT_SOFT] || canvas.keyPressed[KeySlot::RIGHT_SOFT] ||
                          canvas.keyPressed[KeySlot::PAD_FIRE];
    // With the form open, the first press closes only the form; the next one leaves the screen.
    if (goesBack && isAddEditOpen) {
        CloseAddEditModal();
    } else if (goesBack) {
        canvas.serverScreen->switchToMe();
    } else if (isAddEditOpen) {
        updateFormTaps();
    } else {
        updateDrag();
        updateListTaps();
    }
    // Also runs after a change of screen, so the press that led there does not act again on the
    // new one.
    canvas.clearKeyPressed();
}

void AccountManagerScreen::scrollBy(int distance) {
    scrollY = std::clamp(scrollY + distance, 0, Layout().maxScroll(SavedAccounts::gI().accounts.size()));
}

// The anchor stays put until the pointer is more than 2 away, so slow movement adds up: from 100,
// a pointer at 102 does nothing, and at 103 it scrolls by -3 and becomes the new anchor.
void AccountManagerScreen::updateDrag() {
    const auto& canvas = GameCanvas::gI();
    if (!canvas.isPointerDown) {
        lastPointerY.reset();
    } else if (!lastPointerY) {
        lastPointerY = canvas.py;
    } else if (std::abs(canvas.py - *lastPointerY) > DRAG_SLACK) {
        scrollBy(*lastPointerY - canvas.py);
        lastPointerY = canvas.py;
    }
}

void AccountManagerScreen::updateFormTaps() {
    const auto& canvas = GameCanvas::gI();
    const Layout layout;
    if (canvas.isTapIn(layout.saveButton))
        SaveAddEdit();
    else if (canvas.isTapIn(layout.cancelButton))
        CloseAddEditModal();
}

void AccountManagerScreen::updateListTaps() {
    auto& canvas = GameCanvas::gI();
    const auto& saved = SavedAccounts::gI();
    // Built without the scroll position, which moves only the rows; those are tested in
    // updateRowTaps.
    const Layout layout;
    if (canvas.isTapIn(layout.closeBox.grown(CLOSE_BOX_REACH))) {
        canvas.serverScreen->switchToMe();
    } else if (canvas.isTapIn(layout.addButton)) {
        if (saved.isFull())
            canvas.startOKDlg(LIST_IS_FULL);
        else
            openForm(ADDING);
    } else if (canvas.isTapIn(layout.deleteAllButton)) {
        if (saved.accounts.empty())
            canvas.startOKDlg("Danh sách tài khoản đang trống!");
        else
            ask("Bạn có chắc chắn muốn xóa tất cả tài khoản đã lưu?", DELETE_ALL, 0);
    } else if (canvas.isTapIn(layout.list)) {
        // Rows are tested only for taps inside the list, so a row button scrolled out under the
        // title cannot fire.
        updateRowTaps();
    }
}

void AccountManagerScreen::updateRowTaps() {
    const auto& canvas = GameCanvas::gI();
    const Layout layout(scrollY);
    // A copy, since a login reloads the list.
    const Table<Account> accounts = SavedAccounts::gI().accounts;
    for (int row = 0; row < accounts.size(); ++row) {
        if (canvas.isTapIn(layout.loginButton(row)))
            DoLoginAccount(accounts[row]);
        else if (canvas.isTapIn(layout.editButton(row)))
            openForm(row);
        else if (canvas.isTapIn(layout.deleteButton(row)))
            ask("Bạn có chắc muốn xóa tài khoản: " + accounts[row].username + "?", DELETE_ROW, row);
    }
}

void AccountManagerScreen::ask(std::string_view question, int idAction, int row) {
    // The row travels with the yes command and reaches perform as its parameter, where it is
    // checked against the list again.
    GameCanvas::gI().startYesNoDlg(question, makeRef<Command>(mResources::YES, this, idAction, row),
                                   makeRef<Command>(mResources::NO, this, KEEP));
}

void AccountManagerScreen::perform(int idAction, const ActionParam& p) {
    auto& saved = SavedAccounts::gI();
    if (idAction == DELETE_ALL) {
        saved.accounts.clear();
        saved.SaveAcc();
    } else if (idAction == DELETE_ROW && saved.accounts.has(p.asInt())) {
        saved.accounts.removeAt(p.asInt());
        saved.SaveAcc();
    }
    // A shorter list may end above the old position: in a list 168 high, going from five rows to
    // four lowers the limit from 72 to 24, and this pulls scrollY back to it.
    scrollBy(0);
    GameCanvas::gI().endDlg();
}

} // namespace kav
