#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/world/IMapObject.h"
#include "client/world/character/Adornments.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Conditions.h"
#include "client/world/character/Mount.h"
#include "client/world/character/MovePoint.h"
#include "client/world/character/Task.h"
#include "client/world/combat/Charge.h"
#include "client/world/combat/NewSkill.h"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

class Archivement;
class Arrow;
class ChatPopup;
class Clan;
class Command;
class Effect;
class EffectPaint;
class Info;
class Item;
class ItemMap;
class ItemTime;
class mGraphics;
class Mob;
class NClass;
class Npc;
class PetFollow;
class PlayerDart;
class Skill;
class SkillTemplate;
class Waypoint;
struct EffectCharPaint;
struct SkillInfoPaint;
struct SkillPaint;

/// A humanoid figure of the world: the own character, another player, a pet, and the base of NPCs.
/// Only the own character (`me`) sends requests; every other one replays what the server announces.
class Char : public IMapObject {
public:
    /// Values of `statusMe`.
    enum State : int {
        A_STAND = 1,
        A_RUN = 2,
        A_JUMP = 3,
        A_FALL = 4,
        A_DEADFLY = 5, ///< Flying to the place of death.
        A_NOTHING = 6, ///< Waiting for the next announced move.
        A_ATTK = 7,
        A_INJURE = 8,
        A_AUTOJUMP = 9,
        A_FLY = 10,
        SKILL_STAND = 12, ///< Pushed by a skill.
        SKILL_FALL = 13,
        A_DEAD = 14,
        A_HIDE = 15,
        A_RESETPOINT = 16,
    };
    /// Values of `cTypePk`: peace, faction, clan, duel, sparring, free for all.
    enum PkMode : int { PK_NORMAL, PK_PHE, PK_BANG, PK_THIDAU, PK_LUYENTAP, PK_TUDO };
    enum FocusKind : int { FOCUS_MOB, FOCUS_NPC, FOCUS_CHAR, FOCUS_ITEM };

    static constexpr int NOBODY = -9999; ///< In `testCharId` and `killCharId`.
    static constexpr int CLAN_NONE = -1;
    static constexpr int CLAN_COPY = -2;
    static constexpr int CLAN_GORBO = -100;
    static constexpr int FLAG_HOSTILE = 8; ///< The team flag that fights every other.

    struct Shared {
        Ref<Char> myChar;
        Ref<Char> myPet;
        Ref<Char> myPet2;

        bool ischangingMap = false; ///< The next map was asked for.
        bool isLoadingMap = false;
        bool isLockKey = false;
        bool isManualFocus = false; ///< The player chose the focus by hand.
        bool isPaintAura = true;
        bool isPaintAura2 = true;

        Ref<ChatPopup> chatPopup;
        MyVector<ItemTime> vItemTime;
        Table<int> idHead; ///< Heads, and beside them their avatars.
        Table<int> idAvatar;
    };
    static Shared& shared();

    static Ref<Char> myCharz();
    static Ref<Char> myPetz();
    static Ref<Char> MyPet2z();
    static void clearMyChar();
    static void clearMyPet();
    static void clearMyPet2();
    /// The own character or one of the map; null when neither has that id.
    static Ref<Char> withId(int id);

    int getX() const override { return cx; }
    int getY() const override { return cy; }
    int getW() const override { return 24; }
    int getH() const override { return 32; }
    void stopMoving() override {}
    bool isInvisible() const override { return false; }

    virtual void update();
    virtual void paint(mGraphics& g);

    // ---- Identity

    bool me = false;
    int charID = 0;
    std::string cName;
    int cgender = 0; ///< The race, 0 to 2.
    Ref<NClass> nClass;
    int clanID = 0;
    Ref<Clan> clan;
    int role = 0;
    int cPk = 0;
    int cTypePk = PK_NORMAL;
    int cFlag = 0;
    int flagImage = -1;
    int menuSelect = 0;
    bool isCopy = false;
    bool isTichXanh = false; ///< A verified player.
    Ref<Info> chatInfo;

