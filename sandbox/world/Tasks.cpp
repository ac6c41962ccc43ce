#include "sandbox/world/Tasks.h"

#include "sandbox/world/Maps.h"

namespace sandbox {
namespace {

constexpr int NOBODY = -1;
constexpr int NO_COUNT = -1;

struct Step {
    std::string_view name;
    int npc;
    int map;
    int count;
};

Packet taskPacket(const Player& player) {
    const int village = VILLAGES[player.race];
    const Step steps[] = {
        {"Ra khỏi làng", NOBODY, village + 1, NO_COUNT},
        {"Hạ quái vật", NOBODY, village + 1, 10},
        {"Gặp phi công", 10 + player.race, STATIONS[player.race], NO_COUNT},
    };
    Packet packet = Packet(Cmd::TASK_GET).i16(player.taskId).i8(0);
    packet.utf("Khám phá vùng đất mới").utf("Hãy ra khỏi làng, luyện tập với quái vật rồi tìm đến bến tàu.");
    packet.list8(steps, [](Packet& out, const Step& step) { out.utf(step.name).i8(step.npc).i16(step.map).utf(""); });
    return packet.i16(0).each(steps, [](Packet& out, const Step& step) { out.i16(step.count); });
}

} // namespace

void installTasks(Server& server) {
    server.enteredGame.listen([](Player& player) {
        player.send(taskPacket(player));
        player.send(Packet(Cmd::MAXSTAMINA).i16(1000));
        player.send(Packet(Cmd::STAMINA).i16(1000));
    });
    server.on(Cmd::UPDATE_CAPTION, [&server](Player& player, Reader&) {
        Packet packet = Packet(Cmd::UPDATE_CAPTION).i8(server.catalog.levels.size());
        for (int level = 1; level <= server.catalog.levels.size(); ++level)
            packet.utf(text::concat("Lữ khách cấp ", level));
        player.send(packet);
    });
}

} // namespace sandbox
