#pragma once

#include "client/Mod/Pacing.h"
#include "client/platform/MyVector.h"

namespace kav {

class Char;
class ItemMap;
class Mob;

/// One step of unattended play in each update: a bean when needed, then picking up, then hunting.
class PickMobController {
public:
    static PickMobController& gI();

    void Update();

private:
    /// True while a pass over the ground takes the step.
    bool pickItems();
    void huntMobs(Char& me);
    void attackMob(Char& me, const Ref<Mob>& mob);
    void huntPlayers(Char& me);
    void attackPlayer(Char& me, const Ref<Char>& target);
    void approach(Char& me, Point target);
    void rest();

    /// Empty between passes.
    MyVector<ItemMap> ItemPicks;
    int IndexItemPick = 0;
    Pause pause_;
};

} // namespace kav
