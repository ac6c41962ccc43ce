#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/world/IMapObject.h"
#include "client/world/monsters/MonsterDart.h"

#include <map>
#include <optional>
#include <span>

namespace kav {

class BachTuoc;
class BigBoss;
class BigBoss2;
class Char;
class EffectData;
class Image;
class mGraphics;
class NewBoss;
struct MobTemplate;

/// Frame numbers, one per update.
using FrameSequence = std::span<const int>;

/// A monster as the server announces it.
struct MobSpawn {
    int mobId = 0;
    bool isDisable = false;
    bool isDontMove = false;
    bool isFire = false;
    bool isIce = false;
    bool isWind = false;
    int templateId = 0;
    int sys = 0;
    int64_t hp = 0;
    int level = 0;
    int64_t maxHp = 0;
    int x = 0;
    int y = 0;
    int status = 0;
    int levelBoss = 0;
};

/// A monster. It moves by itself; the server orders every attack, wound, death and revival.
class Mob : public IMapObject {
public:
    enum Status { MA_INHELL, MA_DEADFLY, MA_STANDWAIT, MA_ATTACK, MA_STANDFLY, MA_WALK, MA_FALL, MA_INJURE };
    /// Values of `MobTemplate::type`: it stands, walks, jumps, crawls, or flies in one of two ways.
    enum MoveType { TYPE_DUNG, TYPE_DI, TYPE_NHAY, TYPE_LET, TYPE_BAY, TYPE_BAY_DAU };

    /// The template whose frames are also those of the special mount.
    static constexpr int MOUNT_TEMPLATE = 50;
    static constexpr int BIG_BOSS_TEMPLATE = 70;
    static constexpr int BACH_TUOC_TEMPLATE = 71;
    static constexpr int BIG_BOSS_2_TEMPLATE = 72;
    /// From here on the templates have longer animations.
    static constexpr int FIRST_NEWER_TEMPLATE = 73;
    /// The template that sways on the spot and has no hurt frame.
    static constexpr int ROOTED_TEMPLATE = 76;

    struct Shared {
        Shared();

        Table<int> lastMob; ///< The templates with frame data, oldest first.
        Table<int> newMob;  ///< The templates seen on this map.
        /// The frame tables that came with some templates, by template.
        std::map<int, Table<Table<int>>> frameHT_NEWBOSS;
        Ref<Image> imgHP; ///< Ten gauges of 9 x 6, the full one first.
    };
    static Shared& shared();

    /// The template's frame data: from the resources, or empty until the server answers. Null for an unknown template.
    static Ref<EffectData> loadFrameData(int templateId);
    /// Draws the small arrow that marks a focus, with its tip at the point.
    static void paintFocusArrow(mGraphics& g, int x, int y);

    /// One step of a character's pet: it keeps beside its owner.
    static void updateMobMe(Char& owner);
    /// Takes that character's pet off the map.
    static void removePet(int ownerId);

    static Ref<BigBoss> getBigBoss();
    static Ref<BigBoss2> getBigBoss2();
    static Ref<BachTuoc> getBachTuoc();
    static Ref<NewBoss> getNewBoss(int index);

    explicit Mob(const MobSpawn& spawn);

    int getX() const override { return x; }
    int getY() const override { return y; }
    int getW() const override { return w; }
    int getH() const override { return h; }
    void stopMoving() override;
    bool isInvisible() const override { return isDead(); }

    virtual void update();
    virtual void paint(mGraphics& g);
    /// Shows a small image in place of the monster.
    void setBody(int id);
    void clearBody() { changBody = false; }

    virtual void setInjure();
    void setAttack(const Ref<Char>& target);
    /// Attacks with that blow; from a monster that is busy or dead it lands at once.
    void strike(const Ref<Char>& target, MonsterBlow nextBlow);
    void attackOtherMob(const Ref<Mob>& target);
    void startDie();
    /// Back at the spawn point with that much HP.
    void revive(int64_t fullHp);
    void setLevelBoss(int level);
    void removeHoldEff() { holdEffID = 0; }
    void removeBlindEff() { blindEff = false; }
    void removeSleepEff() { sleepEff = false; }
    void freeze(int seconds);

