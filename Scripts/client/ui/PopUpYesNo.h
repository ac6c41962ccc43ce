#pragma once

#include "client/ui/Command.h"

namespace kav {

/// An invitation in the corner of the screen. Letting its countdown run out refuses it.
class PopUpYesNo {
public:
    void setPopUp(std::string_view question, Ref<Command> yes, Ref<Command> no);
    /// Drops the in-game screen's Ref to it when the time is up.
    void update();
    void paint(mGraphics& g) const;
    /// The box with its accept button.
    Rect bounds() const;

    Ref<Command> cmdYes;
    Ref<Command> cmdNo;
    std::string info;
    int X = 0;
    int Y = 0;
    int W = 120;
    int H = 29;
    /// Seconds left.
    int dem = 0;

private:
    int64_t last = 0;
};

} // namespace kav
