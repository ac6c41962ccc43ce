/*
 * Checks secure WebSocket lines from the TLS handshake up to the messages that the player sees,
 * with certificates made on the spot. An Identity signs itself or is signed by another, and serve
 * plays the server's side of one call: handshake, upgrade, first message. SocketTls runs serve on
 * the test's own thread against a single Connection. SecureEntry runs the whole program instead,
 * with Exchange as its network, which sends the secure address to a SecureServer on another thread
 * and records what is dialled. The last test covers the parsing of addresses alone.
 */
#include "client/frame/GameCanvas.h"
#include "client/login/ServerList.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Connection.h"
#include "client/net/Session.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/MsgDlg.h"
#include "engine/net/WebSocketAddress.h"
#include "net/Localhost.h"
#include "net/Loopback.h"
#include "support/Hex.h"
#include "support/RigTest.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <mutex>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <thread>

namespace kav {
namespace {

using engine::net::EndCause;
using engine::net::WebSocketAddress;
using testing::Each;
using testing::HasSubstr;
using namespace std::chrono_literals;

// A P-256 key and a certificate for it, good for an hour. Copies share both objects through the
// pointers, so a copy given to a server shows the same certificate.
struct Identity {
    std::shared_ptr<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    std::shared_ptr<X509> certificate{X509_new(), X509_free};

    /// Without an issuer it signs itself, and may sign others.
    explicit Identity(const std::string& name, const Identity* issuer = nullptr) {
        // Signing itself works because the key and the certificate are made by the member
        // initialisers, before this body runs.
        const Identity& signer = issuer ? *issuer : *this;
        X509* x = certificate.get();
        X509_set_version(x, X509_VERSION_3);
        // Starts a minute in the past, so that the certificate is already valid when the handshake
        // follows at once.
        X509_gmtime_adj(X509_getm_notBefore(x), -60);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600);
        X509_set_pubkey(x, key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        // A verifier finds the issuer by this name, so it must equal the signer's subject. For a
        // self-signed certificate that is the subject set just above, which is why the subject
        // comes first.
        X509_set_issuer_name(x, X509_get_subject_name(signer.certificate.get()));
        // Host names are matched against this extension; the common name does not count once a DNS
        // name is given here.
        extend(NID_subject_alt_name, "DNS:" + name);
        // Only a certificate marked as an authority may sign others, so one with an issuer cannot
        // serve as a root.
        extend(NID_basic_constraints, issuer ? "CA:FALSE" : "CA:TRUE");
        // Must stay last: the signature covers all the fields above, and a later change would make
        // it invalid.
        X509_sign(x, signer.key.get(), EVP_sha256());
    }

    void extend(int nid, const std::string& value) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, nid, value.c_str());
        // The certificate takes a copy, appended at the end because of the -1, so the extension
        // made here is still ours to free.
        X509_add_ext(certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }

