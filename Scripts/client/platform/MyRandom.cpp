/*
 * Generates repeatable numbers from a 64-bit state. One source per client, `seeds`, provides the
 * seed of each default-constructed `MyRandom`.
 */
#include "client/platform/MyRandom.h"

#include "client/platform/Client.h"
#include "client/platform/Failure.h"
#include "engine/Engine.h"

namespace kav {

MyRandom::MyRandom() : MyRandom(RandomSources::gI().seeds.nextBits()) {}

int MyRandom::nextInt(int bound) {
    if (bound < 0)
        fail("negative bound of a random number");
    // The remainder is taken unsigned, so the result is never negative, and 0 is handled first
    // because `% 0` is undefined.
    return bound == 0 ? 0 : static_cast<int>(nextBits() % static_cast<uint64_t>(bound));
}

// SplitMix64, which gives the same numbers with every standard library.
uint64_t MyRandom::nextBits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// Multiplying by `TAB_COUNT` before adding the index gives tabs with the same engine seed
// different sources. `seeds` takes an explicit seed, as the default constructor would reach this
// singleton during its own construction.
RandomSources::RandomSources()
    : seeds(Client::current().engine().randomSeed() * TAB_COUNT + static_cast<uint64_t>(Client::current().tabIndex())) {
}

RandomSources& RandomSources::gI() {
    return perClient<RandomSources>();
}

} // namespace kav
