// The only source of the engine that includes Asio and Beast, which are slow to compile.
#include "engine/net/Network.h"
#include "engine/net/WebSocketAddress.h"

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <functional>
#include <mutex>
#include <openssl/err.h>
#include <stdexcept>
#include <thread>

namespace engine::net {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using namespace std::chrono_literals;

using Clock = std::chrono::steady_clock;
using Error = boost::system::error_code;
using Done = std::function<void(Error)>;
using Transferred = std::function<void(Error, std::size_t)>;

// Over plain TCP, cutFrames() waits this long after each whole frame and reads nothing meanwhile.
// WebSocket connections skip it.
constexpr auto PAUSE_AFTER_TCP_FRAME = 5ms;
// Counted from prepareWebSocket(), so it covers the look-up, the TCP connect, TLS and the upgrade
// together.
constexpr auto WEBSOCKET_OPEN_LIMIT = 15s;
constexpr auto KEEP_ALIVE = 20s;
// The most that one read hands to the protocol; a longer frame arrives over several reads.
constexpr std::size_t RECEIVE_BYTES = 16384;

/// What is spoken over a connected socket.
class Stream {
public:
    virtual ~Stream() = default;

    // May call done before it returns, as TcpStream does, so callers must have their state ready
    // first.
    virtual void handshake(Done done) = 0;
    // Completes with whatever has arrived, not with a full buffer. The memory must stay valid
    // until done is called.
    virtual void read(asio::mutable_buffer into, Transferred done) = 0;
    // Completes once the whole frame is written. The bytes are not copied, and a second write must
    // wait for done.
    virtual void write(asio::const_buffer frame, Transferred done) = 0;
};

class TcpStream final : public Stream {
public:
    explicit TcpStream(tcp::socket& socket) : socket_(socket) {}

    void handshake(Done done) override { done({}); }
    void read(asio::mutable_buffer into, Transferred done) override { socket_.async_read_some(into, std::move(done)); }
    void write(asio::const_buffer frame, Transferred done) override {
        asio::async_write(socket_, frame, std::move(done));
    }

private:
    // Borrowed from the transport, which declares its socket before its stream and so destroys it
    // after.
    tcp::socket& socket_;
};

// Layer is the socket itself or TLS over it; either way the socket is held by reference and stays
// the transport's.
template <class Layer>
class WebSocketStream : public Stream {
public:
    // The extra arguments go to the layer's constructor: the TLS context for a secure stream,
    // nothing for a plain one.
    template <class... LayerArguments>
    WebSocketStream(WebSocketAddress address, tcp::socket& socket, LayerArguments&... arguments)
        : address_(std::move(address)), stream_(socket, arguments...), keepAlive_(socket.get_executor()) {
        // Beast sends text messages by default, and those must be valid UTF-8, which arbitrary
        // frame bytes are not.
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.read_message_max(0); // Messages are read piecewise, and the protocol limits its own frames.
        // Runs when the upgrade request is built, during the handshake, so it keeps its own copy
        // of the origin.
        stream_.set_option(
            websocket::stream_base::decorator([origin = address_.origin()](websocket::request_type& request) {
                request.set(boost::beast::http::field::origin, origin);
            }));
    }

    // Pings are first scheduled here, since none may be sent before the upgrade has succeeded.
    void handshake(Done done) override {
        stream_.async_handshake(address_.hostHeader(), address_.resource, Done([this, done](Error error) {
                                    if (!error)
                                        pingLater();
                                    done(error);
                                }));
    }
    // Message boundaries are dropped: the protocol sees a run of bytes, just as over TCP, and cuts
    // its frames itself. Beast also handles incoming control frames only while a read is in
    // progress.
    void read(asio::mutable_buffer into, Transferred done) override { stream_.async_read_some(into, std::move(done)); }
    void write(asio::const_buffer frame, Transferred done) override { stream_.async_write(frame, std::move(done)); }

protected:
    WebSocketAddress address_;
    // The false leaves out support for per-message compression.
    websocket::stream<Layer, false> stream_;

private:
    /// Beast's own keep-alive would end the connection over a missing pong.
    void pingLater() {
        keepAlive_.expires_after(KEEP_ALIVE);
        // Each ping's completion arms the next wait, so no two pings overlap. Errors are ignored
        // here because a broken line shows itself in a read or a write; the cycle stops when the
        // io_context does.
        keepAlive_.async_wait(Done([this](Error) { stream_.async_ping({}, Done([this](Error) { pingLater(); })); }));
    }

