/*
 * Runs the whole game by hand: it builds the engine and the application on a temporary data
 * folder, then advances the clock and runs one frame at a time. Input, waiting and tab switches
 * all come down to runSteps, which moves the clock, calls beforeStep and lets the engine run its
 * frame. A scope keeps one client current for the caller and has to be renewed whenever the
 * application is rebuilt. Logs, sounds and failures are gathered through callbacks set in open.
 */
#include "support/Rig.h"

#include "Application.h"
#include "TabManagement.h"
#include "client/frame/Main.h"
#include "client/frame/TabController.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "engine/Audio.h"
#include "engine/Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kav {
namespace {

using engine::Key;
using Type = engine::InputEvent::Type;

/// 2025-01-01 00:00 UTC
constexpr int64_t START_OF_TIME = 1'735'689'600'000;

/// The key that types the character, with or without Shift, on any layout.
Key keyFor(char32_t character) {
    // Key values of these characters equal their codes, so 'A' becomes 'a' and is cast. Others,
    // such as '!', have no key.
    constexpr std::u32string_view PLAIN_KEYS = U"abcdefghijklmnopqrstuvwxyz0123456789 ,.-=";
    const char32_t lower = text::toLower(character);
    return PLAIN_KEYS.find(lower) == std::u32string_view::npos ? Key::None : static_cast<Key>(lower);
}

std::string soundName(const std::filesystem::path& file) {
    // For example, "res/sound/8.ogg" gives "sound/8".
    return (file.parent_path().filename() / file.stem()).string();
}

} // namespace

Rig::Rig(RigOptions options) : clock(START_OF_TIME), options_(std::move(options)) {
    makeDataFolder();
    open();
}

Rig::~Rig() {
    // The program must be gone before its folder is. The error code keeps a failed removal from
    // throwing out of the destructor.
    close();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void Rig::makeDataFolder() {
    dataFolder_ = (std::filesystem::temp_directory_path() / "kav-rig-XXXXXX").string();
    // mkdtemp replaces the six X's in the string itself, so dataFolder_ then holds the real path,
    // unique to this rig.
    if (!mkdtemp(dataFolder_.data()))
        fail("cannot create " + dataFolder_);
}

// The FakeNetwork is made once with the rig and handed to each new engine, so the fake servers
// keep their settings and callbacks over restart and reset.
void Rig::open() {
    engine::Config config{
        .platform = options_.platform,
        .screenSize = options_.screen,
        .dataFolder = dataFolder_,
        .resourceFolder = options_.resourceFolder,
        .randomSeed = options_.seed,
        .headless = true,
        .network = options_.realNetwork ? options_.dialler : network_,
    };
    config.logSink = [this](engine::LogLevel, std::string_view line) {
        // The same mutex guards logLines(), so a line logged on another thread can't disturb a
        // copy being made.
        const std::lock_guard lock(logMutex_);
        if (recording)
            logLines_.emplace_back(line);
    };
    config.browser = [this](const std::string& address) { openedAddresses.push_back(address); };
    engine_ = std::make_unique<engine::Engine>(std::move(config), clock);
    engine_->audio().onPlay = [this](const engine::AudioClip& clip, float volume, bool loops) {
        if (recording)
            playedSounds.push_back({soundName(clip.path()), volume, loops});
    };
    engine_->loop().setTimeScale(2);

    application_ = std::make_unique<Application>(*engine_);
    application_->onFailure = [this](const std::string& failure) { failures_.push_back(failure); };
    enter(0);
}

void Rig::close() {
    // Taken down in reverse of open: the scope refers to a client of the application, and the
    // application to the engine.
    scope_.reset();
    application_.reset();
    engine_.reset();
    isStarted_ = false;
}

void Rig::start() {
    enter(0);
    if (options_.platform == engine::Platform::Pc && options_.screen == smallWindow().screen)
        Rms::saveRMSInt("levelScreenKN", 1);
    isStarted_ = true;
    application_->start();
    showTab(0);
}

void Rig::restart() {
    // Remembered here because close clears isStarted_.
    const bool wasStarted = isStarted_;
    engine().loop().quit();
    // One more frame lets the loop deal with the quit before everything is taken down. The clock
    // is not set back, so the new run begins later than the old one ended.
    engine().runFrame();
    close();
    open();
    if (wasStarted)
        start();
}

// The clock, the kept logs and sounds, and beforeStep carry over; the folder, the options and the
// program are new.
void Rig::reset(RigOptions options) {
    close();
    std::filesystem::remove_all(dataFolder_);
    options_ = std::move(options);
    makeDataFolder();
    open();
}

void Rig::showTab(int tabIndex) {
    TabController::gI().TransferTabIndex(tabIndex);
    engine().loop().loadPendingScene();
    enter(tabIndex);
    // Runs just the steps this client still lacks: none if it has been running before. The tab is
    // entered first, so that the count read is its own.
    stepUnpainted(static_cast<int>(std::max<int64_t>(0, Main::FIRST_RUNNING_STEP - Main::gI().count)));
}

void Rig::enter(int tabIndex) {
    // emplace ends the previous scope before it begins the new one.
    scope_.emplace(client(tabIndex));
}

Client& Rig::client(int tabIndex) {
    return application_->client(static_cast<TabType>(tabIndex));
}

void Rig::runSteps(int steps, bool paint) {
    for (int i = 0; i < steps && !hasQuit(); ++i) {
        // Moves exactly as far as the next fixed step is due, so that each frame holds one step.
        // beforeStep must follow this, as it reads the new time.
        clock.advanceMicros(engine().loop().microsToNextStep());
        if (beforeStep)
            beforeStep();
        engine().runFrame(paint ? engine::GuiEvent::Repaint : engine::GuiEvent::Layout);
    }
}

void Rig::step(int steps) {
    runSteps(steps, painting);
}

void Rig::stepUnpainted(int steps) {
    runSteps(steps, false);
}

void Rig::runFor(int64_t millis) {
    const int64_t end = clock.tickMillis() + millis;
    // Whole steps are run, so 50 ms takes three steps of 20 ms. The check for quitting is needed:
    // after it runSteps leaves the clock alone, and this loop would not end.
    while (clock.tickMillis() < end && !hasQuit() && !engine().loop().isPaused())
        stepUnpainted(1);
}

bool Rig::stepUntil(const std::function<bool()>& done, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        // Tested before each step, so a condition that already holds costs none; the test after
        // the loop covers the last step.
        if (done())
            return true;
        step();
    }
    return done();
}