    std::string pem() const {
        const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(memory.get(), certificate.get());
        char* text = nullptr;
        // The pointer leads into the BIO's own buffer, which has no closing zero and goes with the
        // BIO. The text is therefore copied out by its size.
        const long size = BIO_get_mem_data(memory.get(), &text);
        return {text, text + size};
    }
};

/// What a secure WebSocket server saw of one caller.
struct Visit {
    // Stays empty when the caller names no server or the handshake fails.
    std::string serverName;
    // Runs up to and including the blank line. It is empty after a failed handshake, which is how
    // SecureServer knows a caller that it did not let in.
    std::string request;
    /// The two header bytes, then the payload unmasked.
    Bytes firstMessage;
};

// Builds the server's answer to an upgrade: the client's key with the WebSocket standard's fixed
// text behind it, hashed with SHA-1 and written in Base64. The request must hold the key header in
// exactly this spelling; 24 characters are the Base64 form of the 16 bytes that a client sends.
std::string acceptanceOf(const std::string& request) {
    constexpr std::string_view KEY_HEADER = "Sec-WebSocket-Key: ";
    const std::string salted =
        request.substr(request.find(KEY_HEADER) + KEY_HEADER.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[20];
    // Twenty bytes become 28 characters, and EVP_EncodeBlock adds a closing zero.
    unsigned char base64[29];
    EVP_Digest(salted.data(), salted.size(), digest, nullptr, EVP_sha1(), nullptr);
    EVP_EncodeBlock(base64, digest, sizeof digest);
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           std::string(base64, base64 + 28) + "\r\n\r\n";
}

/// A message from the client, which masks what it sends: its two header bytes, then the payload unmasked. Empty when
/// the client sends nothing.
Bytes readMessage(SSL* tls) {
    // Two header bytes, then the four bytes of the mask, which are not handed on.
    uint8_t head[6] = {};
    for (uint8_t& byte : head) {
        if (SSL_read(tls, &byte, 1) != 1)
            return {};
    }
    Bytes message = {head[0], head[1]};
    // The low seven bits are the length and the top bit says that the payload is masked: 83 stands
    // for three masked bytes. This serves payloads of up to 125 bytes, as 126 and 127 announce a
    // longer length field.
    for (int i = 0; i < (head[1] & 0x7F); ++i) {
        uint8_t byte = 0;
        SSL_read(tls, &byte, 1);
        message.push_back(byte ^ head[2 + i % 4]);
    }
    return message;
}

/// `then` goes on talking with a caller that has sent its first message.
Visit serve(int caller, const Identity& identity, const std::function<void(SSL*)>& then = {}) {
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), identity.certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), identity.key.get());
    const std::shared_ptr<SSL> tls(SSL_new(context.get()), SSL_free);
    // The SSL object does not own the socket, so whoever accepted the caller must close it.
    SSL_set_fd(tls.get(), caller);

    Visit visit;
    // A client that rejects the certificate breaks off here, before it has sent any request.
    if (SSL_accept(tls.get()) != 1)
        return visit;
    if (const char* name = SSL_get_servername(tls.get(), TLSEXT_NAMETYPE_host_name))
        visit.serverName = name;
    // Reading byte by byte stops right behind the blank line, so the first message is left for
    // readMessage.
    for (char c = 0; !visit.request.ends_with("\r\n\r\n") && SSL_read(tls.get(), &c, 1) == 1;)
        visit.request += c;
    const std::string reply = acceptanceOf(visit.request);
    SSL_write(tls.get(), reply.data(), static_cast<int>(reply.size()));

    visit.firstMessage = readMessage(tls.get());
    if (then)
        then(tls.get());
    return visit;
}

class SocketTls : public testing::Test {
protected:
    // Writing to a socket whose other end is gone raises SIGPIPE, which by default ends the whole
    // program. Ignored, it becomes an ordinary error of the write.
    SocketTls() { std::signal(SIGPIPE, SIG_IGN); }

    /// Calls wss://localhost, where a server with that identity answers once and hangs up.
    std::pair<Visit, Connection::News> call(const Identity& identity) {
        return call([&](int caller) { return serve(caller, identity); });
    }

