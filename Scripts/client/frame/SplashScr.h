#pragma once

#include "client/frame/mScreen.h"

namespace kav {

/// The first screen: the logo, then a spinner while the stored server is reached.
class SplashScr : public mScreen {
public:
    static SplashScr& gI();

    static void LoadImg();
    /// Applies the stored server choice, or makes the first one, and connects.
    static void loadIP();

    int splashScrStat = 0; ///< Updates so far.

    void loadSplashScr() { splashScrStat = 0; }
    void update() override;
    void paint(mGraphics& g) override;

private:
    bool isCheckConnect = false;
};

} // namespace kav
