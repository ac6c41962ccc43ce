/*
 * Adds one player without a client and leads it round a fixed path in the first village. A timer
 * reads the position from the server's clock, so no step is stored.
 */
#include "sandbox/world/Figures.h"

#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"

namespace sandbox {
namespace {

constexpr int STEP_MILLIS = 500;
/// Along the ground, up into the air, back in flight, and down again for a rest.
constexpr FixedTable<Point, 14> ROUND{{{300, 408},
                                       {370, 408},
                                       {440, 408},
                                       {510, 408},
                                       {540, 350},
                                       {500, 300},
                                       {430, 300},
                                       {360, 300},
                                       {300, 300},
                                       {300, 408},
                                       {300, 408},
                                       {300, 408},
                                       {300, 408},
                                       {300, 408}}};

} // namespace

void installFigures(Server& server) {
    Player& runner = server.addPlayer("GióNhẹ");
    runner.race = 2;
    runner.look = dressed(2, 27);
    runner.place = {VILLAGES[0], 0};
    runner.at = ROUND[0];
    runner.isInPlace = true;
    server.every(STEP_MILLIS, [&] {
        // At 3000 ms this is step 6, the point (430, 300); the 14 steps take 7 seconds and then
        // start over.
        const Point next = ROUND[server.now() / STEP_MILLIS % ROUND.size()];
        // The equal points that end the round send nothing, so the runner rests there for 3
        // seconds.
        if (next != runner.at)
            walkTo(server, runner, next);
    });
}

} // namespace sandbox
