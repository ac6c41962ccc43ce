#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

namespace kav {

class Char;
class mGraphics;

/// The decorations around a character's body. What is worn is the character's; this is how it animates.
class Adornments {
public:
    void paintBag(mGraphics& g, const Char& wearer, const Table<int>& pictures, int x, int y, int dir,
                  bool isPaintChar);
    /// `headTop` is the wearer's x and the y of its head's picture.
    static void paintHat_behind(mGraphics& g, const Char& wearer, int cf, Point headTop, int dir);
    static void paintHat_front(mGraphics& g, const Char& wearer, int cf, Point headTop, int dir);
    static void paintPKFlag(mGraphics& g, const Char& wearer, Point feet);

    void updateEye(const Char& wearer);
    void paintRedEye(mGraphics& g, const Char& wearer, Point headCorner, int dir) const;

    /// The sparks of a standing character of middle level.
    static void updateSuperEff(Char& wearer);

    /// Power glow, aura, attached effects and set glow.
    void paintBehind(mGraphics& g, const Char& wearer) const;
    /// The front halves of the same, and the guide arrow.
    void paintFront(mGraphics& g, const Char& wearer);

private:
    enum Blink { FIRST, QUICK, SLOW };

    bool showsGlows(const Char& wearer) const;
    void waitForGlows(const Char& wearer);

    int fBag = 0;

    int64_t timeBlue = 0; ///< When the glows of a character that has stopped begin.
    int dustsLeft_ = 0;

    Blink blink_ = FIRST;
    int fChopmat = 0;
    int64_t timeAddChopmat = 0;
};

} // namespace kav
