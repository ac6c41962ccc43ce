#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
enum class GuiEvent;
}

namespace kav {

/// A client's entry object: its main loop, as the engine drives it, and what it knows of the platform.
class Main {
public:
    /// The resource root.
    static constexpr std::string_view res = "res";

    // Client types, as the server knows them
    static constexpr int IP_JB = 3;
    static constexpr int PC_VERSION = 4;
    static constexpr int IP_APPSTORE = 5;
    static constexpr int WINDOWSPHONE = 6;

    // Devices that the client never runs on
    static constexpr bool isWindowsPhone = false;
    static constexpr bool isIpod = false;
    static constexpr bool isIphone4 = false;

    /// The fixed step that runs the one-time initialisation.
    static constexpr int FIRST_RUNNING_STEP = 10;

    Main();
    static Main& gI();

    /// Ends the application, and with it all three clients.
    static void exit();
    static void closeKeyBoard();
    /// Runs `step` inside this client once a frame, for as long as it returns true and does not fail.
    static void startTask(std::function<bool()> step);

    // The engine's calls
    /// This client's scene was loaded, for the first time or again.
    void onSceneLoaded();
    void onStart();
    void onFixedStep();
    void onGui(engine::GuiEvent event);
    void onPause(bool paused);
    void onQuit();

    /// The one-time initialisation; does nothing once `isRun` is set.
    void setsizeChange();
    /// Wipes the record store on a PC whose zoom level has changed.
    void doClearRMS();
    /// Turns the engine's input into the screen manager's key and pointer state.
    void checkInput();

    bool isPC;
    bool isIPhone;
    bool IphoneVersionApp;
    bool isMiniApp = true;
    int typeClient = PC_VERSION;

    bool started = false;
    /// No other client had started before this one.
    bool isFirstClient = true;
    bool isRun = false;
    /// The window-size choice read at start: 1 is the small window.
    int level = 0;

    /// The animation frame, 0..8.
    int f = 0;
    std::int64_t count = 0;
    std::int64_t updateCount = 0;
    std::int64_t paintCount = 0;

    /// The application has just resumed; the screen manager clears it.
    bool isResume = false;
    bool isQuitApp = false;

private:
    void setScreenMode();

    bool hasQuit = false;
};

} // namespace kav