    asio::steady_timer keepAlive_;
};

class SecureWebSocketStream final : public WebSocketStream<asio::ssl::stream<tcp::socket&>> {
public:
    using WebSocketStream::WebSocketStream;

    // TLS comes first, and the upgrade runs inside it only if TLS succeeded. Host name and
    // verification must be set before the TLS handshake starts, because it uses them.
    void handshake(Done done) override {
        auto& tls = stream_.next_layer();
        Error notANumber;
        // Parsing is only a test: it fails for a name and succeeds for an IPv4 or IPv6 number.
        asio::ip::make_address(address_.host, notANumber);
        if (notANumber) // SNI carries names only.
            SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                     address_.host.data());
        tls.set_verify_mode(asio::ssl::verify_peer);
        // A valid chain alone would admit a certificate issued for some other host; this also
        // compares the certificate with the host asked for.
        tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
        tls.async_handshake(asio::ssl::stream_base::client, Done([this, done](Error error) {
                                if (error)
                                    done(error);
                                else
                                    WebSocketStream::handshake(done);
                            }));
    }
};

// Failures throw, and SocketTransport::run() turns them into an ordinary end of the connection.
asio::ssl::context makeTlsContext(const std::string& trustedRootPem) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    if (SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION) != 1)
        throw std::runtime_error("TLS 1.2 is not available");
    // A given root replaces the system's certificates rather than adding to them.
    if (trustedRootPem.empty())
        context.set_default_verify_paths();
    else
        context.add_certificate_authority(asio::buffer(trustedRootPem));
    return context;
}

/// A refused TLS handshake may be a certificate that did not verify, which the player is told apart from a dead line.
EndCause causeOf(const Error& refusal) {
    // The category is checked first because the same number means something else in another
    // category. OpenSSL packs library and reason into one code, so the reason has to be unpacked
    // before comparing.
    const bool isUnverified =
        refusal.category() == asio::error::get_ssl_category() &&
        ERR_GET_REASON(static_cast<unsigned long>(refusal.value())) == SSL_R_CERTIFICATE_VERIFY_FAILED;
    return isUnverified ? EndCause::UntrustedCertificate : EndCause::Other;
}

/// Finds a host's addresses. The system's look-up cannot be interrupted, so it runs on a thread that nobody waits for
/// and that ends with the look-up.
class Lookup {
public:
    using Found = std::function<void(std::vector<tcp::endpoint>)>;

    // Whether the host is a number or a name, found is posted to io and never called from inside
    // the constructor, so the owner has stored this object by then.
    Lookup(asio::io_context& io, const std::string& host, int port, Found found) : asker_(std::make_shared<Asker>()) {
        asker_->io = &io;
        Error notANumber;
        const auto number = asio::ip::make_address(host, notANumber);
        if (!notANumber) {
            // The cast loses nothing because start() has already refused ports outside 1 to 65535.
            asker_->answer(found, {tcp::endpoint(number, static_cast<std::uint16_t>(port))});
            return;
        }
        // The thread holds copies and a share of the Asker, nothing of this object, so it can
        // finish after the Lookup is gone.
        std::thread([asker = asker_, host, port, found] { asker->answer(found, resolve(host, port)); }).detach();
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;
    // Once the lock is released, an answer is either already posted or will find io null and be
    // dropped. The io_context must therefore outlive this object.
    ~Lookup() {
        const std::lock_guard lock(asker_->mutex);
        asker_->io = nullptr;
    }

private:
    struct Asker {
        std::mutex mutex;
        asio::io_context* io = nullptr;

        void answer(const Found& found, std::vector<tcp::endpoint> endpoints) {
            // Held across the post, so that io cannot be cleared and destroyed between the test
            // and its use. Posting runs nothing inline.
            const std::lock_guard lock(mutex);
            if (io)
                asio::post(*io, [found, endpoints = std::move(endpoints)] { found(endpoints); });
        }
    };

    static std::vector<tcp::endpoint> resolve(const std::string& host, int port) {
        // A context of its own, since this blocking call may outlast the transport's.
        asio::io_context io;
        // A failed look-up gives an empty list, which connect() reports as "host not found".
        Error ignored;
        const auto results =
            tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::numeric_service, ignored);
        return {results.begin(), results.end()};
    }

