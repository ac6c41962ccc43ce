/*
 * Makes and destroys the objects behind `perClient<T>()`. `create` fills the slot that later
 * `instance` calls read and appends the owner to `owned_`, which is therefore in order of finished
 * construction. The destructor empties that list from the back inside its own `Scope`, so
 * destructors can still reach the client.
 */
#include "client/platform/Client.h"

#include "client/platform/Failure.h"
#include "client/platform/Job.h"

#include <utility>

namespace kav {

void FailureLog::record(std::string failure) {
    ++count_;
    last_ = std::move(failure);
    if (listener)
        listener(last_);
}

Client::~Client() {
    const Scope scope(*this);
    // A sleeping job may hold references to any singleton.
    Jobs::gI().cancelAll();
    while (!owned_.empty()) {
        Owned newest = std::move(owned_.back());
        // Popped before its destructor runs, so a singleton first made during teardown joins the
        // back and is destroyed next.
        owned_.pop_back();
        newest.object.reset();
        slots_[newest.slot].object = nullptr;
    }
}

void Client::failOutsideScope() {
    fail("no client is entered on this thread");
}

std::size_t Client::nextSlot() {
    static std::size_t slotCount = 0; // Only counts before main() starts.
    return slotCount++;
}

void* Client::create(std::size_t slot, std::shared_ptr<void> (*make)()) {
    if (slot >= slots_.size())
        slots_.resize(slot + 1);
    if (slots_[slot].underConstruction)
        fail("a singleton's constructor reached the same singleton");

    struct Construction {
        std::vector<Slot>& slots;
        std::size_t slot;
        // Runs on a throw too, so a later call can retry. It indexes anew because a nested
        // `create` may have resized `slots_`.
        ~Construction() { slots[slot].underConstruction = false; }
    } const construction{slots_, slot};
    slots_[slot].underConstruction = true;

    std::shared_ptr<void> object = make();
    slots_[slot].object = object.get();
    // Singletons that T's constructor reached were pushed earlier, so they outlive T.
    owned_.push_back({slot, std::move(object)});
    return slots_[slot].object;
}

} // namespace kav
