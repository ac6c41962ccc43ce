#pragma once

#include "client/frame/GameCanvas.h"
#include "client/login/ServerListScreen.h"
#include "support/FakeServer.h"
#include "support/RigTest.h"

#include <string>

namespace kav {

class TField;

/// The PC's two windows and phones from the oldest to a wide one of today; only 720 x 320 is 160 game pixels high.
inline const RigOptions EVERY_SIZE[] = {RigOptions{},      smallWindow(),      phone({400, 240}),
                                        phone({720, 320}), phone({1280, 720}), phone({2400, 1080})};

/// A started client that is worked as a player would, against a server that says nothing by itself.
class FrontTest : public AppTest {
protected:
    FrontTest() { painting = false; }

    static GameCanvas& canvas() { return GameCanvas::gI(); }
    static ServerListScreen& startScreen() { return ServerListScreen::gI(); }
    FakeServer& server() { return network().server(Client::current().tabIndex()); }

    /// From the splash of a first start to the picker, and from there to the start screen.
    void pickServer(int index);
    void pickServerAndConnect(int index = 0);
    /// A first start at that size, painted, up to the start screen and connected.
    void startConnectedAs(const RigOptions& options) {
        startAs(options);
        painting = true;
        pickServerAndConnect();
    }
    /// Sends a message and steps until the client has acted on it.
    void receive(int command, std::string_view hexPayload = {});

    using Rig::tap;
    void tap(Ref<Command> button);
    /// The start screen's button whose caption begins so.
    void tapButton(std::string_view caption);
    void tapLeftKey() { tap({10, canvas().h - 10}); }
    void tapCenterKey() { tap({canvas().hw, canvas().h - 10}); }
    void tapRightKey() { tap({canvas().w - 10, canvas().h - 10}); }
    void typeInto(const Ref<TField>& field, std::string_view text);
    /// The message dialog's text on one line; empty when it is not up.
    static std::string dialogText();
    static bool isLoadingShown() { return canvas().isLoadingScreenShown(); }
};

/// On the start screen, connected.
class LoginTest : public FrontTest {
protected:
    LoginTest() { pickServerAndConnect(); }

    /// The newest login request, as "user/password/type"; empty when there is none.
    std::string lastLogin();
    /// Accepts the login and lists one character, "Mio", with head 9.
    void acceptLogin();
};

/// A text as a message carries it, in the form that `hex` reads.
std::string utf(std::string_view text);
std::string record(std::string_view name);

} // namespace kav
