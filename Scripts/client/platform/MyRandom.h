#pragma once

#include "client/platform/Types.h"

namespace kav {

/// A uniform pseudo-random source.
class MyRandom {
public:
    /// Seeded from the current client's own source, so a run with a given engine seed repeats exactly.
    MyRandom();
    explicit MyRandom(uint64_t seed) : state_(seed) {}

    /// 0..2,147,483,646.
    int nextInt() { return nextInt(INT32_MAX); }
    /// 0..bound-1, and 0 for a bound of 0. Fails on a negative bound.
    int nextInt(int bound);
    uint64_t nextBits();

private:
    uint64_t state_;
};

/// The sources behind `Res` and `CorvidUtil`, seeded by the engine and different in each tab.
struct RandomSources {
    RandomSources();
    static RandomSources& gI();

    MyRandom seeds;
    MyRandom game{seeds.nextBits()};
    MyRandom paint{seeds.nextBits()};
    MyRandom sharedRandom{seeds.nextBits()};
};

} // namespace kav
