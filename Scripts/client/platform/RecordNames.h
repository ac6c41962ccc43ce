#pragma once

#include <string>
#include <string_view>

/// How a record's name becomes the name of its file, and what that name says about the record.
namespace kav::records {

/// "Game1_" for tab index 0.
std::string tabPrefix(int tabIndex);
/// A name that stays inside the data folder and never begins with a dot.
std::string SanitizeFilename(std::string_view name);
std::string_view StripTabPrefix(std::string_view name);
std::string GetTabFilename(std::string_view name, int tabIndex);

/// Accounts and passwords: never read from a file without a tab prefix, and spared by `Rms::clearAll`.
bool IsSensitiveRecord(std::string_view filename);
/// Sealed on disk.
bool IsProtectedRecord(std::string_view filename);

} // namespace kav::records