    /// Takes a name from the server, whose leading "$" or "#" marks a pet or a mini pet.
    void setName(std::string_view name);
    /// Says something in a speech bubble.
    void addInfo(std::string_view info);
    /// A copy of the place, facing, id and worn items, for an effect to start from.
    Ref<Char> clone() const;

    // ---- Pets

    bool isPet = false;
    bool isMiniPet = false;
    bool havePet = false;
    bool havePet2 = false;
    int petStatus = 0;
    Table<Ref<Skill>> arrPetSkill;
    Ref<PetFollow> petFollow;
    Ref<Mob> mobMe; ///< The summoned monster.
    int tMobMeBorn = 0;

    // ---- Position and motion

    int cx = 24; ///< The foot point.
    int cy = 24;
    int cvx = 0;
    int cvy = 0;
    int cdir = 1;
    int cw = 22;
    int ch = 32;
    int chw = 11;
    int chh = 16;
    int statusMe = A_NOTHING;
    int statusBeforeNothing = 0;
    int cp1 = 0; ///< Counters of the state; in a flight to a point, (`cp2`, `cp3`) is that point.
    int cp2 = 0;
    int cp3 = 0;
    int cf = Pose::STAND; ///< The body frame.
    int tick = 0;
    int cspeed = 4;
    int cBonusSpeed = 0;
    int cvyJump = 0;
    int cyStartFall = 0;
    int delayFall = 0; ///< Steps of hovering before a fall goes on.
    int ty = 0;        ///< Steps spent standing or in level flight.
    int wt = 0;        ///< The wobble of level flight: its timer, direction and offset.
    bool wy = false;
    int fy = 0;
    int lastFeetX = 0;
    bool isCF = true;
    bool canFly = true;
    bool isFlyUp = false;
    bool isAttack = false;
    bool isAttFly = false;
    bool isLockMove = false;
    bool isLockAttack = false;
    bool cmtoChar = false;   ///< The camera follows this character.
    bool isTeleport = false; ///< Aboard a ship.
    bool isUsePlane = false; ///< Has left by ship.
    bool changePos = false;  ///< The side towards which a pacing companion walks.

    int cxSend = 0; ///< As last reported to the server.
    int cySend = 0;
    int cdirSend = 1;
    int cactFirst = 5;
    int64_t lastUpdateTime = 0;

    MyVector<MovePoint> vMovePoints;
    Ref<MovePoint> currentMovePoint;

    struct FastMove {
        int steps = 0;
        Point to;
    };
    std::optional<FastMove> moveFast;
    struct Placement {
        Point at;
        int type = 0;
    };
    std::optional<Placement> pendingPos;

    Point position() const { return {cx, cy}; }
    bool isOnGround() const;
    void faceTowards(int x) { cdir = cx <= x ? 1 : -1; }
    bool isStandingOrIdle() const { return statusMe == A_STAND || statusMe == A_NOTHING; }
    void stop();
    /// Starts a walk of the own character, in place of any other; `onArrival` is performed at its end.
    void walkTo(int x, int y, Ref<Command> onArrival = nullptr);
    /// Queues a move of another character; type 1, or a long way, cuts to the target.
    void moveTo(int toX, int toY, int type);
    void setPos(int x, int y, int type);
    void setResetPoint(int x, int y);
    void setCharFallFromJump();
    void setAutoJump();
    /// Reports the position when it is far from the last report.
    void reportLongMove();

    bool isInWaypoint() const;
    Ref<Waypoint> isInEnterOnlinePoint() const;
    Ref<Waypoint> isInEnterOfflinePoint() const;

    // ---- Life and death

    int64_t cHP = 0;
    int64_t cHPFull = 0;
    int64_t cHPNew = 0; ///< As announced by the last blow.
    int64_t dHP = 0;    ///< As shown while a loss drains away.
    int64_t cMP = 0;
    int64_t cMPFull = 0;
    int perCentMp = 100;
    int cStamina = 0;
    int cMaxStamina = 0;
    int eff5BuffHp = 0;
    int eff5BuffMp = 0;

