#pragma once

#include "client/platform/Types.h"

namespace kav {

class Char;

/// A character gathering power: for one big attack, on the ground or in the air, or to recover.
struct Charge {
    bool isStandAndCharge = false;
    bool isFlyAndCharge = false;
    bool isUseSkillAfterCharge = false; ///< The charge ends in an attack.
    bool isCreateDark = false;          ///< That attack is on its way.
    bool isCharge = false;              ///< Recovering.

    int chargeCount = 0; ///< Steps so far; also counts the wait for the monkey form.
    int posDisY = 0;     ///< Steps risen in the air.
    int seconds = 0;     ///< The length of the charge, in milliseconds.
    int64_t last = 0;    ///< When it began; while recovering, the last refill.
    int skillId = 0;     ///< The paint that another player releases.

    bool isGathering() const { return isStandAndCharge || isFlyAndCharge; }

    /// One step of gathering, in place of the character's usual step.
    void updateGathering(Char& owner);
    void updateRecovery(Char& owner);
    /// Movement breaks a recovery.
    void breakRecovery(const Char& owner);
    void startRecovery();

private:
    void updateOnGround(Char& owner);
    void updateInAir(Char& owner);
    void release(Char& owner, int steps);
    bool isDue() const;
    int releasedPaint(const Char& owner) const;
};

} // namespace kav
