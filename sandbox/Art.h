#pragma once

#include "sandbox/Basics.h"

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// The pictures that the build rendered from sandbox/art, each at the four zoom levels.
class Art {
public:
    explicit Art(std::string folder);

    /// The small-image id of "icons/NAME". A name that is a number is its own id; the others are numbered after them.
    int icon(std::string_view name) const;
    bool hasIcon(std::string_view name) const { return iconIds_.contains(name); }
    /// The ids of "NAME_0", "NAME_1", ... as far as they exist.
    Table<int> iconFrames(std::string_view name) const;
    int iconCount() const { return iconNames_.size(); }
    std::optional<Bytes> iconPicture(int id, int zoom) const;

    /// The PNG of a picture such as "named/hat_2".
    std::optional<Bytes> picture(std::string_view name, int zoom) const;
    /// The pictures of a folder such as "files", without the folder and the ending, sorted.
    Table<std::string> pictureNames(std::string_view folder) const;
    /// A generator's plain file.
    std::optional<Bytes> file(std::string_view path) const;

private:
    std::string folder_;
    std::map<std::string, int, std::less<>> iconIds_;
    Table<std::string> iconNames_;
};

} // namespace sandbox
