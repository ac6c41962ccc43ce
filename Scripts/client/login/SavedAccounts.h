#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"

#include <string>
#include <string_view>

namespace kav {

class Command;

/// A named account and the look of its character; -1 is unknown.
struct Account {
    std::string username;
    std::string password;
    std::string charName;
    int gender = -1;
    int head = -1;
    int body = -1;
    int leg = -1;

    bool operator==(const Account&) const = default;
};

/// The accounts that one client remembers. Their record is the truth: whatever changes them reloads it first.
class SavedAccounts {
public:
    static SavedAccounts& gI();

    static constexpr int MAX_ACCOUNTS = 5;
    /// The automation hub's actions; the parameter of each is an Account.
    static constexpr int ACTION_CHOOSE = 102, ACTION_DELETE = 103;

    Table<Account> accounts;
    MyVector<Command> cmdsChooseAcc;
    MyVector<Command> cmdsDelAcc;

    void LoadAcc();
    void SaveAcc() const;
    /// The first account of that name, whatever its case; -1 when there is none.
    int indexOf(std::string_view username) const;
    bool isFull() const { return accounts.size() >= MAX_ACCOUNTS; }

    /// A named login is on its way. An empty user forgets the last one.
    void SetPendingLogin(std::string_view user, std::string_view password);
    /// A guest's login is on its way; nothing of it is ever saved.
    void setGuestLogin();
    /// The server has accepted the login on its way.
    void confirmLogin();
    /// Saves the account of an accepted login, and notes its character on it.
    void OnLoginCharInfo(std::string_view charName, int gender, int head, int body, int leg);
    /// The same, with the gender read from the parts.
    void OnLoginCharInfo(std::string_view charName, int head, int body, int leg);

    /// After a data wipe: forgets the accounts and empties every form that shows one.
    void ClearInMemoryAccounts();

private:
    enum class Login { Unconfirmed, Confirmed, Guest };

    void clearList();
    void OnLogin(const std::string& user, const std::string& password);
    std::string currentUser() const;

    std::string currentLoginUsername;
    std::string pendingLoginPassword;
    Login login = Login::Confirmed;
};

} // namespace kav
