/*
 * Steps the coroutines of one client: `start` queues a job, and `resume` runs those that are due
 * and then drops the ended ones. Cancelling only sets `ended`, which `resume` checks before each
 * step.
 */
#include "client/platform/Job.h"

#include "client/platform/Client.h"

namespace kav {

Jobs& Jobs::gI() {
    return perClient<Jobs>();
}

JobHandle Jobs::start(Job job) {
    jobs_.push_back(makeRef<detail::StartedJob>(detail::StartedJob{std::move(job)}));
    JobHandle handle;
    handle.job_ = jobs_.back();
    return handle;
}

void Jobs::resume(std::int64_t nowMillis) {
    // A copy, because a step may start or cancel jobs.
    for (const auto& started : std::vector(jobs_)) {
        if (started->ended || started->wakeAt > nowMillis)
            continue;
        const auto coroutine = started->job.coroutine_;
        guarded("job", [&] {
            coroutine.resume();
            // The coroutine machinery has caught the exception into the promise, so it is thrown
            // again here for `guarded` to record.
            if (coroutine.promise().failure)
                std::rethrow_exception(coroutine.promise().failure);
        });
        // The sleep counts from this call, so a late wake is not made up for.
        started->wakeAt = nowMillis + coroutine.promise().sleepMillis;
        // `|=` keeps the flag of a job that was cancelled during its own step.
        started->ended |= coroutine.done();
    }
    std::erase_if(jobs_, [](const auto& started) { return started->ended; });
}

void Jobs::cancelAll() {
    for (const auto& started : std::exchange(jobs_, {}))
        started->ended = true;
}

} // namespace kav
