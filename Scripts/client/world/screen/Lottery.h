#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

class mGraphics;

/// The server's lottery draw: reels that stop on the winning digits one after another.
class Lottery {
public:
    static Lottery& gI();

    /// Fails unless `digits` holds digits only.
    void showWinNumber(std::string_view digits, std::string closingText);
    void update();
    void paint(mGraphics& g) const;
    /// The result's box. Where the menu button lies under its place, the box stands right of the button.
    static Rect box();

    /// The digits that the reels show, separated by blanks.
    std::string shownDigits() const;

    std::string yourNumber; ///< The player's ticket, until the draw is over.

private:
    struct Reel {
        int winning;
        int shown;
        int tMove = 1; ///< Updates between two digits; it grows as the reel slows down.
        int delayMove = 0;
        int moveCount = 0;
    };

    void turnReels();

    Table<Reel> reels_;
    int moveIndex = 0; ///< The reels before this one stand.
    std::string strFinish;
    int tShow = 0; ///< Updates left to show the result; 0 while there is no draw.
    int secondXS = 0;
    int64_t lastXS = 0;
};

} // namespace kav
