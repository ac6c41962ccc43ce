// The sandbox as its own program, started the way scripts and CI start it, on free ports of 127.0.0.1.
#include "client/net/Cmd.h"
#include "client/platform/Text.h"

#include <arpa/inet.h>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace kav {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the address sanitizer, while Clang answers through __has_feature, so
// both are asked.
constexpr bool IS_ADDRESS_SANITIZED = true;
#elif defined(__has_feature)
constexpr bool IS_ADDRESS_SANITIZED = __has_feature(address_sanitizer);
#else
constexpr bool IS_ADDRESS_SANITIZED = false;
#endif

/// The program with `--trace`, its output and its errors through pipes, and the dispositions of a fresh shell.
class SandboxProcess {
public:
    // Makes two pipes, gives their writing ends to the child as its output and errors, and keeps
    // the reading ends. The spawn result is checked last, once the attributes and the parent's
    // writing ends have been released.
    SandboxProcess() {
        std::array<int, 2> outputEnds{}, errorEnds{};
        if (pipe(outputEnds.data()) != 0 || pipe(errorEnds.data()) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outputEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errorEnds[1], STDERR_FILENO);
        // If the child kept a reading end of its own output, closeOutput would not leave the pipe
        // without a reader, and the child's writes would never fail as the first test needs.
        for (const int unused : {outputEnds[0], errorEnds[0]})
            posix_spawn_file_actions_addclose(&actions, unused);
        // A test before may have ignored SIGPIPE, which the program would inherit.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Without this flag the set of default signals above is ignored.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

        // The link is resolved to the test program itself, beside which the sandbox must lie.
        const std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "kav-sandbox");
        // Port 0 lets the system pick a free one, so the port must be read from the first line of
        // output. argv points into these strings, which must stay unchanged until the spawn.
        std::vector<std::string> arguments{program, "--trace", "--tcp-port", "0", "--ws-port", "0"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int failure = posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        // While the parent held a writing end, a read would never see the end of the output, even
        // after the child had died.
        close(outputEnds[1]);
        close(errorEnds[1]);
        output_ = outputEnds[0];
        errors_ = errorEnds[0];
        if (failure != 0)
            throw std::runtime_error("cannot start " + program);
    }
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;
    ~SandboxProcess() {
        if (isRunning()) {
            kill(pid_, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(pid_, nullptr, 0);
        }
        closeOutput();
        close(errors_);
    }

    std::string readLine() { return lineFrom(output_); }
    std::string readError() { return lineFrom(errors_); }
    /// As a reader of the output that has gone away.
    void closeOutput() {
        // The descriptor is forgotten as it is closed, so the destructor cannot close a number
        // that has since been given to something else.
        if (output_ >= 0)
            close(std::exchange(output_, -1));
    }
    // A successful waitpid collects the child, which works only once. The status is therefore
    // kept, and later calls answer from it; another waitpid would fail and look like a running
    // child.
    bool isRunning() {
        if (status_)
            return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_)
            return true;
        status_ = status;
        return false;
    }
    /// How it ended: the exit status, or 128 plus the signal that ended it.
    int stop(int signal = SIGTERM) {
        // A program that has already ended gets no signal, and its own status is reported.
        // Otherwise this blocks until the signal has ended it.
        if (isRunning()) {
            kill(pid_, signal);
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = status;
        }
        return WIFSIGNALED(*status_) ? 128 + WTERMSIG(*status_) : WEXITSTATUS(*status_);
    }

private:
    static std::string lineFrom(int pipeEnd) {
        std::string line;
        // Reads byte by byte, so nothing after the line break is taken from the next call. At the
        // end of the pipe it returns what it has, perhaps nothing.
        for (char c = 0; read(pipeEnd, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    int errors_ = -1;
    std::optional<int> status_;
};

/// A client's line, as far as a key and keyed requests go.
class Line {
public:
    explicit Line(int port) {
        // After ten seconds without data a recv fails, so a silent sandbox fails the test instead
        // of hanging it.
        const timeval patience{.tv_sec = 10};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { close(socket_); }

    /// Asks for the key, which comes in the clear: a header of three bytes, the key's length and the key first.
    void takeKey() {
        // This request goes out unencrypted and does not advance sent_.
        sendBytes({static_cast<uint8_t>(Cmd::GET_SESSION_ID), 0, 0});
        const Bytes header = receive(3);
        // The length has its high byte first: 1 and 4 mean 260. If nothing came, `at` throws.
        const Bytes reply = receive(header.at(1) << 8 | header.at(2));
        // Each byte after the first is chained to the key byte before it: a reply of 3, 5, 6, 7
        // gives the key 5, 3, 4.
        for (int i = 1; i <= reply.at(0); ++i)
            key_.push_back(reply.at(i) ^ (key_.empty() ? 0 : key_.back()));
    }
    void request(int8_t command, Bytes payload = {}) {
        // The length's high byte is fixed at 0, so a payload may have at most 255 bytes.
        Bytes frame{static_cast<uint8_t>(command), 0, static_cast<uint8_t>(payload.size())};
        frame.insert(frame.end(), payload.begin(), payload.end());
        // The header is encrypted too. The position in the key runs on from one request to the
        // next: with a key of 4 bytes, a second request after a frame of 3 starts at index 3.
        // takeKey must come first, as an empty key has no position.
        for (uint8_t& byte : frame)
            byte ^= key_.at(sent_++ % key_.size());
        sendBytes(frame);
    }
    /// Waits for bytes; none when the other end has gone.
    Bytes receive(std::size_t count) {
        Bytes bytes(count);
        std::size_t done = 0;
        // TCP may deliver the bytes in pieces, so it reads on until the count is reached. A
        // timeout counts as a line that has gone.
        while (done < count) {
            const ssize_t got = recv(socket_, bytes.data() + done, count - done, 0);
            if (got <= 0)
                return {};
            done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

private:
    // MSG_NOSIGNAL keeps a closed connection from ending the test program with SIGPIPE.
    void sendBytes(const Bytes& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    Bytes key_;
    std::size_t sent_ = 0;
};

// Takes the word after "TCP" up to its comma: "TCP 5000, ..." gives 5000. Where there is no such
// word or number it gives 0, which the tests refuse.
int tcpPortIn(std::string_view firstLine) {
    const auto words = text::split(firstLine, " ");
    const auto tcp = std::ranges::find(words, "TCP");
    return tcp != words.end() && tcp + 1 != words.end() ? text::parseInt(text::split(*(tcp + 1), ",")[0]).value_or(0)
                                                        : 0;
}

TEST(SandboxProcess, KeepsServingWhenTheReaderOfItsTraceHasGone) {
    SandboxProcess sandbox;
    const int port = tcpPortIn(sandbox.readLine());
    ASSERT_GT(port, 0);
    Line line(port);
    line.takeKey();
    line.request(Cmd::FINISH_UPDATE);
    // Shows that the trace works while it has a reader, before that reader goes away.
    EXPECT_EQ(sandbox.readLine(), text::concat("- ", Cmd::FINISH_UPDATE));

    sandbox.closeOutput();
    constexpr uint8_t CLIENT_INFO = 2, PC = 4, ZOOM = 1;
    line.request(Cmd::NOT_LOGIN, {CLIENT_INFO, PC, ZOOM}); // Traced, then answered with the resource offer.
    EXPECT_FALSE(line.receive(3).empty()) << "the sandbox ended";
    EXPECT_TRUE(sandbox.isRunning());
    EXPECT_EQ(sandbox.stop(), 0) << "a stop asked for is an ordinary end";
    EXPECT_EQ(sandbox.readError(), "kav-sandbox: stopped by signal 15");
}

TEST(SandboxProcess, ACrashSaysSoBeforeTheEnd) {
    if (IS_ADDRESS_SANITIZED)
        GTEST_SKIP() << "the address sanitizer keeps the crash signals, and reports a crash itself";
    SandboxProcess sandbox;
    // Waits for the first line, so the signal does not hit a program that is still starting.
    ASSERT_GT(tcpPortIn(sandbox.readLine()), 0);
    EXPECT_EQ(sandbox.stop(SIGSEGV), 128 + SIGSEGV);
    EXPECT_EQ(sandbox.readError(), "kav-sandbox: crashed with signal 11");
}

} // namespace
} // namespace kav
