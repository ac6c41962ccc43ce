#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/IChatable.h"
#include "client/world/character/PKFlag.h"
#include "client/world/screen/GamePad.h"

#include <optional>
#include <string>

namespace kav {

class ActionParam;
class Char;
class Command;
class Controller;
class Image;
class IMapObject;
class InfoMe;
class ItemMap;
class ItemTime;
class MagicTree;
class mGraphics;
class Mob;
class Npc;
class PopUpYesNo;
class Skill;
class SkillTemplate;
struct InfoPhuBan;

/// The in-game screen: it owns the world's lists and the camera, steps and paints the world, and turns input into
/// actions of the own character.
class GameScr : public mScreen, public IChatable {
public:
    static GameScr& gI();
    GameScr();

    static constexpr int numSkill = 10;
    using SkillBar = FixedTable<Ref<Skill>, numSkill>;

    struct Zone {
        int id = 0;
        int pts = 0; ///< Load level, 0..2.
        int numPlayer = 0;
        int maxPlayer = 0;
        std::optional<std::string> rankName1, rankName2;
        int rank1 = 0;
        int rank2 = 0;
    };

    // Life cycle
    /// Once, at the client's start: pictures, commands and the stick.
    void loadBg();
    void loadGameScr();
    void loadImg();
    /// Back to the state of a new screen. The lists, the camera and the settings stay.
    void clearGameScr();
    /// Empties the lists of the map.
    void resetAllvector();
    /// Runs in every step of the client, whatever its screen: ends a pause of the messages.
    void updateLockTick();

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void onChatFromMe(const std::string& text, const std::string& to) override;
    void onCancelChat() override;
    /// Carries out the commands without a listener: see ScreenActions.h.
    void actionPerform(int idAction, const ActionParam& p);

    bool isPaint = true;
    bool isPaintOther = false; ///< Another view covers the world: no camera step and no heads-up display.
    int isPaintRada = 1;       ///< The info bar shows while this is 1.
    int lockTick = 0;          ///< Steps until messages are read again.
    int tickMove = 0;          ///< Position reports since the last report of their timing.
    int countEff = 0;          ///< Effects painted in this frame.
    int typeActive = 0;

    // The world
    MyVector<Char> vCharInMap;
    MyVector<Mob> vMob;
    MyVector<Npc> vNpc;
    MyVector<ItemMap> vItemMap;
    MyVector<ItemTime> textTime;
    Table<PKFlag> vFlag;
    Table<Zone> zones;
    Ref<MagicTree> magicTree;
    Ref<InfoPhuBan> phuban_Info;

    Ref<Char> findCharInMap(int charId) const;
    Ref<Npc> findNPCInMap(int templateId) const;
    Ref<Mob> findMobInMap(int mobId) const;
    bool isBagFull() const;
    bool isMapGorran() const;
    bool isMapHarbek() const;

    // Camera
    int cmx = 0, cmy = 0; ///< The view's top left corner on the map.
    int cmtoX = 0, cmtoY = 0;
    int cmxLim = 0, cmyLim = 0;
    int gssx = 0, gssy = 0, gssxe = 0, gssye = 0; ///< The visible tiles; the ends are exclusive.
    int shock_scr = 0;                            ///< Frames of screen shake left.

    /// With (-1, -1) the camera centres on the own character.
    void loadCamera(bool fullScreen, int x, int y);
    void updateCamera();
    /// Keeps the view inside the map.
    void clampCamera();
    /// Brings the visible tiles in line with the camera.
    void updateTileWindow();
    /// Undoes the camera's translation and clip.
    static void resetTranslate(mGraphics& g);

    // Geometry
    static constexpr int cmdBarH = 39;
    int gW = 0, gH = 0;
    int gW2 = 0, gH2 = 0, gW6 = 0, gH23 = 0;
    int gW23 = 0; ///< Based on the height, despite its name.
    int popupX = 0, popupY = 0, popupW = 0, popupH = 0;

    void setPopupSize(int w, int h);
    bool isSmallScr() const;

