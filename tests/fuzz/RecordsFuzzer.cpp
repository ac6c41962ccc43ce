// Stored records and the server-list text. An input is a record's name, a line break and its content; the client then
// starts on the records of an earlier game with that one replaced, and logs in. With no name, it is a server list.

#include "client/login/ServerList.h"
#include "client/platform/Rms.h"
#include "fuzz/Seeds.h"
#include "support/LocalSandbox.h"
#include "support/Rig.h"

#include <filesystem>
#include <map>

namespace kav {
namespace {

class Scene {
public:
    Scene() {
        rig_.recording = rig_.painting = false;
        rig_.start();
        world_.enterGame();
        rig_.step(50);
        keepRecords();
    }

    void addSeeds(Seeds& seeds) const {
        for (const auto& [name, content] : records_)
            seeds.add(sandbox::Packet().raw(bytesOf(name + '\n')).raw(content).bytes());
        seeds.add(bytesOf('\n' + ServerList::gI().linkDefault));
    }

    void play(std::string_view name, std::string_view content) {
        if (name.empty()) {
            ServerList::gI().GetServerList(content);
            rig_.step();
        } else if (records_.contains(name)) {
            for (const auto& [known, stored] : records_)
                Rms::saveRMS(known, known == name ? bytesOf(content) : stored);
            rig_.restart();
            logIn();
        }
        rig_.takeFailures();
    }

private:
    static Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

    /// A file's name may carry a prefix for its tab. Of the many pictures, one of each kind stands for all.
    void keepRecords() {
        std::map<std::string, int> kinds;
        for (const auto& entry : std::filesystem::directory_iterator(rig_.dataFolder())) {
            const std::string file = entry.path().filename();
            for (const std::string& name : {file, file.substr(file.find('_') + 1)}) {
                const auto content = Rms::loadRMS(name);
                if (content && (!name.starts_with('x') || ++kinds[name.substr(0, 4)] == 1))
                    records_.try_emplace(name, *content);
            }
        }
    }

    void logIn() {
        try {
            world_.enterGame();
        } catch (const std::exception&) {
            // A damaged record may well keep the client out of the game.
        }
        rig_.painting = true;
        rig_.step();
        rig_.painting = false;
        if (rig_.hasQuit())
            rig_.restart();
    }

    Rig rig_{smallWindow()};
    LocalSandbox world_{rig_};
    std::map<std::string, Bytes, std::less<>> records_;
};

Scene& scene() {
    // Never destroyed: the game's own statics end first.
    static Scene& instance = *new Scene;
    return instance;
}

} // namespace
} // namespace kav

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (kav::Seeds seeds; seeds)
        kav::scene().addSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos)
        return -1;
    kav::scene().play(input.substr(0, lineEnd), input.substr(lineEnd + 1));
    return 0;
}