    bool meDead = false;
    int wdx = 0; ///< Where the next step starts a death; (0, 0) for none.
    int wdy = 0;

    bool isDeadOrDying() const { return statusMe == A_DEAD || statusMe == A_DEADFLY; }
    void startDie(int toX, int toY);
    void waitToDie(int x, int y);
    void liveFromDead();

    // ---- Power and stats

    int64_t cPower = 0;
    int64_t cTiemNang = 0; ///< Potential.
    int64_t cNangdong = 0; ///< Activity points.
    int clevel = 0;
    int64_t cLevelPercent = 0; ///< In hundredths of a per cent.
    Table<std::string> strLevel;
    std::string currStrLevel;
    int rank = 0;
    int countKill = 0;
    int countKillMax = 0;

    int64_t cDamFull = 0;
    int cDefull = 0;
    int cCriticalFull = 0;
    int64_t cHPGoc = 0; ///< Base values, before bonuses.
    int64_t cMPGoc = 0;
    int64_t cDamGoc = 0;
    int cDefGoc = 0;
    int cCriticalGoc = 0;
    int hpFrom1000TiemNang = 0;
    int mpFrom1000TiemNang = 0;
    int damFrom1000TiemNang = 0;
    int defFrom1000TiemNang = 1;
    int criticalFrom1000Tiemnang = 1;
    int expForOneAdd = 0;

    int tlDef = 0; ///< Bonuses in per cent.
    int tlPst = 0;
    int tlNeDon = 0;
    int tlHutHp = 0;
    int tlHutMp = 0;
    int tlSpeed = 0;
    int tlTNSM = 0;
    bool khangBRNC = false;
    bool isKhongLanh = false;
    bool wearingVoHinh = false;
    bool teleport = false;

    std::string strInfo; ///< The second power: its name, points and seconds left.
    int powerPoint = 0;
    int maxPowerPoint = 0;
    int secondPower = 0;
    int64_t lastS = 0;

    void applyCharLevelPercent();
    std::string getStrLevel();
    void setPowerInfo(std::string info, int points, int maxPoints, int seconds);

    // ---- Possessions

    int64_t xu = 0;    ///< Gold.
    int luong = 0;     ///< Gems.
    int luongKhoa = 0; ///< Locked gems.
    int xuInBox = 0;
    int yen = 0;
    std::string xuStr;
    std::string luongStr;
    std::string luongKhoaStr;

    Table<Ref<Item>> arrItemBag; ///< Null in an empty slot.
    Table<Ref<Item>> arrItemBox;
    Table<Ref<Item>> arrItemBody;
    Table<Table<Ref<Item>>> arrItemShop;
    Table<Ref<Archivement>> arrArchive;

    int checkLuong() const { return luong + luongKhoa; }
    /// Brings `xuStr`, `luongStr` and `luongKhoaStr` up to date.
    void renewMoneyTexts();
    bool doUsePotion();
    bool containsCaiTrang(int templateId) const;
    void boxSort();

    // ---- Tasks

    int ctaskId = 0;
    Ref<Task> taskMaint;
    MyVector<TaskOrder> taskOrders;
    int x_hint = 0; ///< Where the guide arrow points; 0 for nowhere.
    int y_hint = 0;

    void taskAction(bool isNextStep);
    void clearTask();

    // ---- Focus

    Link<Mob> mobFocus;
    Link<Npc> npcFocus;
    Link<Char> charFocus;
    Link<ItemMap> itemFocus;
    int timeFocusToMob = 0;  ///< Steps before the search runs again.
    int testCharId = NOBODY; ///< The duel opponent.
    int killCharId = NOBODY; ///< The revenge target.
    Ref<Command> cmdMenu;    ///< On a touch screen, the button above the focused player.

