#include "client/login/RegisterScreen.h"

#include "client/frame/GameCanvas.h"
#include "client/login/Backdrop.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"

namespace kav {

namespace {

constexpr int LEAVE = 1003;
constexpr int SEND = 2008;

} // namespace

RegisterScreen::RegisterScreen() {
    const auto& canvas = GameCanvas::gI();
    const bool isNarrow = canvas.w < 250;
    const int y = isNarrow ? canvas.h - 25 : box().bottom() + 6;
    center = makeRef<Command>(mResources::register_, this, SEND, nullptr, canvas.hw - (isNarrow ? 80 : 84), y);
    left = makeRef<Command>(mResources::EXIT, this, LEAVE, nullptr, canvas.hw + (isNarrow ? 10 : 3), y);
}

void RegisterScreen::update() {
    updateFields();
    Backdrop::scroll();
}

void RegisterScreen::updateKey() {
    auto& canvas = GameCanvas::gI();
    if (!canvas.isScreenCovered())
        updateFormKeys(true);
    canvas.clearKeyPressed();
}

void RegisterScreen::send() {
    auto& canvas = GameCanvas::gI();
    const std::string user = text::trim(tfUser->text);
    const std::string password = text::trim(tfPass->text);
    if (user.empty() || password.empty()) {
        canvas.startOKDlg("Vui lòng điền đầy đủ thông tin");
        return;
    }
    canvas.startOKDlg(mResources::PLEASEWAIT);
    Service::gI().charInfo(user, password);
}

void RegisterScreen::perform(int idAction, const ActionParam&) {
    if (idAction == SEND)
        send();
    else if (idAction == LEAVE)
        ServerListScreen::gI().leaveServer();
}

} // namespace kav