    /// Calls wss://localhost, lets `answer` deal with the caller, and hangs up.
    std::pair<Visit, Connection::News> call(const std::function<Visit(int caller)>& answer) {
        Loopback listener;
        // Declared before the transport, which is given a reference to it, so that the transport
        // is destroyed first.
        Connection connection(outbox, true);
        const auto transport =
            engine::net::makeSocketNetwork(root.pem())
                ->connect({.url = "wss://localhost:" + std::to_string(listener.port()) + "/ws"}, connection);

        const int caller = listener.acceptCaller();
        // Blocks the test's thread for the whole conversation, so the client's side has to make
        // progress without it.
        const Visit visit = answer(caller);
        close(caller);
        // The hang-up above is what ends the connection. The wait for it is limited to 5000 turns
        // of 2 ms, about ten seconds.
        for (int turn = 0; turn < 5000 && connection.state() != Connection::State::Ended; ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return {visit, connection.takeNews()};
    }

    const Identity root{"root"};
    // Messages put here before call wait until the server has sent the key.
    Outbox outbox;
};

TEST_F(SocketTls, ATrustedServerGetsTheKeyRequestAsOneBinaryMessage) {
    if (!localhostResolves())
        GTEST_SKIP() << NO_LOCALHOST;
    const auto [visit, news] = call(Identity("localhost", &root));
    EXPECT_TRUE(news.opened);
    EXPECT_EQ(visit.serverName, "localhost");
    EXPECT_THAT(visit.request, HasSubstr("GET /ws HTTP/1.1\r\n"));
    EXPECT_THAT(visit.request, HasSubstr("Origin: https://localhost\r\n"));
    // 82 is a complete binary message, 83 a masked payload of three bytes, and E5 00 00 the
    // request: its command and a length of zero.
    EXPECT_EQ(toHex(visit.firstMessage), "82 83 E5 00 00");
}

TEST_F(SocketTls, WhatWaitsForTheKeyGoesOutWhenItComesEachAsOneBinaryMessageInOrder) {
    if (!localhostResolves())
        GTEST_SKIP() << NO_LOCALHOST;
    Message first(1);
    first.writer().writeByte(0xAA);
    outbox.add(std::move(first));
    outbox.add(Message(2));

    std::vector<std::string> later;
    call([&](int caller) {
        return serve(caller, Identity("localhost", &root), [&](SSL* tls) {
            // A key of one zero byte, which leaves every byte as it is.
            const Bytes key = hex("82 05  E5 00 02 01 00");
            // A server does not mask, so the length byte is a plain 05: command E5, length 00 02,
            // then a key of length 01 whose byte is 00.
            SSL_write(tls, key.data(), static_cast<int>(key.size()));
            for (int i = 0; i < 2; ++i)
                later.push_back(toHex(readMessage(tls)));
        });
    });
    // The first payload has four bytes: command 01, length 00 01 and the AA written above. The
    // second has three, since Message(2) carries nothing.
    EXPECT_THAT(later, testing::ElementsAre("82 84 01 00 01 AA", "82 83 02 00 00"));
}

TEST_F(SocketTls, AnotherNameOrAnUnknownSignerGetsNoRequestAndIsToldFromAHangUp) {
    if (!localhostResolves())
        GTEST_SKIP() << NO_LOCALHOST;
    // The first is signed by the trusted root but bears another name; the second bears the right
    // name but vouches for itself. Either flaw alone must be enough for a refusal.
    for (const Identity& impostor : {Identity("elsewhere.test", &root), Identity("localhost")}) {
        const auto [visit, news] = call(impostor);
        EXPECT_EQ(visit.request, "");
        EXPECT_FALSE(news.opened);
        EXPECT_EQ(news.end.value().cause, EndCause::UntrustedCertificate);
        EXPECT_THAT(news.end.value().error, HasSubstr("certificate verify failed"));
    }

    // A server that hangs up before any certificate is shown.
    const Connection::News news = call([](int) { return Visit{}; }).second;
    EXPECT_EQ(news.end.value().cause, EndCause::Other);
}

/// A secure WebSocket server on a thread of its own. It keeps each caller that it lets in on the line, and says nothing
/// after the upgrade.
class SecureServer {
public:
    explicit SecureServer(Identity identity) : identity_(std::move(identity)) {}
    SecureServer(const SecureServer&) = delete;
    SecureServer& operator=(const SecureServer&) = delete;
    ~SecureServer() {
        // The thread adds to held_ without a lock, so the sockets may be gone through only after
        // the join. The flag has to be set first, or the join would never return.
        isStopping_ = true;
        thread_.join();
        for (const int caller : held_)
            close(caller);
    }

    int port() const { return listener_.port(); }

private:
    void run() {
        while (!isStopping_) {
            // Accepting only when a caller is there lets the loop keep coming back to the stop
            // flag.
            if (!listener_.hasCaller(10))
                continue;
            const int caller = listener_.acceptCaller();
            if (serve(caller, identity_).request.empty())
                close(caller);
            else
                held_.push_back(caller);
        }
    }

