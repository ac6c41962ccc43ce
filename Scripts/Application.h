#pragma once

#include "TabType.h"
#include "client/platform/Table.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace kav {

class Client;

/// The game on an engine: one scene for each tab, and the clients of the tabs that have been shown.
/// A process has one at a time.
class Application {
public:
    /// Registers the scenes. Nothing runs until one of them is loaded.
    explicit Application(engine::Engine& engine);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Shows the first tab, from the next frame on.
    void start();
    /// The tab's client, made on first use. It runs once its scene has been loaded.
    Client& client(TabType tab);

    /// Told of each failure that a guard of any client catches, as "where: why".
    std::function<void(const std::string&)> onFailure;

private:
    void report(const std::string& failure);

    engine::Engine& engine_;
    std::string lastFailure_;
    FixedTable<std::unique_ptr<Client>, TAB_COUNT> clients_;
};

} // namespace kav
