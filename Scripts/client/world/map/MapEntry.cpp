/*
 * Carries the client from one map to the next as server messages arrive. The map message tears
 * down the old scene and reads the new map's identity, then looks for the grid among the
 * application's resources. If the grid is there the scene is built at once; if not, the half-read
 * message is parked in `messWait` until the server sends the grid. Both ways meet in
 * `loadInfoMap`, which reads the contents and calls `loadCurrMap`. The loading flags and the key
 * lock are shared with the rest of the client, so an entry that fails has to clear them.
 */
#include "client/world/map/MapEntry.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/login/CreateCharScr.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/EffectManager.h"
#include "client/world/effects/Teleport.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/MapContents.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/CrackBallScr.h"

namespace kav {
namespace {

constexpr int MAP_CHANGE_TIMEOUT_MS = 3000;
constexpr int GRID_TIMEOUT_MS = 30'000;
constexpr int MAP_NAME_UPDATES = 30;

void clearLoadingFlags() {
    Char::Shared& chars = Char::shared();
    GameCanvas::gI().isLoading = chars.isLoadingMap = chars.ischangingMap = chars.isLockKey = false;
}

/// However an entry fails, it leaves no screen frozen and no key locked.
template <class Step>
void runEntry(Step step) {
    if (!guarded("map entry", step))
        clearLoadingFlags();
}

void leaveMap() {
    GameCanvas& canvas = GameCanvas::gI();
    GameScr& screen = GameScr::gI();
    // A change between maps gets 3 seconds, an entry from any other screen the canvas's own
    // loading limit.
    canvas.timeBreakLoading = mSystem::currentTimeMillis() +
                              (canvas.isCurrent<GameScr>() ? MAP_CHANGE_TIMEOUT_MS : GameCanvas::LOADING_TIMEOUT_MS);
    Char::shared().isLoadingMap = true;
    canvas.isLoading = true;

    CrackBallScr::gI().endGame();
    EffectManager::gI().releaseTargets();
    screen.magicTree = nullptr;
    screen.resetAllvector();
    canvas.endDlg();
    // Exits and their signs live in separate lists, and a sign's command points back at its exit,
    // so both lists are emptied together.
    TileMap::gI().vGo.removeAllElements();
    PopUp::shared().vPopups.removeAllElements();
}

void readIdentity(myReader& reader) {
    TileMap& map = TileMap::gI();
    // The order is that of the message, so no read can be moved or dropped. Only the map number is
    // unsigned: a byte of 200 gives map 200, but as a zone it would give -56.
    map.mapID = reader.readUnsignedByte();
    map.planetID = reader.readByte();
    map.tileID = reader.readByte();
    map.bgID = reader.readByte();
    reader.readByte(); // The map's type, which means nothing to the client.
    map.mapName = reader.readUTF();
    map.zoneID = reader.readByte();
}

/// Reads the rest of MAP_INFO and builds the scene.
void loadInfoMap(Message& message) {
    TileMap& map = TileMap::gI();
    myReader& reader = message.reader();
    // True only when the last line of the step was reached; false can mean a scene that is half
    // read or half built.
    const bool isWhole = guarded("loadInfoMap", [&] {
        // Must come first: the background variant and the arrival follow the contents in the
        // message, and `loadCurrMap` places the character by what was read here.
        readMapContents(message);
        map.bgType = reader.readByte();
        MapEntry::loadCurrMap(reader.readByte());
        Char::shared().isLoadingMap = false;
        ModFunc::GI().canUpdate = true;
        ModFunc::GI().isVaoKhu = false;
    });
    // The last byte is optional, and a message that ends before it means a map that is not double.
    // After a failure nothing more is read, as the reader may stand anywhere.
    map.isMapDouble = isWhole && reader.available() > 0 && reader.readByte() != 0;
    if (!isWhole)
        MapEntry::FixBlackScreen();
}

void stopActivities(GameScr& screen) {
    screen.auto_ = 0;
    screen.isChangeZone = false;
    screen.info1->isUpdate = screen.info2->isUpdate = false;
    screen.lockTick = 0;
    GameCanvas::gI().panel->dismiss();
    SoundMn::gI().stopAll();
}

void placeOwnCharacter(Char& me) {
    me.cvx = 0;
    me.statusMe = Char::A_FALL;
    me.currentMovePoint = nullptr;
    me.dropFocus();
    me.dropSkill();
    me.isGorboHold = me.isTeleport = me.isHide = me.telePortSkill = false;
    GameCanvas::gI().clearAllPointerEvent();

    // Needs the height that `loadMap` works out. In a map of 20 rows, 480 pixels high, a character
    // at y 380 or lower is sent flying up, shifted right by a random distance, and its new place
    // is reported to the server.
    if (me.cy >= TileMap::gI().pxh - 100) {
        me.isFlyUp = true;
        me.cx += Res::random(0, 80);
        Service::gI().charMove();
    }
}

void resetKeys(const Char& me) {
    const auto locksKeys = [](const EffectChar& effect) { return effect.type == EffectChar::LOCK_KEYS; };
    // Lifts the lock that `onMapClear` or an exit has set, unless an effect on the character still
    // locks the keys. Clearing the key state as well keeps a key held in the old map from acting
    // in the new one.
    Char::shared().isLockKey = bool(me.vEff.find(locksKeys));
    GameCanvas::gI().clearKeyHold();
    GameCanvas::gI().clearKeyPressed();
}

void showArrival(Char& me, int arrival) {
    if (arrival == MapEntry::ARRIVE_BY_SHOWING) {
        // This arrival shows the character at any height; the ship below comes only for one that
        // starts within 10 pixels of the top or above it.
        me.show();
    } else if (arrival != MapEntry::ARRIVE_PLAINLY && me.cy <= 10) {
        // The arrival doubles as the ship's planet, except for the own ship, which takes the
        // character's gender: arrival 1 with gender 2 gives planet 2, arrival 3 gives planet 3.
        const int planet = arrival == MapEntry::ARRIVE_BY_OWN_SHIP ? me.cgender : arrival;
        Teleport::addTeleport(makeRef<Teleport>(me.cx, me.cy, me.head, me.cdir, Teleport::ARRIVAL, true, planet));
        me.isTeleport = true;
    }
}

void restoreZerath(GameScr& screen, const TileMap& map) {
    if (!screen.isZerathXuatHien)
        return;
    // The call is repeated only in the very map and zone it belongs to, while the step below it
    // runs in whatever map is entered.
    if (map.mapID == screen.mapRID && map.zoneID == screen.zoneRID)
        screen.callZerath(screen.xR, screen.yR);
    if (mGraphics::shared().zoomLevel >= 2)
        screen.doiMauTroi();
}

void onTileSet(Message& message) {
    myReader& reader = message.reader();
    // Three nested lists, each led by a count in one byte: the sets, the rules of a set, the tiles
    // of a rule. The first set read becomes index 0 and serves tile set 1.
    Table<Table<TileMap::TileRule>> sets(reader.checkedCount(reader.readByte()));
    for (Table<TileMap::TileRule>& rules : sets) {
        rules.resize(reader.checkedCount(reader.readByte()));
        for (TileMap::TileRule& rule : rules) {
            rule.type = reader.readInt();
            rule.tiles.resize(reader.checkedCount(reader.readByte()));
            for (int& tile : rule.tiles)
                tile = reader.readByte();
        }
    }
    // Moved in only when complete, so a message that breaks off on the way leaves the former rules
    // in force.
    TileMap::gI().tileRules = std::move(sets);
}

void onMapClear(Message&) {
    // Both flags hold until the next map is built: `loadCurrMap` drops the first and `resetKeys`
    // settles the second.
    Char::shared().ischangingMap = true;
    Char::shared().isLockKey = true;
    const Ref<Char> me = Char::myCharz();
    me->dropFocus();
    me->testCharId = me->killCharId = Char::NOBODY;

    GameScr& screen = GameScr::gI();
    screen.resetButton();
    screen.center = nullptr;
}

void onNpcAuras(Message& message) {
    myReader& reader = message.reader();
    for (int left = reader.readByte(); left > 0; --left) {
        const int templateId = reader.readByte();
        const int aura = reader.readShort();
        // Both fields are already read, so an NPC that is not in the map is passed over without
        // shifting the entries after it.
        if (const Ref<Npc> npc = GameScr::gI().findNPCInMap(templateId))
            npc->idAura = aura;
    }
}

} // namespace

MapEntry& MapEntry::gI() {
    return perClient<MapEntry>();
}

void MapEntry::onMapInfo(Message& message) {
    // A newer map replaces one that still waits. The grid requested for the old one may yet
    // arrive, which is why `gridRequests_` is left alone here.
    messWait = nullptr;
    runEntry([&] {
        leaveMap();
        readIdentity(message.reader());
        TileMap& map = TileMap::gI();
        // This is a test and a load in one: on success the grid is already in place for
        // `loadInfoMap`.
        if (!map.loadMapFromResource(map.mapID)) {
            Service::gI().requestMaptemplate(map.mapID);
            // The message is kept with its reader just past the identity, so `loadInfoMap` can
            // later go on from there.
            messWait = makeRef<Message>(std::move(message));
            ++gridRequests_;
            gridDeadline_ = mSystem::currentTimeMillis() + GRID_TIMEOUT_MS;
            return;
        }
        loadInfoMap(message);
        GameScr& screen = GameScr::gI();
        screen.cmx = screen.cmtoX;
        screen.cmy = screen.cmtoY;
    });
}

void MapEntry::onGrid(Message& message) {
    // A grid names no map, so only the answer to the last request can be the awaited one.
    if (gridRequests_ > 1 || !messWait) {
        // With two requests open, the first grid belongs to the abandoned map: it lowers the count
        // to 1 and is dropped, and the second is taken. The lower bound keeps an unrequested grid
        // from making the count negative.
        gridRequests_ = std::max(0, gridRequests_ - 1);
        return;
    }
    // A grid cut short leaves the wait and its deadline untouched, so `checkGridTimeout` still
    // ends it.
    if (!TileMap::gI().loadGrid(message.reader()))
        return;

    gridRequests_ = 0;
    // The wait ends before the build starts, so neither another grid nor the timeout can act on
    // the same entry again.
    const Ref<Message> info = std::exchange(messWait, nullptr);
    Char::shared().isLoadingMap = true;
    GameCanvas::gI().isLoading = true;
    runEntry([&] {
        loadInfoMap(*info);
        GameScr::gI().switchToMe();
    });
}

void MapEntry::loadCurrMap(int teleport3) {
    GameCanvas& canvas = GameCanvas::gI();
    GameScr& screen = GameScr::gI();
    TileMap& map = TileMap::gI();
    const Ref<Char> me = Char::myCharz();

    stopActivities(screen);
    if (!GameData::gI().isLoadAllData && !CreateCharScr::gI().isCreateChar)
        GameData::gI().initSelectChar();
    screen.loadCamera(false, teleport3 == ARRIVE_BY_OWN_SHIP ? me->cx : -1, teleport3 == ARRIVE_PLAINLY ? -1 : 0);
    map.loadMainTile();
    // Has to precede `placeOwnCharacter`, which compares the character's place with the map height
    // set here.
    map.loadMap(map.tileID);
    placeOwnCharacter(*me);
    screen.loadGameScr();
    MapBackground::gI().loadBG(map.bgID);
    resetKeys(*me);

    screen.dHP = me->cHP;
    screen.dMP = me->cMP;
    Char::shared().ischangingMap = false;
    screen.switchToMe();
    // Has to follow `placeOwnCharacter`, which clears `isTeleport` and would undo an arrival by
    // ship.
    showArrival(*me, teleport3);
    restoreZerath(screen, map);

    canvas.endDlg();
    // Hides the waiting notice first; the other way round, the map's name would vanish as soon as
    // it was shown.
    InfoDlg::gI().hide();
    InfoDlg::gI().show(map.mapName, text::concat(mResources::zone, " ", map.zoneID), MAP_NAME_UPDATES);
    canvas.isLoading = false;
    Hint::gI().clickMob();
    Hint::gI().clickNpc();
}

void MapEntry::FixBlackScreen() {
    // A guard of its own, so a second failure ends in cleared flags instead of another recovery.
    // The arrival is plain because the message may have broken off before naming one.
    runEntry([] {
        loadCurrMap(ARRIVE_PLAINLY);
        Service::gI().finishLoadMap();
        Char::shared().isLoadingMap = false;
    });
}

void MapEntry::checkGridTimeout() {
    if (!messWait || mSystem::currentTimeMillis() < gridDeadline_)
        return;
    // Comes before the disconnect so that the next step finds nothing awaited and does not report
    // the loss again.
    reset();
    mSystem::onDisconnected();
}

void MapEntry::reset() {
    messWait = nullptr;
    gridRequests_ = 0;
    clearLoadingFlags();
}

void registerMapMessages(Controller& controller) {
    controller.on(Cmd::TILE_SET, onTileSet);
    controller.on(Cmd::MAP_INFO, [](Message& message) { MapEntry::gI().onMapInfo(message); });
    // The handlers look the instance up when a message arrives, since each client has its own.
    controller.onNotMap(Cmd::REQUEST_MAPTEMPLATE, [](Message& message) { MapEntry::gI().onGrid(message); });
    controller.on(Cmd::MAP_CLEAR, onMapClear);
    controller.on(Cmd::MAP_CHANGE, onNpcAuras);
}

} // namespace kav
