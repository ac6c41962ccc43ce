#pragma once

#include "client/net/Controller.h"
#include "client/net/Session.h"
#include "support/FakeServer.h"
#include "support/RigTest.h"

namespace kav {

/// Writes down what the sessions report: "44" for a message, and "open", "lost" or "failed" for an event, with a "2"
/// when it is the secondary session's.
class SessionListener : public IMessageHandler {
public:
    void onMessage(Message& message) override { heard_.push_back(std::to_string(message.command)); }
    void onConnectionFail(bool isMain) override { heard_.push_back(isMain ? "failed" : "failed2"); }
    void onDisconnected(bool isMain) override { heard_.push_back(isMain ? "lost" : "lost2"); }
    void onConnectOK(bool isMain) override { heard_.push_back(isMain ? "open" : "open2"); }

    /// Gives the current client's sessions their turn, and returns what they had to tell.
    std::vector<std::string> listen() {
        for (Session* session : std::initializer_list<Session*>{&Session_ME::gI(), &Session_ME2::gI()}) {
            session->setHandler(*this);
            session->reportEvents();
            session->update();
        }
        return std::exchange(heard_, {});
    }

private:
    std::vector<std::string> heard_;
};

/// A started client on its start screen, connected to a server that says nothing by itself.
class ConnectedTest : public AppTest {
protected:
    ConnectedTest();

    FakeServer& server() { return network().server(Client::current().tabIndex()); }
    /// Takes the current client from its splash to that state.
    void connect();
    /// Has one message handled, and returns the requests that it caused.
    Requests answerTo(int command, ByteView payload);
    Requests answerTo(int command, std::string_view hexPayload) { return answerTo(command, hex(hexPayload)); }
};

} // namespace kav
