/*
 * Plays the server's side of resource downloads and stored records, and checks what ends up in the
 * client's store. A download runs in a fixed order: an offer with a version, a begin with a file
 * count, the files, and an end with the version. Whether the client counts it as whole shows in
 * its reaction to the next offer. The zoom level is shared state that decides the names of stored
 * pictures and the version an offer is compared with, so it must be set before the step it is
 * meant for.
 */
#include "client/frame/GameCanvas.h"
#include "client/login/ServerListScreen.h"
#include "client/platform/ImgByName.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "engine/Files.h"
#include "net/NetTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ResourceFiles : public ConnectedTest {
protected:
    ServerListScreen& startScreen = ServerListScreen::gI();

    // The default body is a four-byte length of 1 followed by that one byte, 2A.
    void sendFile(int kind, std::string_view name, std::string_view hexArray = "00 00 00 01 2A") {
        myWriter out;
        out.writeByte(kind);
        out.writeUTF(name);
        out.write(hex(hexArray));
        answerTo(Cmd::GET_IMAGE_SOURCE, out.bytes());
    }
    // The 00 02 announces two files, so the first one to arrive brings the progress to 50 percent.
    void begin() { EXPECT_THAT(answerTo(Cmd::GET_IMAGE_SOURCE, "01 00 02"), ElementsAre(request(-74, "02"))); }
    void end() { EXPECT_THAT(answerTo(Cmd::GET_IMAGE_SOURCE, "03 00 00 00 07"), ElementsAre(request(-74, "03"))); }
    // The offer turns loadScreen off when the client wants the files, and leaves it on when the
    // current zoom level already holds version 7.
    bool offersVersion7() {
        answerTo(Cmd::GET_IMAGE_SOURCE, "00 00 00 00 07");
        return !startScreen.loadScreen;
    }
    void setZoom(int zoom) { mGraphics::shared().zoomLevel = zoom; }
    /// Each on a frame of its own, since a frame takes only so many files.
    void downloadAt(int zoom) {
        setZoom(zoom);
        step();
        begin();
        sendFile(2, "a");
        sendFile(2, "b");
        end();
    }
    void downloadBroken() {
        step();
        begin();
        sendFile(2, "a");
        // Takes away the file just stored, for example x1a at zoom 1, so that the end message
        // meets an incomplete set.
        Rms::DeleteStorage(text::concat("x", mGraphics::shared().zoomLevel, "a"));
        end();
    }
    /// Whether the server's naming of the client type wiped the store.
    bool wipes() {
        // A wipe puts up a dialog, so one left by an earlier call is closed first. JXmap is a
        // marker whose disappearance shows the wipe.
        GameCanvas::gI().endDlg();
        Rms::saveRMS("JXmap", Bytes{1});
        answerTo(Cmd::SET_CLIENTTYPE, "05");
        return !Rms::exists("JXmap");
    }
};

TEST_F(ResourceFiles, AWholeDownloadHoldsForItsVersionAndZoom) {
    // A stored version that is not a number must count as no version at all.
    Rms::saveRMSString("ResVersion", "no number");
    EXPECT_TRUE(offersVersion7());
    begin();
    // Both names contain parent folders and separators. They must end up as the flat names
    // x2____acc and music___Game1_acc inside the data folder.
    sendFile(2, "a/..\\..\\acc");
    EXPECT_EQ(startScreen.percent, 50);
    EXPECT_TRUE(Controller::gI().isLoadingData);
    sendFile(4, "../Game1_acc");
    end();

    EXPECT_THAT(engine::files::list(dataFolder()), testing::IsSupersetOf({"x2____acc", "music___Game1_acc"}));
    EXPECT_EQ(Rms::loadRMSInt("musicSize"), 1);
    EXPECT_FALSE(Controller::gI().isLoadingData);
    EXPECT_FALSE(offersVersion7());
    setZoom(1);
    EXPECT_TRUE(offersVersion7());
}

