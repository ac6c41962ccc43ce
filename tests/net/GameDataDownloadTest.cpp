/*
 * Plays the server's side of the game data download and checks what the client asks for, stores
 * and reads back. At login the server announces versions; the client requests each group whose
 * stored copy is missing, damaged or of another version, and reports ready once nothing is
 * outstanding. The hex blocks below are the smallest useful answers, and the tests damage, shorten
 * or withhold them.
 */
#include "client/net/GameDataDownload.h"

#include "client/platform/Rms.h"
#include "client/world/data/GameData.h"
#include "net/NetTest.h"

#include <filesystem>

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The four 03 bytes are the versions of data, maps, skills and items, and must match the version
// inside each block below. The final eight bytes are the one experience value, 1000.
constexpr std::string_view VERSIONS = "04  03 03 03 03 00  01 00 00 00 00 00 00 03 E8";
constexpr std::string_view MAP = "06 03  01 00 01 4D  01 00 01 4E 00 01 00 02 00 03 01 01 00 01 61"
                                 "  01 04 00 01 6D 00 00 00 64 21 02 07";
// Skill 42 is the 00 2A. Its 01 F4, 500, is later shown as "0.5", and its 00 64 is the damage of
// 100.
constexpr std::string_view SKILLS =
    "07 03  00  01 00 01 43  01 05 00 01 53 07 01 02 00 09 00 01 23 00 01 64"
    "  01 00 2A 01 00 00 00 00 00 00 03 E8 00 1E 00 00 01 F4 00 20 00 12 01 00 64 00 00 00 00";
constexpr std::string_view ITEM_OPTIONS = "08 03 00  01 00 01 23 09";
constexpr std::string_view ITEMS = "08 03 01  00 01  06 03 00 01 41 00 00 01 00 00 00 05 00 0A FF FF 01";
constexpr std::string_view HEADS = "08 03 64  00 03 02 00 05 00 06 00 02 00 07";
// Carries on from the first item block: ids run from 1 up to but not including 2, so it adds item
// 1, "B". It's the block that completes the items, which is why the tests send it last.
constexpr std::string_view MORE_ITEMS = "08 03 02  00 01 00 02  05 03 00 01 42 00 00 01 00 00 00 05 00 0B 00 07 00";

const Request ASK_DATA = request(-87);
const Request ASK_MAP = request(-28, "06");
const Request ASK_SKILLS = request(-28, "07");
const Request ASK_ITEMS = request(-28, "08");
const Request CLIENT_OK = request(-28, "0D");

// Version 3, then six arrays, each behind its length as a four-byte number. The client saves them
// as separate records such as JX_part and JX_arrow.
Bytes dataBlock() {
    const char* arrays[] = {
        "00 01  00 04 00 01 00 03 00 32  00 01 00 08 00 00 00 00 00 00  00 01 00 02 00 0A 00 0B  00 00", // darts
        "00 01  00 09 00 0A 00 0B 00 0C",                                                                // arrows
        "00 01  00 06 01 00 0D FE 02",                                                                   // effects
        "00 00",                                                                                         // atlas rows
        "00 01  00  00 01 FF 00  00 02 00 00  00 03 00 00",                                              // parts
        "00 01  04 57 FF FB 01 00 00",                                                                   // skill paints
    };
    myWriter block;
    block.writeByte(3);
    for (const char* array : arrays) {
        block.writeInt(std::ssize(hex(array)));
        block.write(hex(array));
    }
    return *block.getData();
}

class GameDataFlow : public ConnectedTest {
protected:
    Requests logIn() { return answerTo(Cmd::NOT_MAP, VERSIONS); }
    Requests sendBlock(std::string_view block) { return answerTo(Cmd::NOT_MAP, block); }
    void sendAllBut(std::string_view leftOut) {
        EXPECT_THAT(answerTo(Cmd::UPDATE_DATA, dataBlock()), IsEmpty());
        for (const std::string_view block : {MAP, SKILLS, ITEM_OPTIONS, ITEMS, HEADS, MORE_ITEMS}) {
            if (block != leftOut) {
                // With one block withheld the download can't be complete, so no answer may draw a
                // request or the ready message.
                EXPECT_THAT(sendBlock(block), IsEmpty());
            }
        }
    }
    void download() {
        EXPECT_THAT(logIn(), ElementsAre(ASK_DATA, ASK_MAP, ASK_SKILLS, ASK_ITEMS));
        sendAllBut(MORE_ITEMS);
        EXPECT_THAT(sendBlock(MORE_ITEMS), ElementsAre(CLIENT_OK));
    }
};

