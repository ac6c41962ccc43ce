#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The engine's only source of time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t unixMillis() const = 0;
    /// Counts from an arbitrary start and never runs backwards.
    virtual std::int64_t tickMicros() const = 0;
    std::int64_t tickMillis() const { return tickMicros() / 1000; }

    virtual void sleepMicros(std::int64_t length) = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t unixMillis() const override;
    std::int64_t tickMicros() const override;
    void sleepMicros(std::int64_t length) override;
};

/// Stands still until it is advanced; a sleep advances it at once.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startUnixMillis) : startUnixMillis_(startUnixMillis) {}

    std::int64_t unixMillis() const override { return startUnixMillis_ + elapsedMicros_ / 1000; }
    std::int64_t tickMicros() const override { return UPTIME_AT_START_MICROS + elapsedMicros_; }
    void sleepMicros(std::int64_t length) override { advanceMicros(length); }

    void advanceMicros(std::int64_t length) { elapsedMicros_ += length; }
    void advanceMillis(std::int64_t length) { advanceMicros(length * 1000); }

private:
    /// As on a real machine, a tick count of 0 lies well in the past.
    static constexpr std::int64_t UPTIME_AT_START_MICROS = 3'600'000'000;

    std::int64_t startUnixMillis_;
    std::atomic<std::int64_t> elapsedMicros_ = 0;
};

} // namespace engine
