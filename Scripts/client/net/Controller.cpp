/*
 * Finds the handler of a message by its command byte and runs it. Three commands are only
 * envelopes: their first payload byte is read here and picks the handler from a separate table.
 */
#include "client/net/Controller.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "engine/Engine.h"

namespace kav {

Controller::Controller() {
    registerMessageHandlers(*this);
}

Controller& Controller::gI() {
    return perClient<Controller>();
}

void Controller::add(Handlers& handlers, int8_t command, Handler handler) {
    // The cast maps signed commands onto 0 to 255, so -28 uses slot 228. Registering a command
    // twice replaces the handler, yet registrations_ lists both.
    handlers.byCommand[static_cast<uint8_t>(command)] = std::move(handler);
    registrations_.push_back(text::concat(handlers.prefix, int{command}));
}

void Controller::Handlers::run(int8_t command, Message& message) const {
    // A command without a handler is passed over silently.
    if (const Handler& handler = byCommand[static_cast<uint8_t>(command)])
        handler(message);
}

void Controller::onMessage(Message& message) {
    const std::string command = std::to_string(message.command);
    Client::current().engine().log().info("<<<Read cmd= " + command);
    GameCanvas::gI().timeLoading = 15;
    ModFunc::GI().onServerMessage();
    // The sub-command byte is read inside the guard too, so a message too short to hold one is
    // treated like a failing handler.
    guarded("message " + command, [&] { dispatch(message); });
}

void Controller::dispatch(Message& message) const {
    switch (message.command) {
    case Cmd::NOT_MAP:
        return notMap_.run(message.reader().readByte(), message);
    case Cmd::NOT_LOGIN:
        return notLogin_.run(message.reader().readByte(), message);
    case Cmd::SUB_COMMAND: {
        const int8_t subCommand = message.reader().readByte();
        Client::current().engine().log().info("byte: " + std::to_string(subCommand));
        return subCommands_.run(subCommand, message);
    }
    default:
        return commands_.run(message.command, message);
    }
}

} // namespace kav
