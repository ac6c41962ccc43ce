#pragma once

#include "client/platform/Table.h"

namespace kav {

/// One frame of a character effect.
struct EffectInfoPaint {
    int dx = 0;
    int dy = 0;
    int idImg = 0;
};

struct EffectCharPaint {
    int idEf = 0;
    Table<EffectInfoPaint> arrEfInfo;
};

struct Arrowpaint {
    int id = 0;
    /// The straight, the slanted and the diagonal picture.
    FixedTable<int, 3> imgId;
};

struct DartInfo {
    int id = 0;
    Table<Table<int>> head;
    Table<Table<int>> headBorder;
    Table<int> tail;
    Table<int> tailBorder;
    Table<int> xd1;
    Table<int> xd2;
    int xdPercent = 0;
    int nUpdate = 0;
    /// Speed, in 1/256 pixel.
    int va = 0;
    int loop = 0;
};

/// One step of a skill's animation: a body frame, up to three effects and a projectile, each with its offset.
struct SkillInfoPaint {
    int status = 0;
    int effS0Id = 0;
    int e0dx = 0;
    int e0dy = 0;
    int effS1Id = 0;
    int e1dx = 0;
    int e1dy = 0;
    int effS2Id = 0;
    int e2dx = 0;
    int e2dy = 0;
    int arrowId = 0;
    int adx = 0;
    int ady = 0;
};

struct SkillPaint {
    int id = 0;
    /// The hit effect's index in `GameData::efs`, plus 1.
    int effectHappenOnMob = 0;
    int numEff = 0;
    Table<SkillInfoPaint> skillStand;
    Table<SkillInfoPaint> skillfly;
};

} // namespace kav
