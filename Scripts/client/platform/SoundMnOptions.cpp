/*
 * Implements the option and tool tabs of the panel. A toggle changes the live setting, stores it
 * as an integer record, applies any side effect and then calls `getStrOption`, so that the
 * captions show the new state. The tool captions are built separately from the player's pets,
 * login and progress. Both lists are written into the shared `Panel`, whose rows therefore depend
 * on the platform and the player.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/login/LoginScr.h"
#include "client/net/Session.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

/// From this task on, a guest has enough to lose to be offered an account.
constexpr int FIRST_TASK_WORTH_PROTECTING = 2;

// `flag` refers to the live setting, so the game sees the change at once and the record receives
// the new value, 1 for on.
void flipAndStore(bool& flag, std::string_view record) {
    flag = !flag;
    Rms::saveRMSInt(record, flag ? 1 : 0);
}

std::string checkBox(bool on, std::string_view label) {
    return text::concat(on ? "[x]   " : "[  ]   ", label);
}

} // namespace

void SoundMn::soundToolOption() {
    bool& isPlaySound = GameCanvas::gI().isPlaySound;
    flipAndStore(isPlaySound, "isPlaySound");
    // The flag has already been flipped here. Switching on makes sure that the clips are loaded,
    // which costs nothing if they are; switching off silences what is still playing, since the
    // switch is tested only when a sound starts.
    if (isPlaySound)
        loadSound();
    else
        stopAll();
    getStrOption();
}

void SoundMn::AuraToolOption() {
    flipAndStore(Char::shared().isPaintAura, "isPaintAura");
    getStrOption();
}

void SoundMn::AuraToolOption2() {
    flipAndStore(Char::shared().isPaintAura2, "isPaintAura2");
    getStrOption();
}

void SoundMn::analogToolOption() {
    GameScr& screen = GameScr::gI();
    screen.isAnalog = screen.isAnalog == 0 ? 1 : 0;
    Rms::saveRMSInt("analog", screen.isAnalog);
    // The skill bar is placed anew after `isAnalog` has changed, and before the captions are
    // rebuilt.
    screen.setSkillBarPosition();
    getStrOption();
}

void SoundMn::chatVipToolOption() {
    bool& isShown = GameScr::gI().isPaintChatVip;
    isShown = !isShown;
    // The record holds the opposite of the flag: 0 means shown, 1 means hidden.
    Rms::saveRMSInt("serverchat", isShown ? 0 : 1);
    getStrOption();
}

// One row serves two settings: the analog pad on touch devices and the server chat on others. It
// must choose by the same tests as the last caption in `getStrOption`.
void SoundMn::CaseAnalog() {
    if (Main::gI().isPC)
        return;
    if (GameCanvas::gI().isTouch)
        analogToolOption();
    else
        chatVipToolOption();
}

void SoundMn::CaseSizeScr() {
    GameCanvas& canvas = GameCanvas::gI();
    // Only the record changes; `canvas.lowGraphic` keeps its running value, so the caption stays
    // the same until the restart and a second press stores the same number again.
    Rms::saveRMSInt("lowGraphic", canvas.lowGraphic ? 0 : 1);
    canvas.startOK(mResources::plsRestartGame, CanvasAction::QUIT);
    getStrOption();
}

void SoundMn::getStrOption() {
    const GameCanvas& canvas = GameCanvas::gI();
    // Until the resources are loaded, the previous captions stay untouched.
    if (!canvas.isLoadRes)
        return;
    Table<std::string>& labels = Panel::shared().strCauhinh;
    // Three rows are common to all platforms. A PC then gets one more, for four in total, and
    // other devices get two more, for five.
    labels = {checkBox(Char::shared().isPaintAura, mResources::aura_off),
              checkBox(Char::shared().isPaintAura2, mResources::aura_off_2),
              checkBox(canvas.isPlaySound, mResources::turnOffSound)};
    if (Main::gI().isPC) {
        labels.push_back(checkBox(Rms::loadRMSInt("levelScreenKN") == 1, mResources::x1Screen));
        return;
    }
    const GameScr& screen = GameScr::gI();
    const bool isAnalog = screen.isAnalog != 0;
    labels.push_back(checkBox(canvas.lowGraphic, mResources::cauhinhthap));
    labels.push_back(canvas.isTouch
                         ? checkBox(isAnalog, isAnalog ? mResources::turnOffAnalog : mResources::turnOnAnalog)
                         : checkBox(screen.isPaintChatVip, mResources::serverchat_off));
}

void SoundMn::getSoundOption() {
    const Ref<Char> me = Char::myCharz();
    const Ref<LoginScr> login = GameCanvas::gI().loginScr;
    // `login` and `taskMaint` may both be null, so each is tested before it is read.
    const bool isSeasonedGuest =
        login && login->isLogin2 && me->taskMaint && me->taskMaint->taskId >= FIRST_TASK_WORTH_PROTECTING;
    // The order here is the order of the rows. Entries not offered leave no gap: without either
    // pet, `change_flag` moves from index 6 to index 4, so a row can't be identified by a fixed
    // index.
    const std::pair<bool, std::string_view> entries[] = {
        {true, mResources::menumod},
        {true, mResources::gameInfo},
        {true, ModFunc::strPlayerInfo},
        {true, mResources::radaCard},
        {me->havePet, mResources::pet},
        {me->havePet2, ModFunc::strPet2},
        {true, mResources::change_flag},
        {true, mResources::change_zone},
        {true, mResources::chat_world},
        {true, mResources::account},
        {true, mResources::option},
        {true, mResources::change_account},
        {isSeasonedGuest, mResources::REGISTOPROTECT},
        {IsDelAcc, mResources::delacc},
    };
    Table<std::string>& tools = Panel::shared().strTool;
    tools.clear();
    for (const auto& [isOffered, caption] : entries) {
        if (isOffered)
            tools.push_back(std::string(caption));
    }
}

void SoundMn::backToRegister() {
    GameCanvas& canvas = GameCanvas::gI();
    // The connection is closed and the panel hidden before the form is prepared and made the
    // current screen.
    Session_ME::gI().close();
    canvas.panel->hide();
    const Ref<LoginScr> login = canvas.loginForm();
    login->actRegister();
    login->switchToMe();
}

} // namespace kav
