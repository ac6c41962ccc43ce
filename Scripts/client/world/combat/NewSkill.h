#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

namespace kav {

class Char;
struct EffectTarget;

/// The animation of the newer skill family: a wind-up and an attack, each started by the server.
class NewSkill {
public:
    struct WindUp {
        int idskillPaint = 0;
        int typeFrame = 0;
        int dir = 1;
        int timeGong = 0;
        bool isFly = false;
        int typePaint = 0;
        int typeItem = 0;
        int level = 0;
    };
    struct Attack {
        int idskillPaint = 0;
        Point targetDame;
        int timeDame = 0;
        int rangeDame = 0;
        int typePaint = 0;
        int typeItem = 0;
        int level = 0;
    };

    void SetSkillPaint_NEW(Char& user, const WindUp& windUp);
    void SetSkillPaint_STT(Char& user, const Attack& attack, const Table<EffectTarget>& targets);
    void UpdSkillPaint_NEW(Char& user);

private:
    enum class Phase { Start, Attack, End };

    void updateAttack(Char& user);

    Phase stt = Phase::Start;
    int count_NEW = 0;
    int typeFrame = 1;
    int framesOf_ = 1; ///< The last known `typeFrame`.
    bool isFly = false;
    bool framesInAir_ = false;
    int64_t timeReset_newSkill = 0;
    int64_t timeDame = 0;
};

} // namespace kav
