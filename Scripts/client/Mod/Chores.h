#pragma once

#include "client/Mod/Pacing.h"

namespace kav {

/// The hub's small repeated steps. Each looks at its own switch in the hub and keeps its own pace.
class Chores {
public:
    static Chores& gI();

    // Beans
    void askClanForBeans();
    void giveBeansToClan();
    void feedPet();
    void harvestBeans();

    // Staying in the game
    void refreshZones();
    void revive();
    void watchConnection();
    void jiggle();
    void spinWheel();

    // Other players and bosses
    void keepFlag();
    void dodgeBoss();
    void focusBoss();
    void attackFocus();

    /// Keeps the pet's values fresh while anything reads them.
    void askForPet();
    void forgetPet() { petInfo_ = {}; }

private:
    Pace askBeans_, giveBeans_, feedPet_, harvest_, petInfo_;
    Pace zones_, revive_, lag_, jiggle_, wheel_;
    Pace flag_, dodge_, focus_, attack_;
};

} // namespace kav
