#pragma once

#include "client/platform/Job.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

namespace kav {

/// The settings of hunting and picking up, and the way back to the hunting ground after a death.
class PickMob {
public:
    static PickMob& gI();

    /// Whether the timed item of automatic training is at work.
    static bool isAutoTraining();

    bool hunts(int templateId) const { return TypeMobsTanSat.empty() || TypeMobsTanSat.contains(templateId); }

    /// Switched on while the character is dead, it goes home and then returns to where it lay.
    void onGoBackSwitched();
    void cancelGoBack() { goBack_.cancel(); }

    bool tanSat = false;     ///< Hunt monsters.
    bool tsPlayer = false;   ///< Hunt players.
    bool neSieuQuai = false; ///< Avoid strong monsters.
    bool vuotDiaHinh = true; ///< Climb over terrain when walking.
    bool telePem = true;     ///< Reach a target at once instead of walking.
    /// The monster templates to hunt; empty for all.
    Table<int> TypeMobsTanSat;

    bool IsAutoPickItems = true;
    bool IsPickItemsAll = true;  ///< Other players' items too.
    bool IsPickItemsDis = false; ///< At any distance.

    bool isGoBack = false;

private:
    JobHandle goBack_;
};

} // namespace kav
