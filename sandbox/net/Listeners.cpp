/*
 * Accepts clients on up to three loopback ports and passes their requests to the Server, all on
 * the one thread that runs the io_context. Listeners hides this in Sockets, which makes a Peer or
 * WebPeer for each accepted socket and calls the server's update on a timer. A peer hands the
 * bytes it reads to its Framing and the whole requests to the server; replies come back through
 * send into a queue. Peers live through their own pending handlers, while Sockets only watches
 * them.
 */
#include "sandbox/net/Listeners.h"

#include "sandbox/Server.h"
#include "sandbox/net/Framing.h"

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <list>

namespace sandbox {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using namespace std::chrono_literals;

using Error = boost::system::error_code;
using Transferred = std::function<void(Error, std::size_t)>;

constexpr auto UPDATE_INTERVAL = 50ms;
constexpr std::string_view PAGE = "HTTP/1.1 200 OK\r\n"
                                  "Content-Type: text/plain; charset=utf-8\r\n"
                                  "Connection: close\r\n"
                                  "\r\n"
                                  "This is the Kav sandbox, a local server for trying the client.\n";

/// One client over TCP. Its pending read keeps it alive.
class Peer : public Connection, public std::enable_shared_from_this<Peer> {
public:
    Peer(Server& server, tcp::socket socket, bool isMain, int secondPort)
        : socket_(std::move(socket)), server_(server), isMain_(isMain), secondPort_(secondPort), framing_(isMain) {}

    virtual void start() { readNext(); }

    void send(int8_t command, ByteView payload) override { queue(framing_.frame(command, payload)); }

    // Frames already queued still go out: writeNext closes the socket after the last of them.
    void close() override {
        isClosing_ = true;
        if (outgoing_.empty())
            closeSocket();
    }

    // Reached by a failed read and by the destructor of Sockets. The exchange lets the server hear
    // of the end once at most, and not at all if no key was ever asked for.
    void finish() {
        closeSocket();
        if (std::exchange(isKnownToServer_, false))
            server_.closed(*this);
    }

protected:
    // read and write are the transport, which WebPeer replaces; the rest of the class works the
    // same over both.
    virtual void read(asio::mutable_buffer into, Transferred done) { socket_.async_read_some(into, std::move(done)); }
    virtual void write(asio::const_buffer bytes, Transferred done) {
        asio::async_write(socket_, bytes, std::move(done));
    }

    void readNext() {
        read(asio::buffer(incoming_), [self = shared_from_this()](Error error, std::size_t count) {
            if (error)
                return self->finish();
            // The next read overwrites incoming_, so these bytes must be used up first.
            self->take(ByteView(self->incoming_).first(count));
            self->readNext();
        });
    }

    tcp::socket socket_;

private:
    void take(ByteView bytes) {
        framing_.append(bytes);
        // One read may bring several requests, or just a part of one.
        while (auto request = framing_.next()) {
            // Handling the previous request may have closed the connection; what came after it is
            // dropped.
            if (isClosing_)
                return;
            // Without a key, requests other than the one for the key are ignored.
            if (framing_.hasKey()) {
                server_.received(*this, request->command, std::move(request->payload));
            } else if (request->command == Cmd::GET_SESSION_ID) {
                // Queued before the server learns of the connection, so whatever it sends on
                // opening follows the key and is encoded with it.
                queue(framing_.keyReply(secondPort_));
                isKnownToServer_ = true;
                server_.opened(*this, isMain_);
            }
        }
    }

    void queue(Bytes frame) {
        if (isClosing_)
            return;
        outgoing_.push_back(std::move(frame));
        // Only the first frame starts a write; later ones wait for writeNext to reach them, as two
        // writes on one socket must not overlap.
        if (outgoing_.size() == 1)
            writeNext();
    }

    void writeNext() {
        // The buffer merely points at the frame, so the frame stays at the front of the queue
        // until it is written. Adding at the back of a deque does not move it.
        write(asio::buffer(outgoing_.front()), [self = shared_from_this()](Error error, std::size_t) {
            self->outgoing_.pop_front();
            if (error || (self->isClosing_ && self->outgoing_.empty()))
                self->closeSocket();
            else if (!self->outgoing_.empty())
                self->writeNext();
        });
    }

    /// The pending read then fails, and tells the server.
    void closeSocket() {
        isClosing_ = true;
        Error ignored;
        socket_.close(ignored);
    }

    Server& server_;
    bool isMain_;
    int secondPort_;
    bool isKnownToServer_ = false;
    bool isClosing_ = false;
    Framing framing_;
    std::deque<Bytes> outgoing_;
    std::array<uint8_t, 4096> incoming_{};
};

/// One client over a WebSocket, or a browser, which gets a page.
class WebPeer final : public Peer {
public:
    // Always a main connection, and its key reply names no second port.
    WebPeer(Server& server, tcp::socket socket) : Peer(server, std::move(socket), true, 0) { stream_.binary(true); }

