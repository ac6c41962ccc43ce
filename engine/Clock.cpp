/*
 * Wall time comes from the system clock, which may be set back, and ticks from the steady one, so
 * measured intervals survive a changed date.
 */
#include "engine/Clock.h"

#include <chrono>
#include <thread>

namespace engine {

using namespace std::chrono;

std::int64_t SystemClock::unixMillis() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::tickMicros() const {
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepMicros(std::int64_t length) {
    std::this_thread::sleep_for(microseconds(length));
}

} // namespace engine
