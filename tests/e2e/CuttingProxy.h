#pragma once

#include "client/platform/Types.h"
#include "net/Loopback.h"

#include <chrono>
#include <list>
#include <optional>

namespace kav {

/// Relays callers to a port of 127.0.0.1, and can cut a connection at any byte. It has no thread: `relay` does the
/// work.
class CuttingProxy {
public:
    explicit CuttingProxy(int serverPort) : serverPort_(serverPort) {}

    int port() const { return listener_.port(); }

    /// Passes so many more bytes, of both directions together, goes silent for `silence`, and then cuts.
    void cutAfter(std::size_t bytes, std::chrono::milliseconds silence);
    bool isSilent() const { return cutTime_ && !hasCut_; }
    /// While this holds, it hangs up on every caller.
    bool hasCut() const { return hasCut_; }
    void mend();

    void relay();

private:
    struct End {
        explicit End(int connected);
        End(const End&) = delete;
        ~End();

        int socket;
        Bytes unsent;
    };
    struct Line {
        Line(int callerSocket, int serverSocket) : caller(callerSocket), server(serverSocket) {}

        End caller;
        End server;
    };

    void takeCallers();
    /// False once `from` has hung up.
    bool pass(End& from, End& to);

    Loopback listener_;
    int serverPort_;
    std::list<Line> lines_;
    std::optional<std::size_t> bytesLeft_;
    std::chrono::milliseconds silence_{};
    std::optional<std::chrono::steady_clock::time_point> cutTime_;
    bool hasCut_ = false;
};

} // namespace kav
