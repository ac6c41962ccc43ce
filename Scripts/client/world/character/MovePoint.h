#pragma once

#include "client/platform/Ref.h"

namespace kav {

class Command;

/// A move to a foot point: announced by the server for another player, or the own character's walk.
struct MovePoint {
    enum Kind { STAND = 1, RUN = 2, JUMP = 3, FALL = 4 };

    MovePoint(int xEnd, int yEnd, int status = 0, int dir = 0) : xEnd(xEnd), yEnd(yEnd), status(status), dir(dir) {}

    int xEnd;
    int yEnd;
    int status;
    int dir;
    Ref<Command> endMovePointCommand; ///< Performed when a walk arrives; a cancelled one takes it along.
};

} // namespace kav
