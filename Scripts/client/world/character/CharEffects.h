#pragma once

namespace kav {

/// The server effects (runs of small images) that characters play.
namespace Spark {
enum : int {
    GATHERING = 1,
    REVIVED_ELSEWHERE = 2,
    STRUCK = 8,
    HEALED = 11,
    PET_GIFT = 55,
    BLINK = 60,
    INJURED = 80,
    HEALED_GLOW = 104,
    REVIVED = 109,
    SLIPSTREAM = 111,
    DAZED = 113,
    POWER_ARC = 114,
    POWER_RING = 131,
    POWER_MOTES = 132,
    AIR_CHARGE = 153,
    BODY_CHARGE = 154,
    ARRIVAL = 173,
};
} // namespace Spark

/// The map effects that characters play. For the conditions, the id is also the condition's number on the wire.
namespace CharEffect {
enum : int {
    BURST = 23,
    HOLD = 32,
    SHIELD = 33,
    FUSION_DANCE = 34,
    FUSION_FLASH = 38,
    CHARM = 39,
    BLINDNESS = 40,
    SLEEP = 41,
    STONE = 42,
    VANISH = 107,
};
constexpr int LAYER_AMONG = 2;
constexpr int LAYER_ABOVE = 3;
} // namespace CharEffect

} // namespace kav
