/*
 * Registers one engine scene for each tab and passes the engine's calls on a scene's object to the
 * `Main` of that tab's client. A scene's factory asks `client(tab)`, which makes the client on
 * first use and then returns the same one. Each call enters the client's scope before it looks up
 * `Main::gI()`. Failures that a client's guard catches come back to `report` through the listener
 * set in `client`.
 */
#include "Application.h"

#include "TabManagement.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "engine/Engine.h"

namespace kav {
namespace {

/// The object of a tab's scene: hands each of the engine's calls to that client's `Main`, under a guard of its own.
class EntryObject final : public engine::Behaviour {
public:
    explicit EntryObject(Client& client) : client_(client) {}

    Lifetime onCreate() override {
        // `Main::gI()` is read here outside `call`, so this method needs a scope of its own.
        const Client::Scope scope(client_);
        // The object from the scene's first load is still driving the client.
        const bool isSecond = Main::gI().started;
        call("scene load", [](Main& main) { main.onSceneLoaded(); });
        // On a repeated load the first object goes on running the client, so this one ends instead
        // of passing on each step twice.
        return isSecond ? Lifetime::EndsNow : Lifetime::OutlivesScene;
    }
    void onStart() override {
        call("start", [](Main& main) { main.onStart(); });
    }
    void onFixedStep() override {
        call("fixed step", [](Main& main) { main.onFixedStep(); });
    }
    void onGui(engine::GuiEvent event) override {
        call("GUI event", [event](Main& main) { main.onGui(event); });
    }
    void onPause(bool paused) override {
        call("pause", [paused](Main& main) { main.onPause(paused); });
    }
    void onQuit() override {
        call("quit", [](Main& main) { main.onQuit(); });
    }

private:
    template <class Step>
    void call(std::string_view where, Step step) {
        const Client::Scope scope(client_);
        guarded(where, [&] { step(Main::gI()); });
    }

    Client& client_;
};

} // namespace

Application::Application(engine::Engine& engine) : engine_(engine) {
    for (const TabType tab : {TabType::Tab1, TabType::Tab2, TabType::Tab3})
        engine_.loop().registerScene(TabManagement::sceneName(tab),
                                     [this, tab] { return std::make_unique<EntryObject>(client(tab)); });
}

// The loop is cleared while the clients still live, since the factories capture `this` and scene
// objects refer to a client. The selector outlives this object, so its plain pointers are reset
// before `clients_` is destroyed.
Application::~Application() {
    engine_.loop().clear();
    TabManagement::gI() = {};
}

void Application::start() {
    engine_.loop().loadScene(TabManagement::sceneName(TabType::Tab1));
}

Client& Application::client(TabType tab) {
    const int index = static_cast<int>(tab);
    if (!clients_[index]) {
        clients_[index] = std::make_unique<Client>(engine_, tab);
        clients_[index]->failures().listener = [this](const std::string& failure) { report(failure); };
        TabManagement::gI().clients[index] = clients_[index].get();
    }
    return *clients_[index];
}

// Only a run of equal failures is logged once: A, A, B, A logs A, B, A. `onFailure` is told of
// repeats too.
void Application::report(const std::string& failure) {
    // A failing update or paint fails again on every frame.
    if (std::exchange(lastFailure_, failure) != failure)
        engine_.log().error("Caught in " + failure);
    if (onFailure)
        onFailure(failure);
}

} // namespace kav
