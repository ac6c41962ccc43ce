#pragma once

#include "support/Rig.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.w << " x " << size.h;
}

inline std::ostream& operator<<(std::ostream& out, Rect rect) {
    return out << rect.size() << " at " << rect.origin();
}

} // namespace engine

namespace kav {

/// The light fixture: an engine and one entered, bare client. It fails the test when a guard has caught something that
/// the test did not take with `takeFailures`. For another platform or screen: `reset(phone())`.
class ClientTest : public testing::Test, public Rig {
protected:
    explicit ClientTest(RigOptions options = {}) : Rig(std::move(options)) {}
    ~ClientTest() override { EXPECT_THAT(takeFailures(), testing::IsEmpty()) << "a guard caught a failure"; }
};

/// The program just started: the first tab shows its splash. For another platform or screen: `startAs(phone())`.
class AppTest : public ClientTest {
protected:
    explicit AppTest(RigOptions options = {}) : ClientTest(std::move(options)) { start(); }

    void startAs(RigOptions options) {
        reset(std::move(options));
        start();
    }
};

} // namespace kav
