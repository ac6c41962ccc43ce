/*
 * Runs the main and the secondary session from connecting to the delivery of messages and events.
 * `connect` chooses between TCP and WebSocket and starts a transport, whose thread works with the
 * Connection and the Outbox. On the main thread, `collect` moves what arrived into `recieveMsg`
 * and `unread_`; `update` then hands out the messages and `reportEvents` the events. The outbox
 * belongs to the session rather than the connection, so requests can be queued before a connection
 * exists.
 */
#include "client/net/Session.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Connection.h"
#include "client/net/Controller.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "engine/Engine.h"

#include <utility>

namespace kav {
namespace {

constexpr int64_t MIN_ATTEMPT_INTERVAL_MS = 50;

engine::Engine& theEngine() {
    return Client::current().engine();
}

/// Empty when the server is reached over plain TCP.
std::string webSocketUrl(const std::string& host, int port) {
    constexpr int HTTPS_PORT = 443;
    constexpr FixedTable OTHER_SECURE_PORTS{2053, 2083, 2087, 2096, 8443};
    constexpr FixedTable PLAIN_PORTS{8081, 8082};

    // The lower-case copy serves the test alone; a full URL is returned as given, and `port` is
    // then ignored.
    const std::string lowerCase = text::toLower(host);
    if (lowerCase.starts_with("ws://") || lowerCase.starts_with("wss://"))
        return host;
    if (port == HTTPS_PORT)
        return text::concat("wss://", host, "/ws");
    if (OTHER_SECURE_PORTS.contains(port))
        return text::concat("wss://", host, ":", port, "/ws");
    if (PLAIN_PORTS.contains(port))
        return text::concat("ws://", host, ":", port);
    return {};
}

/// Stores the address, and tells whether it asks for a secondary session that can be opened.
bool remember(const Connection::SecondServer& server) {
    // Stored even when the server wants no second session, so that the fields reflect its latest
    // answer.
    auto& midlet = GameMidlet::gI();
    midlet.IP2 = server.address;
    midlet.PORT2 = server.port;
    midlet.isConnect2 = server.isWanted;
    return server.isWanted && !server.address.empty() && server.port >= 1 && server.port <= UINT16_MAX;
}

bool endedOnCertificate(const Connection::End& end) {
    return end.cause == engine::net::EndCause::UntrustedCertificate;
}

} // namespace

Session::Session(bool isMain) : isMainSession(isMain), outbox_(std::make_unique<Outbox>()) {}

Session::~Session() = default;

bool Session::isSuperseded() const {
    // `close` leaves `useWebSocket` as it is, so the secondary session stays idle until the main
    // one connects over TCP.
    return !isMainSession && Session_ME::gI().useWebSocket;
}

bool Session::isConnected() const {
    return connection_ && connection_->state() == Connection::State::Open && !isSuperseded();
}

bool Session::isConnecting() const {
    return connection_ && connection_->state() == Connection::State::Connecting;
}

void Session::connect(const std::string& newHost, int newPort) {
    // A connection that has ended but was not collected yet does not block a new attempt.
    const bool isBusy = connection_ && connection_->state() != Connection::State::Ended;
    const int64_t now = mSystem::currentTimeMillis();
    // An ignored call leaves `timeWaitConnect` alone, so repeated calls do not push the next
    // attempt back.
    if (isSuperseded() || isBusy || now < timeWaitConnect)
        return;
    timeWaitConnect = now + MIN_ATTEMPT_INTERVAL_MS;

    host = newHost;
    port = newPort;
    // Drops unread messages of the old connection, so they cannot mix with those of the new one.
    // Queued requests stay.
    closeQuietly();
    engine::net::Target target{.host = host, .port = port};
    // Gives each tab two neighbouring channels: tab 3 has 6 for the main session and 7 for the
    // secondary one.
    target.channel = 2 * Client::current().tabIndex() + (isMainSession ? 0 : 1);
    if (isMainSession) {
        // Otherwise the last server's secondary session would go on supplying game data.
        Session& second = Session_ME2::gI();
        second.closeQuietly();
        // Closing keeps the queue, so without this, requests meant for the last server would go to
        // the next one.
        second.clearSendingMessage();

        target.url = webSocketUrl(host, port);
        useWebSocket = !target.url.empty();
    }

    // The transport gets a reference to the object on the heap. Moving the pointer below does not
    // move that object, so the reference stays valid.
    auto connection = std::make_unique<Connection>(*outbox_, isMainSession);
    transport_ = theEngine().network().connect(target, *connection);
    connection_ = std::move(connection);
}

void Session::sendMessage(Message message) {
    // A payload of exactly `MAX_PAYLOAD` still passes. A longer one is logged and dropped, while a
    // superseded session drops messages silently.
    if (message.payload().size() > FrameWriter::MAX_PAYLOAD)
        theEngine().log().error(text::concat("Request ", int{message.command}, " is too long to send"));
    else if (!isSuperseded())
        outbox_->add(std::move(message));
}

void Session::clearSendingMessage() {
    outbox_->clear();
}

void Session::close() {
    // The transport goes first because its thread uses the connection; after that, the news taken
    // below is final.
    transport_ = nullptr;
    if (connection_) {
        if (const auto end = connection_->takeNews().end)
            noteEnd(end->isLoss, endedOnCertificate(*end), end->error);
        // Set just for an attempt still under way; closing an open connection leaves no event, as
        // the caller asked for it.
        unread_.cutOff |= isConnecting();
    }
    // An opening not yet reported is withdrawn, or the handler would hear of a connection that is
    // gone.
    unread_.opened = false;
    recieveMsg.clear();
    forgetConnection();
}

// Clears the cut-off attempt alone; a loss or failure that was already noted is still reported.
void Session::closeQuietly() {
    close();
    unread_.cutOff = false;
}

void Session::forgetConnection() {
    transport_ = nullptr;
    connection_ = nullptr;
    if (isMainSession)
        ServerListScreen::gI().testConnect = ServerListScreen::NOT_CONNECTED;
}

void Session::noteEnd(bool isLoss, bool isUntrusted, const std::string& error) {
    (isLoss ? unread_.lost : unread_.failed) = true;
    // Assigned rather than added up, so an end for another reason clears an earlier rejection.
    isCertificateRejected_ = isUntrusted;
    if (!error.empty())
        theEngine().log().error(text::concat(isMainSession ? "Session_ME: " : "Session_ME2: ", error));
}

/// Takes over what the connection's thread has seen.
void Session::collect() {
    if (!connection_)
        return;
    transport_->poll(std::chrono::milliseconds(theEngine().clock().tickMillis()));

    Connection::News news = connection_->takeNews();
    // Added up over several calls, since `update` collects too and events must wait for
    // `reportEvents`.
    unread_.opened |= news.opened;
    isCertificateRejected_ &= !news.opened;
    std::ranges::move(news.messages, std::back_inserter(recieveMsg));
    // `remember` has side effects and runs last in the condition, so over a WebSocket the stored
    // second address stays untouched.
    const bool wantsSecond = news.secondServer && !useWebSocket && remember(*news.secondServer);
    // An end takes precedence: a main connection that is already over opens no secondary session.
    if (news.end) {
        noteEnd(news.end->isLoss, endedOnCertificate(*news.end), news.end->error);
        forgetConnection();
    } else if (wantsSecond && isMainSession) {
        GameCanvas::gI().connect2();
    }
}

void Session::update() {
    collect();
    const auto& controller = Controller::gI();
    // The conditions are checked again before each message, so a handler that pauses reading stops
    // the rest. A message over the budget stays at the front and holds back those behind it, which
    // preserves their order.
    while (messageHandler && !controller.isStopReadMessage && !recieveMsg.empty() &&
           takeFromFrameBudget(recieveMsg.front())) {
        // Taken out of the queue before the handler runs, because a handler that closes the
        // session clears the queue.
        Message message = std::move(recieveMsg.front());
        recieveMsg.pop_front();
        messageHandler->onMessage(message);
    }
}

/// Storing a resource file is slow, so the main session takes only so many in one frame.
bool Session::takeFromFrameBudget(const Message& message) {
    if (!isMainSession || message.command != Cmd::GET_IMAGE_SOURCE)
        return true;
    const int64_t frame = theEngine().loop().frameNumber();
    // The count restarts when the frame number changes, not with each `update`, which may run
    // several times a frame. With 60 files waiting, three frames take 25, 25 and 10.
    if (std::exchange(lastResFrame, frame) != frame)
        resMsgsThisFrame = 0;
    if (resMsgsThisFrame == MAX_RES_MSGS_PER_FRAME)
        return false;
    ++resMsgsThisFrame;
    return true;
}

void Session::reportEvents() {
    collect();
    if (!messageHandler)
        return;
    if (unread_.lost || unread_.failed)
        update(); // The server's last words often say why.

    // Emptied before the callbacks, so events caused by a handler, such as a new attempt cut off,
    // wait for the next call. A connection that opened and was lost in between reports both, in
    // that order.
    const UnreadEvents events = std::exchange(unread_, {});
    if (events.opened)
        messageHandler->onConnectOK(isMainSession);
    if (events.lost)
        messageHandler->onDisconnected(isMainSession);
    if (events.failed || events.cutOff)
        messageHandler->onConnectionFail(isMainSession);
}

Session_ME& Session_ME::gI() {
    return perClient<Session_ME>();
}

bool Session_ME::isCompareIPConnect() const {
    // Before the first `connect` the host is empty and matches nothing, even an empty selected
    // address.
    return !host.empty() && text::equalsIgnoreCase(host, GameMidlet::gI().IP);
}

Session_ME2& Session_ME2::gI() {
    return perClient<Session_ME2>();
}

} // namespace kav
