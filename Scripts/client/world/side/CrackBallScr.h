#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/Job.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

namespace kav {

/// The prize game: choose some of the circling balls, pay for them and crack them open.
class CrackBallScr : public mScreen {
public:
    enum Step { CIRCLING, CHOOSING, CRACKING, PRIZES_CAME, REVEALED, COLLECTING };
    enum Button { CRACK, LEAVE, AUTO_PLAY, BUTTONS };

    struct Ball {
        int idImg = 0;
        int place = 0; ///< On the circle.
        Point at;
        int yTo = 0;
        int vx = 0;
        int vy = 0;
        int dir = 0;
        bool isChosen = false;
        bool isDone = false; ///< Chosen, and landed.
        bool isPaint = true;
    };

    static CrackBallScr& gI();

    /// Starts a round and shows the screen. `typePrice` 0 pays in gold, any other in gems.
    void SetCrackBallScr(const Table<int>& pictures, int typePrice, int price, int idTicket);
    void DoneCrackBallScr(Table<int> prizes);
    /// Undoes what the game did to the world's screen and stops automatic play; for a new map or a lost connection.
    void endGame();

    /// Of the landed balls: those that tickets pay for, and those that cost money.
    int checkTicket() const;
    int checkNum() const;
    int64_t cost() const { return int64_t{price} * checkNum(); }

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;

    Table<Ball> listBall;
    int step = CIRCLING;
    bool isAutoCrackBall = false;

private:
    struct Pictures;
    void loadPictures();

    void aimCamera() const;
    int ballsDone() const;
    bool canPayForAnother() const;
    bool isResultShown() const { return step > CHOOSING && yP == panelRestY(); }
    int panelRestY() const;
    Point circlePoint(int place) const;
    Rect buttonBox(int button) const;
    void doClickBall(int index);
    void doClickSkill(int button);
    void useSkillCrackBall();
    void updateTouch();
    Job playAutomatically();

    void updateCircle();
    void dropBall(Ball& ball);
    void scatterUnchosen();
    void updateCrack();
    void revealPrizes();
    void collectPrizes();

    void paintBalls(mGraphics& g) const;
    void paintBeam(mGraphics& g) const;
    void paintPurse(mGraphics& g) const;
    void paintPrizes(mGraphics& g) const;
    void paintButtons(mGraphics& g) const;

    Ref<Pictures> pictures;
    JobHandle autoPlay;
    bool isOpen = false;
    int typePrice = 0;
    int price = 0;
    int numTicket = 0;
    int indexSkillSelect = -1;
    Table<int> idItem; ///< The prizes' pictures.

    Point centre;
    int rO = 0;
    int64_t timeStart = 0; ///< When the balls stop circling.
    int64_t timeTulse = 0; ///< When the crack is reported.
    int countFr = 0;
    int countTulse = 0;
    bool isTulse = false; ///< The beam shows.
    bool isSendSv = false;
    int yP = 0; ///< The prize panel and its speed.
    int vp = 0;
};

} // namespace kav
