/*
 * Runs the record store against real files in the test's data folder. A record name is first
 * turned into a file name, which cleans it and gives some names a prefix for the current tab; the
 * value is then written, sealed for sensitive names. The tests save through Rms and look at the
 * raw files, or plant raw files and load them through Rms. The last ones cover a process killed
 * while saving, the wipes, and calls from other threads, which wait until Rms::update serves them.
 */
#include "client/platform/Rms.h"

#include "client/platform/RecordNames.h"
#include "engine/Files.h"
#include "support/Hex.h"
#include "support/RigTest.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kav {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

class RecordStore : public ClientTest {
protected:
    std::string path(const std::string& name) { return dataFolder() + "/" + name; }
    Bytes file(const std::string& name) { return engine::files::read(path(name)).value(); }
    // Writes past Rms, so the name gets no prefix and the content is stored unsealed. replace
    // returns something true on failure, hence ASSERT_FALSE.
    void put(const std::string& name, const Bytes& content = {1}) {
        ASSERT_FALSE(engine::files::replace(dataFolder(), name, content, engine::files::Durability::Cached));
    }
    std::vector<std::string> files() { return engine::files::list(dataFolder()); }
};

TEST(RecordNames, StayInTheFolderAndTakeTheCallersPrefix) {
    // Tab index 1 gives the prefix "Game2_". Each ".." and each separator becomes "_", so "../x"
    // ends as "__x"; spaces and dots are then trimmed from the ends, and an empty result becomes
    // "default". A prefix already present is removed first, so another tab's name cannot be
    // reached. "account" stays bare while "acc" is prefixed: names are matched whole.
    const std::pair<std::string, const char*> cases[] = {
        {"../x", "__x"},
        {"a/b\\c:d..e", "a_b_c_d_e"},
        {std::string("a\0b", 3), "a_b"},
        {" .x. ", "x"},
        {"...", "_"},
        {".", "default"},
        {"", "default"},
        {"JXitem0", "JXitem0"},
        {"account", "account"},
        {"acc", "Game2_acc"},
        {"PRJ_btn", "Game2_PRJ_btn"},
        {"Game3_svselect", "Game2_svselect"},
        {"Game3_JXmap", "JXmap"},
        {"Game1_.acc", "Game2_acc"},
    };
    for (const auto& [name, filename] : cases)
        EXPECT_EQ(records::GetTabFilename(name, 1), filename) << name;
}

TEST_F(RecordStore, TabsKeepTheirSettingsAndShareTheRest) {
    enter(2);
    Rms::saveRMSInt("hp_eat_pea", 300);
    Rms::saveRMSString("levelScreenKN", "");
    // Tab index 2 writes under "Game3_", as four bytes with the highest first: 300 = 0x012C.
    EXPECT_EQ(toHex(file("Game3_hp_eat_pea")), "00 00 01 2C");

    enter(0);
    // Tab 0 has no value of its own and gets -1. The text is shared, so its empty value is found
    // and differs from an absent one.
    EXPECT_EQ(Rms::loadRMSInt("hp_eat_pea"), -1);
    EXPECT_EQ(Rms::loadRMSString("levelScreenKN"), "");
}

TEST_F(RecordStore, ShortRecordsReadAsTheirFirstByteOrAsAbsent) {
    // With four bytes or more, the first four form the number and the rest is ignored. With fewer,
    // the first byte counts as signed, so FE gives -2, and an empty record gives -1.
    for (const auto& [content, number] : {std::pair{"", -1}, {"FE 01", -2}, {"05", 5}, {"00 00 01 2C 99", 300}}) {
        put("n", hex(content));
        EXPECT_EQ(Rms::loadRMSInt("n"), number) << content;
    }
    put("s", hex("00"));
    EXPECT_EQ(Rms::loadRMSString("s"), std::nullopt);
}

TEST_F(RecordStore, AFileWithoutPrefixServesOnlyWhatIsNotSensitive) {
    // Both files are planted without a prefix. The plain setting is picked up from there, but the
    // account name is not. Once the tab saves its own svselect, that 2 wins over the old 7.
    put("svselect", {7});
    put("acc", hex("00 02 68 69"));
    EXPECT_EQ(Rms::loadRMSInt("svselect"), 7);
    EXPECT_EQ(Rms::loadRMSString("acc"), std::nullopt);

    Rms::saveRMSInt("svselect", 2);
    EXPECT_EQ(Rms::loadRMSInt("svselect"), 2);
}

TEST_F(RecordStore, AccountsAreSealedAfreshAndPrivate) {
    const std::string guest(20, 'g');
    // Removing the folder makes the save create it anew, so its permissions can be checked as well
    // as those of the file.
    fs::remove_all(dataFolder());
    Rms::saveRMSString("userAo2", guest);
    const Bytes first = file("Game1_userAo2");
    Rms::saveRMSString("userAo2", guest);

    EXPECT_EQ(first.size(), 84U);
    EXPECT_EQ(std::string(first.begin(), first.end()).find("gggg"), std::string::npos);
    // The same text sealed twice gives different bytes, so equal values cannot be recognised by
    // comparing files.
    EXPECT_NE(file("Game1_userAo2"), first);
    EXPECT_EQ(Rms::loadRMSString("userAo2"), guest);
    EXPECT_EQ(fs::status(path("Game1_userAo2")).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(dataFolder()).permissions(), fs::perms(0700));
}