TEST_F(GameDataFlow, WhatWasDownloadedComesFromTheCacheAfterARestart) {
    download();
    restart();
    connect();
    EXPECT_THAT(logIn(), ElementsAre(CLIENT_OK));
    // Called twice on purpose: the request -38 must go out once.
    GameDataDownload::gI().finishWhenComplete();
    GameDataDownload::gI().finishWhenComplete();
    EXPECT_THAT(server().requests(), ElementsAre(CLIENT_OK, request(-38)));

    auto& data = GameData::gI();
    // Wiping the records first shows that the values below are already in memory, and that
    // readPart keeps the parts even though their record is gone.
    Rms::clearAll();
    data.readPart();
    EXPECT_THAT(data.exps, ElementsAre(1000));
    EXPECT_THAT(data.mapNames, ElementsAre("M"));
    EXPECT_EQ(data.arrNpcTemplate[0]->menu[0][0], "a");
    EXPECT_THAT(*data.arrMobTemplate[0], testing::FieldsAre(0, 33, 2, 4, 100, "m", testing::_, 7));
    EXPECT_EQ(Skills::get(42)->template_, data.nClasss[0]->skillTemplates[0]);
    EXPECT_EQ(Skills::get(42)->strTimeReplay(), "0.5");
    EXPECT_EQ(Skills::get(42)->damage, 100);
    EXPECT_EQ(data.iOptionTemplates[0]->type, 9);
    EXPECT_THAT(*ItemTemplates::get(0), testing::FieldsAre(0, 6, 3, "A", "", 1, 10, -1, true, 5));
    EXPECT_EQ(ItemTemplates::get(1)->name, "B");
    EXPECT_THAT(data.Arr_Head_2Fr, ElementsAre(ElementsAre(5, 6)));
    // Sent as 3 and kept multiplied by 256.
    EXPECT_EQ(data.darts[0]->va, 768);
    EXPECT_THAT(data.darts[0]->head, ElementsAre(ElementsAre(10, 11)));
    EXPECT_THAT(data.arrs[0]->imgId, ElementsAre(10, 11, 12));
    EXPECT_THAT(data.efs[0]->arrEfInfo[0], testing::FieldsAre(-2, 2, 13));
    EXPECT_THAT(data.parts[0]->pi[0], testing::FieldsAre(1, -1, 0));
    // The value 80 is nowhere in the array sent, which has FF FB, or -5, in that place; the reader
    // puts 80 there itself.
    EXPECT_EQ(data.sks[0]->effectHappenOnMob, 80);
}

TEST_F(GameDataFlow, ADamagedArrayIsFetchedAgainAndACutAnswerChangesNothing) {
    download();
    // The first 7 of the 15 bytes of the parts array, so reading it fails partway. One damaged
    // array makes the client ask for the whole data block again, but not for the maps, skills or
    // items.
    const Bytes half = hex("00 01 00 00 01 FF 00");
    Rms::saveRMS("JX_part", half);
    EXPECT_THAT(logIn(), ElementsAre(ASK_DATA));
    EXPECT_THAT(takeFailures(), SizeIs(1));

    const Bytes block = dataBlock();
    // The last 20 bytes are the skill paints (9), their length (4) and the final 7 bytes of the
    // parts. The earlier arrays arrive whole, yet the stored parts must stay as they were.
    EXPECT_THAT(answerTo(Cmd::UPDATE_DATA, ByteView(block).first(block.size() - 20)), IsEmpty());
    EXPECT_EQ(Rms::loadRMS("JX_part"), half);
    EXPECT_THAT(answerTo(Cmd::UPDATE_DATA, block), ElementsAre(CLIENT_OK));
}

TEST_F(GameDataFlow, WhatAnotherTabHasReplacedIsFetchedAgain) {
    download();
    GameData::gI().isLoadAllData = true;
    // Version 4 where the server announces 3. For the items the separate version record still says
    // 3, and it's the 04 at the start of the saved block that gives the change away.
    Rms::saveRMS("JXmapVersion", Bytes{4});
    Rms::saveRMS("JXitem1", hex("04 01 00 00"));
    EXPECT_THAT(logIn(), ElementsAre(ASK_MAP, ASK_ITEMS));
    EXPECT_FALSE(GameData::gI().isLoadAllData);
}

TEST_F(GameDataFlow, ABadBlockLeavesTheTablesAndTheVersionAlone) {
    download();
    // Names a map "Z" and announces five more entries, then ends. Neither the name nor version 9
    // may be kept, so a login that announces 3 finds nothing to fetch.
    sendBlock("06 09  01 00 01 5A  05");
    EXPECT_THAT(takeFailures(), SizeIs(1));
    EXPECT_THAT(GameData::gI().mapNames, ElementsAre("M"));
    EXPECT_THAT(logIn(), ElementsAre(CLIENT_OK));
}

TEST_F(GameDataFlow, TheLastItemBlockCompletesNothingAfterABadOne) {
    logIn();
    sendBlock("08 03 01  00 01  06 03");
    EXPECT_THAT(takeFailures(), SizeIs(1));
    // The closing item block does arrive here, but the one that was cut short must still count as
    // missing: no item version is saved and the update stays open.
    sendAllBut(ITEMS);
    EXPECT_FALSE(Rms::exists("JXitemVersion"));
    EXPECT_TRUE(GameDataDownload::gI().isUpdateItem);
}

TEST_F(GameDataFlow, ABlockThatCannotBeSavedIsUsedAllTheSame) {
    // A folder with the record's name stops the file from being written. The tables in memory are
    // filled all the same, and the next login asks again for the two groups whose records couldn't
    // be saved.
    std::filesystem::create_directory(dataFolder() + "/JXmap");
    std::filesystem::create_directory(dataFolder() + "/JX_arrow");
    download();
    EXPECT_EQ(GameData::gI().arrs[0]->id, 9);
    EXPECT_THAT(logIn(), ElementsAre(ASK_DATA, ASK_MAP));
}

} // namespace
} // namespace kav
