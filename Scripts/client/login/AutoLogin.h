#pragma once

#include "client/platform/Types.h"

#include <string>

namespace kav {

/// While the automation's switch is on, logs in again with one saved account whenever the client is out of the game.
class AutoLogin {
public:
    static AutoLogin& gI();

    /// A login was sent. A dialog from the server, the in-game screen and the start screen clear it.
    bool waitToNextLogin = false;

    /// Sets the hub's `isAutoLogin`. The account is the one named on the login form now.
    void setEnabled(bool enabled);
    /// One step, from the start screen's or the form's tick. True when that tick has nothing more to do.
    bool update();

private:
    bool step();

    std::string accAutoLogin;
    int64_t lastTimeWait = 0;
    bool hasSetUserPass = false;
};

} // namespace kav
