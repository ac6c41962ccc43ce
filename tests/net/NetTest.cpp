/*
 * Takes a client from its splash to the server list with painting off, requires an open
 * connection, then feeds it one message at a time and collects the requests sent in reply.
 */
#include "net/NetTest.h"

#include "client/frame/GameCanvas.h"
#include "client/login/ServerListScreen.h"
#include "client/platform/Rms.h"

namespace kav {

ConnectedTest::ConnectedTest() {
    painting = false;
    connect();
}

void ConnectedTest::connect() {
    Rms::saveRMSInt("svselect", 0);
    ASSERT_TRUE(stepUntil([] { return GameCanvas::gI().isCurrent<ServerListScreen>(); }));
    ASSERT_TRUE(server().isOpen());
}

Requests ConnectedTest::answerTo(int command, ByteView payload) {
    server().clear();
    server().send(command, payload);
    Session_ME::gI().update();
    return server().requests();
}

} // namespace kav