    // Buttons
    int xC = 0, yC = 0;   ///< Chat.
    int xF = 0, yF = 0;   ///< Fire.
    int xTG = 0, yTG = 0; ///< Next target; the support buttons gather around it.
    int xHP = 0, yHP = 0; ///< Potion.
    int xModFuc = 160, yModFuc = 3;
    int disXC = 40; ///< Pitch of the captcha keys.
    int isAnalog = 0;
    GamePad gamePad;
    Ref<Command> cmdMenu, cmdFocus;

    /// Closes the menu and the chat bar, and rebuilds the soft keys.
    void resetButton();
    bool isNotPaintTouchControl() const;

    // Skill bar
    SkillBar keySkill;
    SkillBar onScreenSkill;
    int xSkill = 0, ySkill = 0, wSkill = 0;
    FixedTable<int, numSkill> xS, yS;
    int selectedIndexSkill = -1;
    bool isHaveSelectSkill = false;

    void setSkillBarPosition();
    /// Where the centre soft key, such as the key of the dead, would lie on painted skill keys, it stands beside the
    /// bar, or above the keys that it meets where there is no room beside it.
    void placeCentreKey();
    /// A PC shows the key layout, whose labels name the keys that fire it; a phone shows the on-screen layout. The
    /// shown bar is the one that its taps fire, that the player lays out and that fights choose their skills from.
    static bool isKeyBarShown();
    SkillBar& shownSkills();
    const SkillBar& shownSkills() const;
    void saveShownSkillsToRMS() const;
    void doSetOnScreenSkill(const Ref<SkillTemplate>& skillTemplate);
    void doSetKeySkill(const Ref<SkillTemplate>& skillTemplate);
    void saveonScreenSkillToRMS() const;
    void saveKeySkillToRMS() const;
    void sortSkill();

    // The own character's fight
    static constexpr int REPEAT_FIRE_START = 10;
    int auto_ = 0; ///< Repeat fire runs while this is not 0.
    bool isAutoPlay = false;
    bool canAutoPlay = false;
    bool isChangeZone = false;
    static constexpr int POTION_INTERVAL_MS = 10'000;
    int hpPotion = 0; ///< Beans in the bag.
    int64_t lastUsePotion = 0;
    Ref<Skill> lastSkill;
    int tMenuDelay = 0; ///< Steps before another NPC menu may open.

    void doFire(bool isFireByShortcut, bool skipWaypoint);
    bool isAttack();
    bool checkSkillValid();
    /// As checkSkillValid, but without telling the player.
    bool checkSkillValid2() const;
    bool checkClickToBotton(const Ref<IMapObject>& target);
    bool isCharging() const;
    bool isMeCanAttackMob(const Ref<Mob>& mob) const;
    void doSelectSkill(Ref<Skill> skill, bool isShortcut);
    void doUseSkill(Ref<Skill> skill, bool isShortcut);
    void doUseSkillNotFocus(Ref<Skill> skill);
    void pickItem();
    void askToPick();
    void doUseHP();
    /// One step of the game's own automatic fight.
    void autoPlay();

    // Pointer
    bool isLockKey = false;
    bool isPointerDowning = false; ///< A press on the world is being followed.
    int64_t lastSingleClick = 0;   ///< A release that waits to be acted on as a tap; 0 for none.
    bool clickMoving = false;      ///< A walk was just ordered, and its marker is due.

    Ref<IMapObject> findClickToItem(int x, int y) const;
    void checkClickMoveTo(int x, int y);
    void doDoubleClickToObj(const Ref<IMapObject>& obj);
    /// What a double tap does, without its notice about the hunt list.
    void fireAt(const Ref<IMapObject>& obj);
    void checkEffToObj(const Ref<IMapObject>& obj, bool isRun);

    // The own bars: the values shown drain towards the real ones once the flash of an injury is over.
    int64_t dHP = 0, dMP = 0;
    bool isInjureHp = false, isInjureMp = false;
    int twHp = 0, twMp = 0;

    // Notices and overlays
    Ref<InfoMe> info1; ///< Notices.
    Ref<InfoMe> info2; ///< World chat.
    bool isPaintChatVip = false;
    bool isFireWorks = false;
    bool isNewClanMessage = false;