    const Identity identity_;
    Loopback listener_;
    std::atomic<bool> isStopping_ = false;
    std::vector<int> held_;
    // Must be the last member: its initialiser starts run at once, and run uses all the members
    // above.
    std::thread thread_{[this] { run(); }};
};

/// Stands in for the built-in list: plain TCP first, then a secure WebSocket.
constexpr std::string_view SECURE_LIST = "Kav TCP:127.0.0.1:14445:0,Kav Secure:localhost:443:0,0,0";
// Counted from zero, so entry 0 is the plain TCP one.
constexpr int SECURE_ENTRY = 1;
constexpr std::string_view SECURE_ADDRESS = "wss://localhost/ws";

/// Leads the secure entry's address to a server of the test's, notes every address that the sessions dial, and leads
/// the others nowhere.
class Exchange final : public engine::net::Network {
public:
    Exchange(const Identity& identity, std::string trustedRootPem)
        : server_(identity), sockets_(engine::net::makeSocketNetwork(std::move(trustedRootPem))) {}

    std::unique_ptr<engine::net::Transport> connect(const engine::net::Target& target,
                                                    engine::net::Protocol& protocol) override {
        const std::lock_guard lock(mutex_);
        // A plain TCP target has no URL and is noted as host and port, so a switch to the other
        // entry would show up in the list.
        dialled_.push_back(target.url.empty() ? text::concat(target.host, ":", target.port) : target.url);
        if (target.url == SECURE_ADDRESS)
            return sockets_->connect({.url = text::concat("wss://localhost:", server_.port(), "/ws")}, protocol);
        // Even a call that leads nowhere passes through the socket network, so the protocol hears
        // of its failure in the ordinary way.
        return sockets_->connect({}, protocol);
    }

    // Hands out a copy made under the lock, so a test can read it while sessions go on dialling.
    std::vector<std::string> dialled() {
        const std::lock_guard lock(mutex_);
        return dialled_;
    }

private:
    SecureServer server_;
    std::shared_ptr<Network> sockets_;
    std::mutex mutex_;
    std::vector<std::string> dialled_;
};

/// The program, started on real sockets with the secure entry chosen before.
class SecureEntry : public ClientTest {
protected:
    SecureEntry() { std::signal(SIGPIPE, SIG_IGN); }

    void startOn(std::shared_ptr<Exchange> made) {
        exchange = std::move(made);
        reset({.realNetwork = true, .dialler = exchange});
        painting = false;
        // Each attempt ends before the program takes its next step, as it would on a line without delays.
        beforeStep = [] {
            // Limited to about five seconds, so that an attempt that hangs cannot stop the test
            // for good.
            for (int turn = 0; turn < 5000 && Session_ME::gI().isConnecting(); ++turn)
                std::this_thread::sleep_for(1ms);
        };
        start();
        // The list and the saved choice have to be in place before a test takes its first step.
        ServerList::gI().linkDefault = SECURE_LIST;
        Rms::saveRMSInt("svselect", SECURE_ENTRY);
    }

    static std::string dialogText() {
        // Gives an empty text when no message dialog is open. The dialog's lines are joined with
        // blanks, so the expected texts do not depend on where they wrap.
        const auto& canvas = GameCanvas::gI();
        return canvas.currentDialog == canvas.msgdlg ? text::join(canvas.msgdlg->info, " ") : "";
    }

