/*
 * Indexes the icons once, when constructed, and reads picture files from disk anew on each
 * request. Names are listed from the x1 folder alone, while the pictures themselves come from the
 * folder of the zoom asked for. A missing file is an empty result, but an unknown icon name or a
 * folder without icons is a failure.
 */
#include "sandbox/Art.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sandbox {
namespace {

/// Above every icon that the client asks for by a fixed number.
constexpr int FIRST_NAMED_ICON = 14000;

} // namespace

Art::Art(std::string folder) : folder_(std::move(folder)), iconNames_(FIRST_NAMED_ICON) {
    for (const std::string& name : pictureNames("icons")) {
        // A name that is no number takes the table's current size: the first gets 14000, the next
        // 14001.
        const int id = text::parseInt(name).value_or(iconNames_.size());
        iconNames_.resize(std::max(iconNames_.size(), id + 1));
        iconNames_[id] = name;
        iconIds_[name] = id;
    }
    if (iconIds_.empty())
        kav::fail("no art in " + folder_);
}

int Art::icon(std::string_view name) const {
    const auto found = iconIds_.find(name);
    if (found == iconIds_.end())
        kav::fail(text::concat("no icon is named ", name));
    return found->second;
}

Table<int> Art::iconFrames(std::string_view name) const {
    Table<int> ids;
    // The table's size is the next frame number, so a gap ends the list: with _0, _1 and _3 it
    // holds two ids.
    for (std::string frame; hasIcon(frame = text::concat(name, '_', ids.size()));)
        ids.push_back(icon(frame));
    return ids;
}

std::optional<Bytes> Art::iconPicture(int id, int zoom) const {
    return picture("icons/" + iconNames_.valueOr(id), zoom);
}

std::optional<Bytes> Art::picture(std::string_view name, int zoom) const {
    return file(text::concat("res/x", zoom, '/', name, ".png"));
}

Table<std::string> Art::pictureNames(std::string_view folder) const {
    Table<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(text::concat(folder_, "/res/x1/", folder), missing))
        names.push_back(entry.path().stem());
    // Directories are listed in no fixed order; sorting keeps the ids of named icons the same from
    // run to run.
    std::ranges::sort(names);
    return names;
}

std::optional<Bytes> Art::file(std::string_view path) const {
    // Opened at its end, so that the position is the file's size.
    std::ifstream stream(text::concat(folder_, '/', path), std::ios::binary | std::ios::ate);
    if (!stream)
        return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(stream.tellg()));
    stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

} // namespace sandbox
