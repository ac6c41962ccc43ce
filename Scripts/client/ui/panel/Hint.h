#pragma once

#include "client/platform/Types.h"

namespace kav {

class mGraphics;
class PopUp;

/// The beginner's guide: a hand that taps where the first tasks go on, and an arrow when that is off screen.
class Hint {
public:
    static Hint& gI();

    static bool isOnTask(int taskId, int index);

    void clickNpc();
    void clickMob();
    void update();
    void paint(mGraphics& g) const;

    /// The point that the hand touches: on the map when `isCamera` is set, else on the screen.
    int x = 0;
    int y = 0;
    bool isCamera = false;
    bool isPaint = false;
    bool isPaintArrow = false;

    bool isViewMap = false;       ///< The planet map was opened in task 2.
    bool isViewPotential = false; ///< The planet map was opened in task 3.
    bool isCloseMap = false;      ///< The guide has moved on from the panel to the world.

private:
    void hint();
    void guide(int taskId, int step);
    void guideFirstSteps(int step);
    void guideToChest();
    void guideFirstFight(int step);
    void guideThroughMap(int taskId);
    void guideInPanel(int taskId, bool hasLooked);
    void guideToSkySign();
    void nextMap(int index);
    bool isHaveItem();
    void aimAtScreen(int screenX, int screenY);
    void aimAtMap(int mapX, int mapY);
    void aimAtSign(const PopUp& sign);
    void aimAtCloseButton();
    void hideBehindPanel();
    void showNothing();
    void push(int strength);
    void animateSingleTap();
    void animateDoubleTap();
    void paintArrowPointToHint(mGraphics& g) const;
    bool isShown() const;
    bool isHandShown() const;
    bool isLabelled() const;
    Point onScreen() const;

    bool isDoubleTap = false;
    bool isMirrored = false;
    bool activeClick = false;
    bool paintFlare = false;
    int t = 0;
};

} // namespace kav