TEST_F(ResourceFiles, EachZoomLevelKeepsTheVersionOfItsOwnFiles) {
    downloadAt(2);
    setZoom(1);
    EXPECT_TRUE(offersVersion7());
    downloadAt(1);
    EXPECT_THAT(engine::files::list(dataFolder()), testing::IsSupersetOf({"x1a", "x2a"}));
    for (const int zoom : {2, 1}) {
        setZoom(zoom);
        EXPECT_FALSE(offersVersion7()) << "at zoom " << zoom;
    }
    // The loop ended with an offer that was declined, which left loadScreen on, so finding it off
    // now is the work of this message.
    answerTo(Cmd::GET_IMAGE_SOURCE, "00 00 00 00 08");
    EXPECT_FALSE(startScreen.loadScreen) << "a new version is fetched";
}

TEST_F(ResourceFiles, AStoreFromBeforeAsksOnceAtEachLevelItCannotVouchFor) {
    struct Case {
        const char* what;
        int storedZoom; ///< -1: none stored.
        bool asksAt2, asksAt1;
    };
    // A bare ResVersion vouches for the level named by ResZoom. With level 2 stored, zoom 2
    // declines the offer, while zoom 1 asks and downloads; without a level both ask.
    for (const auto& [what, storedZoom, asksAt2, asksAt1] : {
             Case{"no level", -1, true, true},
             Case{"level 2", 2, false, true},
             Case{"level 1", 1, true, false},
         }) {
        // Versions kept by the previous case would otherwise answer for this one.
        Rms::clearAll();
        Rms::saveRMSString("ResVersion", "7");
        if (storedZoom != -1)
            Rms::saveRMSInt("ResZoom", storedZoom);
        for (const auto& [zoom, asks] : {std::pair{2, asksAt2}, {1, asksAt1}}) {
            setZoom(zoom);
            EXPECT_EQ(offersVersion7(), asks) << what << ", at zoom " << zoom;
            if (asks)
                downloadAt(zoom);
        }
        for (const int zoom : {2, 1}) {
            setZoom(zoom);
            EXPECT_FALSE(offersVersion7()) << what << ", again at zoom " << zoom;
        }
    }
}

TEST_F(ResourceFiles, TheStoreIsWipedOnlyWhenNoDownloadHasEndedWhole) {
    EXPECT_TRUE(wipes()) << "a new store";
    Rms::saveRMSString("ResVersion", "7");
    EXPECT_FALSE(wipes()) << "a store from before";

    // Level 2 is whole and level 1 is broken: level 1 is offered again, yet the whole level still
    // protects the store from a wipe.
    downloadAt(2);
    setZoom(1);
    downloadBroken();
    EXPECT_TRUE(offersVersion7());
    EXPECT_FALSE(wipes()) << "a broken download beside a whole level";
    setZoom(2);
    EXPECT_FALSE(offersVersion7());

    // Starting level 2 anew and breaking it takes away the last whole level, and the ResVersion
    // saved earlier no longer protects the store.
    downloadBroken();
    EXPECT_TRUE(wipes()) << "a broken download and no whole level";
}

TEST_F(ResourceFiles, ADownloadWithAGapIsOfferedAgain) {
    // Three ways to leave a gap: a file that announces nine bytes but carries one, a stored file
    // that vanishes before the end, and a file that arrives while stopDownload is set.
    const std::function<void()> mishaps[] = {
        [&] {
            sendFile(2, "b", "00 00 00 09 2A");
            EXPECT_THAT(takeFailures(), SizeIs(1));
        },
        [&] { Rms::DeleteStorage("x2a"); },
        [&] {
            startScreen.stopDownload = true;
            sendFile(2, "b");
            startScreen.stopDownload = false;
        },
    };
    for (const auto& mishap : mishaps) {
        // The position in the array comes from the element's address, so the loop variable has to
        // stay a reference.
        SCOPED_TRACE(&mishap - mishaps);
        // Starting from a whole download makes sure that the offer is accepted later because of
        // the mishap, not because the store was empty.
        downloadAt(2);
        EXPECT_FALSE(offersVersion7());
        begin();
        sendFile(2, "a");
        mishap();
        end();
        EXPECT_TRUE(offersVersion7());
    }
}

