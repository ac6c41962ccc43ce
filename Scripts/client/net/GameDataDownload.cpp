// The four versioned blocks of game data: taken from the record store when they are current, else downloaded.
#include "client/net/GameDataDownload.h"

#include "client/login/LoginScr.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Res.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/world/data/GameData.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

/// Where the state of one block is kept, and how to ask for it.
struct Block {
    // For the items this is only a prefix: each kind has its own record, named by adding the
    // kind's number.
    std::string_view record;
    std::string_view versionRecord;
    // The version this client holds, against the one the server has announced. Member pointers let
    // the same functions serve all four blocks.
    int GameData::* cached;
    int GameData::* announced;
    bool GameDataDownload::* isMissing;
    void (Service::*request)();
};

// clang-format off
constexpr Block DATA{"JXdata", "JXdataVersion", &GameData::vcData, &GameData::vsData,
                     &GameDataDownload::isUpdateData, &Service::updateData};
constexpr Block MAP{"JXmap", "JXmapVersion", &GameData::vcMap, &GameData::vsMap,
                    &GameDataDownload::isUpdateMap, &Service::updateMap};
constexpr Block SKILL{"JXskill", "JXskillVersion", &GameData::vcSkill, &GameData::vsSkill,
                      &GameDataDownload::isUpdateSkill, &Service::updateSkill};
constexpr Block ITEM{"JXitem", "JXitemVersion", &GameData::vcItem, &GameData::vsItem,
                     &GameDataDownload::isUpdateItem, &Service::updateItem};
// clang-format on
constexpr Block BLOCKS[] = {DATA, MAP, SKILL, ITEM};

constexpr FixedTable ITEM_KINDS{GameData::ITEM_OPTIONS, GameData::ITEMS, GameData::MORE_ITEMS,
                                GameData::TWO_FRAME_HEADS};

/// The items come in several messages; this is what has gone wrong with them in the running download.
struct ItemDownload {
    // These two keep the item block from being finished; an unsaved block only costs it its
    // version record.
    bool hasBadOptions = false;
    bool hasBadItems = false;
    bool hasUnsavedBlock = false;
};

using Parser = void (GameData::*)(myReader&);

// A version record may exist only if the data behind it was saved, so any failure deletes it and
// the stored version reads as 0 next time.
void saveVersion(const Block& block, bool isBlockSaved) {
    const Bytes version{static_cast<uint8_t>(GameData::gI().*block.cached)};
    if (!isBlockSaved || !Rms::trySaveRMS(block.versionRecord, version))
        Rms::DeleteStorage(block.versionRecord);
}

/// Another tab may have replaced the records since this one last looked.
void rereadVersions(GameData& data) {
    for (const Block& block : BLOCKS) {
        const auto record = Rms::loadRMS(block.versionRecord);
        const int stored = record && !record->empty() ? static_cast<int8_t>(record->front()) : 0;
        // A different stored version means that the data in memory no longer matches the records,
        // so the shortcut of isLoadAllData is withdrawn.
        if (std::exchange(data.*block.cached, stored) != stored)
            data.isLoadAllData = false;
    }
}

bool parseRecord(std::string_view record, int version, Parser parse) {
    auto bytes = Rms::loadRMS(record);
    // A block begins with its own version, compared as a signed byte like the announced ones. A
    // stored 200 therefore counts as -56.
    if (!bytes || bytes->empty() || static_cast<int8_t>(bytes->front()) != version)
        return false;
    myReader reader(std::move(*bytes));
    // A record that fails to parse counts as not cached, which makes loadOrRequest download the
    // block.
    return guarded(record, [&] { (GameData::gI().*parse)(reader); });
}

bool loadCachedArrays() {
    // Collected aside and moved in only when every record is present and whole, so a failure
    // leaves the current arrays alone.
    GameData::Arrays arrays;
    for (const std::string_view record : GameData::ARRAY_RECORDS) {
        auto bytes = Rms::loadRMS(record);
        if (!bytes || !GameData::isWholeArray(record, *bytes))
            return false;
        arrays.emplace(record, std::move(*bytes));
    }
    GameData::gI().arrays = std::move(arrays);
    return true;
}

