#pragma once

#include "client/net/Cmd.h"
#include "client/platform/Streams.h"
#include "client/platform/Table.h"
#include "client/platform/Text.h"
#include "client/platform/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace sandbox {

namespace Cmd = kav::Cmd;
namespace text = kav::text;
using kav::Bytes;
using kav::ByteView;
using kav::FixedTable;
using kav::Point;
using kav::Rect;
using kav::Table;
using Reader = kav::myReader;

/// Something that happens, and whoever wants to hear of it.
template <class... Args>
class Event {
public:
    void listen(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Args... args) const {
        for (const auto& listener : listeners_)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

/// Lets each topic keep its own state on the server or on a player: one object of each type, made on first use.
class TopicStates {
public:
    template <class State>
    State& state() {
        auto& slot = states_[typeid(State)];
        if (!slot)
            slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

} // namespace sandbox
