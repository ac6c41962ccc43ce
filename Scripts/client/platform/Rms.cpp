/*
 * Stores, loads and deletes named records as files in the data folder. A name first becomes the
 * file name for this tab; on the main thread the file is then read or written at once, and sealed
 * or opened if its kind asks for it. Another thread leaves its request in the client's one slot
 * and sleeps until `update` has served it. The string and number forms are thin layers over the
 * byte form, so the same route holds for them.
 */
#include "client/platform/Rms.h"

#include "TabManagement.h"
#include "client/login/SavedAccounts.h"
#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/RecordNames.h"
#include "client/platform/RecordSeal.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "engine/Engine.h"
#include "engine/Files.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace kav {
namespace {

using namespace records;
namespace files = engine::files;

engine::Engine& theEngine() {
    return Client::current().engine();
}

std::string filenameOf(std::string_view record) {
    return GetTabFilename(record, Client::current().tabIndex());
}

std::string GetSafeFullPath(std::string_view filename) {
    // Refuses a name that cleaning would change instead of repairing it, so callers have to pass
    // one that is already clean.
    if (filename != SanitizeFilename(filename))
        fail("Invalid RMS path.");
    return text::concat(theEngine().dataFolder(), "/", filename);
}

void logTrouble(std::string_view verb, std::string_view filename, std::string_view reason) {
    theEngine().log().error(text::concat("Cannot ", verb, " RMS ", filename, ": ", reason));
}

std::error_code writeFile(const std::string& filename, ByteView data) {
    const std::string& folder = theEngine().dataFolder();
    if (IsProtectedRecord(filename))
        return files::replace(folder, filename, ProtectBytes(data), files::Durability::Synced);
    // A download stores hundreds of records, any of which can be fetched again.
    return files::replace(folder, filename, data, files::Durability::Cached);
}

/// A record from before the tabs had their own is found without its prefix, until a save writes the new file.
std::string pathToRead(const std::string& filename) {
    const std::string path = GetSafeFullPath(filename);
    // Accounts get no fallback, since a bare file does not tell which tab it belongs to. Without a
    // file of its own, "Game1_analog" leads to "analog"; a shared name has no prefix and gives the
    // same path again.
    if (files::exists(path) || IsSensitiveRecord(filename))
        return path;
    return GetSafeFullPath(SanitizeFilename(StripTabPrefix(filename)));
}

std::optional<Bytes> readFile(const std::string& filename) {
    auto stored = files::read(pathToRead(filename));
    if (!stored || !IsProtectedRecord(filename))
        return stored;
    auto plain = UnprotectBytes(*stored);
    if (!plain)
        logTrouble("load", filename, "its seal is damaged or foreign");
    return plain;
}

template <class Predicate>
void deleteFilesExcept(Predicate stays) {
    const std::string& folder = theEngine().dataFolder();
    for (const std::string& filename : files::list(folder)) {
        if (stays(filename))
            continue;
        // A file that cannot be deleted is logged, and the rest still go.
        if (const auto error = files::remove(folder + "/" + filename))
            logTrouble("delete", filename, error.message());
    }
}

/// The one request that another thread can leave for the main thread.
class RequestSlot {
public:
    /// Without data it is a load. Waits for the main thread, and returns what a load has read.
    std::optional<Bytes> post(const std::string& filename, std::optional<Bytes> data) {
        const bool isSave = data.has_value();
        // Shared with the slot, because the wait can end first: `serve` may still be working on
        // the request, or reach it later, after this function has returned. Until then the slot
        // stays taken and other posts are refused.
        const auto request = std::make_shared<Request>();
        request->filename = filename;
        request->data = std::move(data);
        if (const auto other = claim(request)) {
            theEngine().log().error(isSave ? "Cannot save RMS " + filename + " because current is saving " + *other
                                           : "Cannot load RMS " + filename + " because current is loading " + *other);
            return std::nullopt;
        }
        // 500 sleeps of 5 ms give the main thread at least 2.5 seconds.
        for (int poll = 0; poll < MAXTIME; ++poll) {
            std::this_thread::sleep_for(INTERVAL);
            if (request->isDone)
                return std::move(request->data);
        }
        theEngine().log().error((isSave ? "TOO LONG TO SAVE RMS " : "TOO LONG TO LOAD RMS ") + filename);
        return std::nullopt;
    }

    void serve() {
        std::unique_lock lock(mutex_);
        const auto request = pending_;
        if (!request)
            return;
        // The file work runs without the lock, so a thread that posts meanwhile is turned away at
        // once instead of waiting for the disk. `pending_` stays set until the end for the same
        // reason.
        lock.unlock();
        guarded("posted record request", [&] {
            if (!request->data)
                request->data = readFile(request->filename);
            else if (const auto error = writeFile(request->filename, *request->data))
                logTrouble("save", request->filename, error.message());
        });
        lock.lock();
        pending_ = nullptr;
        // Set last, because the poster moves the data out as soon as it sees the flag.
        request->isDone = true;
    }

private:
    static constexpr std::chrono::milliseconds INTERVAL{5};
    static constexpr int MAXTIME = 500;

