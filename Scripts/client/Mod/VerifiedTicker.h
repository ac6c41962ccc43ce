#pragma once

#include "client/Mod/Pacing.h"
#include "client/platform/Ref.h"
#include "client/platform/Table.h"

#include <string>

namespace kav {

class Image;
class mGraphics;

/// The mark of a verified player, and the band in which notices about such players scroll by.
class VerifiedTicker {
public:
    static VerifiedTicker& gI();

    void LoadTickImages();
    /// The mark, with its top left corner at (x, y).
    void PaintTicks(mGraphics& g, int x, int y) const;

    void AddNotifTichXanh(std::string notice);
    void UpdateNotifTichXanh();
    void PaintPlayerTichXanh(mGraphics& g) const;

private:
    FixedTable<Ref<Image>, 20> ticks;
    Table<std::string> listNotifTichXanh;
    int xNotif = 0;
    Pace scrolling_;
};

} // namespace kav
