#pragma once

#include "sandbox/Server.h"
#include "support/Rig.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kav {

/// The sandbox behind a rig's fake servers, in this process and on the rig's clock. It needs no test framework.
class LocalSandbox {
public:
    /// Flat ground at y 408, 1440 pixels wide, with an exit at its right end and nobody on it.
    static constexpr int EMPTY_MAP = 42;

    explicit LocalSandbox(Rig& rig);
    ~LocalSandbox();

    /// Takes a tab from its splash into the world: connects, downloads, logs in, and makes or chooses a character.
    /// That tab is then shown and entered. `prepare` may change a new character before the client hears of it.
    /// The account is "player1" to "player3" unless one is named.
    sandbox::Player& enterGame(int tabIndex = 0, std::function<void(sandbox::Player&)> prepare = {},
                               std::string account = {});
    /// The character that a tab plays, as the server has it.
    sandbox::Player& player(int tabIndex = 0);

    /// From now on the sandbox sends this tab nothing but the icons that it asks for: the caller plays the server.
    void stepBack(int tabIndex = 0);
    /// The commands that the sandbox has sent a tab since the last `clearSent`, oldest first.
    const std::vector<int>& sent(int tabIndex = 0) const;
    void clearSent(int tabIndex = 0);
    /// From now on the messages sent to a tab are kept whole, to be read with `sentMessages` (until `clearSent`).
    void keepSentMessages(int tabIndex = 0);
    static constexpr int NO_SUB_COMMAND = 256;
    /// The kept messages of that command, oldest first; for a grouping command, of that sub-command, whose byte
    /// still begins the payload.
    Requests sentMessages(int tabIndex, int command, int subCommand = NO_SUB_COMMAND) const;

    sandbox::Server server;
    /// A new character begins as a player's does, at the first task in its house. Unless this is set, it begins past
    /// the first tasks in its village, with all its controls, as most tests want it.
    bool beginsAtTheFirstTask = false;
    /// Requests and timers that failed in the sandbox.
    std::vector<std::string> failures;

private:
    class Line;

    void waitFor(std::string_view what, const std::function<bool()>& done);
    void download();

    Rig& rig_;
    std::array<std::unique_ptr<Line>, TAB_COUNT> lines_;
    std::function<void(sandbox::Player&)> prepare_;
};

} // namespace kav
