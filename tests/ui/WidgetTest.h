/*
 * Gives widget tests a connected client with nothing on screen but a stage they can hook into.
 * Packets go in through receive(), input through the base fixture's steps and taps, and results
 * come out as actions recorded by the stage or requests kept by the fake server.
 */
#pragma once

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/Packet.h"
#include "support/FakeServer.h"
#include "support/RigTest.h"

namespace kav {

using sandbox::Packet;
using testing::ElementsAre;
using testing::IsEmpty;

/// A screen without a world, on which a test hangs the widget under test.
struct WidgetScreen : mScreen, IActionListener {
    std::function<void()> onUpdate;
    std::function<void(int)> onKey;
    std::vector<int> performed;

    void update() override {
        if (onUpdate)
            onUpdate();
    }
    // Lets the base screen handle its keys first, then clears the presses so that none is seen
    // again on the next update.
    void updateKey() override {
        mScreen::updateKey();
        GameCanvas::gI().clearKeyPressed();
    }
    void keyPress(int keyCode) override {
        if (onKey)
            onKey(keyCode);
    }
    void perform(int idAction, const ActionParam&) override { performed.push_back(idAction); }
};

/// A connected client that shows an empty stage, 512 x 300 on a PC.
class WidgetTest : public AppTest {
protected:
    // The address must be set before connecting. Five steps let the connection come up, and
    // clearing the server afterwards leaves a test with nothing but its own requests.
    explicit WidgetTest(RigOptions options = {}) : AppTest(std::move(options)) {
        painting = false;
        stage->switchToMe();
        GameMidlet::gI().IP = "127.0.0.1";
        canvas.connect();
        step(5);
        server.clear();
    }

    // Skips the network and calls the controller directly, so the packet has been handled when
    // this returns.
    static void receive(const Packet& packet) {
        Message message(packet.command(), Bytes(packet.bytes().begin(), packet.bytes().end()));
        Controller::gI().onMessage(message);
    }

    Ref<Command> button(std::string_view caption, int action) { return makeRef<Command>(caption, stage, action); }

    // Lists the notices still waiting, not the one on show.
    static std::vector<std::string> queued(const InfoMe& bubble) {
        std::vector<std::string> texts;
        for (const Ref<InfoItem>& item : bubble.info.infoWaitToShow)
            texts.push_back(item->s);
        return texts;
    }

    GameCanvas& canvas = GameCanvas::gI();
    GameScr& game = GameScr::gI();
    FakeServer& server = network().server();
    Ref<WidgetScreen> stage = makeRef<WidgetScreen>();
};

class PhoneWidgetTest : public WidgetTest {
protected:
    PhoneWidgetTest() : WidgetTest(phone()) {}
};

} // namespace kav