    struct Request {
        std::string filename;
        // Without a value for a load, until what was read is put here; a save of zero bytes still
        // has a value.
        std::optional<Bytes> data;
        std::atomic<bool> isDone = false;
    };

    /// When the slot is taken, returns the file name of the request in it.
    std::optional<std::string> claim(const std::shared_ptr<Request>& request) {
        const std::lock_guard lock(mutex_);
        if (pending_)
            return pending_->filename;
        pending_ = request;
        return std::nullopt;
    }

    std::mutex mutex_;
    std::shared_ptr<Request> pending_;
};

std::error_code save(const std::string& filename, ByteView data) {
    // The main thread must not post: it is the one that serves the slot, so it would wait for
    // itself until the time ran out.
    if (theEngine().isMainThread())
        return writeFile(filename, data);
    perClient<RequestSlot>().post(filename, Bytes(data.begin(), data.end()));
    return {};
}

} // namespace

void Rms::saveRMS(std::string_view filename, ByteView data) {
    const std::string file = filenameOf(filename);
    if (const auto error = save(file, data))
        fail("Cannot save RMS " + file + ": " + error.message());
}

bool Rms::trySaveRMS(std::string_view filename, ByteView data) {
    const std::string file = filenameOf(filename);
    const auto error = save(file, data);
    if (error)
        logTrouble("save", file, error.message());
    return !error;
}

std::optional<Bytes> Rms::loadRMS(std::string_view filename) {
    const std::string file = filenameOf(filename);
    return theEngine().isMainThread() ? readFile(file) : perClient<RequestSlot>().post(file, std::nullopt);
}

bool Rms::exists(std::string_view filename) {
    // Looks for the file alone, under its older name too; a record with a damaged seal exists, yet
    // does not load.
    return files::exists(pathToRead(filenameOf(filename)));
}

void Rms::saveRMSString(std::string_view filename, std::string_view text) {
    DataOutputStream out;
    out.writeUTF(text);
    trySaveRMS(filename, out.bytes());
}

std::optional<std::string> Rms::loadRMSString(std::string_view filename) {
    auto data = loadRMS(filename);
    // A stored text begins with its two-byte length, so a shorter record cannot hold even an empty
    // one.
    if (!data || data->size() < sizeof(int16_t))
        return std::nullopt;
    return DataInputStream(std::move(*data)).readUTF();
}

void Rms::saveRMSInt(std::string_view file, int x) {
    DataOutputStream out;
    out.writeInt(x);
    trySaveRMS(file, out.bytes());
}

int Rms::loadRMSInt(std::string_view file) {
    DataInputStream in(loadRMS(file).value_or(Bytes()));
    if (in.available() == 0)
        return -1;
    // One to three bytes are read as a single byte value, four or more as an int. A stored -1
    // looks the same as no record.
    return in.available() < 4 ? in.readByte() : in.readInt();
}

void Rms::saveIP(std::string_view text) {
    saveRMSString("JXIPlink", text);
}

void Rms::DeleteStorage(std::string_view filename) {
    files::remove(GetSafeFullPath(filenameOf(filename)));
}

void Rms::clearAll() {
    Cout::LogError3("clean rms");
    const std::string ownPrefix = tabPrefix(Client::current().tabIndex());
    deleteFilesExcept([&](const std::string& filename) {
        // For tab index 1, "Game1_analog" stays as another tab's, while "Game2_analog" and a bare
        // "analog" go. "Game2_ipserver" is sealed but is no account, so it goes too.
        const std::string_view baseName = StripTabPrefix(filename);
        const bool isOtherTabs = baseName != filename && !filename.starts_with(ownPrefix);
        return isOtherTabs || IsSensitiveRecord(filename) || baseName == "check";
    });
}

void Rms::clearAllDataAndAccounts() {
    Cout::LogError3("clean rms and accounts (all tabs)");
    deleteFilesExcept([](const std::string&) { return false; });
    // Deleting the files leaves the accounts held in memory, which each client has to drop for
    // itself.
    TabManagement::forEachClient([] { SavedAccounts::gI().ClearInMemoryAccounts(); });
}

void Rms::update() {
    // Serves one request at most. While this is not called, posting threads wait until their time
    // is up.
    perClient<RequestSlot>().serve();
}

std::string Rms::GetiPhoneDocumentsPath() {
    return theEngine().dataFolder();
}

} // namespace kav
