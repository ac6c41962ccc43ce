#pragma once

#include <string>

namespace kav {

/// A page of the game information.
struct GameInfo {
    static constexpr int GUIDE_ID = 100;
    static constexpr int NOTICE_HISTORY_ID = 101;

    int id = 0; ///< In decimal, also the name of the record that marks it as read.
    std::string main;
    std::string content;
    bool hasRead = false;
};

} // namespace kav