    std::shared_ptr<Asker> asker_;
};

/// One connection, on one thread of its own, which sleeps until the socket, a timer or the protocol's wake has work.
class SocketTransport final : public Transport {
public:
    SocketTransport(Target target, std::string trustedRootPem, Protocol& protocol)
        : target_(std::move(target)), trustedRootPem_(std::move(trustedRootPem)), protocol_(protocol),
          thread_([this] { run(); }) {}

    // The order matters: the bell is silenced so that no wake posts any more, the loop is stopped,
    // and the members go only after the thread has ended. Must not run on the transport's own
    // thread, that is inside a protocol callback, because a thread cannot join itself. The
    // protocol hears no end for a connection closed this way.
    ~SocketTransport() override {
        {
            const std::lock_guard lock(bell_->mutex);
            bell_->transport = nullptr;
        }
        io_.stop();
        thread_.join();
    }

private:
    /// What the protocol's wake reaches, and outlives the transport.
    struct Bell {
        explicit Bell(SocketTransport* rung) : transport(rung) {}

        std::mutex mutex;
        SocketTransport* transport;
    };

    bool isWebSocket() const { return !target_.url.empty(); }

    // The result may be called from any thread and after the transport is gone, when it does
    // nothing. It posts instead of calling sendNext() directly, because the writing state has no
    // lock and belongs to the transport's thread.
    Wake wake() const {
        return [bell = bell_] {
            const std::lock_guard lock(bell->mutex);
            if (SocketTransport* transport = bell->transport)
                asio::post(transport->io_, [transport] { transport->sendNext(); });
        };
    }

    void run() {
        try {
            // While a look-up runs on its own thread, io_ may have nothing pending, and run()
            // would return at once without this guard.
            const auto work = asio::make_work_guard(io_);
            start();
            io_.run();
        } catch (const std::exception& error) {
            end(error.what());
        }
        Error ignored;
        socket_.close(ignored);
    }

    void start() {
        if (isWebSocket())
            prepareWebSocket();
        else
            stream_ = std::make_unique<TcpStream>(socket_);
        // Checked only now because prepareWebSocket() replaces the host and port with those of the
        // URL.
        if (target_.host.empty() || target_.port < 1 || target_.port > UINT16_MAX)
            return end("not a server address");
        lookup_.emplace(io_, target_.host, target_.port, [this](const auto& endpoints) { connect(endpoints); });
    }

    void prepareWebSocket() {
        const auto address = WebSocketAddress::parse(target_.url);
        if (!address)
            throw std::runtime_error("not a WebSocket address");
        target_.host = address->host;
        target_.port = address->port;
        // Never cancelled: after a successful opening it still fires, finds openedAt_ set and does
        // nothing.
        after(openTimer_, WEBSOCKET_OPEN_LIMIT, [this] {
            if (!openedAt_)
                end("timed out");
        });
        if (address->isSecure) {
            // Must be filled before the stream is built from it.
            tls_ = makeTlsContext(trustedRootPem_);
            stream_ = std::make_unique<SecureWebSocketStream>(*address, socket_, *tls_);
        } else {
            stream_ = std::make_unique<WebSocketStream<tcp::socket&>>(*address, socket_);
        }
    }

    void connect(const std::vector<tcp::endpoint>& endpoints) {
        if (endpoints.empty())
            return end("host not found");
        // Tries the addresses in turn until one accepts; the error is that of the last attempt.
        asio::async_connect(socket_, endpoints, [this](Error error, const tcp::endpoint&) {
            if (error)
                return end(error.message());
            // Lets small frames leave at once instead of being held back to be merged with later
            // ones.
            socket_.set_option(tcp::no_delay(true), error);
            stream_->handshake([this](Error refusal) { refusal ? end(refusal.message(), causeOf(refusal)) : greet(); });
        });
    }

    // The protocol gets its wake only after the greeting is written, so no other frame can
    // overtake it. sendNext() then picks up frames that were queued before there was a wake, and
    // reading starts last.
    void greet() {
        openedAt_ = Clock::now();
        write(protocol_.greeting(), [this] {
            protocol_.opened(wake());
            sendNext();
            read();
        });
    }

