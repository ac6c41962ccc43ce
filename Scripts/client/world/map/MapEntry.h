#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Controller;
class Message;

/// Takes the client from one map to the next. An entry whose grid the application lacks waits for the server's.
class MapEntry {
public:
    static MapEntry& gI();

    /// How the own character arrives. Any other value is a ship from that planet.
    static constexpr int ARRIVE_PLAINLY = 0;
    static constexpr int ARRIVE_BY_OWN_SHIP = 1;
    static constexpr int ARRIVE_BY_SHOWING = 2;

    void onMapInfo(Message& message);
    void onGrid(Message& message);

    /// Builds the scene of the map that has been read.
    static void loadCurrMap(int teleport3);
    /// The recovery from an entry that failed: builds the scene from whatever was read.
    static void FixBlackScreen();

    /// The loading watchdog rests while this holds.
    bool isAwaitingGrid() const { return bool(messWait); }
    /// Runs in every step of the client: a grid that never comes counts as a lost connection.
    void checkGridTimeout();
    /// Forgets the awaited grid and clears the loading flags and the key lock.
    void reset();

private:
    Ref<Message> messWait;
    int gridRequests_ = 0;
    int64_t gridDeadline_ = 0;
};

void registerMapMessages(Controller& controller);

} // namespace kav
