#pragma once

#include "client/world/monsters/Mob.h"

#include <vector>

namespace kav {

/// One victim of a boss's attack.
struct BossHit {
    Link<Char> target;
    int damage = 0;
};
using BossHits = std::vector<BossHit>;

/// Hurts the victims that are still on the map. `effect`: the server effect that each shows; 0 for none.
void hurtTargets(const BossHits& hits, int effect = 0);

/// What the four kinds of boss share. They start standing, whatever the spawn's status.
class Boss : public Mob {
public:
    void update() override;
    void paint(mGraphics& g) override;
    /// A boss does not flinch.
    void setInjure() override {}

    /// Makes a point both the spawn point and the destination.
    void setHome(int homeX, int homeY);
    /// Parks the boss far outside the map.
    void moveOutOfSight();

    int xTo;
    int yTo;

protected:
    /// `effectFile`: the frame data to look for in the resources before asking the server; 0 for none.
    Boss(const MobSpawn& spawn, int effectFile);

    void loadFrames(int effectFile);
    Ref<EffectData> frameData() const override;

    virtual void updateDead() = 0;
    virtual void updateMobStandWait() = 0;
    virtual void updateMobAttack() = 0;
    virtual void updateMobFly() {}
    virtual void updateMobWalk() {}

    void beginAttack(BossHits hits, int attackType);
    /// The first victim still on the map; with none left the attack ends.
    Ref<Char> targetOrStand();
    /// Shows the attack's next frame, and stands again at its last.
    void playAttack(FrameSequence sequence);
    void shootTargets(int height) const;
    void face(const Char& target);
    void easeTo(int toX, int toY);
    void walk(FrameSequence sequence, int step);
    void jump(FrameSequence rising, FrameSequence falling);
    void burn(Rect area) const;

    BossHits charAttack;
    int type = 0;
    bool flyUp = false;

private:
    Ref<EffectData> data; ///< From the resources; null when the template's data is used.
    int dy = 0;
};

class BigBoss : public Boss {
public:
    enum Attack { SHOOT = 0, LUNGE = 1, STOMP = 2, JUMP = 3, QUAKE = 4, CHARGE = 7 };

    explicit BigBoss(const MobSpawn& spawn);

    int hitHeight() const override { return 60; }
    void setAttack(BossHits hits, int attackType);
    /// Leaps out of sight and comes down at its home.
    void setFly();
    /// Takes the frames of the second body.
    void getDataB2();

    bool haftBody = false; ///< It has lost half its body.

private:
    void updateDead() override;
    void updateMobStandWait() override;
    void updateMobAttack() override;
    void updateMobFly() override;
    void updateCharge();
};

class BigBoss2 : public Boss {
public:
    enum Attack { LUNGE = 0, SHOOT = 1, POUNCE = 2 };

    explicit BigBoss2(const MobSpawn& spawn);

    int hitHeight() const override { return 50; }
    void setAttack(BossHits hits, int attackType) { beginAttack(std::move(hits), attackType); }

private:
    void updateDead() override;
    void updateMobStandWait() override;
    void updateMobAttack() override;
    void updateMobFly() override;
};

class BachTuoc : public Boss {
public:
    enum Attack { LUNGE = 3, LASH = 4 };

    explicit BachTuoc(const MobSpawn& spawn);

    int hitHeight() const override { return 40; }
    void setAttack(BossHits hits, int attackType) { beginAttack(std::move(hits), attackType); }
    void move(int toX);

private:
    void updateDead() override;
    void updateMobStandWait() override;
    void updateMobAttack() override;
    void updateMobWalk() override;
};

/// A boss whose frame table comes from the server.
class NewBoss : public Boss {
public:
    /// The rows of that table. `adddame` and `typeEff` hold each attack's hit tick and effect.
    enum Row { stand = 0, moveFra = 1, attack1 = 2, hurt = 12, die = 13, fly = 14, adddame = 15, typeEff = 16 };

    explicit NewBoss(const MobSpawn& spawn);

    void update() override;
    void paint(mGraphics& g) override;
    void setInjure() override { Mob::setInjure(); }

    /// `attackType` counts from 1.
    void setAttack(BossHits hits, int attackType, int facing);
    /// A y of -1 keeps the height.
    void move(int toX, int toY);
    void setFly() { status = MA_STANDFLY; }
    void setDie() { status = MA_INHELL; }

private:
    void updateDead() override;
    void updateMobStandWait() override;
    void updateMobAttack() override;
    void updateMobWalk() override;
};

} // namespace kav
