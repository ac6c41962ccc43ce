#pragma once

#include "client/platform/Table.h"

namespace kav {

class Char;
class mGraphics;

/// The small pet that floats behind a character. Its picture is a small image with frames stacked vertically.
class PetFollow {
public:
    int smallID = 0;
    Table<int> frames; ///< Frame numbers in playing order; frame 0 alone when empty.
    int frameH = 0;

    int cmx = 0; ///< Where it is.
    int cmy = 0;
    int cmtoX = 0; ///< Where it is heading.
    int cmtoY = 0;
    int dir = 1;

    /// Chooses its next target beside the owner.
    void follow(const Char& owner);
    void update();
    void paint(mGraphics& g) const;

private:
    int remainderX_ = 0;
    int remainderY_ = 0;
    int steps_ = 0;
};

} // namespace kav