    /// Loads the frame data when needed, and takes the size from it.
    void getData();
    void updateHp_bar();
    /// Null when the game data has none for this monster.
    Ref<MobTemplate> getTemplate() const;
    bool isDead() const { return status == MA_INHELL || status == MA_DEADFLY; }
    /// One of the three large bosses.
    bool isBigBoss() const { return hitHeight() > 0; }
    /// How far above its foot point a large boss shows its hits; 0 for any other monster.
    virtual int hitHeight() const { return 0; }

    int mobId;
    int templateId;
    int sys;
    int level;
    int levelBoss;
    bool isBoss = false;
    bool isMobMe = false; ///< A character's pet; `mobId` is then its owner's id.
    bool isHintFocus = false;

    // Place and motion
    int status;
    int x;
    int y;
    int xFirst; ///< The spawn point.
    int yFirst;
    int xSd; ///< The shadow.
    int ySd;
    int dir = 1;
    int w = 0;
    int h = 0;

    // Combat
    int64_t hp;
    int64_t maxHp;
    int64_t hpInjure = 0;
    int per = 0; ///< HP in percent.
    Link<Char> cFocus;
    Link<Mob> mobToAttack;
    Link<Char> injureBy;
    bool injureThenDie = false;
    bool isBusyAttackSomeOne = false;

    // Conditions
    bool isDisable;
    bool isDontMove;
    bool isFire;
    bool isIce;
    bool isWind;
    int holdEffID = 0;
    bool blindEff = false;
    bool sleepEff = false;
    bool isFreez = false;
    int seconds = 0;       ///< Of the freeze.
    bool isVelbor = false; ///< Being sealed, and drawn at (xVBR, yVBR).
    int xVBR = 0;
    int yVBR = 0;
    bool isHide = false;

    // Looks
    int frame = 0;
    bool changBody = false;
    int smallBody = 0;

protected:
    /// For the bosses, which see to their own frame data.
    struct WithoutFrames {};
    Mob(const MobSpawn& spawn, WithoutFrames);

    /// What the monster is drawn from; null until it has a picture.
    virtual Ref<EffectData> frameData() const;
    /// A row of the frame table that the server sent for this template; empty when there is none.
    FrameSequence serverFrames(int row) const;
    /// Shows the next frame of a sequence.
    void checkFrameTick(FrameSequence sequence);
    void updateShadown();
    void updateFall();
    /// Lands the blow of an attack that something cut short.
    void landPendingBlow();
    void paintShadow(mGraphics& g) const;
    void paintFigure(mGraphics& g, int atX, int atY) const;
    void paintHpBar(mGraphics& g);

    int tick = 0; ///< The place in the running sequence.
    int timeStatus = 0;
    int p1 = 0; ///< These three are counters and speeds, each status with its own meaning.
    int p2 = 0;
    int p3 = 0;
    int hurtRow = HURT; ///< In the server's frame table.

private:
    enum Pose { STAND, MOVE, MOVE_FAST, ATTACK_CLOSE, ATTACK_RANGED, HURT };

    FrameSequence sequence(Pose pose) const;
    void showHurtFrame(bool helpless);
    bool hasFrameTable() const;
    int moveType() const;
    bool isFlyer() const { return moveType() == TYPE_BAY || moveType() == TYPE_BAY_DAU; }
    int rangeMove() const;
    /// Also restarts the three counters.
    void enterStatus(Status next);

    void showConditions();
    void feedChargingCharacters();
    void updateFreeze();
    void showBossAura();
    void runStatus();
    void updateDeadFly();
    void vanish();
    void updateStandWait();
    void updateStandFly();
    void updateMobWalk();
    void walkOnGround(const MobTemplate& kind);
    void fly(const MobTemplate& kind);
    void hover();
    void updateInjure();
    void flyOff(int rise, int drift);

    /// None when it has no target, or the target has left.
    std::optional<Point> targetPoint() const;
    void startAttackOn(Point target);
    void updateAttack();
    void windUp(Point target, int lastFrame);
    void landBlow();
    void shoot(Point target);

    int dirV = 1;
    int fy = 0; ///< The hover's offset.
    int hoverStep = 0;
    int forceWait = 0;
    bool isDie = false;
    bool isShadown = false;
    int typeSuperEff = 0;
    int64_t last = 0; ///< The freeze's clock.

    MonsterBlow blow;

    int per_tem = 0; ///< The percentage that trails `per` on the bar.
    int offset = 0;
};

} // namespace kav