    void start() override {
        // The HTTP request is read from the plain socket, ahead of the WebSocket stream, to see
        // which kind of client this is.
        http::async_read(socket_, requestBytes_, request_, [this, self = shared_from_this()](Error error, std::size_t) {
            if (error)
                return;
            // For a browser, Peer::write goes round the override, straight to the socket. The
            // handler holds the last reference, so once the page is out the peer goes and its
            // socket closes, which is how the page ends without a stated length.
            if (websocket::is_upgrade(request_))
                upgrade();
            else
                Peer::write(asio::buffer(PAGE), [self](Error, std::size_t) {});
        });
    }

private:
    void upgrade() {
        // The request has been read already, so the handshake must be given it rather than wait
        // for another.
        stream_.async_accept(request_, [this, self = shared_from_this()](Error error) {
            if (!error)
                readNext();
        });
    }

    void read(asio::mutable_buffer into, Transferred done) override { stream_.async_read_some(into, std::move(done)); }
    void write(asio::const_buffer bytes, Transferred done) override { stream_.async_write(bytes, std::move(done)); }

    boost::beast::flat_buffer requestBytes_;
    http::request<http::empty_body> request_;
    // Works on the socket of the base class, which is built earlier and destroyed later than this
    // member.
    websocket::stream<tcp::socket&, false> stream_{socket_};
};

} // namespace

// Owns the io_context and what runs on it: the acceptors, the update timer and the watch list of
// peers. The server must outlive it, as peers and timer refer to it.
class Listeners::Sockets {
public:
    Sockets(Server& server, Ports wanted) : server_(server) {
        if (wanted.second) {
            ports.second = listen(*wanted.second, [this](tcp::socket socket) {
                return std::make_shared<Peer>(server_, std::move(socket), false, 0);
            });
        }
        ports.tcp = listen(wanted.tcp, [this](tcp::socket socket) {
            // Looked up when a client arrives, and holds the port in fact taken, even where 0 was
            // asked for.
            return std::make_shared<Peer>(server_, std::move(socket), true, ports.second.value_or(0));
        });
        ports.webSocket = listen(wanted.webSocket, [this](tcp::socket socket) {
            return std::make_shared<WebPeer>(server_, std::move(socket));
        });
        // Runs the first update at once, then keeps itself going through the timer.
        update();
    }

    ~Sockets() {
        // Connections still open are reported to the server as closed. The weak pointers skip
        // peers that have gone already.
        for (const auto& watched : peers_) {
            if (const auto peer = watched.lock())
                peer->finish();
        }
    }

    // Declared first, so destroyed last: acceptors and timer need it until they are gone.
    asio::io_context io{1};
    Ports ports;

private:
    using MakePeer = std::function<std::shared_ptr<Peer>(tcp::socket)>;

    int listen(int port, MakePeer makePeer) {
        try {
            acceptors_.emplace_back(io, tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)));
        } catch (const boost::system::system_error& error) {
            kav::fail(text::concat("cannot listen on port ", port, ": ", error.code().message()));
        }
        acceptNext(acceptors_.back(), std::move(makePeer));
        return acceptors_.back().local_endpoint().port();
    }

    // Waits for one client, then calls itself for the next, also after a failed accept. The
    // acceptor is held by reference, which a list keeps valid as more are added.
    void acceptNext(tcp::acceptor& acceptor, MakePeer makePeer) {
        acceptor.async_accept([this, &acceptor, makePeer](Error error, tcp::socket socket) {
            if (!error) {
                // Sends small frames without delay. A failure here is ignored, and the client
                // served anyway.
                socket.set_option(tcp::no_delay(true), error);
                const auto peer = makePeer(std::move(socket));
                // Dead entries are cleared only here, so the list may hold some until the next
                // client comes.
                peers_.remove_if([](const auto& watched) { return watched.expired(); });
                peers_.push_back(peer);
                peer->start();
            }
            acceptNext(acceptor, makePeer);
        });
    }

    void update() {
        server_.update(std::chrono::steady_clock::now().time_since_epoch() / 1ms);
        // Counted from the end of the update, so a slow one delays the next instead of letting
        // them pile up.
        timer_.expires_after(UPDATE_INTERVAL);
        timer_.async_wait([this](Error) { update(); });
    }

    Server& server_;
    std::list<tcp::acceptor> acceptors_;
    std::list<std::weak_ptr<Peer>> peers_;
    asio::steady_timer timer_{io};
};

Listeners::Listeners(Server& server, Ports ports) : sockets_(std::make_unique<Sockets>(server, ports)) {}

// Defined here, where Sockets is complete, as the unique_ptr needs that to delete it.
Listeners::~Listeners() = default;

const Ports& Listeners::ports() const {
    return sockets_->ports;
}

void Listeners::runFor(std::chrono::milliseconds length) {
    sockets_->io.run_for(length);
}

int Listeners::runUntilSignalled() {
    asio::signal_set signals(sockets_->io, SIGINT, SIGTERM, SIGHUP);
    int stoppedBy = 0;
    signals.async_wait([this, &stoppedBy](Error, int signal) {
        stoppedBy = signal;
        sockets_->io.stop();
    });
    // Acceptors and timer always have work waiting, so this returns only through the stop above.
    // The handler has then filled in stoppedBy.
    sockets_->io.run();
    return stoppedBy;
}

} // namespace sandbox
