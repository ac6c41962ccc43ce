/*
 * Raises failures as standard exceptions and stops them again in `runGuarded`, which turns a throw
 * into `false` and a "where: why" entry in the client's log.
 */
#include "client/platform/Failure.h"

#include "client/platform/Client.h"

#include <stdexcept>
#include <string>

namespace kav {

void fail(std::string_view reason) {
    throw std::runtime_error(std::string(reason));
}

void failIndex(std::int64_t index, std::int64_t size) {
    throw std::out_of_range("index " + std::to_string(index) + " outside a table of " + std::to_string(size));
}

bool detail::runGuarded(std::string_view where, void (*run)(void*), void* step) {
    // Kept when the thrown object is not a `std::exception` and so has no text to offer.
    std::string reason = "unknown failure";
    try {
        run(step);
        return true;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    // Without an entered client `current()` would itself throw out of the guard, so then only the
    // result tells of the failure.
    if (Client::isEntered())
        Client::current().failures().record(std::string(where) + ": " + reason);
    return false;
}

} // namespace kav