TEST_F(ResourceFiles, ANewClientTypeWipesAStoreWithoutResources) {
    // The order matters: ResVersion stays in the store once it is saved, so the pass without
    // resources has to run first.
    for (const bool hasResources : {false, true}) {
        GameCanvas::gI().endDlg();
        Rms::saveRMS("JXmap", Bytes{1});
        if (hasResources)
            Rms::saveRMSString("ResVersion", "7");
        answerTo(Cmd::SET_CLIENTTYPE, "05");
        EXPECT_EQ(Rms::loadRMSInt("clienttype"), 5);
        EXPECT_EQ(Rms::exists("JXmap"), hasResources);
        EXPECT_EQ(!GameCanvas::gI().currentDialog, hasResources);
    }
}

TEST_F(ResourceFiles, ANamedPictureIsKeptOnlyWhenItDecodes) {
    const auto waiting = ImgByName::getImagePath("hat");
    // The reply holds the name "hat", the byte 04, a length of 2 and two bytes that are no
    // picture. The waiting entry must stay the same object and nothing may be stored.
    answerTo(Cmd::GET_IMG_BY_NAME, "00 03 68 61 74 04  00 00 00 02 01 02");
    EXPECT_EQ(ImgByName::getImagePath("hat"), waiting);
    EXPECT_FALSE(Rms::exists("2ImgByName_hat"));

    const Bytes png = engine().resources().readFile("res/x2/mainImage/star.png").value();
    myWriter reply;
    reply.write(hex("00 03 68 61 74 04"));
    reply.writeInt(std::ssize(png));
    reply.write(png);
    answerTo(Cmd::GET_IMG_BY_NAME, reply.bytes());
    EXPECT_TRUE(ImgByName::getImagePath("hat")->img);
    // The byte 04 that followed the name in the reply is kept at the front of the record.
    EXPECT_EQ(Rms::loadRMS("2ImgByName_hat").value().front(), 4);
}

TEST_F(ResourceFiles, TheServerGetsBackWhatItHadStored) {
    answerTo(Cmd::SERVER_DATA, "00 00 00 00 05 00 02 AA BB");
    // Record 6 announces three bytes but brings two, so it is not stored. Asking for it yields the
    // length FF FF FF FF, which is -1, while record 5 comes back unchanged.
    answerTo(Cmd::SERVER_DATA, "00 00 00 00 06 00 03 AA BB");
    EXPECT_THAT(answerTo(Cmd::SERVER_DATA, "01 00 00 00 05"), HasPayload("01 00 00 00 05 00 02 AA BB"));
    EXPECT_THAT(answerTo(Cmd::SERVER_DATA, "01 00 00 00 06"), HasPayload("01 FF FF FF FF"));
}

TEST_F(ResourceFiles, AnImageSourceListIsAnsweredUnlessALongOneWasStored) {
    // The first two stored bytes are compared as an unsigned number: 27 10 is 10,000 and is still
    // answered, 27 11 is 10,001 and is not. FF FF must count as 65,535, not -1, and a single byte
    // is too short to hold the number back.
    for (const auto& [stored, answers] : {std::pair{"27", 1}, {"27 10", 1}, {"27 11", 0}, {"FF FF", 0}}) {
        Rms::saveRMS("ImageSource", hex(stored));
        // Builds a list of zero or one copies of the expected request. The new list replaces the
        // stored one in both cases.
        EXPECT_EQ(answerTo(Cmd::GET_IMAGE_SOURCE2, "00 01 00 01 61 03"), Requests(answers, request(-111, "00 00")));
        EXPECT_EQ(Rms::loadRMS("ImageSource"), hex("00 01 00 01 61 03"));
    }
}

} // namespace
} // namespace kav
