#pragma once

#include "client/ui/Command.h"

namespace kav {

/// A modal box with up to three soft keys. No key gets past it.
class Dialog : public virtual Object {
public:
    virtual void paint(mGraphics& g);
    virtual void keyPress(int keyCode);
    virtual void update();
    virtual void show() {}

    Ref<Command> left;
    /// Without a caption it is unseen, and answers the fire key only.
    Ref<Command> center;
    Ref<Command> right;
};

} // namespace kav
