// Three tabs on real sockets. The third one's connection is cut at a random byte.
#include "client/frame/GameCanvas.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginRecords.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/MsgDlg.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "e2e/CuttingProxy.h"
#include "engine/Files.h"
#include "sandbox/net/Listeners.h"
#include "sandbox/world/Presence.h"
#include "support/RigTest.h"

#include <filesystem>
#include <iostream>
#include <random>

namespace kav {
namespace {

using namespace std::chrono_literals;
namespace files = engine::files;

// The bystanders are tabs 0 and 1, each on the transport with its own number; tab 2 is the one
// that goes through a proxy.
constexpr int VICTIM = 2;
/// What the client says after a loss, and after a loss that has left its resources incomplete.
constexpr std::string_view LOSS_MESSAGE = "Máy chủ tắt hoặc mất sóng";
constexpr std::string_view RESTART_MESSAGE = "Có lỗi xảy ra, xin vui lòng khởi động lại game.";
/// Entries of the built-in server list.
enum Transport { TCP, WEB_SOCKET };
enum Phase { HANDSHAKE, RESOURCES, GAME_DATA, PLAY, PHASE_COUNT };

/// Leads the built-in server list's two entries to a sandbox on free ports, the victim through a proxy.
class Exchange final : public engine::net::Network {
public:
    std::unique_ptr<engine::net::Transport> connect(const engine::net::Target& target,
                                                    engine::net::Protocol& protocol) override {
        const int tab = target.channel / 2;
        const bool isWeb = !target.url.empty();
        ++attempts[tab];
        // Bystanders dial the sandbox directly. If the victim's TCP line was cut, an attempt on
        // the WebSocket entry gets the TCP proxy's port too, and that proxy hangs up on callers
        // until it is mended.
        int port = isWeb ? listeners.ports().webSocket : listeners.ports().tcp;
        // Until a cut is mended, the other entry is no way round it.
        if (tab == VICTIM)
            port = proxy((isWeb && !tcpProxy_.hasCut()) || webProxy_.hasCut() ? WEB_SOCKET : TCP).port();
        return sockets_->connect({isWeb ? text::concat("ws://127.0.0.1:", port) : "", "127.0.0.1", port}, protocol);
    }

    CuttingProxy& proxy(Transport transport) { return transport == TCP ? tcpProxy_ : webProxy_; }

    void serve() {
        listeners.runFor(2ms);
        tcpProxy_.relay();
        webProxy_.relay();
    }

    // The order of these members and the proxies below matters: the listeners need the server, and
    // the proxies need the ports that the listeners were given for port 0.
    sandbox::Server server{engine::resourceFolderBesideProgram() + "/../sandbox-art"};
    sandbox::Listeners listeners{server, {.tcp = 0, .webSocket = 0}};
    FixedTable<int, TAB_COUNT> attempts;

private:
    std::shared_ptr<Network> sockets_ = engine::net::makeSocketNetwork();
    CuttingProxy tcpProxy_{listeners.ports().tcp};
    CuttingProxy webProxy_{listeners.ports().webSocket};
};

// Counts the entries in Linux's /proc for this process. Reading the descriptor folder opens one
// itself, which adds the same to each count, so two results can still be compared.
std::pair<int, int> threadsAndDescriptors() {
    const auto count = [](const char* folder) {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    };
    return {count("/proc/self/task"), count("/proc/self/fd")};
}

// The dialog holds its text in lines, so they are joined before the comparison. The check on
// currentDialog keeps out text left over from a dialog that is closed.
bool dialogSays(std::string_view message) {
    const auto& canvas = GameCanvas::gI();
    return canvas.currentDialog == canvas.msgdlg && text::join(canvas.msgdlg->info, " ").starts_with(message);
}

bool isPlaying() {
    return GameCanvas::gI().isCurrent<GameScr>() && !Char::shared().isLoadingMap;
}

/// The parameter picks the phase, the transport and whether a silence comes first, and seeds the choice of the byte.
class CutConnection : public AppTest, public testing::WithParamInterface<int> {
protected:
    using Cache = std::map<std::string, Bytes>;

    explicit CutConnection(std::shared_ptr<Exchange> made = std::make_shared<Exchange>())
        : AppTest({.realNetwork = true, .dialler = made}), exchange(std::move(made)) {
        exchange->server.failed.listen([](const std::string& failure) { ADD_FAILURE() << failure; });
    }