    void searchFocus();
    void searchItem();
    void findNextFocusByKey();
    void FocusManualTo(Ref<IMapObject> target);
    /// Drops the automation's focus lock, and every focus but that of the `FocusKind` given.
    void ClearFocus(int keep);
    void deFocusNPC();
    /// Drops all four.
    void dropFocus();
    /// The focused monster, else the focused character.
    Ref<IMapObject> attackTarget() const;
    bool focusToAttack() const;
    /// Whether modes, flags or a feud set the two against each other, dead or alive.
    bool isHostileTo(const Char& other) const;
    bool isMeCanAttackOtherPlayer(const Ref<Char>& other) const;
    bool isAttacPlayerStatus() const { return cTypePk == PK_THIDAU || cTypePk == PK_LUYENTAP; }
    /// Whether the map is one where revenge is not allowed.
    static bool isLang();

    // ---- Skills

    MyVector<Skill> vSkill;
    MyVector<Skill> vSkillFight;
    Ref<Skill> myskill;
    int skillTemplateId = 0; ///< The selection as the server knows it.

    Ref<SkillPaint> skillPaint;            ///< The skill being played; null when idle.
    Ref<SkillPaint> skillPaintRandomPaint; ///< Its variant.
    int sType = 0;                         ///< 0 plays the standing steps, 1 the flying ones.
    int indexSkill = 0;                    ///< Steps run so far.
    struct StepEffect {
        Ref<EffectCharPaint> effect;
        int frame = 0;
        Point offset;
    };
    FixedTable<StepEffect, 3> stepEffects;
    Ref<Arrow> arr;
    Ref<PlayerDart> dart;
    Table<Link<Mob>> attMobs; ///< The targets that the server named for another player's attack.
    Table<Link<Char>> attChars;
    MyVector<EffectPaint> effPaints;
    bool hasSendAttack = false;
    bool telePortSkill = false; ///< A skill moved the character, and the server has not yet confirmed where.
    int64_t telePortSkillSince = 0;

    Charge charge;
    bool isPaintNewSkill = false;
    NewSkill newSkill;

    Ref<Skill> getSkill(const Ref<SkillTemplate>& skillTemplate) const;
    /// Adds a skill to the own lists.
    void useSkill(const Ref<Skill>& skill);
    bool isSelectingSkillUseAlone() const;
    bool isSelectingSkillBuffToPlayer() const;
    bool isUseSkillSpec() const;
    bool isUseChargeSkill() const;
    bool isPunchKickSkill() const;

    /// Checks and pays for a skill, then plays it; tells whether it plays. A null paint plays nothing.
    bool setSkillPaint(Ref<SkillPaint> paint, int steps);
    /// Plays a skill without any check.
    void setAutoSkillPaint(Ref<SkillPaint> paint, int steps);
    /// The steps of the skill being played; null when idle.
    const Table<SkillInfoPaint>* skillInfoPaint() const;
    /// Whether the body is to be drawn by `paintCharWithSkill`.
    bool isShowingSkill() const;
    void updateSkillPaint();
    /// Ends the skill being played, without a hit.
    void dropSkill();
    /// Pays the mana and stamina of the selected skill, and starts its cool-down.
    void payForSkill();
    /// The hit moment.
    void setAttack();
    void useSkillNotFocus();
    void sendNewAttack(int templateId);
    void useChargeSkill(bool isGround);
    void sendUseChargeSkill();
    void stopUseChargeSkill();

    // ---- Injury

    int64_t damHP = 0; ///< The last hit, as announced.
    int damMP = 0;
    bool isCrit = false;
    bool isMob = false;
    bool isDie = false;
    Link<Char> hitPendingFrom; ///< Whose announced hit this character has yet to take.
    bool hasPendingHit = false;
    int isInjure = 0; ///< Steps left in the hurt pose.
    bool isInjureHp = false;
    int twHp = 0;

    void doInjure(int64_t hpShow, int64_t mpShow, bool critical, bool byMob);
    /// Only shows a hit.
    void doInjure();
    void takePendingHit();

