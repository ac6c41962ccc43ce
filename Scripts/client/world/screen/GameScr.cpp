/*
 * Sets up and resets the in-game screen, takes it through the switch from loading to play, routes
 * typed chat, and looks things up in the map's lists. loadBg prepares pictures and commands once;
 * clearGameScr resets the screen's state, resetAllvector empties the lists, and switchToMe starts
 * play. The task and duel queries build on the find methods and hold no results, so they follow
 * the lists as these change.
 */
#include "client/world/screen/GameScr.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/ScreenButtons.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/login/AutoLogin.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/character/Dust.h"
#include "client/world/character/Task.h"
#include "client/world/data/GameData.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/Effect2.h"
#include "client/world/effects/Teleport.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/HudImages.h"
#include "client/world/screen/Lottery.h"
#include "client/world/screen/MapTaps.h"
#include "client/world/screen/ScreenActions.h"
#include "client/world/screen/Splashes.h"
#include "client/world/screen/Ticker.h"

namespace kav {
namespace {

/// The arena in which others' duels are watched.
constexpr int SPECTATOR_ARENA_MAP = 130;
constexpr int DUEL_SECONDS = 180;

} // namespace

GameScr& GameScr::gI() {
    return perClient<GameScr>();
}

// Both exist from the start, so switchToMe and the chat code use them without a null check.
GameScr::GameScr() : info1(makeRef<InfoMe>()), info2(makeRef<InfoMe>()) {}

void GameScr::loadBg() {
    const GameCanvas& canvas = GameCanvas::gI();
    // The pictures come first, because createCommands takes the menu key's picture and width from
    // imgMenu.
    loadScreenImages(*this);
    isAnalog = Main::gI().isIPhone && Rms::loadRMSInt("analog") != 0 ? 1 : 0;
    gamePad = GamePad({canvas.w, canvas.h});
    createCommands();
    ScreenButtons::gI().LoadButtonPositions();
}

void GameScr::createCommands() {
    const GameCanvas& canvas = GameCanvas::gI();
    cmdMenu = makeRef<Command>("menu", ScreenAction::MAIN_MENU, 0, canvas.isTouch ? 50 : canvas.h - 30);
    cmdMenu->img = imgMenu;
    if (imgMenu)
        cmdMenu->w = imgMenu->getWidth() + 20;

    cmdFocus = nullptr;
    if (!canvas.isTouch) {
        cmdFocus = makeRef<Command>("", ScreenAction::NEXT_TARGET, canvas.w - 32, canvas.h - 32);
        cmdFocus->img = HudImages::gI().imgFocus;
    }
    left = center = nullptr;
    // On a touch screen cmdFocus is null, which leaves the right soft key empty as well.
    right = cmdFocus;
    isPaintRada = 1;
    isHaveSelectSkill = canvas.isTouch;
}

void GameScr::loadGameScr() {
    Splashes::gI().load();
}

void GameScr::loadImg() {
    TileMap::gI().loadTileImage();
}

void GameScr::clearGameScr() {
    createCommands();
    popUpYesNo = nullptr;
    magicTree = nullptr;
    phuban_Info = nullptr;
    lastSkill = nullptr;
    zones.clear();
    // -1 means that nothing is selected; 0 would be the first slot.
    selectedIndexSkill = indexItemUse = -1;
    auto_ = tMenuDelay = secondVS = typeTrade = typeTradeOrder = 0;
    lastUsePotion = dHP = dMP = twHp = twMp = 0;
    isInjureHp = isInjureMp = isLockKey = mobCapcha = clickMoving = false;

    isFreez = isUseFreez = isSuperPower = gorboEff = false;
    activeZerath = isMeCallZerath = isZerathXuatHien = isZerathVorna = false;
    dem = tGorboEff = percentGorbo = 0;

    // Assigning a fresh value drops whatever these shared objects still held from before.
    MapTaps::gI() = {};
    Lottery::gI() = {};
    Ticker::gI().clear();
}

void GameScr::resetAllvector() {
    vCharInMap.removeAllElements();
    Teleport::shared().vTeleport.removeAllElements();
    vItemMap.removeAllElements();
    Effect2::clearAll();
    Dust::gI().clear();
    vMob.removeAllElements();
    vNpc.removeAllElements();
    // The own character outlives the map's lists, so its queued path has to be emptied separately.
    Char::myCharz()->vMovePoints.removeAllElements();
}

void GameScr::switchToMe() {
    AutoLogin::gI().waitToNextLogin = false;
    Ticker::gI().clear();
    ServerListScreen::gI().isWait = false;
    LoginScr::shared().isContinueToLogin = false;
    if (BackgroudEffect::isHaveRain())
        SoundMn::gI().rain();
    Char::shared().isLoadingMap = false;
    // isPaintOther is tested before it is cleared further down: returning from a covering view
    // does not report a finished map load.
    if (!isPaintOther)
        Service::gI().finishLoadMap();
    // The exchange runs only on the training map, so elsewhere the flag for a new character stays
    // set. On that map it works once.
    if (TileMap::gI().isTrainingMap() && std::exchange(CreateCharScr::gI().isCreateChar, false))
        right = nullptr;

    info1->isUpdate = info2->isUpdate = true;
    resetButton();
    GameData::gI().isLoadAllData = true;
    isPaintOther = false;
    mScreen::switchToMe();
}

void GameScr::onChatFromMe(const std::string& text, const std::string& to) {
    // Both may be the bar's own, which closing it empties.
    const std::string line = text;
    const bool isPrivate = to == std::string_view(mResources::chat_player);

    ChatTextField& bar = ChatTextField::gI();
    const bool isSpeedPrompt = bar.strChat == ModFunc::GAME_SPEED_PROMPT;
    // With the message view open on a device without touch, the bar stays open for the next line.
    if (!isPaintMessage || GameCanvas::gI().isTouch)
        bar.close();
    if (isSpeedPrompt) {
        if (!line.empty())
            ModFunc::ChangeGameSpeed(line);
        bar.returnToPublicChat();
        bar.close();
        return;
    }

    // The mod commands see the line first; one that they take is not sent to the server.
    if (ModFunc::GI().Chat(line))
        return;
    if (isPrivate) {
        // The recipient is the player last set in info2, and a message to oneself is dropped.
        if (info2->playerID != Char::myCharz()->charID)
            Service::gI().chatPlayer(line, info2->playerID);
    } else if (!line.empty()) {
        Service::gI().chat(line);
    }
}

void GameScr::onCancelChat() {
    isPaintMessage = false;
}

Ref<Char> GameScr::findCharInMap(int charId) const {
    return vCharInMap.find([&](const Char& c) { return c.charID == charId; });
}

// Matches the template, not npcId; with two NPCs of one template, the search yields one of them.
// template_ is never null, so it needs no check.
Ref<Npc> GameScr::findNPCInMap(int templateId) const {
    return vNpc.find([&](const Npc& npc) { return npc.template_->npcTemplateId == templateId; });
}

Ref<Mob> GameScr::findMobInMap(int mobId) const {
    return vMob.find([&](const Mob& mob) { return mob.mobId == mobId; });
}

bool GameScr::isBagFull() const {
    // Empty slots are null entries, so the bag is full when none is left. A bag without slots
    // counts as full too.
    return !Char::myCharz()->arrItemBag.contains(nullptr);
}

bool GameScr::isMapGorran() const {
    // Together with isMapHarbek this splits the ids: 53 to 62 here, 63 and above there.
    return TileMap::gI().mapID >= 53 && !isMapHarbek();
}

bool GameScr::isMapHarbek() const {
    return TileMap::gI().mapID > 62;
}

int GameScr::getTaskNpcId() const {
    const Ref<Task> task = Char::myCharz()->taskMaint;
    // The cast restores the sign of an id stored as an unsigned byte: 255 becomes -1, the same
    // value as for no task.
    return task ? static_cast<int8_t>(tasks.valueOr(task->index)) : -1;
}

Ref<Npc> GameScr::getNpcTask() const {
    return findNPCInMap(getTaskNpcId());
}

int GameScr::getTaskMapId() const {
    const Ref<Task> task = Char::myCharz()->taskMaint;
    return task ? mapTasks.valueOr(task->index, -1) : -1;
}

Ref<Char> GameScr::findCharVS1() const {
    return vCharInMap.find([](const Char& c) { return c.cTypePk != Char::PK_NORMAL; });
}

Ref<Char> GameScr::findCharVS2() const {
    const Ref<Char> first = findCharVS1();
    // Leaves out the fighter that findCharVS1 returns by comparing addresses, so a result means
    // that at least two fighters are in the list.
    return vCharInMap.find([&](const Char& c) { return c.cTypePk != Char::PK_NORMAL && first != &c; });
}

bool GameScr::isWatchingDuel() const {
    return TileMap::gI().mapID == SPECTATOR_ARENA_MAP && findCharVS2();
}

bool GameScr::isVS() const {
    // The own character's duel counts on any arena map, a watched one only on the spectator map.
    return TileMap::gI().isVoDaiMap() && (Char::myCharz()->cTypePk != Char::PK_NORMAL || isWatchingDuel());
}

void GameScr::starVS() {
    // The time is stamped along with the count, so that the first second is measured from now and
    // not from an earlier duel.
    lastArenaSecond_ = mSystem::currentTimeMillis();
    secondVS = DUEL_SECONDS;
}

} // namespace kav
