#pragma once

#include "client/net/ISession.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kav {

/// What a session has reported and the screen manager has not yet acted on.
struct ConnectionEvents {
    bool isConnectOK = false;
    bool isConnectionFail = false;
    bool isDisconnected = false;
};

/// Hands each message of either session to the one handler of its command. A failing handler ends that message alone.
class Controller final : public IMessageHandler {
public:
    using Handler = std::function<void(Message&)>;

    /// Registers everything that MessageHandlers.cpp lists.
    Controller();
    static Controller& gI();

    /// Holds back the messages of both sessions while the own character is in transit.
    bool isStopReadMessage = false;
    /// The server is streaming resource files.
    bool isLoadingData = false;

    void on(int8_t command, Handler handler) { add(commands_, command, std::move(handler)); }
    // The handler of a sub-command finds the reader just behind the sub-command's byte.
    void onNotMap(int8_t subCommand, Handler handler) { add(notMap_, subCommand, std::move(handler)); }
    void onNotLogin(int8_t subCommand, Handler handler) { add(notLogin_, subCommand, std::move(handler)); }
    void onSubCommand(int8_t subCommand, Handler handler) { add(subCommands_, subCommand, std::move(handler)); }
    /// Every registration, in order, as "44" or "-28/4".
    const std::vector<std::string>& registrations() const { return registrations_; }

    void onMessage(Message& message) override;
    void onConnectionFail(bool isMain) override { events(isMain).isConnectionFail = true; }
    void onDisconnected(bool isMain) override { events(isMain).isDisconnected = true; }
    void onConnectOK(bool isMain) override { events(isMain).isConnectOK = true; }

    ConnectionEvents& events(bool isMain) { return isMain ? mainEvents_ : secondEvents_; }

private:
    struct Handlers {
        const char* prefix;
        std::array<Handler, 256> byCommand;

        void run(int8_t command, Message& message) const;
    };

    void add(Handlers& handlers, int8_t command, Handler handler);
    void dispatch(Message& message) const;

    Handlers commands_{""};
    Handlers notMap_{"-28/"};
    Handlers notLogin_{"-29/"};
    Handlers subCommands_{"-30/"};
    std::vector<std::string> registrations_;
    ConnectionEvents mainEvents_;
    ConnectionEvents secondEvents_;
};

void registerMessageHandlers(Controller& controller);

} // namespace kav
