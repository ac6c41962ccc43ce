/*
 * Tests when the client offers to download its resource files and whom that download serves.
 * Stored files belong to one zoom level, so the small and the large size each need their own,
 * while tabs share one folder. A tab's loadScreen tells whether it has what it needs; false means
 * that it offers the download.
 */
#include "client/frame/GameCanvas.h"
#include "client/login/ServerListScreen.h"
#include "client/platform/Rms.h"
#include "client/platform/SmallImage.h"
#include "client/platform/mGraphics.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::IsEmpty;

constexpr int DOWNLOAD = 2;

/// The resource files with the sandbox behind every tab, which all share one data folder.
class ResourceDownload : public SandboxTest {
protected:
    /// Shows that tab and steps until its start screen has heard which version the server has.
    ServerListScreen& atStartScreen(int tab) {
        showTab(tab);
        // With a stored choice the client goes on to the start screen by itself instead of waiting
        // at the picker.
        Rms::saveRMSInt("svselect", 0);
        EXPECT_TRUE(stepUntil([] { return GameCanvas::gI().isCurrent<ServerListScreen>(); }));
        stepUnpainted(25);
        return ServerListScreen::gI();
    }
    void download(ServerListScreen& startScreen) {
        startScreen.perform(DOWNLOAD, {});
        EXPECT_TRUE(stepUntil([&] { return startScreen.loadScreen; }));
    }
    static bool showsStoredAtlas() {
        const auto& atlases = SmallImage::gI().imgbig;
        return atlases && (*atlases)[0];
    }
    /// Whether that tab asked its server for files.
    bool hasAskedForFiles(int tab) { return !network().server(tab).received(Cmd::GET_IMAGE_SOURCE).empty(); }
};

TEST_F(ResourceDownload, ASizeWhoseFilesAreStoredAsksNothing) {
    struct Start {
        bool isSmall, asks;
    };
    // Each size comes up twice: the first start has to download and the second finds the files,
    // even though the other size was loaded in between.
    for (const auto& [isSmall, asks] : {Start{false, true}, {true, true}, {false, false}, {true, false}}) {
        Rms::saveRMSInt("levelScreenKN", isSmall ? 1 : 0);
        // The zoom follows the stored setting after a restart, 1 for small and 2 for large.
        restart();
        ServerListScreen& startScreen = atStartScreen(0);
        ASSERT_EQ(mGraphics::shared().zoomLevel, isSmall ? 1 : 2);
        EXPECT_EQ(!startScreen.loadScreen, asks) << (isSmall ? "small" : "large");
        if (!startScreen.loadScreen)
            download(startScreen);
        EXPECT_TRUE(showsStoredAtlas());
    }
}

TEST_F(ResourceDownload, OneTabsDownloadServesTheOtherTabsThatOfferIt) {
    for (const int tab : {0, 1, 2}) {
        EXPECT_FALSE(atStartScreen(tab).loadScreen) << "tab " << tab + 1 << " offers the download";
        // Forgets what was asked so far, so that later requests can be put down to the download.
        network().server(tab).clear();
    }
    // Tab index 2 was shown last, so the download is its own; the other two must then be ready
    // without having asked their servers.
    download(ServerListScreen::gI());
    for (const int tab : {0, 1}) {
        enter(tab);
        EXPECT_TRUE(ServerListScreen::gI().loadScreen) << "tab " << tab + 1;
        EXPECT_TRUE(GameCanvas::gI().isCurrent<ServerListScreen>());
        EXPECT_TRUE(showsStoredAtlas());
        EXPECT_FALSE(hasAskedForFiles(tab));
    }
    EXPECT_TRUE(hasAskedForFiles(2));
}

} // namespace
} // namespace kav
