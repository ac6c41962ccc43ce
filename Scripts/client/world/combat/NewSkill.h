#pragma once

#include "client/platform/Types.h"

#include <vector>

namespace kav {

class Char;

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
    struct Target {
        int type = 0; ///< 0 a monster, anything else a character.
        int id = 0;
    };
    struct Attack {
        int idskillPaint = 0;
        Point targetDame;
        int timeDame = 0;
        int rangeDame = 0;
        int typePaint = 0;
        std::vector<Target> targets;
        int typeItem = 0;
        int level = 0;
    };

    void SetSkillPaint_NEW(Char& user, const WindUp& windUp);
    void SetSkillPaint_STT(Char& user, const Attack& attack);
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
