#pragma once

#include "support/LocalSandbox.h"

namespace kav {

/// Three tabs in a rainy town with 50 players, 30 monsters and 50 ground items, all in view, or `scale` times as many.
class BusyScene {
public:
    explicit BusyScene(int scale);

    /// Queues for every tab the moves of one step: each player walks twice a second.
    void queueMoves();
    /// Paints the shown tab.
    void paint();

    const int scale;
    Rig rig;

private:
    Point randomSpot();
    void send(const sandbox::Packet& packet);

    LocalSandbox world_{rig};
    std::vector<int> playerIds_;
    std::size_t nextWalker_ = 0;
};

} // namespace kav
