#pragma once

#include "client/platform/Table.h"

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

    const Table<std::string>& lines() const { return vChatVip; }

private:
    Table<std::string> vChatVip; ///< The first is running.
    int xChatVip = 0;
    int currChatWidth = 0;
};

} // namespace kav
