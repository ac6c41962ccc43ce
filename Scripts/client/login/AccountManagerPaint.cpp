/*
 * Draws the account manager from back to front: the picture, a dark veil, the window with its
 * buttons, the visible rows and, when it is open, the form under a veil of its own. The boxes of
 * the window, rows and buttons come from Layout, which the tap handling uses too, so both follow a
 * change made there. The clip is narrowed to the list for the rows and must be undone before the
 * form.
 */
#include "client/login/AccountManagerScreen.h"

#include "client/frame/GameCanvas.h"
#include "client/login/Backdrop.h"
#include "client/login/Badge.h"
#include "client/login/CreateCharScr.h"
#include "client/login/SavedAccounts.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/ui/TField.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/character/BodyFrames.h"

namespace kav {

namespace {

using Layout = AccountManagerScreen::Layout;

constexpr Badge PANEL{0xD49D57, 0xFDF0D5, 2};
constexpr Badge TITLE_BAR{0x495462, 0x495462};
constexpr Badge ROW{0x3B4856, 0x4D5C6F};
constexpr Badge AVATAR{0x202731, 0x323C47};
constexpr Badge RED{0xC0392B, 0xE74C3C};
constexpr Badge GREEN{0x1E8449, 0x27AE60};
constexpr Badge ORANGE{0xBA6214, 0xEE921C};

// Each call darkens what is already drawn. With the form open the picture lies under both veils
// and keeps about 0.55 * 0.45, a quarter of its brightness.
void dimScreen(mGraphics& g, float opacity) {
    const auto& canvas = GameCanvas::gI();
    g.setColor(0x000000, opacity);
    g.fillRect(0, 0, canvas.w, canvas.h);
}

void paintWindow(mGraphics& g, Rect window, std::string_view title) {
    PANEL.paint(g, window);
    TITLE_BAR.paint(g, {window.x + 4, window.y + 4, window.w - 8, 24});
    mFont::tahoma_7b_yellow.drawString(g, title, window.center().x, window.y + 9, mFont::CENTER);
}

/// Every account of a gender shows that gender's first look.
void DrawAvatar(mGraphics& g, const Account& account, Rect frame) {
    if (CreateCharScr::hairID.has(account.gender)) {
        const int head = CreateCharScr::hairID[account.gender][0];
        const int body = CreateCharScr::defaultBody[account.gender];
        const int leg = CreateCharScr::defaultLeg[account.gender];
        const BodyFrame& pose = CharInfo[Pose::STAND];
        // All three parts need an image for the standing pose; if one has none, the "?" below
        // stands in for the whole figure.
        if (partImageId(head, pose.head.index) >= 0 && partImageId(body, pose.body.index) >= 0 &&
            partImageId(leg, pose.leg.index) >= 0) {
            paintFigure(g, head, body, leg, frame.center().x, frame.bottom(), 1);
            return;
        }
    }
    mFont::tahoma_7b_white.drawString(g, "?", frame.center().x, frame.y + 11, mFont::CENTER);
}

void paintRow(mGraphics& g, const Layout& layout, int index, const Account& account) {
    const Rect row = layout.row(index);
    const Rect avatar{row.x + 28, row.y + 4, 36, 36};
    ROW.paint(g, row);
    RED.paint(g, {row.x + 4, row.y + 10, 20, 24}, std::to_string(index + 1));
    AVATAR.paint(g, avatar);
    DrawAvatar(g, account, avatar);

    // A long name ends in "..." before the buttons.
    const int textX = row.x + 68;
    // In a panel 340 wide the text starts 76 from the panel's left edge and the login button 222,
    // which leaves 222 - 4 - 76 = 142 for the text.
    const int textWidth = layout.loginButton(index).x - 4 - textX;
    const std::string character = "Nhân vật: " + (account.charName.empty() ? "Chưa tạo" : account.charName);
    // Intersecting with the list keeps the text of a half-scrolled row from spilling over the
    // title or the bottom buttons.
    g.setClip(layout.list.intersection({row.x, row.y, textX + textWidth - row.x, row.h}));
    mFont::tahoma_7b_yellow.drawString(g, style::shorten(mFont::tahoma_7b_yellow, account.username, textWidth), textX,
                                       row.y + 7, mFont::LEFT);
    mFont::tahoma_7_white.drawString(g, style::shorten(mFont::tahoma_7_white, character, textWidth), textX, row.y + 23,
                                     mFont::LEFT);
    // The row's buttons lie right of the text's clip and would be cut away without this.
    g.setClip(layout.list);

    GREEN.paint(g, layout.loginButton(index), "Vào");
    ORANGE.paint(g, layout.editButton(index), "Sửa");
    RED.paint(g, layout.deleteButton(index), "Xóa");
}

} // namespace

void AccountManagerScreen::paint(mGraphics& g) {
    const Layout layout(scrollY);
    const Table<Account>& accounts = SavedAccounts::gI().accounts;
    Backdrop::paintPicture(g);
    dimScreen(g, 0.45F);
    paintWindow(g, layout.panel, text::concat(TITLE, " (", accounts.size(), ")"));
    RED.paint(g, layout.closeBox, "X");
    GREEN.paint(g, layout.addButton, "+ Thêm Mới");
    RED.paint(g, layout.deleteAllButton, "Xóa Hết");

    g.setClip(layout.list);
    for (int i = 0; i < accounts.size(); ++i) {
        // Scrolled by 48, row 0 spans panel.y - 14 to panel.y + 30, above the list's top at
        // panel.y + 32, and is skipped.
        if (layout.list.overlaps(layout.row(i)))
            paintRow(g, layout, i, accounts[i]);
    }
    if (accounts.empty()) {
        mFont::tahoma_7_grey.drawString(g, "Chưa có tài khoản nào được lưu (Tối đa 5 tài khoản)",
                                        layout.list.center().x, layout.list.center().y - 6, mFont::CENTER);
    }
    // The form and its veil reach beyond the list, so the list's clip must not hold for them.
    GameCanvas::gI().resetTrans(g);
    if (isAddEditOpen)
        paintForm(g, layout);
}

void AccountManagerScreen::paintForm(mGraphics& g, const Layout& layout) const {
    dimScreen(g, 0.55F);
    paintWindow(g, layout.form, editingIndex == ADDING ? "Thêm Tài Khoản Mới" : "Sửa Tài Khoản");
    GREEN.paint(g, layout.saveButton, "Lưu");
    RED.paint(g, layout.cancelButton, "Đóng");
    // Both fields exist by now: openForm, which opens the form, has already filled them.
    tfUser->paint(g);
    tfPass->paint(g);
}

} // namespace kav
