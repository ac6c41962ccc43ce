/*
 * Joins a sandbox server to the fake network of a rig, so that a real client can log in and play
 * within one process. Each tab has a Line, which hands the client's requests to the sandbox and
 * puts the sandbox's messages into the tab's FakeServer. The rig's beforeStep drives the sandbox's
 * time, so nothing moves unless the rig steps. enterGame works the client's own screens and steps
 * the rig until each stage is reached.
 */
#include "support/LocalSandbox.h"

#include "client/frame/GameCanvas.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/net/ResourceRecords.h"
#include "client/net/Service.h"
#include "client/platform/Rms.h"
#include "client/ui/InfoDlg.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Maps.h"

namespace kav {

class LocalSandbox::Line final : public sandbox::Connection {
public:
    Line(sandbox::Server& server, FakeServer& end) : end_(end) {
        end.onOpen = [this, &server] { server.opened(*this); };
        end.onClose = [this, &server] { server.closed(*this); };
        end.onRequest = [this, &server](const Request& request) {
            if (isAllowed(request.command))
                server.received(*this, request.command, request.payload);
        };
    }
    // The FakeServer belongs to the rig's network and outlives this line. Its callbacks hold
    // `this`, so a connection that ends later must not find them.
    ~Line() override {
        end_.onOpen = end_.onClose = nullptr;
        end_.onRequest = nullptr;
    }

    void send(int8_t command, ByteView payload) override {
        if (!isAllowed(command))
            return;
        // Dropped messages have returned above, so `sent` lists just what was queued for the
        // client.
        sent.push_back(command);
        if (keepsMessages)
            messages.push_back({command, Bytes(payload.begin(), payload.end())});
        end_.send(command, payload);
    }
    void close() override { end_.hangUp(); }

    bool hasSteppedBack = false;
    std::vector<int> sent;
    bool keepsMessages = false;
    Requests messages;

private:
    // Filters both directions: after stepping back, the icon request reaches the sandbox and its
    // answer, under the same command, reaches the client. Openings and closings are still
    // reported.
    bool isAllowed(int8_t command) const { return !hasSteppedBack || command == Cmd::REQUEST_ICON; }

    FakeServer& end_;
};

LocalSandbox::LocalSandbox(Rig& rig) : server(engine::resourceFolderBesideProgram() + "/../sandbox-art"), rig_(rig) {
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        lines_[tab] = std::make_unique<Line>(server, rig.network().server(tab));
    // The clock has already moved on when this runs, and the client's frame comes after it, so
    // messages sent here are queued before that frame.
    rig.beforeStep = [this] { server.update(rig_.clock.tickMillis()); };
    server.failed.listen([this](const std::string& failure) { failures.push_back(failure); });
    server.characterCreated.listen([this](sandbox::Player& player) {
        if (!beginsAtTheFirstTask) {
            player.taskId = sandbox::Player{}.taskId;
            player.place = {sandbox::VILLAGES[player.race], 0};
            player.at = sandbox::START_POINT;
        }
        // Comes last, so that the caller's changes win over the defaults above. Outside enterGame
        // it is empty.
        if (prepare_)
            prepare_(player);
    });
}

LocalSandbox::~LocalSandbox() {
    // The rig lives on, and its next step would otherwise call into a destroyed object.
    rig_.beforeStep = nullptr;
}

sandbox::Player& LocalSandbox::enterGame(int tabIndex, std::function<void(sandbox::Player&)> prepare,
                                         std::string account) {
    // Logging in takes many steps that nobody looks at, so they go unpainted; the caller's setting
    // is put back at the end.
    const bool wasPainting = std::exchange(rig_.painting, false);
    prepare_ = std::move(prepare);
    // A tab that had stepped back needs the sandbox's full answers again to log in.
    lines_.at(tabIndex)->hasSteppedBack = false;
    rig_.showTab(tabIndex);
    Rms::saveRMSInt("svselect", 0);
    download();

    auto& canvas = GameCanvas::gI();
    Rms::saveRMSString("acc", account.empty() ? text::concat("player", tabIndex + 1) : account);
    Rms::saveRMSString("pass", "secret");
    canvas.loginForm()->switchToMe();
    canvas.loginForm()->doLogin();
    // An account without a character arrives at the creation screen, one with a character at the
    // choice.
    waitFor("login", [&] { return canvas.isCurrent<CreateCharScr>() || canvas.isCurrent<ChooseCharScr>(); });

    if (canvas.isCurrent<CreateCharScr>())
        Service::gI().createChar(text::concat("Player", server.players().size()), 0, 64);
    else
        canvas.chooseCharScr->perform(1, {});
    waitFor("map", [&] { return canvas.isCurrent<GameScr>() && Char::myCharz()->statusMe == Char::A_STAND; });
    waitFor("map's title to go", [] { return !InfoDlg::gI().isShow; });

    // The function may refer to the caller's local variables, and must not touch a character made
    // later.
    prepare_ = nullptr;
    rig_.painting = wasPainting;
    return player(tabIndex);
}

void LocalSandbox::download() {
    waitFor("start screen", [] { return GameCanvas::gI().isCurrent<ServerListScreen>(); });
    // A client whose resources are there already requests nothing, but still waits for loadScreen.
    const auto isWhole = [] { return ResourceRecords::version() != ResourceRecords::NO_VERSION; };
    if (!isWhole())
        Service::gI().getResource(Service::RESOURCES_START);
    waitFor("download", [&] { return isWhole() && ServerListScreen::gI().loadScreen; });
}

sandbox::Player& LocalSandbox::player(int tabIndex) {
    for (sandbox::Player& candidate : server.players()) {
        // Matched by the connection's address, so a character counts while this tab's line is the
        // one playing it.
        if (candidate.connection == lines_.at(tabIndex).get())
            return candidate;
    }
    fail("this tab has no character in the game");
}

void LocalSandbox::stepBack(int tabIndex) {
    lines_.at(tabIndex)->hasSteppedBack = true;
}

const std::vector<int>& LocalSandbox::sent(int tabIndex) const {
    // A live reference: it grows with further steps and is emptied by clearSent.
    return lines_.at(tabIndex)->sent;
}

void LocalSandbox::clearSent(int tabIndex) {
    lines_.at(tabIndex)->sent.clear();
    lines_.at(tabIndex)->messages.clear();
}

void LocalSandbox::keepSentMessages(int tabIndex) {
    // Earlier messages are not recovered, and clearSent empties the list without turning this off.
    lines_.at(tabIndex)->keepsMessages = true;
}

Requests LocalSandbox::sentMessages(int tabIndex, int command, int subCommand) const {
    Requests found;
    for (const Request& message : lines_.at(tabIndex)->messages) {
        if (message.command == command &&
            (subCommand == NO_SUB_COMMAND || (!message.payload.empty() && int8_t(message.payload[0]) == subCommand)))
            found.push_back(message);
    }
    return found;
}

void LocalSandbox::waitFor(std::string_view what, const std::function<bool()>& done) {
    // Gives up after stepUntil's default of 1000 steps, and adds the current client's last failure
    // to the message.
    if (!rig_.stepUntil(done))
        fail(text::concat("waited in vain for the ", what, "; ", Client::current().failures().last()));
}

} // namespace kav
