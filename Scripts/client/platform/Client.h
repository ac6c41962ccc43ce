#pragma once

#include "TabType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace kav {

/// What a client's guards have caught.
class FailureLog {
public:
    /// Told of each failure, as "where: why".
    std::function<void(const std::string&)> listener;

    void record(std::string failure);
    std::int64_t count() const { return count_; }
    const std::string& last() const { return last_; }

private:
    std::int64_t count_ = 0;
    std::string last_;
};

/// Owns all state of one tab. Code reaches it through `perClient<T>()` while a `Scope` is open.
class Client {
public:
    /// Makes a client the current one of this thread. Scopes nest.
    class Scope {
    public:
        explicit Scope(Client& client) : outer_(current_) { current_ = &client; }
        ~Scope() { current_ = outer_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Client* outer_;
    };

    Client(engine::Engine& engine, TabType tab) : engine_(engine), tab_(tab) {}
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    static bool isEntered() { return current_ != nullptr; }
    static Client& current() {
        if (!current_)
            failOutsideScope();
        return *current_;
    }

    engine::Engine& engine() const { return engine_; }
    TabType tab() const { return tab_; }
    int tabIndex() const { return static_cast<int>(tab_); }
    FailureLog& failures() { return failures_; }

    template <class T>
    T& instance() {
        const std::size_t slot = slotOf<T>;
        if (slot < slots_.size() && slots_[slot].object)
            return *static_cast<T*>(slots_[slot].object);
        return *static_cast<T*>(create(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }

private:
    struct Slot {
        void* object = nullptr;
        bool underConstruction = false;
    };
    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> object;
    };

    [[noreturn]] static void failOutsideScope();
    static std::size_t nextSlot();
    void* create(std::size_t slot, std::shared_ptr<void> (*make)());

    template <class T>
    static inline const std::size_t slotOf = nextSlot();
    static inline constinit thread_local Client* current_ = nullptr;

    engine::Engine& engine_;
    TabType tab_;
    FailureLog failures_;
    std::vector<Slot> slots_;
    std::vector<Owned> owned_;
};

/// The current client's one T: made on first use, and destroyed with the client, newest first.
/// T's constructor must not reach T again; work that does belongs in a function called afterwards.
template <class T>
T& perClient() {
    return Client::current().instance<T>();
}

} // namespace kav
