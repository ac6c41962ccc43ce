/*
 * Chooses the steering slots from isPC at each call, and renumbers the per-client Key directions
 * for a PC.
 */
#include "client/frame/Key.h"

#include "client/frame/Main.h"
#include "client/platform/Client.h"

namespace kav {

int KeySlot::up() {
    return Main::gI().isPC ? UP : PAD_UP;
}

int KeySlot::down() {
    return Main::gI().isPC ? DOWN : PAD_DOWN;
}

int KeySlot::left() {
    return Main::gI().isPC ? LEFT : PAD_LEFT;
}

int KeySlot::right() {
    return Main::gI().isPC ? RIGHT : PAD_RIGHT;
}

int KeySlot::confirm() {
    return Main::gI().isPC ? ENTER : PAD_FIRE;
}

Key& Key::gI() {
    return perClient<Key>();
}

// Numbers read before this call go stale: 15 is RIGHT by default but UP on a PC.
void Key::mapKeyPC() {
    if (!Main::gI().isPC)
        return;
    UP = 15;
    DOWN = 16;
    LEFT = 17;
    RIGHT = 18;
}

} // namespace kav
