#pragma once

#include "engine/Bytes.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

/// Whole files that only their owner may read.
namespace engine::files {

enum class Durability { Cached, Synced };

/// None when there is no readable regular file at the path.
std::optional<Bytes> read(const std::string& path);
bool exists(const std::string& path);

/// Writes `name` in `folder` with mode 0600, making the folder if needed. Whatever stops it, a kill included, the file
/// is whole afterwards: the old one or the new.
std::error_code replace(const std::string& folder, const std::string& name, ByteView content, Durability durability);
/// Removes the half-written files that a kill during `replace` has left in the folder.
void removeAbandoned(const std::string& folder);
/// Removes a file, or a link but not its target. It is no error when there is none.
std::error_code remove(const std::string& path);

/// Makes the folder with mode 0700, and any missing folders above it.
std::error_code makePrivateFolder(const std::string& folder);
/// The names of what lies directly in the folder, sub-folders excepted.
std::vector<std::string> list(const std::string& folder);

} // namespace engine::files