    // ---- Conditions

    Conditions conditions;
    MyVector<EffectChar> vEff;
    int isMonkey = 0;
    bool isFusion = false; ///< Fusing, for 100 steps counted by `tFusion`.
    int tFusion = 0;
    bool isNhapThe = false; ///< Fused.
    bool isHide = false;
    bool isInvisiblez = false;
    bool isGorboHold = false;
    bool isVelbor = false; ///< Being sealed; shown at (`xVBR`, `yVBR`).
    int countVelbor = 0;
    int xVBR = 0;
    int yVBR = 0;

    void hide();
    void show();
    /// Ends every hold, protection, blindness and sleep.
    void removeEffect();
    void removeHoleEff();
    void setHoldChar(const Ref<Char>& victim);
    void setHoldMob(const Ref<Mob>& victim);
    void freeze(int seconds);
    void setFusion(int kind);
    void fusionComplete();

    // ---- Looks

    int head = 0;
    int body = 0;
    int leg = 0;
    int bag = -1;
    int wp = 0;
    int headICON = -1;
    int headTemp = -1; ///< The real look, while another is tried on.
    int bodyTemp = -1;
    int legTemp = -1;
    int bagTemp = -1;
    int fHead = 0;
    int cH_new = 0; ///< The y of the top of the head.
    bool isMask = false;
    bool paintName = true;
    int idHat = -1;
    int idAuraEff = -1;
    int idEff_Set_Item = -1;
    Mount mount;
    Adornments adornments;
    MyVector<Effect> vEffChar;
    Ref<EffectCharPaint> effTask; ///< The task marker.
    int indexEffTask = -1;

    bool isShadown = true;
    int xSd = 0; ///< The ground below.
    int ySd = 0;
    int shadowX = 0; ///< The ghost left by a cut.
    int shadowY = 0;
    int shadowLife = 0;

    void setDefaultPart();
    void setDefaultBody();
    void setDefaultLeg();
    void setDefaultWeapon() { wp = 0; }
    /// Sets `arrItemBody`, and the body and legs that go with it.
    void wearItems(Table<Ref<Item>> items);
    void setPartOld();
    void setPartTemp(int newHead, int newBody, int newLeg, int newBag);
    void resetPartTemp();
    /// Sets `bag`, with the effect that some back items are.
    void wearBag(int id);
    int avatarz() const { return getAvatar(head); }
    static int getAvatar(int headId);
    bool isCharBodyImageID(int id) const;
    void createShadow(int x, int y, int life);
    void updateShadown();
    /// The head part to draw now: some heads have several frames.
    int getFHead() const;
    /// Asks once for the pictures of the bag.
    void requestBagImages() const;

    void addEffChar(Ref<Effect> effect);
    /// Kind -1 removes every attached effect.
    void removeEffChar(int kind, int id);
    Ref<Effect> getEffById(int id) const;

    // ---- Painting

    /// Near enough to the view to be drawn.
    bool isPaint() const;
    bool isOutX() const;
    static bool isCharInScreen(const Char& c);
    void paintShadow(mGraphics& g) const;
    void paintCharWithoutSkill(mGraphics& g);
    /// Draws nothing unless `isShowingSkill()`.
    void paintCharWithSkill(mGraphics& g);
    void paintCharBody(mGraphics& g, int x, int y, int dir, int frame, bool isPaintBag);
    void paintBag(mGraphics& g, const Table<int>& pictures, int x, int y, int dir, bool isPaintChar);
    /// The head alone, centred on the point and mirrored unless `look` is 0.
    void paintHead(mGraphics& g, int x, int y, int look) const;
    void paintHeadWithXY(mGraphics& g, int x, int y, int look) const { paintHead(g, x, y, look); }
    void paintMount1(mGraphics& g) const { mount.paintBehind(g, *this); }
    void paintMount2(mGraphics& g) { mount.paintFront(g, *this); }
};

} // namespace kav
