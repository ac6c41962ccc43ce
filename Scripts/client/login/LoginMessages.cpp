#include "ServerConfig.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginRecords.h"
#include "client/login/LoginScr.h"
#include "client/login/RegisterScreen.h"
#include "client/login/ServerList.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/BgItem.h"

namespace kav {

namespace {

constexpr std::string_view LOOPBACK = "127.0.0.1";
/// When this record is 1, the server's lists are ignored.
constexpr std::string_view ADMIN_LINK_RECORD = "AdminLink";
constexpr int SHORTEST_PLAYER_ENTRY = 20;

/// A server that calls itself the loopback address means the address that we reached it at.
std::string withReachedAddress(const std::string& list) {
    const std::string& reached = GameMidlet::gI().IP;
    return reached.empty() || reached == "localhost" ? list : text::replace(list, LOOPBACK, reached);
}

void onServerList(Message& message) {
    auto& reader = message.reader();
    const std::string list = withReachedAddress(reader.readUTF());
    if (!Session_ME::gI().useWebSocket && !ServerConfig::USE_LOCAL_SERVER) {
        if (!ServerList::IsValidServerList(list) || Rms::loadRMSInt(ADMIN_LINK_RECORD) == 1)
            return;
        ServerList::gI().linkDefault = list;
        ServerList::gI().GetServerList(list);
    }
    if (reader.available() > 0)
        Panel::shared().CanNapTien = reader.readByte() == 1;
    if (reader.available() > 0)
        Rms::saveRMSInt(ADMIN_LINK_RECORD, reader.readByte());
}

void onOrderedServer(Message& message) {
    const int index = message.reader().readByte();
    auto& list = ServerList::gI();
    if (!list.servers.has(index))
        return;
    list.ipSelect = index;

    auto& canvas = GameCanvas::gI();
    canvas.doResetToLoginScr(canvas.serverScreen);
    canvas.endDlg();
    canvas.armLoadingWatchdog();
    canvas.startWaitDlg();
    canvas.serverScreen->tWaitToLogin = 0;
    canvas.serverScreen->waitToLogin = true;
}

void onGuestCreated(Message& message) {
    const std::string guestId = message.reader().readUTF();
    auto& canvas = GameCanvas::gI();
    const Ref<LoginScr> form = canvas.loginForm();
    form->isLogin2 = true;
    canvas.connect();
    LoginRecords::storeGuestId(guestId);
    Service::gI().setClientType();
    form->sendLogin(guestId, "");
}

void onLoginFailed(Message& message) {
    constexpr int TRY_NAMED_ACCOUNT = 1;
    if (message.reader().readByte() != TRY_NAMED_ACCOUNT)
        return;
    const Ref<LoginScr> form = GameCanvas::gI().loginForm();
    form->isLogin2 = false;
    form->sendLogin(LoginRecords::user(), LoginRecords::password());
}

void onLoginPutOff(Message& message) {
    auto& login = LoginScr::shared();
    login.timeLogin = message.reader().readShort();
    login.lastTimeLogin = mSystem::currentTimeMillis();
    GameCanvas::gI().endDlg();
}

void onRegistrationAnswered(Message& message) {
    auto& canvas = GameCanvas::gI();
    const bool isAccepted = message.reader().readBoolean();
    const Ref<LoginScr> form = canvas.loginForm();
    if (isAccepted)
        form->onRegistered();
    else
        canvas.startOKDlg(message.reader().readUTF());
}

void endLoginWait() {
    GameCanvas::gI().endDlg();
    LoginScr::shared().isContinueToLogin = false;
    Char::shared().isLoadingMap = false;
}

void onDetailsAsked(Message& message) {
    endLoginWait();
    message.reader().readByte(); // Whether the account has a name.
    auto& canvas = GameCanvas::gI();
    if (!canvas.registerScr)
        canvas.registerScr = makeRef<RegisterScreen>();
    canvas.registerScr->switchToMe();
}

void readLogin(Message& message) {
    auto& reader = message.reader();
    Table<PlayerData> players(reader.checkedCount(reader.readByte(), SHORTEST_PLAYER_ENTRY));
    for (PlayerData& player : players) {
        player.playerID = reader.readInt();
        player.name = reader.readUTF();
        player.head = reader.readShort();
        player.body = reader.readShort();
        player.leg = reader.readShort();
        player.powpoint = reader.readLong();
    }
    GameCanvas::gI().chooseCharScr->updateChooseCharacter(std::move(players));
}

void onCharacterAsked(Message&) {
    endLoginWait();
    if (auto& data = GameData::gI(); !data.isLoadAllData)
        data.initSelectChar();
    BgItem::shared().imgNew.clear();
    auto& screen = CreateCharScr::gI();
    screen.isCreateChar = true;
    screen.switchToMe();
}

} // namespace

void registerLoginMessages(Controller& controller) {
    controller.onNotLogin(Cmd::CLIENT_INFO, onServerList);
    controller.on(Cmd::AUTO_SERVER, onOrderedServer);
    controller.on(Cmd::LOGIN2, onGuestCreated);
    controller.on(Cmd::LOGINFAIL, onLoginFailed);
    controller.on(Cmd::LOGIN_DE, onLoginPutOff);
    controller.on(Cmd::REGISTER, onRegistrationAnswered);
    controller.on(Cmd::USER_INFO, onDetailsAsked);
    controller.on(Cmd::LOGIN, readLogin);
    controller.on(Cmd::CREATE_PLAYER, onCharacterAsked);
}

} // namespace kav
