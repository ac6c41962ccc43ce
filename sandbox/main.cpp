#include "sandbox/Server.h"
#include "sandbox/net/Listeners.h"

#include <filesystem>
#include <iostream>
#include <span>

namespace {

constexpr std::string_view USAGE =
    "usage: kav-sandbox [--trace] [--tcp-port N] [--ws-port N] [--second-port N]\n"
    "The defaults are 14445, 8081 and no second port; 0 takes any free port.\n"
    "--trace prints the command of each request, after the name of the character that sent it.\n";

std::optional<sandbox::Ports> parsePorts(std::span<char*> arguments) {
    sandbox::Ports ports;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view option = arguments[0];
        const int port = kav::text::parseInt(arguments[1]).value_or(-1);
        if (port < 0 || port > UINT16_MAX)
            return std::nullopt;
        if (option == "--tcp-port")
            ports.tcp = port;
        else if (option == "--ws-port")
            ports.webSocket = port;
        else if (option == "--second-port")
            ports.second = port;
        else
            return std::nullopt;
    }
    return arguments.empty() ? std::optional(ports) : std::nullopt;
}

void serve(const sandbox::Ports& wanted, bool isTracing) {
    sandbox::Server server(std::filesystem::canonical("/proc/self/exe").parent_path() / "sandbox-art");
    server.failed.listen([](const std::string& failure) { std::cerr << "kav-sandbox: " << failure << '\n'; });
    if (isTracing) {
        server.requested.listen([](const sandbox::Session& session, int command) {
            std::cout << (session.player ? session.player->name : "-") << ' ' << command << std::endl;
        });
    }
    sandbox::Listeners listeners(server, wanted);

    const sandbox::Ports& ports = listeners.ports();
    std::cout << "kav-sandbox on 127.0.0.1: TCP " << ports.tcp << ", WebSocket " << ports.webSocket;
    if (ports.second)
        std::cout << ", downloads " << *ports.second;
    std::cout << std::endl;
    listeners.runUntilSignalled();
}

} // namespace

int main(int argc, char** argv) {
    const auto arguments = std::span(argv, static_cast<std::size_t>(argc)).subspan(1);
    const bool isTracing = !arguments.empty() && std::string_view(arguments[0]) == "--trace";
    const auto ports = parsePorts(arguments.subspan(isTracing ? 1 : 0));
    if (!ports) {
        std::cerr << USAGE;
        return 2;
    }
    try {
        serve(*ports, isTracing);
    } catch (const std::exception& error) {
        std::cerr << "kav-sandbox: " << error.what() << '\n';
        return 1;
    }
}