    /// Queues a line of the ticker.
    void chatVip(const std::string& text);
    void startFlyText(std::string text, int x, int y, int dx, int dy, int color);
    bool startSplash(int x, int y, int dir);
    void paintBlackSky(mGraphics& g) const;
    /// A bar of three pieces, `length` long, of which `width` pixels show.
    void paintOngMauPercent(const Ref<Image>& leftEnd, const Ref<Image>& middle, const Ref<Image>& rightEnd, int x,
                            int y, int width, int length, mGraphics& g) const;

    // Menus and invitations
    Ref<PopUpYesNo> popUpYesNo;
    int typeTrade = 0, typeTradeOrder = 0;
    int indexSelect = 0, indexRow = -1, indexItemUse = -1;

    void actMenu();
    void actDead();
    /// Refills the panel's player menu for the focused character.
    void playerMenu();
    void createMenu(const Table<std::string>& captions, const Ref<Npc>& npc);
    void startYesNoPopUp(const std::string& text, Ref<Command> cmdYes, Ref<Command> cmdNo);
    void clanInvite(const std::string& text, int clanID, int code);
    void giaodich(int playerID);

    // Views that cover the screen. No server opens them.
    bool isPaintAlert = false, isPaintInfoMe = false, isPaintMessage = false;
    bool notPaint = false;
    bool isPaintPopup() const { return isPaintAlert || isPaintInfoMe || isPaintMessage; }

    // Task
    Table<int> tasks;    ///< The NPC of each step.
    Table<int> mapTasks; ///< The map of each step.

    int getTaskNpcId() const;
    Ref<Npc> getNpcTask() const;
    int getTaskMapId() const;

    // Account
    int64_t deltaTime = 0; ///< Our clock minus the server's, in milliseconds.
    int isNewMember = 0;
    bool isViewClanInvite = false;

    // Arena
    int secondVS = 0;

    bool isVS() const;
    /// Two others fight in the arena that has spectators.
    bool isWatchingDuel() const;
    Ref<Char> findCharVS1() const;
    Ref<Char> findCharVS2() const;
    void starVS();

    // Flashes, Zerath and the sealed boss
    bool isFreez = false;
    bool isUseFreez = false;
    int dem = 0; ///< Steps of the white flash so far.
    bool isSuperPower = false;
    bool activeZerath = false, isMeCallZerath = false, isZerathXuatHien = false, isZerathVorna = false;
    int mautroi = 0; ///< The darkened sky's colour.
    int mapRID = 0, zoneRID = 0, bgRID = 0;
    int xR = 0, yR = 0;
    int percentGorbo = 0; ///< The sealed boss's bar.
    bool gorboEff = false;
    int tGorboEff = 0;
    int gorboPercent = 0; ///< The progress inside the eating boss.

    void activeSuperPower(int x, int y);
    void activeZerathEff(bool isCaller);
    void hideZerathEff();
    void doiMauTroi();
    void callZerath(int x, int y);
    void hideZerath();
    bool isZerathMenu() const { return isMeCallZerath; }

    /// A captcha creature is present: no attack starts, and typed characters answer it.
    bool mobCapcha = false;

    // Pictures that others draw too
    Ref<Image> imgLbtn, imgLbtnFocus, imgLbtn2, imgLbtnFocus2, imgNut, imgNutF;
    Ref<Image> imgMenu, imgSkill, imgSkill2, arrow;
    Ref<Image> imgHP, imgMP, imgHPLost, imgMPLost;
    Ref<Image> imgHP_tm_do, imgHP_tm_vang, imgHP_tm_xanh, imgHP_tm_xam;
    Ref<Image> imgBongTai, imgBongTai2, imgChangeZone, imgChangeZone2, imgCapsule, imgCapsule2;
    Ref<Image> imgNextLeft, imgNextCenter, imgNextRight, imgNextLeftF, imgNextCenterF, imgNextRightF;
    Ref<Image> imgModFuc, imgModFucF;

private:
    void createCommands();
    void layOutButtons();
    void reportMoveTiming();
    void runKeyStep();
    void checkAuto();
    void countDownArena();

    Point cameraRemainder_;
    int64_t moveTimingStart_ = 0;
    int64_t lastFire = 0;
    bool isFirePending_ = false; ///< The fire key was already pressed at the end of the last key step.
    int64_t lastArenaSecond_ = 0;
};

void registerScreenMessages(Controller& controller);

} // namespace kav
