#include "sandbox/world/Rest.h"

#include "sandbox/world/Skills.h"

#include <algorithm>
#include <optional>

namespace sandbox {
namespace {

/// How long after its last hit a character starts to recover.
constexpr int REST_DELAY_MILLIS = 5000;
constexpr int PULSE_MILLIS = 2000;
/// Each pulse gives back this share of each maximum, so that a character is whole again in 40 seconds.
constexpr int PERCENT_PER_PULSE = 5;

enum ManaRule { MANA_POINTS = 0, MANA_PERCENT = 1, MANA_ALL = 2 };

struct Rest {
    std::optional<int64_t> hurtAt;
};

/// HP and KI come back on alternate half pulses, so that their rising "+N" texts never start on one spot together.
struct Turn {
    bool isKi = false;
};

bool isResting(const Server& server, Player& player) {
    const auto hurtAt = player.state<Rest>().hurtAt;
    return player.connection && player.isInPlace && !player.isDead() &&
           (!hurtAt || server.now() - *hurtAt >= REST_DELAY_MILLIS);
}

/// Raises a value toward its maximum by one pulse's share; false when it was already there.
bool recover(int& value, int maximum) {
    if (value >= maximum)
        return false;
    value = std::min(value + std::max(maximum * PERCENT_PER_PULSE / 100, 1), maximum);
    return true;
}

void halfPulse(Server& server) {
    bool& isKi = server.state<Turn>().isKi;
    isKi = !isKi;
    for (Player& player : server.players()) {
        if (!isResting(server, player))
            continue;
        if (!isKi && recover(player.hp, player.maxHp)) {
            player.send(Packet(Cmd::SUB_COMMAND, Cmd::ME_LOAD_HP).i32(player.hp));
            server.sendAround(
                player,
                Packet(Cmd::SUB_COMMAND, Cmd::PLAYER_LOAD_LEVEL).i32(player.id).i32(player.hp).i32(player.maxHp));
        }
        // Whole KI is told as well: the client also pays for uses that it never reports, such as a blow into the
        // air, and shows nothing when it agrees.
        if (isKi) {
            recover(player.mp, player.maxMp);
            player.send(Packet(Cmd::SUB_COMMAND, Cmd::ME_LOAD_MP).i32(player.mp));
        }
    }
}

} // namespace

void installRest(Server& server) {
    server.enteredGame.listen([](Player& player) { player.state<Rest>() = {}; });
    server.every(PULSE_MILLIS / 2, [&server] { halfPulse(server); });
}

void breakRest(Server& server, Player& player) {
    player.state<Rest>().hurtAt = server.now();
}

void payForSkill(const Server& server, Player& player) {
    const SkillLevel& level = selectedLevel(server, player);
    switch (selectedKind(server, player).manaUseType) {
    case MANA_ALL:
        player.mp = 1;
        return;
    case MANA_PERCENT:
        player.mp -= player.maxMp * level.mana / 100;
        break;
    default:
        player.mp -= level.mana;
    }
    player.mp = std::max(player.mp, 0);
}

void payForFlight(Player& player) {
    // Only those past the first tasks fly; a mount carries its rider for nothing.
    constexpr int FIRST_FLYING_TASK = 3;
    if (player.taskId >= FIRST_FLYING_TASK && player.mount == -1)
        player.mp = std::max(player.mp - player.baseMp / 100 * (player.isMonkey ? 2 : 1), 0);
}

} // namespace sandbox
