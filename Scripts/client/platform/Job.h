#pragma once

#include "client/platform/Ref.h"

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace kav {

struct Sleep {
    std::int64_t millis;
};

/// `co_await sleepFor(250ms)` in a Job. Even a sleep of 0 waits for the next fixed step.
inline Sleep sleepFor(std::chrono::milliseconds length) {
    return {length.count()};
}

/// Work that sleeps between its steps: a coroutine, run by `Jobs`. Take its parameters by value.
class [[nodiscard]] Job {
public:
    struct promise_type {
        std::int64_t sleepMillis = 0;
        std::exception_ptr failure;

        Job get_return_object() { return Job(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Sleep sleep) {
            sleepMillis = sleep.millis;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Job(Job&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Job& operator=(Job&&) = delete;
    ~Job() {
        if (coroutine_)
            coroutine_.destroy();
    }

private:
    friend class Jobs;
    explicit Job(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

namespace detail {
struct StartedJob {
    Job job;
    std::int64_t wakeAt = INT64_MIN;
    bool ended = false;
};
} // namespace detail

/// Watches a started job. Dropping the handle leaves the job running.
class JobHandle {
public:
    JobHandle() = default;

    bool isRunning() const { return job_ && !job_->ended; }
    /// The job never wakes from its sleep.
    void cancel() {
        if (job_)
            job_->ended = true;
    }

private:
    friend class Jobs;
    Link<detail::StartedJob> job_;
};

/// The jobs of one client. They run on the main thread, from its fixed step, and end with it.
class Jobs {
public:
    static Jobs& gI();

    /// The job's first step runs at the next `resume`.
    JobHandle start(Job job);
    /// Runs each job whose sleep is over up to its next sleep. A failure ends that job alone.
    void resume(std::int64_t nowMillis);
    void cancelAll();

private:
    std::vector<Ref<detail::StartedJob>> jobs_;
};

} // namespace kav