    /// Steps until `done`, and has `act` done before each step. Only a hang takes as long as the limit.
    bool runUntil(const std::function<bool()>& done, const std::function<void()>& act = [] {}) {
        const auto limit = std::chrono::steady_clock::now() + 120s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                const auto& canvas = GameCanvas::gI();
                const mScreen& screen = *canvas.currentScreen;
                ADD_FAILURE() << "tab " << Client::current().tabIndex() << " hangs on " << typeid(screen).name() << ", "
                              << (canvas.currentDialog ? text::join(canvas.msgdlg->info, " ") : "no dialog");
                return false;
            }
            act();
            // For as long as the proxy reports silence, the client gets no step. Serving goes on,
            // because relay() is what makes the cut once its time has come.
            do {
                exchange->serve();
            } while (proxy.isSilent());
            stepUnpainted(1);
        }
        return true;
    }

    void open(int tab, Transport over) {
        enter(tab);
        Rms::saveRMSInt("svselect", over);
        LoginRecords::store(text::concat("player", tab), "secret");
        showTab(tab);
    }

    /// Does whatever a player would do next to get into the game.
    void pressOn() {
        enum { START_DOWNLOAD = 2, PLAY_BUTTON = 3, ENTER_GAME = 1 };
        auto& canvas = GameCanvas::gI();
        auto& start = ServerListScreen::gI();
        // True just on the first call after a change of screen, so that a character is created or
        // chosen once and not again on each step.
        const bool isNewScreen = std::exchange(lastScreen_, canvas.currentScreen.get()) != canvas.currentScreen.get();
        if (dialogSays(LOSS_MESSAGE)) {
            const Dialog& dialog = *canvas.currentDialog;
            Ref(dialog.right ? dialog.right : dialog.center)->performAction(); // "No" to another server, or "OK".
        } else if (canvas.isCurrent<ServerListScreen>() && start.testConnect == ServerListScreen::CONNECTED) {
            // Between the start of the download and its end neither branch applies, and the step
            // passes without a press.
            if (!start.loadScreen && !start.isGetData)
                start.perform(START_DOWNLOAD, {});
            else if (start.loadScreen && Rms::exists("ResVersion"))
                start.perform(PLAY_BUTTON, {});
        } else if (canvas.isCurrent<ServerListScreen>() && !start.isAutoConect) {
            start.selectServer(); // The "OK" has stopped the attempts.
        } else if (isNewScreen && canvas.isCurrent<CreateCharScr>()) {
            Service::gI().createChar(text::concat("Player", Client::current().tabIndex()), 0, 64);
        } else if (isNewScreen && canvas.isCurrent<ChooseCharScr>()) {
            canvas.chooseCharScr->perform(ENTER_GAME, {});
        }
    }

    bool logIn() {
        return runUntil(isPlaying, [this] { pressOn(); });
    }

    static sandbox::Player* playerOf(Exchange& exchange) { return exchange.server.findPlayer(Char::myCharz()->charID); }

    /// Keeps the entered tab's line busy.
    void travel() {
        // The next move waits until the last has ended. From map 1 the player goes to 2, from
        // elsewhere to 1, which gives the proxy bytes to count.
        if (sandbox::Player* player = playerOf(*exchange); player && player->isInPlace)
            sandbox::moveToMap(exchange->server, *player, player->place.map == 1 ? 2 : 1);
    }

    /// The downloaded records: resource files and game data, each with their versions.
    Cache cache() const {
        Cache records;
        for (const std::string& name : files::list(dataFolder())) {
            const bool isResource = name.starts_with("x2") && !name.starts_with("x2blend");
            if (isResource || name.starts_with("JX") || name.starts_with("ResVersion"))
                records[name] = files::read(dataFolder() + "/" + name).value();
        }
        return records;
    }

    static std::size_t bytesOf(const Cache& records, std::string_view prefix) {
        std::size_t bytes = 0;
        for (const auto& [name, content] : records)
            bytes += name.starts_with(prefix) ? content.size() : 0;
        return bytes;
    }

    // HANDSHAKE counts as reached at once, so its cut is set before the tab is stepped. ResVersion
    // marks the end of the resources and so the start of the game data.
    bool hasReachedPhase() const {
        switch (phase) {
        case RESOURCES:
            return ServerListScreen::gI().isGetData;
        case GAME_DATA:
            return Rms::exists("ResVersion");
        case PLAY:
            return isPlaying();
        default:
            return true;
        }
    }

    void playUntilCut(const Cache& whole) {
        // Upper bounds for the cut's position, the middle two taken from the sizes of an
        // undisturbed download. They are divisors below, so `whole` must hold records. "JX_" picks
        // a part of what "JX" picks.
        const FixedTable<std::size_t, PHASE_COUNT> lengths{
            {transport == TCP ? 64u : 512u, bytesOf(whole, "JX_") + bytesOf(whole, "x2"), bytesOf(whole, "JX"), 4096}};
        ASSERT_TRUE(runUntil([this] { return hasReachedPhase(); }, [this] { pressOn(); }));
        // Counting begins when the phase is reached and takes in both directions. The same
        // parameter gives the same number for the same length. It can be 0, and the cut is then
        // due as soon as there is a line.
        proxy.cutAfter(std::mt19937(static_cast<unsigned>(GetParam()))() % lengths[phase], isLate ? 520ms : 0ms);
        ASSERT_TRUE(runUntil([this] { return proxy.hasCut(); }, [this] { isPlaying() ? travel() : pressOn(); }));
    }