bool loadCachedMap() {
    const auto& data = GameData::gI();
    // With isLoadAllData set, the stored record is not parsed again.
    return data.isLoadAllData || parseRecord(MAP.record, data.vsMap, &GameData::createMap);
}

bool loadCachedSkills() {
    const auto& data = GameData::gI();
    return data.isLoadAllData || parseRecord(SKILL.record, data.vsSkill, &GameData::createSkill);
}

bool loadCachedItems() {
    // Every kind must load at the announced version; the first that does not ends the check, and
    // the whole item block is requested.
    return std::ranges::all_of(ITEM_KINDS, [](int kind) {
        return parseRecord(text::concat(ITEM.record, kind), GameData::gI().vsItem, &GameData::loadItemNew);
    });
}

void loadOrRequest(const Block& block, bool (*loadCached)()) {
    auto& data = GameData::gI();
    if (data.*block.cached == data.*block.announced) {
        if (loadCached()) {
            GameDataDownload::gI().*block.isMissing = false;
            return;
        }
        // The versions matched but the records were unusable. The -1 stops the block from passing
        // as current while its download is under way.
        data.*block.cached = -1;
    }
    data.isLoadAllData = false;
    (Service::gI().*block.request)();
}

void confirmWhenComplete(bool areDrawingTablesCurrent) {
    auto& data = GameData::gI();
    const auto isCurrent = [&](const Block& block) { return data.*block.cached == data.*block.announced; };
    // Called after every finished block, but it gets past this point only when none is missing and
    // all four versions match.
    if (!GameDataDownload::gI().hasAllBlocks() || !std::ranges::all_of(BLOCKS, isCurrent))
        return;
    if (!areDrawingTablesCurrent) {
        data.readDart();
        data.readEfect();
        data.readArrow();
        data.readSkill();
    }
    Service::gI().clientOk();
}

void finishBlock(const Block& block, bool isSaved) {
    saveVersion(block, isSaved);
    // Cleared before the check below, so that the last block to arrive is the one that leads to
    // clientOk.
    GameDataDownload::gI().*block.isMissing = false;
    confirmWhenComplete(false);
}

void onVersions(Message& message) {
    auto& reader = message.reader();
    auto& data = GameData::gI();
    LoginScr::onLoginAccepted();
    GameScr::gI().isAutoPlay = false;
    GameScr::gI().canAutoPlay = false;
    // Every block starts out as missing; loadOrRequest clears the flag of each one it can take
    // from the store.
    GameDataDownload::gI() = {true, true, true, true, true};
    // Faults from an earlier download must not count against this one.
    perClient<ItemDownload>() = {};

    // The message lists the versions in the order of BLOCKS, so reordering that table would assign
    // them to the wrong blocks.
    for (const Block& block : BLOCKS)
        data.*block.announced = reader.readByte();
    reader.readByte(); // A fifth version, of nothing that this client keeps.

    // Has to come before the four loads, which compare the versions it refreshes.
    rereadVersions(data);
    loadOrRequest(DATA, loadCachedArrays);
    loadOrRequest(MAP, loadCachedMap);
    loadOrRequest(SKILL, loadCachedSkills);
    loadOrRequest(ITEM, loadCachedItems);
    // Covers the case where all blocks came from the store and no reply will arrive to trigger the
    // confirmation.
    confirmWhenComplete(data.isLoadAllData);

    // Each entry is an eight-byte long, hence the 8. The table is filled aside and replaces
    // data.exps only after the last read.
    Table<int64_t> exps(reader.checkedCount(reader.readByte(), 8));
    for (int64_t& power : exps)
        power = reader.readLong();
    data.exps = std::move(exps);
}

