#pragma once

#include "client/platform/Ref.h"

#include <string>

namespace kav {

class EffectData;

struct MobTemplate {
    int mobTemplateId = 0;
    /// How far the monster strays from its spawn point, in pixels.
    int rangeMove = 0;
    int speed = 0;
    /// Its way of moving.
    int type = 0;
    int hp = 0;
    std::string name;
    /// Its frames, loaded on demand.
    Ref<EffectData> data;
    /// Index into `GameData::darts`.
    int dartType = 0;
};

} // namespace kav