    void expectProperEnding() {
        const auto asksForRestart = [] { return dialogSays(RESTART_MESSAGE); };
        const auto tellsOfLoss = [] { return dialogSays(LOSS_MESSAGE); };
        // `before` is read when the lambda is made, so just the dials after this point count as a
        // retry.
        const auto hasRetried = [&, before = exchange->attempts[VICTIM]] {
            return exchange->attempts[VICTIM] > before;
        };
        ASSERT_TRUE(runUntil([&] { return asksForRestart() || tellsOfLoss() || hasRetried(); }));
        std::cout << "soak: " << (asksForRestart() ? "restart" : tellsOfLoss() ? "message" : "retry") << '\n';

        // Resource files without ResVersion mean a download that stopped halfway. The client must
        // ask for a restart in this case and in no other.
        const bool isAmidResources = bytesOf(cache(), "x2") > 0 && !Rms::exists("ResVersion");
        EXPECT_EQ(asksForRestart(), isAmidResources);
        if (isLate && phase != HANDSHAKE) {
            EXPECT_TRUE(asksForRestart() || tellsOfLoss()) << "a connection that had lasted was lost in silence";
        }
    }

    void expectUndisturbed(int tab, int attempts) {
        enter(tab);
        EXPECT_TRUE(isPlaying());
        EXPECT_FALSE(GameCanvas::gI().currentDialog);
        // An unchanged count shows that the tab kept its connection; the move to map 3 then shows
        // that the line still works.
        EXPECT_EQ(exchange->attempts[tab], attempts);
        sandbox::moveToMap(exchange->server, *playerOf(*exchange), 3);
        EXPECT_TRUE(runUntil([this] { return playerOf(*exchange)->isInPlace; }));
    }

    void cutAndRecover() {
        for (const Transport over : {TCP, WEB_SOCKET}) {
            open(over, over);
            ASSERT_TRUE(logIn());
        }
        // The bystanders' logins have filled the cache. Its copy is the measure for the end, and
        // the files go so that the victim has to download them anew.
        const Cache whole = cache();
        for (const auto& record : whole)
            files::remove(dataFolder() + "/" + record.first);
        const auto attempts = exchange->attempts;
        // Taken before the victim connects, so it is the count to return to once its connection is
        // gone.
        const auto held = threadsAndDescriptors();

        open(VICTIM, transport);
        ASSERT_NO_FATAL_FAILURE(playUntilCut(whole));
        ASSERT_NO_FATAL_FAILURE(expectProperEnding());
        const bool mustRestart = dialogSays(RESTART_MESSAGE);
        EXPECT_TRUE(runUntil([&] { return threadsAndDescriptors() == held; })) << "a thread or socket is left";

        for (const int tab : {0, 1})
            expectUndisturbed(tab, attempts[tab]);
        proxy.mend();
        if (mustRestart)
            restart();
        showTab(VICTIM);
        ASSERT_TRUE(logIn());
        EXPECT_TRUE(cache() == whole) << "a cut download was taken for whole";
    }

    // Parameter 11 gives phase 3, PLAY; 11 / 4 = 2 is even, so TCP; and 2 / 2 = 1 is odd, so the
    // cut comes late, after 520 ms of silence.
    const Phase phase = static_cast<Phase>(GetParam() % PHASE_COUNT);
    const Transport transport = static_cast<Transport>(GetParam() / PHASE_COUNT % 2);
    const bool isLate = GetParam() / PHASE_COUNT / 2 % 2 == 1;
    std::shared_ptr<Exchange> exchange;
    // Members are set in the order they are declared, so this must stay below `exchange` and
    // `transport`.
    CuttingProxy& proxy = exchange->proxy(transport);

private:
    const mScreen* lastScreen_ = nullptr;
};

TEST_P(CutConnection, EndsProperlyAndALaterLoginWorks) {
    cutAndRecover();
}
// 4 is a WebSocket handshake, 1 resources over TCP, 6 game data over WebSocket and 11 late play
// over TCP.
INSTANTIATE_TEST_SUITE_P(EachPhase, CutConnection, testing::Values(4, 1, 6, 11));
// GoogleTest skips names that begin with DISABLED_ unless told to run them. The 200 values go
// through the 16 combinations at least 12 times, each time with another seed.
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, CutConnection, testing::Range(0, 200));

} // namespace
} // namespace kav