void onDataBlock(Message& message) {
    const int version = message.reader().readByte();
    // Nothing is stored or replaced until every array has been read, so a message cut short leaves
    // the old data in use.
    GameData::Arrays arrays;
    for (const std::string_view record : GameData::ARRAY_RECORDS) {
        auto bytes = CorvidUtil::readByteArray(message);
        if (!bytes)
            return;
        arrays.emplace(record, std::move(*bytes));
    }

    // The arrays carry no version of their own, so none may stand while they are being replaced.
    Rms::DeleteStorage(DATA.versionRecord);
    bool isSaved = true;
    // The &= does not short-circuit: the remaining arrays are still saved after one has failed,
    // and a single failure leaves isSaved false.
    for (const auto& [record, bytes] : arrays)
        isSaved &= Rms::trySaveRMS(record, bytes);
    Rms::DeleteStorage(DATA.record);

    auto& data = GameData::gI();
    data.arrays = std::move(arrays);
    // Set before finishBlock, which writes this value as the version record.
    data.vcData = version;
    finishBlock(DATA, isSaved);
}

// For a sub-command these are the bytes behind its own byte, so the result starts with the block's
// version, as parseRecord expects of a stored record.
Bytes restOf(Message& message) {
    return message.reader().readBytes(message.reader().available());
}

// Parses before saving. If the parser throws, the record stays as it was and the block is still
// marked missing.
void takeBlock(Message& message, const Block& block, Parser parse) {
    const Bytes bytes = restOf(message);
    myReader reader(bytes);
    (GameData::gI().*parse)(reader);
    finishBlock(block, Rms::trySaveRMS(block.record, bytes));
}

void onItemBlock(Message& message) {
    // Byte 0 is the version and byte 1 the kind.
    const Bytes bytes = restOf(message);
    Res::outz(text::concat("GET UPDATE_ITEM ", bytes.size(), " bytes"));
    // A block cut before its kind counts as a bad first one.
    const int kind = bytes.size() < 2 ? GameData::ITEM_OPTIONS : bytes[1];

    auto& download = perClient<ItemDownload>();
    myReader reader(bytes);
    const bool isParsed = guarded("item block", [&] { GameData::gI().loadItemNew(reader); });
    if (kind == GameData::ITEM_OPTIONS)
        download.hasBadOptions = !isParsed;
    else if (kind == GameData::ITEMS)
        download.hasBadItems = !isParsed;
    // A block that failed to parse, or whose kind is not in ITEM_KINDS, is not stored.
    if (!isParsed || !ITEM_KINDS.contains(kind))
        return;

    download.hasUnsavedBlock |= !Rms::trySaveRMS(text::concat(ITEM.record, kind), bytes);
    // MORE_ITEMS completes the download if the options and items before it were parsed. Should one
    // of them have failed to save, the block still finishes for this run, but without a version
    // record.
    if (kind == GameData::MORE_ITEMS && !download.hasBadOptions && !download.hasBadItems)
        finishBlock(ITEM, !download.hasUnsavedBlock);
}

} // namespace

GameDataDownload& GameDataDownload::gI() {
    return perClient<GameDataDownload>();
}

void GameDataDownload::finishWhenComplete() {
    if (!isUpdateAll || !hasAllBlocks())
        return;
    // Cleared before reporting, so that further calls do not send finishUpdate again for the same
    // download.
    isUpdateAll = false;
    mSystem::gcc();
    Service::gI().finishUpdate();
}

void registerGameDataMessages(Controller& controller) {
    controller.onNotMap(Cmd::UPDATE_VERSION, onVersions);
    // Registered as a command of its own, while the other four arrive as sub-commands of NOT_MAP.
    controller.on(Cmd::UPDATE_DATA, onDataBlock);
    controller.onNotMap(Cmd::UPDATE_MAP, [](Message& message) { takeBlock(message, MAP, &GameData::createMap); });
    controller.onNotMap(Cmd::UPDATE_SKILL, [](Message& message) { takeBlock(message, SKILL, &GameData::createSkill); });
    controller.onNotMap(Cmd::UPDATE_ITEM, onItemBlock);
}

} // namespace kav