void Rig::skipTime(int64_t millis) {
    clock.advanceMillis(millis);
    // Keeps the loop from catching up on the skipped time. beforeStep isn't called either, so its
    // owner sees the whole jump at the next step.
    engine().loop().skipElapsedTime();
}

Point Rig::toDevice(Point gamePoint) const {
    // At zoom level 2, game point (10, 5) becomes device point (20, 10).
    return gamePoint * mGraphics::shared().zoomLevel;
}

void Rig::postAndStep(engine::InputEvent event) {
    // Each event gets a step of its own, so a tap is seen as down in one step and up in the next.
    engine().input().post(event);
    step();
}

void Rig::tap(Point at) {
    pointerDown(at);
    pointerUp();
}

void Rig::drag(Point from, Point to, int moves) {
    pointerDown(from);
    for (int i = 1; i <= moves; ++i)
        pointerMove({from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves});
    pointerUp();
}

void Rig::pointerDown(Point at) {
    postAndStep({.type = Type::PointerDown, .position = toDevice(at)});
}

void Rig::pointerMove(Point to) {
    postAndStep({.type = Type::PointerMove, .position = toDevice(to)});
}

void Rig::pointerUp() {
    // The input's pointer is in device pixels already, so it is not scaled again.
    postAndStep({.type = Type::PointerUp, .position = engine().input().pointer()});
}

void Rig::wheel(int notches) {
    postAndStep({.type = Type::Wheel, .notches = notches});
}

void Rig::press(Key key) {
    keyDown(key);
    keyUp(key);
}

void Rig::keyDown(Key key) {
    postAndStep({.type = Type::KeyDown, .key = key});
}

void Rig::keyUp(Key key) {
    postAndStep({.type = Type::KeyUp, .key = key});
}

void Rig::type(std::string_view text) {
    engine::Input& input = engine().input();
    for (const char32_t character : text::decode(text)) {
        const Key key = keyFor(character);
        // The key goes down in the same frame as its text and up in the next, so each character
        // takes two steps. One without a key gets no key-down.
        if (key != Key::None)
            input.post({.type = Type::KeyDown, .key = key});
        postAndStep({.type = Type::Text, .character = character});
        postAndStep({.type = Type::KeyUp, .key = key});
    }
}

void Rig::draw(const std::function<void(mGraphics&)>& painter) {
    engine().graphics().clear();
    mGraphics g;
    painter(g);
}

engine::Bitmap Rig::capture(Rect area) {
    const Point origin = toDevice(area.origin());
    const Point extent = toDevice({area.w, area.h});
    engine::Graphics& graphics = engine().graphics();
    // An area that reaches past the screen is cut off, so the bitmap can be smaller than asked
    // for.
    return graphics.capture(graphics.screen().intersection({origin.x, origin.y, extent.x, extent.y}));
}

int Rig::pixel(Point at) {
    // The point must lie on the screen, or the capture has no pixel to read.
    return engine::rgbOf(capture({at.x, at.y, 1, 1}).at(0, 0));
}

int Rig::countPixels(Rect area, int rgb) {
    const engine::Bitmap picture = capture(area);
    // Counts device pixels: at zoom level 2, a filled area of 10 x 10 game pixels counts 400.
    return static_cast<int>(std::ranges::count(picture.pixels(), engine::colorOf(rgb)));
}

void Rig::screenshot(const std::string& pngPath) {
    const Bytes png = engine().graphics().capture().encodePng();
    // A file that can't be opened leaves the stream failed, so this one test covers opening and
    // writing.
    if (!std::ofstream(pngPath, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png)))
        fail("cannot write " + pngPath);
}

std::vector<std::string> Rig::logLines() const {
    const std::lock_guard lock(logMutex_);
    return logLines_;
}

bool Rig::logged(std::string_view part) const {
    return std::ranges::any_of(logLines(), [&](const std::string& line) { return text::contains(line, part); });
}

} // namespace kav
