/*
 * Implements the steps the login tests share: choosing a server, tapping and typing as a player
 * would, sending server messages and reading back dialogs, requests and records. Input goes in
 * through the rig and the client is stepped until it has acted, so a check can follow directly.
 */
#include "login/LoginTest.h"

#include "client/login/LoginScr.h"
#include "client/login/ServerScr.h"
#include "client/platform/Rms.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"

namespace kav {

void FrontTest::pickServer(int index) {
    ASSERT_TRUE(stepUntil([] { return canvas().isCurrent<ServerScr>(); }));
    tap(canvas().serverScr->vecServer.elementAt(index));
}

void FrontTest::pickServerAndConnect(int index) {
    pickServer(index);
    ASSERT_TRUE(stepUntil([] { return startScreen().testConnect == ServerListScreen::CONNECTED; }));
    // Long enough for a hang-up to count as a loss.
    runFor(600);
    // Forgets the requests made while connecting, so that a test counts just what it causes
    // itself.
    server().clear();
}

void FrontTest::receive(int command, std::string_view hexPayload) {
    server().send(command, hexPayload);
    step(2);
}

void FrontTest::tap(Ref<Command> button) {
    tap(button->bounds().center());
}

// Takes the first caption that begins so; "Chơi TK" therefore also finds "Chơi TK: abcde".
void FrontTest::tapButton(std::string_view caption) {
    for (const Ref<Command>& button : startScreen().cmd) {
        if (button->caption.starts_with(caption))
            return tap(button);
    }
    FAIL() << "no button " << caption;
}

void FrontTest::typeInto(const Ref<TField>& field, std::string_view text) {
    field->setText("");
    tap({field->x + 10, field->y + 5});
    step();
    type(text);
}

// Trims the wrapped lines and joins them with single spaces, so a test can compare whole sentences
// whatever the dialog's width.
std::string FrontTest::dialogText() {
    if (canvas().currentDialog != canvas().msgdlg)
        return "";
    Table<std::string> lines;
    for (const std::string& line : canvas().msgdlg->info)
        lines.push_back(text::trim(line));
    return text::join(lines, " ");
}

// Skips the leading byte, reads two strings and takes the type from the payload's last byte,
// whatever lies between.
std::string LoginTest::lastLogin() {
    const Requests logins = server().received(Cmd::NOT_LOGIN, Cmd::LOGIN);
    if (logins.empty())
        return "";
    myReader reader(logins.back().payload);
    reader.readByte();
    const std::string user = reader.readUTF();
    const std::string password = reader.readUTF();
    return text::concat(user, "/", password, "/", int{logins.back().payload.back()});
}

void LoginTest::acceptLogin() {
    receive(Cmd::NOT_MAP, "04 01 01 01 01 00 00");
    receive(Cmd::LOGIN, "01 0000000B" + utf("Mio") + "0009 000C 000D 0000000000000064");
}

// The length counts bytes, high byte first: "Bé Na" has 5 characters but gives 00 06, as é takes
// two bytes in UTF-8.
std::string utf(std::string_view text) {
    const Bytes length{static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
    return toHex(length) + " " + toHex(text::toBytes(text)) + " ";
}

std::string record(std::string_view name) {
    return Rms::loadRMSString(name).value_or("");
}

} // namespace kav
