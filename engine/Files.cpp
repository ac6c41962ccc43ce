/*
 * Reads files whole and replaces them by writing a temporary file and renaming it over the target,
 * so that a reader meets either the old content or the new. The temporary's name carries the
 * writer's process id, by which `removeAbandoned` tells the leftovers of ended processes from
 * files still being written. Failing writes and removals come back as error codes, while a failing
 * read is simply none.
 */
#include "engine/Files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {
namespace {

/// Begins the name of a file that is being written; the writer's process id follows.
constexpr std::string_view SAVING = ".saving-";

// Call it straight after the failing call, before another one can change errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Closes its descriptor when it goes out of scope. Copying is barred because two owners would
// close the same number twice; a negative number stands for a failed open.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// A write may take only part of the content, so the loop goes on with the rest, and repeats a call
// that a signal interrupted.
std::error_code writeAll(const Descriptor& file, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written >= 0)
            content = content.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

} // namespace

std::optional<Bytes> read(const std::string& path) {
    // Without O_NONBLOCK a pipe in the file's place would hang the open.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    // Asks about the opened descriptor, not the path, so the file checked is the file read.
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    Bytes content(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(file.number(), content.data() + filled, content.size() - filled);
        // The file has shrunk since its size was taken; the resize below trims the buffer to what
        // was read.
        if (count == 0)
            break;
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    content.resize(filled);
    return content;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::error_code replace(const std::string& folder, const std::string& name, ByteView content, Durability durability) {
    if (const auto error = makePrivateFolder(folder))
        return error;

    // Lies in the target's own folder because a rename cannot cross file systems. `mkostemp` fills
    // in the X's in place, giving a name such as ".saving-1234-Ab3dEf".
    std::string temporary = folder + "/" + std::string(SAVING) + std::to_string(::getpid()) + "-XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC)); // Creates it with mode 0600.
    if (!file.isOpen())
        return lastError();

    std::error_code error = writeAll(file, content);
    // Synced before the rename, so that the final name does not come to stand for content that has
    // yet to reach the disk.
    if (!error && durability == Durability::Synced && ::fsync(file.number()) != 0)
        error = lastError();
    if (!error && ::rename(temporary.c_str(), (folder + "/" + name).c_str()) != 0)
        error = lastError();
    // The error was captured earlier, so this clean-up cannot overwrite it.
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

void removeAbandoned(const std::string& folder) {
    for (const std::string& name : list(folder)) {
        pid_t writer = 0;
        // Parsing stops at the dash after the id: ".saving-1234-Ab3dEf" yields 1234. Other names
        // leave 0 and are kept.
        if (name.starts_with(SAVING))
            std::from_chars(name.data() + SAVING.size(), name.data() + name.size(), writer);
        // Signal 0 delivers nothing and only tests for the process. Any error but ESRCH, such as a
        // lack of permission, means that it may still be running.
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH)
            ::unlink((folder + "/" + name).c_str());
    }
}

std::error_code remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT ? std::error_code() : lastError();
}

std::error_code makePrivateFolder(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return {};
    std::filesystem::path path(folder);
    // A trailing slash leaves the last component empty, so "/a/b/" becomes "/a/b".
    if (!path.has_filename())
        path = path.parent_path();
    // Folders above get the default permissions. An error here is not returned, since the `mkdir`
    // below then fails and reports its own.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    return ::mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST ? std::error_code() : lastError();
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        // Looks at the entry itself, so a link to a folder is listed. A folder that cannot be
        // opened gives an empty list.
        if (!std::filesystem::is_directory(entry->symlink_status(ignored)))
            names.push_back(entry->path().filename().string());
    }
    return names;
}

} // namespace engine::files
