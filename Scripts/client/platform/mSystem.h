#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

struct FlyText;
class FrameImage;
class Image;
class mGraphics;

/// The system facade: the game's clock, the kind of client, and a few texts and painters that everything uses.
class mSystem {
public:
    static constexpr int JAVA = 1;
    static constexpr int ANDROID = 2;
    static constexpr int IP_JB = 3;
    static constexpr int PC = 4;
    static constexpr int IP_APPSTORE = 5;
    static constexpr int WINDOWS_PHONE = 6;
    static constexpr int GOOGLE_PLAY = 7;

    static mSystem& gI();

    /// Opens the debug log of `Cout` and `Res`.
    bool isTest = false;
    int clientType = PC;
    int curINAPP = 0;
    int maxINAPP = 5;
    std::string publicID;
    std::string strAdmob;
    std::string android_pack;

    /// Real milliseconds since 1970 UTC, whatever the time scale.
    static int64_t currentTimeMillis();
    /// "1,5k", "12m", "3b".
    static std::string numberTostring(int64_t number);
    /// What is left of `secondCount` seconds from `timeStart`; empty below one second.
    static std::string getTimeCountDown(int64_t timeStart, int secondCount, bool isOnlySecond, bool isShortText);

    // Each raises an event as if the main session had reported it.
    static void onConnectOK();
    static void onConnectionFail();
    static void onDisconnected();

    /// Lets go of the pictures and sounds that nothing uses any more.
    static void gcc();
    static void resetCurInapp() { gI().curINAPP = 0; }
    static void callHotlinePC();

    static Ref<Image> loadImage(std::string_view path);
    /// The frames of a named picture; null until the server has sent it.
    static Ref<FrameImage> getFraImage(std::string_view nameImg);
    static void paintFlyText(mGraphics& g);
    /// Where a fly text is written, in map pixels.
    static Rect flyTextArea(const FlyText& fly);
    static void paintPopUp2(mGraphics& g, int x, int y, int w, int h);
};

class Util {
public:
    /// Whether more than `waitTime` milliseconds have passed since `lastTime`.
    static bool CanDoWithTime(int64_t lastTime, int64_t waitTime) {
        return mSystem::currentTimeMillis() - lastTime > waitTime;
    }
    /// For what counts whole seconds: whether one has passed since `last`, which then moves to now.
    static bool hasSecondPassed(int64_t& last) {
        const int64_t now = mSystem::currentTimeMillis();
        if (now - last < 1000)
            return false;
        last = now;
        return true;
    }
};

} // namespace kav
