#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

#include <optional>
#include <string_view>

namespace kav {

class TField;
struct Account;

/// Lists the saved accounts: logs in with one, adds, edits and deletes them.
class AccountManagerScreen : public mScreen, public IActionListener {
public:
    static AccountManagerScreen& gI();

    static constexpr std::string_view TITLE = "Quản Lý Tài Khoản";
    static constexpr int ADDING = -1;

    /// Where everything is, for painting and for taps.
    struct Layout {
        static constexpr int ROW_PITCH = 48;

        explicit Layout(int scrollY = 0);
        /// With the close box clear of a tab button there.
        Layout(int scrollY, Rect tabButton);
        int maxScroll(int rows) const;
        Rect row(int index) const;
        Rect loginButton(int index) const { return rowButton(index, 118); }
        Rect editButton(int index) const { return rowButton(index, 80); }
        Rect deleteButton(int index) const { return rowButton(index, 42); }

        Rect panel, closeBox, list, addButton, deleteAllButton;
        Rect form, saveButton, cancelButton;

    private:
        Rect rowButton(int index, int fromRight) const;

        int scroll;
    };

    // The form that adds or edits an account; its fields are made with the first visit.
    Ref<TField> tfUser;
    Ref<TField> tfPass;
    bool isAddEditOpen = false;
    int editingIndex = ADDING;

    int scrollY = 0;

    void CloseAddEditModal();

    void switchToMe() override;
    void keyPress(int keyCode) override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    Rect placeTabButton(Rect usual) const override;
    void perform(int idAction, const ActionParam& p) override;

private:
    void InitSubModal();
    void openForm(int index);
    void SaveAddEdit();
    void DoLoginAccount(const Account& account);
    void scrollBy(int distance);
    void updateDrag();
    void updateFormTaps();
    void updateListTaps();
    void updateRowTaps();
    void ask(std::string_view question, int idAction, int row);
    void paintForm(mGraphics& g, const Layout& layout) const;

    std::optional<int> lastPointerY; ///< Set during a drag.
};

} // namespace kav
