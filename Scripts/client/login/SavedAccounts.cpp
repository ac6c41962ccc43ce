#include "client/login/SavedAccounts.h"

#include "client/frame/GameCanvas.h"
#include "client/login/AccountManagerScreen.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginRecords.h"
#include "client/login/LoginScr.h"
#include "client/login/RegisterScreen.h"
#include "client/login/TextCodes.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"

#include <limits>

namespace kav {

namespace {

constexpr std::string_view RECORD = "accManager";
constexpr std::string_view BETWEEN_ACCOUNTS = "|";
constexpr std::string_view BETWEEN_FIELDS = "$";

enum Field { USERNAME, PASSWORD, CHAR_NAME, HEAD, BODY, LEG, GENDER };

/// -1 unless the field is a number that fits a Number.
template <class Number>
int parseNumber(std::string_view field) {
    const int number = text::parseInt(field).value_or(-1);
    return number >= std::numeric_limits<Number>::min() && number <= std::numeric_limits<Number>::max() ? number : -1;
}

Account parseAccount(const Table<std::string>& fields) {
    return {
        .username = percentDecode(fields[USERNAME]),
        .password = percentDecode(fields[PASSWORD]),
        .charName = percentDecode(fields.valueOr(CHAR_NAME)),
        .gender = parseNumber<int8_t>(fields.valueOr(GENDER)),
        .head = parseNumber<int16_t>(fields.valueOr(HEAD)),
        .body = parseNumber<int16_t>(fields.valueOr(BODY)),
        .leg = parseNumber<int16_t>(fields.valueOr(LEG)),
    };
}

std::string formatAccount(const Account& account) {
    return text::join({percentEncode(account.username), percentEncode(account.password),
                       percentEncode(account.charName), std::to_string(account.head), std::to_string(account.body),
                       std::to_string(account.leg), std::to_string(account.gender)},
                      BETWEEN_FIELDS);
}

int genderOfParts(int head, int body, int leg) {
    for (int gender = 0; gender < CreateCharScr::hairID.size(); ++gender) {
        if (CreateCharScr::hairID[gender].contains(head) || CreateCharScr::defaultBody[gender] == body ||
            CreateCharScr::defaultLeg[gender] == leg)
            return gender;
    }
    return -1;
}

} // namespace

SavedAccounts& SavedAccounts::gI() {
    return perClient<SavedAccounts>();
}

void SavedAccounts::clearList() {
    accounts.clear();
    cmdsChooseAcc.removeAllElements();
    cmdsDelAcc.removeAllElements();
}

void SavedAccounts::LoadAcc() {
    clearList();
    for (const std::string& piece : text::split(Rms::loadRMSString(RECORD).value_or(""), BETWEEN_ACCOUNTS)) {
        const Table<std::string> fields = text::split(piece, BETWEEN_FIELDS);
        if (!fields.has(PASSWORD))
            continue;
        const Account account = parseAccount(fields);
        accounts.push_back(account);
        cmdsChooseAcc.addElement(makeRef<Command>(account.username, ACTION_CHOOSE, ActionParam(account)));
        cmdsDelAcc.addElement(makeRef<Command>("Xoá", ACTION_DELETE, ActionParam(account)));
    }
}

void SavedAccounts::SaveAcc() const {
    Table<std::string> pieces;
    for (const Account& account : accounts)
        pieces.push_back(formatAccount(account));
    Rms::saveRMSString(RECORD, text::join(pieces, BETWEEN_ACCOUNTS));
}

int SavedAccounts::indexOf(std::string_view username) const {
    for (int i = 0; i < accounts.size(); ++i) {
        if (text::equalsIgnoreCase(accounts[i].username, username))
            return i;
    }
    return -1;
}

void SavedAccounts::SetPendingLogin(std::string_view user, std::string_view password) {
    currentLoginUsername = text::trim(user);
    pendingLoginPassword = user.empty() ? "" : text::trim(password);
    login = Login::Unconfirmed;
}

void SavedAccounts::setGuestLogin() {
    SetPendingLogin("", "");
    login = Login::Guest;
}

void SavedAccounts::confirmLogin() {
    if (login == Login::Unconfirmed)
        login = Login::Confirmed;
}

void SavedAccounts::OnLogin(const std::string& user, const std::string& password) {
    if (LoginRecords::isRemembered())
        LoginRecords::store(user, password);
    LoadAcc();
    if (const int index = indexOf(user); index >= 0)
        accounts[index].password = password;
    else if (!isFull())
        accounts.push_back({.username = user, .password = password});
    else
        return;
    SaveAcc();
}

std::string SavedAccounts::currentUser() const {
    if (!currentLoginUsername.empty())
        return currentLoginUsername;
    if (std::string user = LoginRecords::user(); !user.empty())
        return user;
    const Ref<LoginScr>& form = GameCanvas::gI().loginScr;
    return form ? text::trim(form->tfUser->text) : "";
}

void SavedAccounts::OnLoginCharInfo(std::string_view charName, int gender, int head, int body, int leg) {
    if (charName.empty() || login != Login::Confirmed)
        return;
    if (!currentLoginUsername.empty() && !pendingLoginPassword.empty())
        OnLogin(currentLoginUsername, std::exchange(pendingLoginPassword, {}));

    LoadAcc();
    const std::string user = currentUser();
    const int index = user.empty() ? -1 : indexOf(user);
    if (index < 0)
        return;

    Account& account = accounts[index];
    const Account before = account;
    account.charName = charName;
    account.gender = gender >= 0 ? gender : account.gender;
    account.head = head > 0 ? head : account.head;
    account.body = body > 0 ? body : account.body;
    account.leg = leg > 0 ? leg : account.leg;
    // Every map entry comes here, and a sealed record is synced to the disk.
    if (account != before)
        SaveAcc();
}

void SavedAccounts::OnLoginCharInfo(std::string_view charName, int head, int body, int leg) {
    OnLoginCharInfo(charName, genderOfParts(head, body, leg), head, body, leg);
}

void SavedAccounts::ClearInMemoryAccounts() {
    SetPendingLogin("", "");
    clearList();
    AccountManagerScreen::gI().CloseAddEditModal();
    LoginScr::shared().userRe.clear();
    LoginScr::shared().passRe.clear();

    const auto& canvas = GameCanvas::gI();
    if (canvas.loginScr) {
        canvas.loginScr->clearFields();
        canvas.loginScr->isCheck = false;
    }
    if (canvas.registerScr)
        canvas.registerScr->clearFields();
}

} // namespace kav