    /// Writes the protocol's frames one after another, in their order, until it has none; its wake starts it again.
    void sendNext() {
        // A wake during a write can be dropped, since that write's completion calls sendNext()
        // again.
        if (isWriting_)
            return;
        if (auto frame = protocol_.nextOutgoing())
            write(std::move(*frame), [this] { sendNext(); });
    }

    // Call only when no write is running, as outgoing_ holds the bytes that the stream still
    // points to. The flag is cleared before then runs, so then may start the next write.
    void write(Bytes frame, std::function<void()> then) {
        outgoing_ = std::move(frame);
        isWriting_ = true;
        stream_->write(asio::buffer(outgoing_), [this, then = std::move(then)](Error error, std::size_t) {
            isWriting_ = false;
            if (!error)
                return then();
            // A server's last words may be among the frames that still wait for their turn.
            while (protocol_.cutFrame() == Protocol::Cut::Frame) {
            }
            end("write: " + error.message());
        });
    }

    void read() {
        stream_->read(asio::buffer(incoming_), [this](Error error, std::size_t count) {
            if (error)
                return end(isWebSocket() ? "" : "read: " + error.message());
            // The next read starts only from cutFrames(), so incoming_ is not overwritten before
            // the protocol has taken these bytes.
            protocol_.received(ByteView(incoming_).first(count));
            cutFrames();
        });
    }

    // A WebSocket's waiting frames are cut in one go, those of TCP one per timer tick. Three whole
    // frames over TCP are cut at about 0, 5 and 10 ms; at 15 ms the result is Incomplete and
    // reading resumes.
    void cutFrames() {
        Protocol::Cut cut = protocol_.cutFrame();
        while (cut == Protocol::Cut::Frame && isWebSocket())
            cut = protocol_.cutFrame();

        if (cut == Protocol::Cut::Frame)
            after(frameTimer_, PAUSE_AFTER_TCP_FRAME, [this] { cutFrames(); });
        else if (cut == Protocol::Cut::Incomplete)
            read();
        else
            end("read: oversized frame");
    }

    // The action also runs when the wait is cancelled, and setting a new expiry cancels a pending
    // wait, so a timer must not be armed again before it has fired.
    static void after(asio::steady_timer& timer, Clock::duration delay, std::function<void()> then) {
        timer.expires_after(delay);
        timer.async_wait(Done([then = std::move(then)](Error) { then(); }));
    }

    void end(std::string error, EndCause cause = EndCause::Other) {
        // Handlers still queued, such as a pending read or timer, no longer run and so cannot
        // report a second end.
        io_.stop();
        // Zero when the connection never got as far as the greeting.
        const auto openFor = openedAt_ ? Clock::now() - *openedAt_ : Clock::duration();
        protocol_.ended(std::chrono::duration_cast<std::chrono::milliseconds>(openFor), cause, std::move(error));
    }

    Target target_;
    std::string trustedRootPem_;
    Protocol& protocol_;
    std::optional<Clock::time_point> openedAt_;
    std::shared_ptr<Bell> bell_ = std::make_shared<Bell>(this);
    Bytes outgoing_;
    bool isWriting_ = false;
    std::array<std::uint8_t, RECEIVE_BYTES> incoming_{};

    // From here on the order of declaration matters: sockets, timers and the look-up use io_, and
    // the stream uses the socket, so each is destroyed before what it depends on.
    asio::io_context io_{1};
    tcp::socket socket_{io_};
    asio::steady_timer openTimer_{io_};
    asio::steady_timer frameTimer_{io_};
    std::optional<asio::ssl::context> tls_;
    std::unique_ptr<Stream> stream_;
    std::optional<Lookup> lookup_;
    std::thread thread_; // Last, so that it starts with everything else in place.
};

class SocketNetwork final : public Network {
public:
    explicit SocketNetwork(std::string trustedRootPem) : trustedRootPem_(std::move(trustedRootPem)) {}

    // Returns before anything is connected. Failures reach the protocol through ended(), on the
    // transport's thread and possibly before the caller holds the result. The protocol is kept by
    // reference and must outlive the transport.
    std::unique_ptr<Transport> connect(const Target& target, Protocol& protocol) override {
        return std::make_unique<SocketTransport>(target, trustedRootPem_, protocol);
    }

private:
    std::string trustedRootPem_;
};

} // namespace

std::shared_ptr<Network> makeSocketNetwork(std::string trustedRootPem) {
    return std::make_shared<SocketNetwork>(std::move(trustedRootPem));
}

} // namespace engine::net
