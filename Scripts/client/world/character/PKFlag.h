#pragma once

namespace kav {

/// A team flag and its small image.
struct PKFlag {
    int cflag = 0;
    int IDimageFlag = 0;
};

} // namespace kav
