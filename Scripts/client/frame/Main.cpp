/*
 * The engine drives each client's Main through the on... calls. onFixedStep() counts steps and,
 * from the tenth on, initialises once, resumes jobs, updates the game and closes the input step.
 * onGui() reads input, serves both sessions and paints. Sessions and updates go on for hidden
 * clients, while input and painting are for the shown tab alone.
 */
#include "client/frame/Main.h"

#include "TabManagement.h"
#include "client/Mod/ModFunc.h"
#include "client/Mod/MusicPlayer.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/Job.h"
#include "client/platform/Rms.h"
#include "client/platform/Sound.h"
#include "client/platform/SoundMn.h"
#include "client/ui/TField.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace kav {
namespace {

constexpr int SMALL_WINDOW_LEVEL = 1;
constexpr Size SMALL_WINDOW{720, 320};
constexpr Size LARGE_WINDOW{1024, 600};
constexpr int ANIMATION_FRAMES = 9;

engine::Engine& theEngine() {
    return Client::current().engine();
}

// Inside forEachClient, gI() yields the Main of the client being visited, so this joins the flags
// of all clients.
bool hasAnyClientStarted() {
    bool any = false;
    TabManagement::forEachClient([&] { any = any || Main::gI().started; });
    return any;
}

} // namespace

// isPC is declared before the two flags derived from it; declared after them, it would be read
// before it is set.
Main::Main() : isPC(theEngine().platform() == engine::Platform::Pc), isIPhone(!isPC), IphoneVersionApp(!isPC) {}

Main& Main::gI() {
    return perClient<Main>();
}

void Main::exit() {
    theEngine().loop().quit();
    if (gI().isRun)
        gI().onQuit();
}

void Main::closeKeyBoard() {
    TField::clearKb();
}

void Main::startTask(std::function<bool()> step) {
    // The loop calls this later, when another client may be current, so the scope is entered anew
    // each time. If the step fails, hasMore stays false and the task ends.
    theEngine().loop().startTask([&client = Client::current(), step = std::move(step)] {
        const Client::Scope scope(client);
        bool hasMore = false;
        guarded("task", [&] { hasMore = step(); });
        return hasMore;
    });
}

void Main::onSceneLoaded() {
    const TabType ownTab = Client::current().tab();
    TabManagement::SetActiveTab(ownTab);
    TabManagement::forEachClient([] {
        const bool shown = TabManagement::isCurrentClientShown();
        Sound::setShown(shown);
        if (!shown && gI().isRun) {
            Input::gI().releaseAll();
            closeKeyBoard();
        }
    });
    if (isRun)
        SoundMn::gI().loadSound();
    else
        theEngine().graphics().clear(); // Nothing else would replace the last tab's picture until this one runs.
}

void Main::onStart() {
    if (started)
        return;
    // Must come before started is set, or this client would find itself and never be the first.
    isFirstClient = !hasAnyClientStarted();
    started = true;
    theEngine().loop().setTimeScale(ModFunc::timeScale);
    setScreenMode();
    ModFunc::GI().LoadGame();
}

/// Running clients keep their size and zoom, so only the first one may size the screen.
void Main::setScreenMode() {
    engine::Engine& engine = theEngine();
    if (!isPC) {
        GameCanvas::gI().isTouch = true;
        if (isFirstClient)
            engine.setFullScreen();
        return;
    }
    level = Rms::loadRMSInt("levelScreenKN");
    if (isFirstClient)
        engine.setWindowed(level == SMALL_WINDOW_LEVEL ? SMALL_WINDOW : LARGE_WINDOW);
}

void Main::onFixedStep() {
    Rms::update();
    // Steps 1 to 9 stop here, with only the record store updated; step 10 is the first to go on.
    if (++count < FIRST_RUNNING_STEP)
        return;
    setsizeChange();
    ++updateCount;
    MusicPlayer::gI().UpdateTabAudioState(TabManagement::isCurrentClientShown());
    Jobs::gI().resume(theEngine().clock().tickMillis());
    // Guarded by itself, so that input keeps flowing past an update that fails.
    guarded("update", [] { GameCanvas::gI().update(); });
    // Comes after the update, which would otherwise find the wheel notches and fresh key presses
    // already wiped.
    Input::gI().endStep();
    f = (f + 1) % ANIMATION_FRAMES;
}

void Main::onGui(engine::GuiEvent event) {
    if (count < FIRST_RUNNING_STEP)
        return;
    if (TabManagement::isCurrentClientShown())
        checkInput();
    Session_ME::gI().update();
    Session_ME2::gI().update();
    // Allows one paint beyond the updates: at updateCount 5, a paintCount of 5 still paints, and 6
    // waits for the next step.
    if (event == engine::GuiEvent::Repaint && TabManagement::isCurrentClientShown() && paintCount <= updateCount) {
        theEngine().graphics().clear();
        GameCanvas::gI().paint();
        ++paintCount;
    }
}

void Main::onPause(bool paused) {
    isResume = !paused;
    if (paused) {
        isQuitApp = isQuitApp || GameCanvas::gI().isWaiting();
        closeKeyBoard();
    }
    if (isQuitApp)
        theEngine().loop().quit();
}

void Main::onQuit() {
    // Both exit() and the engine may call this, so the sessions are closed on the first call only.
    if (std::exchange(hasQuit, true))
        return;
    theEngine().log().warning("APP QUIT");
    Session_ME::gI().close();
    Session_ME2::gI().close();
}

} // namespace kav
