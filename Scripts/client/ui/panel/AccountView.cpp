/*
 * Fills the account tab with rows that pair a caption with a plain function, and firing a row runs
 * that function. The functions either send a request through Service, move to another panel or
 * screen, or open a prompt whose answer returns to onProtectionCode(). They take no arguments, so
 * they reach the panel through firstPanel() and other shared state through singletons. Dropping
 * the saved login is not a row: it arrives as an action id in performAccountAction().
 */
#include "BuildSettings.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/login/LoginScr.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/MoneyCharge.h"

namespace kav {
namespace {

constexpr int LIST = 0;
// Compared with a strict greater-than, so a player on task 10 is still refused and task 11 is the
// first that opens the top-up screen.
constexpr int LAST_TASK_WITHOUT_TOP_UP = 10;

void onProtectionCode(const std::string& line) {
    firstPanel().hide();
    // Text that is not a number becomes 0, which fails the lower bound below and ends in the error
    // dialog.
    const int code = readAmount(line).value_or(0);
    // Both tests matter. 1234567 is large enough but has seven characters, while 012345 has six
    // characters but is worth 12345 as a decimal number, so a code cannot start with zero.
    if (text::trim(line).size() == 6 && code >= 100'000)
        Service::gI().setLockInventory(code);
    else
        GameCanvas::gI().startOKDlg(mResources::input_Inventory_Pass_wrong);
}

void askProtectionCode() {
    GameCanvas::gI().endDlg();
    firstPanel().prompt().ask(
        {mResources::input_Inventory_Pass, mResources::input_Inventory_Pass, PanelPrompt::Input::SecretCode},
        onProtectionCode);
}

void askForFriends() {
    Service::gI().friend_(LIST, -1);
    InfoDlg::gI().showWait();
}

void askForEnemies() {
    Service::gI().enemy(LIST, -1);
    InfoDlg::gI().showWait();
}

// Percent-encodes each byte outside the plain set, so a space becomes %20 and a two-byte UTF-8
// letter becomes two escapes.
std::string escapeForUrl(std::string_view value) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : value) {
        // Plain char may be signed; without the cast, a byte above 127 could shift to a negative
        // index into HEX.
        const auto byte = static_cast<uint8_t>(character);
        if (PLAIN.find(character) != PLAIN.npos)
            escaped += character;
        else
            escaped += {'%', HEX[byte >> 4], HEX[byte & 15]};
    }
    return escaped;
}

void topUp() {
    auto& canvas = GameCanvas::gI();
    // May be null, which the last branch treats like a task that is not far enough along.
    const Ref<Task> task = Char::myCharz()->taskMaint;
    firstPanel().hideNow();
    if (mResources::language() == mResources::INDONESIA) {
        // Escaping keeps a name such as a&b inside the one query parameter, as a%26b. Without a
        // login screen the parameter is sent empty.
        const std::string user = escapeForUrl(canvas.loginScr ? canvas.loginScr->tfUser->text : "");
        GameMidlet::platformRequest(text::concat(BuildSettings::TOP_UP_HOST, "/coda/?username=", user));
    } else if (task && task->taskId > LAST_TASK_WITHOUT_TOP_UP) {
        MoneyCharge::gI().switchToMe();
    } else {
        canvas.startOKDlg(mResources::finishOstrel);
    }
}

// The stored values and the form's fields are separate copies of the login, so both are emptied
// before the form is shown again. The session is closed first, while the panel goes last.
void forgetAccount() {
    auto& canvas = GameCanvas::gI();
    Session_ME::gI().close();
    Rms::saveRMSString("acc", "");
    Rms::saveRMSString("pass", "");
    const Ref<LoginScr> form = canvas.loginForm();
    form->clearFields();
    form->isLogin2 = false;
    form->switchToMe();
    canvas.endDlg();
    firstPanel().dismiss();
}

class AccountView : public PanelView {
public:
    // The flags are read once, here, so a later change to canAutoPlay adds no row to an existing
    // view. The four fixed rows are already in place, which puts these at index 4 and, if both
    // apply, 5.
    explicit AccountView(Panel& owner) : PanelView(owner) {
        if (!Main::gI().IphoneVersionApp)
            services_.push_back({mResources::charger, topUp});
        if (GameScr::gI().canAutoPlay)
            services_.push_back({mResources::autoFunction, [] { firstPanel().setType(Panel::TYPE_AUTO); }});
    }

    int rowCount() const override { return services_.size(); }
    void fire(int row) override { services_[row].use(); }
    void paintHeader(mGraphics& g) override { style::paintToolHeader(g, panel); }

private:
    struct Entry {
        // Does not own its text, so the string behind it must outlive the view.
        std::string_view caption;
        // A bare function pointer: a lambda fits here as long as it captures nothing.
        void (*use)();
    };

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        style::paintTextRow(g, box, services_[row].caption, isSelected);
    }

    Table<Entry> services_{{mResources::inventory_Pass, askProtectionCode},
                           {mResources::friend_, askForFriends},
                           {mResources::enemy, askForEnemies},
                           {mResources::msg, [] { firstPanel().setTypeMessage(); }}};
};

/// Has no settings to offer.
class AutoView : public PanelView {
public:
    using PanelView::PanelView;

    void paintHeader(mGraphics& g) override { style::paintToolHeader(g, panel); }
};

} // namespace

PanelLayout accountLayout(Panel& panel) {
    return titled<AccountView>(mResources::account, panel);
}

PanelLayout autoLayout(Panel& panel) {
    return titled<AutoView>(mResources::autoFunction, panel);
}

void performAccountAction(int idAction, const ActionParam&) {
    if (idAction == Panel::ACTION_FORGET_ACCOUNT)
        forgetAccount();
}

} // namespace kav
