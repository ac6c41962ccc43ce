/*
 * Checks that coroutine jobs advance only when resume is given a late enough time, and that state
 * kept per client stays separate.
 */
#include "client/platform/Job.h"

#include "support/RigTest.h"

namespace kav {
namespace {

using namespace std::chrono_literals;
using JobTest = ClientTest;

// The counter grows before each sleep, so it shows how often the job has run. A failAt of -1 is
// never reached and the job loops until cancelled.
Job count(int& steps, int failAt) {
    while (++steps != failAt)
        co_await sleepFor(100ms);
    fail("on purpose");
}

TEST_F(JobTest, SleepsOnTheClockAndEndsAloneByFailureOrCancelling) {
    auto& jobs = Jobs::gI();
    int failing = 0, cancelled = 0, steady = 0;
    const JobHandle failure = jobs.start(count(failing, 2));
    JobHandle cancellation = jobs.start(count(cancelled, -1));
    const JobHandle survivor = jobs.start(count(steady, -1));

    // At 99 no 100 ms sleep has ended. At 100 the first job reaches step 2 and fails while the
    // survivor goes on, and at 200 only the survivor is left to reach step 3.
    jobs.resume(0);
    jobs.resume(99);
    cancellation.cancel();
    jobs.resume(100);
    jobs.resume(200);

    EXPECT_THAT((std::array{failing, cancelled, steady}), testing::ElementsAre(2, 1, 3));
    EXPECT_FALSE(failure.isRunning() || cancellation.isRunning());
    EXPECT_TRUE(survivor.isRunning());
    EXPECT_THAT(takeFailures(), testing::ElementsAre("job: on purpose"));
}

TEST_F(JobTest, EachClientHasItsOwnSingletons) {
    struct Counter {
        int value = 0;
    };
    ++perClient<Counter>().value;
    {
        const Client::Scope other(client(1));
        EXPECT_EQ(perClient<Counter>().value, 0);
    }
    EXPECT_EQ(perClient<Counter>().value, 1);
}

} // namespace
} // namespace kav
