// Server messages into a client that stands in a populated map, with updates and paints in between.
// An input is a list of messages, each its command and payload, with SEPARATOR between them. One client takes many
// inputs in a row, so a finding may need more than its own file to come back; the report's stack tells the place.

#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/world/screen/GameScr.h"
#include "fuzz/Seeds.h"
#include "sandbox/world/Chat.h"
#include "sandbox/world/Monsters.h"
#include "sandbox/world/Npcs.h"
#include "support/LocalSandbox.h"
#include "support/Rig.h"

#include <algorithm>
#include <ranges>

namespace kav {
namespace {

constexpr std::array<uint8_t, 4> SEPARATOR{0xFE, 'k', 'a', 'v'};
constexpr int MOST_MESSAGES = 24;
/// A client that an input has taken out of the game still gets a few; none gets more than the most.
constexpr int FEWEST_INPUTS = 150, MOST_INPUTS = 1500;

class Scene {
public:
    Scene() {
        rig.recording = rig.painting = false;
        rig.start();
        world.enterGame(0, [](sandbox::Player& player) { player.place.map = sandbox::FIELD_MAP; });
        for (const char* word : {"parade", "mai", "drop", "summon"})
            say(word);
        rig.step(20);
    }

    void say(std::string_view line) { request(sandbox::Packet(Cmd::CHAT_MAP).utf(line)); }

    void request(const sandbox::Packet& packet) {
        world.server.received(*connection(), packet.command(), Bytes(packet.bytes().begin(), packet.bytes().end()));
    }

    void play(ByteView input) {
        for (const auto part : input | std::views::split(SEPARATOR) | std::views::take(MOST_MESSAGES)) {
            if (part.empty() || rig.hasQuit())
                continue;
            Message message(part.front(), Bytes(part.begin() + 1, part.end()));
            Controller::gI().onMessage(message);
            rig.step();
        }
        rig.painting = true;
        rig.step();
        rig.painting = false;
        rig.takeFailures();
        world.failures.clear();
        ++inputs_;
    }

    bool isSpent() {
        return rig.hasQuit() || inputs_ >= (GameCanvas::gI().isCurrent<GameScr>() ? MOST_INPUTS : FEWEST_INPUTS);
    }

    Rig rig{smallWindow()};
    LocalSandbox world{rig};

private:
    sandbox::Connection* connection() { return world.server.sessions().front().connection; }

    int inputs_ = 0;
};

/// Keeps what the sandbox sends, as inputs.
struct Recorder final : sandbox::Connection {
    void send(int8_t command, ByteView payload) override {
        input.push_back(static_cast<uint8_t>(command));
        input.insert(input.end(), payload.begin(), payload.end());
        input.insert(input.end(), SEPARATOR.begin(), SEPARATOR.end());
    }
    void close() override {}

    Bytes input;
};

void addWhatTheSandboxSends(Seeds& seeds) {
    using sandbox::Packet;
    Scene scene;
    sandbox::Server& server = scene.world.server;
    Recorder recorder;
    const auto record = [&](const Packet& request) {
        server.received(recorder, request.command(), Bytes(request.bytes().begin(), request.bytes().end()));
        scene.rig.step(10);
        seeds.add(std::exchange(recorder.input, {}));
    };

    server.opened(recorder);
    record(Packet(Cmd::NOT_LOGIN, Cmd::LOGIN).utf("player1").utf("secret").utf("").i8(0));
    record(Packet(Cmd::UPDATE_DATA));
    for (const int8_t table : {Cmd::UPDATE_MAP, Cmd::UPDATE_SKILL, Cmd::UPDATE_ITEM})
        record(Packet(Cmd::NOT_MAP, table));
    record(Packet(Cmd::FINISH_UPDATE).i32(scene.world.player().id));
    for (const std::string& word : sandbox::chatWords(server)) {
        record(Packet(Cmd::FINISH_LOADMAP));
        record(Packet(Cmd::CHAT_MAP).utf(word));
    }
    for (const int npc : server.catalog.npcs | std::views::keys) {
        for (int row = 0; row < sandbox::firstMenuOf(server, npc).rows.size(); ++row)
            record(Packet(Cmd::OPEN_UI_CONFIRM).i16(npc).i8(row));
    }
    for (int command = INT8_MIN; command <= INT8_MAX; ++command) {
        for (const uint8_t action : {0, 1})
            record(Packet(static_cast<int8_t>(command)).i8(action).raw(Bytes(16, 0)));
    }
    server.closed(recorder);
}

/// So that the handlers that the sandbox never calls are reached too, also with the own character's id in front.
void addEveryCommand(Seeds& seeds) {
    Scene scene;
    const int myId = scene.world.player().id;
    for (const std::string& registration : Controller::gI().registrations()) {
        sandbox::Packet head;
        for (const std::string& command : text::split(registration, "/"))
            head.i8(std::stoi(command));
        const Bytes filling(48, 1);
        seeds.add(sandbox::Packet().raw(head).raw(Bytes(48, 0)).bytes());
        seeds.add(sandbox::Packet().raw(head).i32(myId).raw(filling).bytes());
        seeds.add(sandbox::Packet().raw(head).i8(0).i32(myId).raw(filling).bytes());
    }
}

} // namespace
} // namespace kav

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (kav::Seeds seeds; seeds) {
        kav::addWhatTheSandboxSends(seeds);
        kav::addEveryCommand(seeds);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: the game's own statics end first.
    static auto& scene = *new std::optional<kav::Scene>;
    if (!scene || scene->isSpent())
        scene.emplace();
    scene->play({data, size});
    return 0;
}
