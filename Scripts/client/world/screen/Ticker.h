#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class mGraphics;

/// The server's announcements, which run one after another along the bottom edge.
class Ticker {
public:
    static Ticker& gI();

    /// A leading "!" is not shown, and sets off fireworks until the last line has passed.
    void add(std::string line);
    void clear();
    void update();
    void paint(mGraphics& g) const;
    /// The band along the bottom edge. Where the skill bar's key labels lie in it, it begins right of them;
    /// where the fire button reaches into it, it ends left of that.
    static Rect strip();

    const Table<std::string>& lines() const { return vChatVip; }

private:
    Table<std::string> vChatVip; ///< The first is running.
    int xChatVip = 0;
    int currChatWidth = 0;
};

} // namespace kav
