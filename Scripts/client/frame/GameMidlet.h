#pragma once

#include "ServerConfig.h"

#include <string>
#include <string_view>

namespace kav {

/// The application object of one client: where it connects to, and its ways out of the game.
class GameMidlet {
public:
    static GameMidlet& gI();

    static constexpr std::string_view VERSION = "4.8.4";
    static constexpr int intVERSION = 237;

    std::string IP;
    int PORT = ServerConfig::USE_LOCAL_SERVER ? ServerConfig::LOCAL_DEFAULT_PORT : 443;
    int LANGUAGE = 0;

    // The secondary server, from the last key reply
    std::string IP2;
    int PORT2 = 0;
    bool isConnect2 = false;

    bool isBackWindowsPhone = false;

    /// Fixes the zoom level, wires the sessions, starts the screen manager and shows the splash.
    void initGame();

    /// Opens an http or https address in the browser, and ignores any other text.
    static void platformRequest(std::string_view url);
    static void exit();
    static void notifyDestroyed();
};

} // namespace kav
