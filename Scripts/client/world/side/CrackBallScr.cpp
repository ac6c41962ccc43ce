/*
 * Runs the rounds of the prize game. `SetCrackBallScr` resets the state and sets the balls
 * circling, and `update` then carries the round through the values of `step`, whose order matters
 * because many tests compare them with < and >. Only `DoneCrackBallScr` leads out of CRACKING
 * within a round, so the beam keeps playing until the prizes are delivered. Keys, taps and the
 * automatic job all act through `doClickBall` and `useSkillCrackBall`, which check for themselves
 * whether the step allows it. The world goes on updating underneath.
 */
#include "client/world/side/CrackBallScr.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Key.h"
#include "client/frame/mScreen.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/items/Item.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <utility>

namespace kav {

namespace {

using namespace std::chrono_literals;

// Seven balls 25 places apart fill the 175 places. An eighth would get 175 % 175 = 0 and lie on
// the first.
constexpr int PLACES = 175;
constexpr int PLACES_APART = 25;
constexpr int DEGREES_PER_PLACE = 2;
constexpr int CIRCLE_X = 360;
constexpr Point STANDPOINT{470, 408};
constexpr int BALLS_WITH_KEYS = 7;
constexpr int PANEL_START_Y = -40;

constexpr int PAID_IN_GOLD = 0;
// Goes out as the first argument of `SendCrackBall` together with the number of balls. After a
// result, `typePrice` takes its place, with a count of 0.
constexpr int CRACK_REQUEST = 2;
constexpr int BEAM_SKILL_PAINT = 13;
constexpr int GATHERING_POSE = 19;
constexpr int SHOOTING_POSE = 20;
constexpr int GATHERING_TICKS = 20;
// At three ticks a frame, the loop repeats frames 0 and 1 during the wait, and the run up to
// BEAM_TICKS goes on through frames 2 and 3.
constexpr int BEAM_LOOP_TICKS = 6;
constexpr int BEAM_TICKS = 12;

// Gives the quantity of the first matching item, or 0 if there is none. Slots of the bag may be
// empty.
int ticketsInBag(int idTicket) {
    for (const Ref<Item>& item : Char::myCharz()->arrItemBag) {
        if (item && item->template_->id == idTicket)
            return item->quantity;
    }
    return 0;
}

} // namespace

CrackBallScr& CrackBallScr::gI() {
    return perClient<CrackBallScr>();
}

// The same object serves round after round, so whatever the last one left must be reset here.
// Automatic play is left as it is, which lets it continue into the new round.
void CrackBallScr::SetCrackBallScr(const Table<int>& ballPictures, int currency, int ballPrice, int idTicket) {
    const auto& canvas = GameCanvas::gI();
    auto& screen = GameScr::gI();
    typePrice = currency;
    price = ballPrice;
    // Counted once per round: the price shown and the check for money both rest on this number.
    numTicket = ticketsInBag(idTicket);
    step = CIRCLING;
    idItem.clear();
    indexSkillSelect = -1;
    countFr = countTulse = vp = 0;
    isTulse = isSendSv = false;
    yP = PANEL_START_Y;
    timeStart = mSystem::currentTimeMillis() + Res::random(1000, 2000);

    centre = {CIRCLE_X, screen.cmy + canvas.hh / 3 + 30};
    // The ring shrinks on low canvases: a `hh` of 90 gives 40. It must be set before `aimCamera`,
    // which reads it.
    rO = canvas.hh < 123 ? canvas.hh / 3 + 10 : 50;
    aimCamera();
    listBall.clear();
    for (const int picture : ballPictures) {
        Ball ball;
        ball.idImg = picture;
        // The ball is not in the list yet, so the size is its index: the third ball gets place 50.
        ball.place = PLACES_APART * listBall.size() % PLACES;
        ball.at = circlePoint(ball.place);
        ball.vx = Res::random(2, 5);
        ball.dir = Res::random(-1, 2);
        listBall.push_back(ball);
    }

    const auto me = Char::myCharz();
    me->walkTo(STANDPOINT.x, STANDPOINT.y);
    me->cdir = -1;
    me->statusMe = Char::A_STAND;
    switchToMe();
    SoundMn::gI().hoisinh();
}

// At the middle of the map, or at the game itself on a map whose middle does not show it.
void CrackBallScr::aimCamera() const {
    auto& screen = GameScr::gI();
    const int left = CIRCLE_X - rO;
    screen.cmx = screen.cmxLim / 2;
    // The ring's left edge and the player must both be in view. Otherwise the camera is centred
    // between them, within the map's limits: for 310 and 470 on a canvas 320 wide, `cmx` becomes
    // 230.
    if (!isColumnInView(left) || !isColumnInView(STANDPOINT.x))
        screen.cmx = std::min(std::max((left + STANDPOINT.x - GameCanvas::gI().w) / 2, 0), screen.cmxLim);
    screen.updateTileWindow();
}

void CrackBallScr::DoneCrackBallScr(Table<int> prizes) {
    idItem = std::move(prizes);
    step = PRIZES_CAME;
}

void CrackBallScr::switchToMe() {
    loadPictures();
    auto& screen = GameScr::gI();
    isOpen = screen.isPaintOther = screen.isZerathXuatHien = true;
    mScreen::switchToMe();
}

void CrackBallScr::endGame() {
    // A call without an open game changes nothing, so the screen's flags are cleared only if this
    // game has set them.
    if (!std::exchange(isOpen, false))
        return;
    auto& screen = GameScr::gI();
    isAutoCrackBall = screen.isPaintOther = screen.isZerathXuatHien = false;
    autoPlay.cancel();
    ModFunc::GI().isAutoVQMM = false;
}

Point CrackBallScr::circlePoint(int place) const {
    const int angle = place * DEGREES_PER_PLACE;
    // The sine and cosine come multiplied by 1024. The vertical part is negated because y grows
    // downwards, so 90 degrees is the top of the ring.
    return centre + Point{rO * Res::cos(angle) / 1024, -rO * Res::sin(angle) / 1024};
}

int CrackBallScr::panelRestY() const {
    return GameCanvas::gI().hh / 3;
}

int CrackBallScr::ballsDone() const {
    return static_cast<int>(
        std::count_if(listBall.begin(), listBall.end(), [](const Ball& ball) { return ball.isDone; }));
}

// Tickets are used up before money: with 3 tickets and 5 landed balls, 3 go on tickets and
// `checkNum` leaves 2 to be paid.
int CrackBallScr::checkTicket() const {
    return std::min(numTicket, ballsDone());
}

int CrackBallScr::checkNum() const {
    return ballsDone() - checkTicket();
}

bool CrackBallScr::canPayForAnother() const {
    const auto me = Char::myCharz();
    const int64_t chosen =
        std::count_if(listBall.begin(), listBall.end(), [](const Ball& ball) { return ball.isChosen; });
    const int64_t money = typePrice == PAID_IN_GOLD ? me->xu : me->checkLuong();
    // Chosen balls count even while they fall, or quick clicks could outrun the purse. With 2
    // tickets and 4 balls chosen, a fifth needs money for 4 - 2 + 1 = 3.
    return chosen < numTicket || money >= price * (chosen - numTicket + 1);
}

void CrackBallScr::doClickBall(int index) {
    // CIRCLING passes this test: a ball chosen then goes on circling and starts to fall at
    // CHOOSING.
    if (step > CHOOSING || !listBall.has(index) || listBall[index].isChosen)
        return;
    SoundMn::gI().getItem();
    if (!canPayForAnother()) {
        GameScr::gI().info1->addInfo(text::concat(mResources::not_enough_money_1, " ",
                                                  typePrice == PAID_IN_GOLD ? mResources::XU : mResources::LUONG));
        return;
    }
    listBall[index].isChosen = true;
    listBall[index].yTo = Char::myCharz()->cy - 10 + Res::random(-3, 3);
}

void CrackBallScr::doClickSkill(int button) {
    indexSkillSelect = button;
    if (button == CRACK) {
        useSkillCrackBall();
    } else if (button == LEAVE) {
        // The map was never left, so the screen must find `isPaintOther` still set and report nothing.
        GameScr::gI().switchToMe();
        endGame();
    } else {
        isAutoCrackBall = !isAutoCrackBall;
        // Switching off only clears the flag, and the job ends when it next looks. If it is
        // switched on again before that, the old job carries on and no second one may start.
        if (isAutoCrackBall && !autoPlay.isRunning())
            autoPlay = Jobs::gI().start(playAutomatically());
    }
}

// One button with two uses. Once the prize panel rests it sends `typePrice`, and the step test
// then ends the call; before the crack it cracks the balls, provided that one has landed.
void CrackBallScr::useSkillCrackBall() {
    if (isResultShown())
        Service::gI().SendCrackBall(typePrice, 0);
    if (step > CHOOSING || ballsDone() == 0)
        return;
    step = CRACKING;
    for (Ball& ball : listBall) {
        // A chosen ball still in the air is given up: it costs nothing and flies off with the
        // others. Its fall speed is cleared below because `scatterUnchosen` uses `vy` as the speed
        // upwards.
        ball.isChosen = ball.isDone;
        if (!ball.isDone)
            ball.vy = 0;
    }
    SoundMn::gI().gong();
    const auto me = Char::myCharz();
    me->setAutoSkillPaint(GameData::gI().sks.valueOr(BEAM_SKILL_PAINT), 0);
    me->hasSendAttack = true;
    timeTulse = mSystem::currentTimeMillis() + Res::random(2000, 3000);
}

Job CrackBallScr::playAutomatically() {
    // The round may move on during any of the waits, so the state is read anew after each instead
    // of being remembered.
    while (isAutoCrackBall && GameCanvas::gI().isCurrent<CrackBallScr>()) {
        for (int i = 0; i < std::min(listBall.size(), BALLS_WITH_KEYS) && step != COLLECTING; ++i) {
            doClickBall(i);
            co_await sleepFor(300ms);
        }
        co_await sleepFor(800ms);
        if (step <= CHOOSING)
            useSkillCrackBall();
        // Longer than the 2 to 3 seconds that `useSkillCrackBall` sets before the request goes
        // out. If the panel is not at rest by then, the next pass tries again.
        co_await sleepFor(4000ms);
        if (isAutoCrackBall && isResultShown())
            useSkillCrackBall();
        co_await sleepFor(1000ms);
    }
    isAutoCrackBall = false;
}

void CrackBallScr::updateKey() {
    auto& canvas = GameCanvas::gI();
    // Stays outside the test below, since the other keys are dead during automatic play and this
    // one must still stop it.
    if (canvas.takeKey(0))
        doClickSkill(AUTO_PLAY);
    if (!isAutoCrackBall) {
        for (int i = 0; i < BALLS_WITH_KEYS; ++i) {
            if (canvas.takeKey(i + 1))
                doClickBall(i);
        }
        if (canvas.takeKey(KeySlot::LEFT_SOFT))
            doClickSkill(CRACK);
        if (canvas.takeKey(KeySlot::RIGHT_SOFT))
            doClickSkill(LEAVE);
    }
    if (canvas.isTapReleased())
        updateTouch();
    canvas.clearKeyPressed();
}

void CrackBallScr::updateTouch() {
    auto& canvas = GameCanvas::gI();
    const Point tap = canvas.pointer();
    canvas.clearAllPointerEvent();
    for (int button = 0; button < BUTTONS; ++button) {
        // Buttons come before balls, so a ball behind a button cannot be hit through it.
        if (buttonBox(button).contains(tap)) {
            doClickSkill(button);
            return;
        }
    }
    const Point onMap = tap + worldView().origin();
    for (int i = 0; i < listBall.size(); ++i) {
        const Ball& ball = listBall[i];
        // An empty box at the ball's centre, grown by 20, accepts taps near the ball too. Chosen
        // balls are passed over, so they don't shield one behind them.
        if (!ball.isChosen && Rect{ball.at.x, ball.at.y, 0, 0}.grown(20).contains(onMap)) {
            doClickBall(i);
            return;
        }
    }
}

void CrackBallScr::update() {
    GameScr::gI().update();
    if (const auto me = Char::myCharz(); !me->currentMovePoint)
        me->cdir = -1;
    if (step == CIRCLING) {
        updateCircle();
        return;
    }
    for (Ball& ball : listBall) {
        // Landed balls go through here as well, to finish their bounce. From COLLECTING on,
        // `collectPrizes` moves them instead.
        if (ball.isChosen && step < COLLECTING)
            dropBall(ball);
    }
    if (step >= CRACKING)
        scatterUnchosen();
    if (step == CRACKING)
        updateCrack();
    else if (step == PRIZES_CAME)
        revealPrizes();
    else if (step >= REVEALED)
        collectPrizes();
}

void CrackBallScr::updateCircle() {
    if (mSystem::currentTimeMillis() >= timeStart) {
        step = CHOOSING;
        return;
    }
    for (Ball& ball : listBall) {
        ball.place = (ball.place + 2) % PLACES;
        ball.at = circlePoint(ball.place);
    }
}

void CrackBallScr::dropBall(Ball& ball) {
    ball.at.y += ++ball.vy;
    if (ball.at.y < ball.yTo)
        return;
    ball.at.y = ball.yTo;
    // The first touch marks the ball as done and throws it back at a third of its speed: 12
    // becomes -4, which lifts it 3 + 2 + 1 = 6 pixels. At the second touch it comes to rest.
    if (std::exchange(ball.isDone, true)) {
        ball.vy = 0;
        return;
    }
    ball.vy = -ball.vy / 3;
    EffecMn::gI().playOnce(Effect::DUST, ball.at.x - 5, ball.yTo + 25);
    SoundMn::gI().charFall();
}

void CrackBallScr::scatterUnchosen() {
    for (Ball& ball : listBall) {
        if (ball.isChosen || !ball.isPaint)
            continue;
        ball.at.y -= ++ball.vy;
        ball.at.x += ball.dir * ball.vx;
        // The sideways speed falls by 3 a tick and turns negative, so the ball curves back: from 4
        // it moves 4, 1, -2, -5.
        ball.vx -= 3;
        ball.isPaint = ball.at.y > -10;
    }
}

void CrackBallScr::updateCrack() {
    // Twenty ticks of gathering, one tick that turns the beam on and sounds it once, then the loop
    // of its frames.
    if (countFr < GATHERING_TICKS) {
        ++countFr;
    } else if (!std::exchange(isTulse, true)) {
        SoundMn::gI().newTulse();
    } else {
        countTulse = (countTulse + 1) % BEAM_LOOP_TICKS;
    }
    Char::myCharz()->cf = isTulse ? SHOOTING_POSE : GATHERING_POSE;
    // Sent once per round. The sum of the two counts is the number of landed balls.
    if (mSystem::currentTimeMillis() >= timeTulse && !std::exchange(isSendSv, true))
        Service::gI().SendCrackBall(CRACK_REQUEST, checkTicket() + checkNum());
}

void CrackBallScr::revealPrizes() {
    Char::myCharz()->cf = SHOOTING_POSE;
    if (++countTulse < BEAM_TICKS)
        return;
    step = REVEALED;
    isTulse = false;
    int prize = 0;
    for (Ball& ball : listBall) {
        if (!ball.isChosen)
            continue;
        // Prizes go to the chosen balls in list order, and a ball left without one disappears: of
        // three balls with two prizes, the third. `prize` must advance only after both lines have
        // used it.
        ball.isPaint = idItem.has(prize);
        ball.idImg = idItem.valueOr(prize++);
        ball.vx = 0;
    }
}

void CrackBallScr::collectPrizes() {
    // The first call after the reveal only changes the step. Panel and balls start moving on the
    // next tick.
    if (std::exchange(step, COLLECTING) == REVEALED)
        return;
    if (yP < panelRestY())
        yP = std::min(yP + ++vp, panelRestY());
    const int goal = Char::myCharz()->cx;
    for (Ball& ball : listBall) {
        if (!ball.isChosen || !ball.isPaint)
            continue;
        ++ball.vx;
        // The clamp prevents overshooting: a ball 5 away with speed 8 moves 5. It thus meets
        // `goal` exactly and vanishes there.
        ball.at.x += std::clamp(goal - ball.at.x, -ball.vx, ball.vx);
        ball.isPaint = ball.at.x != goal;
    }
}

} // namespace kav
