#pragma once

#include "client/world/character/Char.h"
#include "client/world/monsters/Bosses.h"

namespace kav {

class Effect;
class EffectData;

/// The boss that swallows characters.
class Gorbo : public Char {
public:
    /// A charge and a leap each go on as another skill when their frames end.
    enum Skill { NO_SKILL = -1, CHARGE = 0, LEAP = 1, SPIN = 2, PURSUIT = 3 };

    Gorbo();

    /// It faces x, which is also where a charge ends.
    void setSkill(int id, int x, BossHits hits);
    void eat(int charId);
    /// Lets go of that character, if it is the one being swallowed.
    void release(const Char& character);

    void update() override;
    void paint(mGraphics& g) override;

    int skillID = NO_SKILL;

private:
    void updateSwallow();
    FrameSequence sequence() const;
    void advanceFrame();
    void updateCharge();
    void updatePursuit();

    Ref<EffectData> data1;
    Ref<EffectData> data2;
    BossHits charAttack;
    Link<Char> victim;
    Ref<Effect> effEat;
    int eatTicks = 0;
    int skillTick = 0;
    int frame = 0;
    int lastDir = 1;
    int xTo = 0;
    int chargeOffset = 0;
    int pIndex = 0;       ///< The next victim of the pursuit.
    bool addFoot = false; ///< The charge has set off.
};

} // namespace kav