TEST_F(RecordStore, ADamagedSealReadsAsAbsentButAPlainFileLoads) {
    // A file that was never sealed is still read as plain text, which keeps older content usable.
    put("Game1_pass", hex("00 02 68 69"));
    EXPECT_EQ(Rms::loadRMSString("pass"), "hi");

    Rms::saveRMSString("pass", "secret");
    const Bytes sealed = file("Game1_pass");
    // One flipped bit near the start, in the middle or near the end is enough to reject the
    // record; it must not fall back to being read as plain text.
    for (const std::size_t at : {4, 20, 67}) {
        Bytes flipped = sealed;
        flipped[at] ^= 1;
        put("Game1_pass", flipped);
        EXPECT_EQ(Rms::loadRMS("pass"), std::nullopt) << at;
    }
    put("Game1_pass", Bytes(sealed.begin(), sealed.begin() + 40));
    EXPECT_EQ(Rms::loadRMS("pass"), std::nullopt);
    EXPECT_TRUE(logged("Game1_pass"));
}

TEST_F(RecordStore, AFailedSaveIsLoggedWithoutItsContentAndLeavesNothing) {
    // A directory with the record's name makes the final replacement fail. Saving a string then
    // only logs, while saveRMS throws. The listing leaves out directories, so an empty result
    // means that no half-written file stayed behind.
    fs::create_directory(path("Game1_pass"));
    Rms::saveRMSString("pass", "secret");
    EXPECT_TRUE(logged("Cannot save RMS Game1_pass"));
    EXPECT_FALSE(logged("secret"));
    EXPECT_ANY_THROW(Rms::saveRMS("pass", Bytes{1}));
    EXPECT_THAT(files(), testing::IsEmpty());
}

TEST_F(RecordStore, AKillDuringASaveLeavesAWholeRecord) {
    // The lengths differ, so neither a truncated record nor a mixture of both texts can equal
    // either one.
    const std::string texts[] = {std::string(30'000, 'a'), std::string(20'000, 'b')};
    Rms::saveRMSString("accManager", texts[0]);
    for (int round = 1; round <= 20; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child saves the two texts in turn and reports each finished save with one byte
        // through the pipe. It must never return into the test framework, hence the endless loop
        // and _exit.
        if (saver == 0) {
            ::close(saved[0]);
            for (int i = 0;; ++i) {
                Rms::saveRMSString("accManager", texts[i % 2]);
                const char one = 1;
                if (write(saved[1], &one, 1) != 1)
                    _exit(1);
            }
        }
        ::close(saved[1]);
        // The kill falls into whichever save follows the first one or few, wherever the system lets it land.
        const int wholeSaves = round % 3 + 1;
        // Round 1 waits for two finished saves, round 2 for three, round 3 for one. The parent has
        // closed its own write end, so if the child dies early, read returns 0 instead of blocking
        // forever.
        int whole = 0;
        for (char one = 0; whole < wholeSaves && read(saved[0], &one, 1) == 1;)
            ++whole;
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for it ensures
        // that nothing is still writing when the record is loaded.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ::close(saved[0]);
        ASSERT_EQ(whole, wholeSaves) << "the saver stopped by itself";
        const auto loaded = Rms::loadRMSString("accManager");
        EXPECT_TRUE(loaded == texts[0] || loaded == texts[1]);
    }
}

TEST_F(RecordStore, TheWipesSpareWhatIsNotTheirs) {
    for (const char* name : {"JXmap", "Game1_analog", "Game2_analog", "Game2_check", "Game2_pass", "acc"})
        put(name);
    fs::create_directory(path("folder"));
    put("folder/kept");

    enter(1);
    // As tab index 1 this removes the shared JXmap and the tab's own Game2_analog. It keeps the
    // other tab's setting, the two protected names and the file without a prefix.
    Rms::clearAll();
    EXPECT_THAT(files(), UnorderedElementsAre("Game1_analog", "Game2_check", "Game2_pass", "acc"));

    // The wipe must not follow the link: the file behind it, in a subfolder, has to survive.
    fs::create_symlink(path("folder/kept"), path("link"));
    Rms::clearAllDataAndAccounts();
    EXPECT_THAT(files(), testing::IsEmpty());
    EXPECT_TRUE(fs::exists(path("folder/kept")));
}

TEST_F(RecordStore, OtherThreadsPostOneRequestAtATime) {
    Rms::update();
    Client& tab = client(0);
    std::atomic<int> returned = 0;
    const auto inThread = [&](std::function<void()> call) {
        // call is copied because the parameter is gone once inThread returns, while the thread may
        // still be starting. The other captures outlive the threads, which are joined below.
        return std::thread([&, call] {
            // A new thread does not inherit the current client, so it has to enter the tab before
            // touching Rms.
            const Client::Scope scope(tab);
            call();
            ++returned;
        });
    };
    const auto serveUntil = [&](int calls) {
        while (returned < calls)
            Rms::update();
    };

    // Either thread may come first, so both save the same value. One request is posted and waits;
    // the other is refused and returns at once, which ends the wait below. No file may exist yet,
    // because update has not run since.
    auto first = inThread([] { Rms::saveRMSInt("svselect", 4); });
    auto second = inThread([] { Rms::saveRMSInt("svselect", 4); });
    while (returned == 0)
        std::this_thread::yield();
    EXPECT_TRUE(logged("Cannot save RMS Game1_svselect because current is saving Game1_svselect"));
    EXPECT_THAT(files(), testing::IsEmpty());
    serveUntil(2);

    int loaded = 0;
    auto third = inThread([&] { loaded = Rms::loadRMSInt("svselect"); });
    // returned counts all calls since the start, so 3 means the two saves and this load.
    serveUntil(3);
    // loaded is a plain int written by the third thread, so it may be read only after the join.
    for (auto* thread : {&first, &second, &third})
        thread->join();
    EXPECT_EQ(loaded, 4);
}

} // namespace
} // namespace kav
