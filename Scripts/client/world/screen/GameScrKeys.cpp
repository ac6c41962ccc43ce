/*
 * Turns key presses, typed characters and taps into actions of the game screen. updateKey runs one
 * step, in which input goes down a fixed line: talk pop-up, chat bar, soft keys, potion and
 * invitation keys, map taps, and last firing and steering. Whoever takes a key removes it or ends
 * the step, so the order decides who wins when several want the same key. checkAuto runs ahead of
 * that line and keeps the repeated fire going through auto_, which is 0 when off.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/Skill.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/MapTaps.h"
#include "client/world/screen/TouchControls.h"
#include "client/world/side/MobCapcha.h"

namespace kav {
namespace {

constexpr int DOUBLE_FIRE_MS = 800;
// Negative speeds go up.
constexpr int JUMP_SPEED = -10;
constexpr int CLIMB_SPEED = -7;
// The number pad's diagonals.
constexpr int PAD_UP_LEFT = 1;
constexpr int PAD_UP_RIGHT = 3;

/// Where the held keys ask the own character to go.
struct Steering {
    int side = 0;
    bool up = false;

    static Steering held() {
        const auto& keys = GameCanvas::gI().keyHold;
        // The pad's diagonals steer only off the PC; there, the digits 1 and 3 just select skills.
        const bool hasPad = !Main::gI().isPC;
        const bool upLeft = hasPad && keys[PAD_UP_LEFT];
        const bool upRight = hasPad && keys[PAD_UP_RIGHT];
        // Left wins when both sides are held. Pad key 1 gives side -1 and up together, a jump to
        // the left.
        const int side = keys[KeySlot::left()] || upLeft ? -1 : keys[KeySlot::right()] || upRight ? 1 : 0;
        return {side, keys[KeySlot::up()] || upLeft || upRight};
    }

    bool any() const { return side != 0 || up; }
};

void setCharJump(Char& me, int side) {
    // Reported before the state changes, so the report is made from the take-off point.
    Service::gI().charMove();
    me.statusMe = Char::A_JUMP;
    me.cvy = JUMP_SPEED;
    me.cp1 = 0;
    me.cvx = side * me.cspeed;
}

void steerOnGround(Char& me, Steering steering) {
    // Up takes precedence, and the side then sets the direction of the jump instead of starting a
    // run.
    if (steering.up) {
        setCharJump(me, steering.side);
    } else if (steering.side != 0) {
        me.statusMe = Char::A_RUN;
        me.cvx = steering.side * me.cspeed;
    }
}

void steerInAir(Char& me, Steering steering) {
    // The bonus speed doesn't count in the air: speed 8 with a bonus of 2 moves at 6.
    if (steering.side != 0)
        me.cvx = steering.side * (me.cspeed - me.cBonusSpeed);
    if (!steering.up || !me.canFly || me.cMP <= 0)
        return;
    // Rising is always a jump: the state of level flight would hold the height.
    if (me.statusMe != Char::A_FLY) {
        me.reportLongMove();
        me.statusMe = Char::A_JUMP;
        me.cvy = JUMP_SPEED;
        me.cp1 = 0;
    } else if (me.cp1 <= 7 && me.cvy >= -3) {
        // Leaving level flight starts with the gentler push. The state is now a jump, so if it
        // remains one and up is still held, the next step takes the branch above with the full
        // JUMP_SPEED.
        me.statusMe = Char::A_JUMP;
        me.cvy = CLIMB_SPEED;
        ++me.cp1;
    }
}

void steer(GameScr& screen, Char& me) {
    const Steering steering = Steering::held();
    // Comes before the lock check: a held direction ends auto-play and the attack even when the
    // character can't move.
    if (steering.any()) {
        screen.isAutoPlay = false;
        me.isAttack = false;
    }
    const bool isOnFoot = me.statusMe == Char::A_STAND || me.statusMe == Char::A_RUN;
    const bool isInAir = me.statusMe == Char::A_JUMP || me.statusMe == Char::A_FALL || me.statusMe == Char::A_FLY;
    if (me.isLockMove || !(isOnFoot || isInAir))
        return;

    if (steering.side != 0)
        me.cdir = steering.side;
    if (isOnFoot)
        steerOnGround(me, steering);
    else
        steerInAir(me, steering);
    // A jump turns into level flight only once it is falling again, at cvy 7 or more, and cp1 has
    // reached 6. This needs no held key.
    if (me.statusMe == Char::A_JUMP && me.cp1 >= 6 && me.cvy >= 7) {
        me.statusMe = Char::A_FLY;
        me.cp1 = me.cvy = 0;
    }
}

/// Performs a command when its key was pressed or it was tapped. Without a command the key stays pressed.
bool fireCommand(Ref<Command> command, int slot) {
    GameCanvas& canvas = GameCanvas::gI();
    if (!command || !(canvas.takeKey(slot) || mScreen::getCmdPointerLast(command)))
        return false;
    // The tap is wiped before the command runs, so that whatever the command opens doesn't receive
    // it too.
    canvas.clearAllPointerEvent();
    mScreen::shared().keyTouch = mScreen::TOUCH_NONE;
    // The command is held by value and outlives an action that clears its slot on the screen, as
    // USE_SELECTED_SKILL does with center.
    command->performAction();
    return true;
}

bool takeWidgetKeys() {
    if (const Ref<ChatPopup> talk = ChatPopup::shared().currChatPopup)
        if (fireCommand(talk->cmdNextLine, KeySlot::confirm()))
            return true;
    const ChatTextField& bar = ChatTextField::gI();
    return bar.isShow && (fireCommand(bar.left, KeySlot::LEFT_SOFT) || fireCommand(bar.right, KeySlot::RIGHT_SOFT));
}

bool takeSoftKeys(const GameScr& screen) {
    return fireCommand(screen.center, KeySlot::confirm()) || fireCommand(screen.left, KeySlot::LEFT_SOFT) ||
           fireCommand(screen.right, KeySlot::RIGHT_SOFT);
}

bool takeTyped(char character) {
    int& typed = GameCanvas::gI().keyAsciiPress;
    if (typed != character)
        return false;
    typed = 0;
    return true;
}

/// Accepts the invitation on show, or else opens the messages.
void confirm(const GameScr& screen) {
    // Keeps the pop-up alive during the call, since accepting sets screen.popUpYesNo to null.
    if (const Ref<PopUpYesNo> invitation = screen.popUpYesNo)
        return invitation->cmdYes->performAction();
    if (const Ref<InfoItem> line = screen.info2->info.info; line && line->charInfo) {
        const Ref<Panel> panel = GameCanvas::gI().panel;
        panel->setTypeMessage();
        panel->show();
    }
}

void takeServiceKeys(GameScr& screen) {
    GameCanvas& canvas = GameCanvas::gI();
    // The space is only looked at here, not removed; with a captcha open it still reaches that as
    // a typed character.
    if (canvas.takeKey(Key::STAR) || canvas.keyAsciiPress == ' ')
        screen.doUseHP();
    if (screen.mobCapcha) {
        // Reading and clearing in one go keeps a digit typed for the captcha from also selecting a
        // skill in takePlayKeys.
        if (const int typed = std::exchange(canvas.keyAsciiPress, 0))
            MobCapcha::gI().type(static_cast<char32_t>(typed));
        return;
    }
    // Removes the space used above, which takePlayKeys would otherwise pass on to ModFunc.
    takeTyped(' ');
    if (canvas.takeKey(Key::BOUND) || takeTyped('y'))
        confirm(screen);
}

void selectSkillByDigit(GameScr& screen, int digit) {
    // On a phone's number pad these two steer and fire.
    if (!Main::gI().isPC && (digit == KeySlot::PAD_LEFT || digit == KeySlot::PAD_FIRE))
        return;
    // Key 1 is slot 0 and key 0 the last slot; adding numSkill keeps the remainder from going
    // negative for 0. An empty slot leaves the selection as it is.
    if (const Ref<Skill> skill = screen.keySkill[(digit + GameScr::numSkill - 1) % GameScr::numSkill])
        screen.doSelectSkill(skill, true);
}

void takePlayKeys(GameScr& screen, Char& me) {
    GameCanvas& canvas = GameCanvas::gI();
    const int typed = canvas.keyAsciiPress;
    const bool isDigit = typed >= '0' && typed <= '9';
    if (isDigit)
        selectSkillByDigit(screen, typed - '0');

    // A step either fires or steers, never both.
    if (canvas.takeKey(KeySlot::confirm()))
        screen.doFire(false, false);
    else
        steer(screen, me);
    // A typed 8 selects a skill, so a down press that comes with it doesn't cut the hover short.
    if (canvas.keyPressed[KeySlot::down()] && typed != '8')
        me.delayFall = 0;
    // Presses nobody took are dropped here and don't carry over to the next step; held keys stay.
    canvas.clearKeyPressed();

    if (typed == 'r') {
        ChatTextField::gI().startChat(&screen, "");
    } else if (typed != 0 && !isDigit) {
        ModFunc::GI().UpdateKey(typed);
    }
    canvas.keyAsciiPress = 0;
}

bool isTargetAlive(const Char& me) {
    const Ref<Mob> mob = me.mobFocus;
    return (mob && !mob->isDead()) || (me.charFocus && me.isMeCanAttackOtherPlayer(me.charFocus));
}

} // namespace

// Wraps runKeyStep because that has many early exits, and the flag must be noted after each of
// them. It tells checkAuto that a fire press still standing was already counted.
void GameScr::updateKey() {
    runKeyStep();
    isFirePending_ = GameCanvas::gI().keyPressed[KeySlot::confirm()];
}

void GameScr::runKeyStep() {
    GameCanvas& canvas = GameCanvas::gI();
    ChatTextField& bar = ChatTextField::gI();
    const Ref<Char> me = Char::myCharz();
    // Input is left unread, not discarded, while one of these holds.
    if (Controller::gI().isStopReadMessage || me->isTeleport || me->isPaintNewSkill || InfoDlg::gI().isLock)
        return;

    UpdateKeyTouchControl();
    checkAuto();
    if (takeWidgetKeys())
        return;
    if (canvas.keyPressed.contains(true))
        me->currentMovePoint = nullptr;
    // An open chat bar gets the typed character alone; nothing further down sees it in this step.
    if (bar.isShow && canvas.keyAsciiPress != 0)
        return bar.keyPressed(std::exchange(canvas.keyAsciiPress, 0));

    // Unlike the checks around it, this lock throws the keys away, so they don't take effect once
    // it is lifted.
    if (isLockKey) {
        canvas.clearKeyHold();
        return canvas.clearKeyPressed();
    }
    // The soft keys are tried last, so they stay silent under an open menu.
    if (canvas.menu->showMenu || Char::shared().isLockKey || takeSoftKeys(*this))
        return;

    takeServiceKeys(*this);
    MapTaps::gI().checkDrag();
    if (!me->charge.isFlyAndCharge)
        MapTaps::gI().checkClick();
    // While a skill plays, presses stay in place and are served when it ends.
    if (!me->skillPaint)
        takePlayKeys(*this, *me);
}

void GameScr::checkAuto() {
    GameCanvas& canvas = GameCanvas::gI();
    const Ref<Char> me = Char::myCharz();
    if (Steering::held().any()) {
        auto_ = 0;
        isAutoPlay = false;
    }

    // A press waits while a skill is playing, and must not count again in each step of that wait.
    if (canvas.keyPressed[KeySlot::confirm()] && !isFirePending_ && !isPaintPopup()) {
        const int64_t now = mSystem::currentTimeMillis();
        // A press during repeated fire stops it. The press itself remains, so takePlayKeys may
        // still fire once.
        if (auto_ != 0) {
            auto_ = 0;
            canvas.keyPressed[KeySlot::left()] = canvas.keyPressed[KeySlot::right()] = false;
        } else if (now - lastFire < DOUBLE_FIRE_MS && checkSkillValid2() && me->focusToAttack()) {
            auto_ = REPEAT_FIRE_START;
            canvas.keyPressed[KeySlot::confirm()] = false;
        }
        lastFire = now;
    }

    // Attacks fall on every fifth tick. In between, auto_ counts down but stops at 1, so the
    // repetition doesn't run out by itself; without a usable skill or living target it just skips
    // the shot.
    if (auto_ > 0 && canvas.gameTick % 5 == 0) {
        const Ref<Skill> skill = me->myskill;
        if (!me->currentMovePoint && skill && !skill->template_->isUseAlone() && !skill->paintCanNotUseSkill &&
            isTargetAlive(*me))
            doFire(false, true);
    } else if (auto_ > 1) {
        --auto_;
    }
}

} // namespace kav
