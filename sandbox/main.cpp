/*
 * Turns the command line into ports, then runs the sandbox server on them until a signal stops it.
 * main sets up signal handling first, then has parsePorts check the arguments, and hands over to
 * serve, which ties a Server to its Listeners and prints what happens. The exit status is 2 for
 * arguments that do not parse, 1 for an exception out of serve, such as a taken port, and 0 after
 * a stop by signal.
 */
#include "sandbox/Server.h"
#include "sandbox/net/Listeners.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <span>
#include <unistd.h>

namespace {

constexpr std::string_view USAGE =
    "usage: kav-sandbox [--trace] [--tcp-port N] [--ws-port N] [--second-port N]\n"
    "The defaults are 14445, 8081 and no second port; 0 takes any free port.\n"
    "--trace prints the command of each request, after the name of the character that sent it.\n";

std::optional<sandbox::Ports> parsePorts(std::span<char*> arguments) {
    sandbox::Ports ports;
    // Options go in pairs of name and value. A lone argument at the end stays in the span, and the
    // return below then refuses the whole line.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view option = arguments[0];
        // What is no number becomes -1, so the range check refuses it together with negative
        // ports.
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

/// A crash still ends the server, but says so where its failures go: without a word a log would just stop.
extern "C" void reportCrash(int signal) {
    // Filled in by hand and sent with a bare write, as streams and allocation may not be used in a
    // signal handler. Counting back from the closing null and the line break, the two digits stand
    // at size - 4 and size - 3: signal 11 turns "00" into "11".
    char line[] = "kav-sandbox: crashed with signal 00\n";
    line[sizeof line - 4] = static_cast<char>('0' + signal / 10 % 10);
    line[sizeof line - 3] = static_cast<char>('0' + signal % 10);
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line, sizeof line - 1);
    // The default action must be back before the signal is raised again, or this handler would run
    // again instead of the process ending.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void serve(const sandbox::Ports& wanted, bool isTracing) {
    // The art is looked up beside the executable, wherever the program is started from.
    sandbox::Server server(std::filesystem::canonical("/proc/self/exe").parent_path() / "sandbox-art");
    server.failed.listen([](const std::string& failure) { std::cerr << "kav-sandbox: " << failure << '\n'; });
    if (isTracing) {
        server.requested.listen([](const sandbox::Session& session, int command) {
            std::cout << (session.player ? session.player->name : "-") << ' ' << command << std::endl;
        });
    }
    // Declared after the server, so destroyed before it: on their way out the listeners still tell
    // the server which connections closed.
    sandbox::Listeners listeners(server, wanted);

    const sandbox::Ports& ports = listeners.ports();
    std::cout << "kav-sandbox on 127.0.0.1: TCP " << ports.tcp << ", WebSocket " << ports.webSocket;
    if (ports.second)
        std::cout << ", downloads " << *ports.second;
    std::cout << std::endl;
    const int signal = listeners.runUntilSignalled();
    std::cerr << "kav-sandbox: stopped by signal " << signal << '\n';
}

} // namespace

int main(int argc, char** argv) {
    // Whoever reads the output may go first, as `| head` does: then writing it fails instead of ending the server.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int fatal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(fatal, reportCrash);
    const auto arguments = std::span(argv, static_cast<std::size_t>(argc)).subspan(1);
    // The flag counts only as the first argument; further on, parsePorts takes it for an unknown
    // option.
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
