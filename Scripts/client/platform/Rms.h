#pragma once

#include "client/platform/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

/// The record store: one file per named record in the data folder. Accounts and settings are kept per tab and the rest
/// is shared, as RecordNames.cpp lists; accounts and server links are sealed on disk.
/// Files are touched on the main thread only: another thread posts its request and waits for `update`.
class Rms {
public:
    /// Fails when the record cannot be written; the old one then stays.
    static void saveRMS(std::string_view filename, ByteView data);
    /// Logs a failure and returns false instead.
    static bool trySaveRMS(std::string_view filename, ByteView data);
    /// None when the record is absent, unreadable or does not unseal.
    static std::optional<Bytes> loadRMS(std::string_view filename);
    static bool exists(std::string_view filename);

    /// Logs a failure and goes on.
    static void saveRMSString(std::string_view filename, std::string_view text);
    static std::optional<std::string> loadRMSString(std::string_view filename);
    /// Logs a failure and goes on.
    static void saveRMSInt(std::string_view file, int x);
    /// -1 when the record is absent or empty.
    static int loadRMSInt(std::string_view file);
    static void saveIP(std::string_view text);

    static void DeleteStorage(std::string_view filename);
    /// Deletes this tab's records and the shared ones, except accounts and "check".
    static void clearAll();
    /// Deletes every record of every tab, and makes each started client forget its accounts.
    static void clearAllDataAndAccounts();

    /// Performs a posted request; called on every fixed step.
    static void update();
    static std::string GetiPhoneDocumentsPath();
};

} // namespace kav
