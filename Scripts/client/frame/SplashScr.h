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
    /// The connection has failed: goes on with a server of the default list.
    void tryFallbackServer();
    void update() override;
    void paint(mGraphics& g) override;

private:
    void chooseServer();

    /// The session ignores a request that closely follows the last one, so this one is repeated until it is taken.
    bool isConnectDue = false;
};

} // namespace kav