    std::shared_ptr<Exchange> exchange;
};

TEST_F(SecureEntry, ACertificateThatFailsIsNamedAndLeadsToNoOtherServer) {
    if (!localhostResolves())
        GTEST_SKIP() << NO_LOCALHOST;
    const Identity root("root");
    // The root itself is trusted here, so only the name on the certificate can be at fault.
    startOn(std::make_shared<Exchange>(Identity("elsewhere.test", &root), root.pem()));

    ASSERT_TRUE(stepUntil([] { return GameCanvas::gI().isCurrent<ServerListScreen>(); }, 300));
    EXPECT_EQ(dialogText(), "Không xác minh được chứng chỉ bảo mật của máy chủ");
    EXPECT_TRUE(logged("certificate verify failed"));

    ASSERT_TRUE(stepUntil([] { return dialogText().ends_with("?"); }, 600));
    EXPECT_EQ(dialogText(), "Không xác minh được chứng chỉ bảo mật của máy chủ. Bạn có muốn đổi máy chủ khác không?");
    EXPECT_EQ(exchange->dialled().size(), 5U) << "the splash's attempt and the start screen's four";
    EXPECT_THAT(exchange->dialled(), Each(SECURE_ADDRESS));
    // Neither the saved choice nor the selected entry may change unless the player agrees to it.
    EXPECT_EQ(Rms::loadRMSInt("svselect"), SECURE_ENTRY);
    EXPECT_EQ(ServerList::gI().ipSelect, SECURE_ENTRY);
}

TEST_F(SecureEntry, OpensWhenOpenSslsStandardVariablesNameThePrivateRoot) {
    if (!localhostResolves())
        GTEST_SKIP() << NO_LOCALHOST;
    const Identity root("private root");
    // The process number keeps test programs that run at the same time out of each other's folder.
    const std::string folder = std::filesystem::temp_directory_path() / text::concat("kav-roots-", getpid());
    std::filesystem::create_directories(folder);
    // A folder's roots go by the hash of their names.
    char hashed[16];
    // Eight hexadecimal digits, ".0" and the closing zero take 11 of the 16 bytes. OpenSSL counts
    // up from 0 the certificates that share a hash.
    std::snprintf(hashed, sizeof hashed, "%08lx.0", X509_subject_name_hash(root.certificate.get()));
    // The stream is a temporary, so the file is written out and closed before anything looks for
    // it.
    std::ofstream(folder + "/" + hashed) << root.pem();

    for (const auto& [variable, value] :
         {std::pair{"SSL_CERT_FILE", folder + "/" + hashed}, {"SSL_CERT_DIR", folder}}) {
        // Set before the network is made and unset after each pass, so the file and the folder are
        // each tried alone.
        setenv(variable, value.c_str(), 1);
        startOn(std::make_shared<Exchange>(Identity("localhost", &root), ""));
        EXPECT_TRUE(stepUntil([] { return GameCanvas::gI().isCurrent<ServerListScreen>(); }, 300)) << variable;
        EXPECT_EQ(ServerListScreen::gI().testConnect, ServerListScreen::CONNECTED) << variable;
        EXPECT_EQ(dialogText(), "") << variable;
        EXPECT_THAT(exchange->dialled(), Each(SECURE_ADDRESS));
        unsetenv(variable);
    }
    std::filesystem::remove_all(folder);
}

TEST(WebSocketAddresses, TakeTheirDefaultsAndRefuseTheMalformed) {
    // The default port is 80 for ws and 443 for wss, and the scheme may be in capitals. A fragment
    // is dropped, a query without a path gets a slash, and an IPv6 host loses its brackets.
    const std::pair<const char*, const char*> cases[] = {{"ws://h", "h 80 /"},
                                                         {"WSS://h.test/ws?a=1#top", "h.test 443 /ws?a=1"},
                                                         {"ws://h:8081?a", "h 8081 /?a"},
                                                         {"ws://[::1]:9/", "::1 9 /"}};
    for (const auto& [url, parts] : cases) {
        const auto address = WebSocketAddress::parse(url).value();
        EXPECT_EQ(address.host + " " + std::to_string(address.port) + " " + address.resource, parts);
    }
    // Ports 0 and 65536 lie just outside the valid range. The line break in the last URL would
    // otherwise end the request line early and add a header of its own.
    for (const char* url : {"http://h", "ws://", "ws://h:", "ws://h:0", "ws://h:65536", "ws://h:8x", "ws://u@h",
                            "ws://[::1", "ws://h/\r\nX: y"})
        EXPECT_FALSE(WebSocketAddress::parse(url)) << url;
}

} // namespace
} // namespace kav
