#pragma once

#include "client/ui/InfoMe.h"
#include "client/world/character/Char.h"
#include "client/world/screen/FlyTexts.h"
#include "client/world/screen/GameScr.h"
#include "support/FakeServer.h"
#include "support/LocalSandbox.h"
#include "support/RigTest.h"

namespace kav {

/// The started program with the sandbox behind every tab. `world.enterGame(tab)` logs one in, and the sandbox goes on
/// answering it. For another platform or screen, call `startAs(phone())` first.
class SandboxTest : public AppTest {
protected:
    explicit SandboxTest(RigOptions options = {}) : AppTest(std::move(options)) {}
    ~SandboxTest() override { EXPECT_THAT(world.failures, testing::IsEmpty()) << "the sandbox failed"; }

    /// The own character of the entered tab.
    static Char& me() { return *Char::myCharz(); }

    /// The newest notice of the in-game screen's bubble: the last one waiting to be shown, or else the one on show.
    static std::string newestNotice() {
        const Info& notices = GameScr::gI().info1->info;
        if (!notices.infoWaitToShow.empty())
            return notices.infoWaitToShow.lastElement()->s;
        return notices.info ? notices.info->s : "";
    }

    /// The texts rising over the figures now.
    static std::vector<std::string> flyTexts() {
        std::vector<std::string> texts;
        for (const FlyText& slot : FlyTexts::gI().slots) {
            if (slot.isBusy())
                texts.push_back(slot.text);
        }
        return texts;
    }

    /// Logs the first tab in at that place, unpainted, and lets the map load.
    sandbox::Player& enterAt(int map, int x) {
        painting = false;
        sandbox::Player& player = world.enterGame(0, [=](sandbox::Player& newcomer) {
            newcomer.place.map = map;
            newcomer.at.x = x;
        });
        step(40);
        return player;
    }

    LocalSandbox world{*this};
    /// The first tab's server.
    FakeServer& server = network().server(0);
};

/// The first tab's character, of race 0 and with the id `MY_ID`, stands at (200, 408) on an empty map, with the
/// sandbox's game data loaded. The test plays the server from here on; `server` has seen no request yet.
class InGame : public SandboxTest {
protected:
    static constexpr int MY_ID = 7;

    explicit InGame(RigOptions options = {}) : SandboxTest(std::move(options)) {
        world.enterGame(0, [](sandbox::Player& player) {
            player.id = MY_ID;
            player.place.map = LocalSandbox::EMPTY_MAP;
        });
        world.stepBack();
        step();
        server.clear();
    }

    /// Sends a message and steps once, so that the client has handled it.
    void receive(int command, std::string_view hexPayload = {}) {
        server.send(command, hexPayload);
        step();
    }
    void receive(const sandbox::Packet& packet) {
        server.send(packet.command(), packet.bytes());
        step();
    }
};

} // namespace kav
