#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace kav {

/// Ends the running message, update or paint at its guard.
[[noreturn]] void fail(std::string_view reason);
[[noreturn]] void failIndex(std::int64_t index, std::int64_t size);

/// a / b for a divisor from outside: fails on 0, and wraps where the quotient does not fit.
template <std::signed_integral A, std::signed_integral B>
constexpr auto checkedDiv(A a, B b) {
    if (b == 0)
        fail("division by zero");
    return b == -1 ? decltype(a / b){0} - a : a / b;
}

/// a % b for a modulus from outside: fails on 0.
template <std::signed_integral A, std::signed_integral B>
constexpr auto checkedMod(A a, B b) {
    if (b == 0)
        fail("division by zero");
    return b == -1 ? 0 : a % b;
}

namespace detail {
bool runGuarded(std::string_view where, void (*run)(void*), void* step);
}

/// Runs a step and tells whether it got to its end. A failure stops here and goes to the current client's
/// `failures()`; what the step had already changed stays.
template <std::invocable Step>
bool guarded(std::string_view where, Step step) {
    return detail::runGuarded(where, [](void* erased) { (*static_cast<Step*>(erased))(); }, &step);
}

} // namespace kav
