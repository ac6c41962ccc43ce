/*
 * Shows fireworks that move from inside paint, by the clock and not by the number of paints. Each
 * step takes at least 150 milliseconds; every 33rd one replaces the sparks with a new burst, about
 * every five seconds, and the others move them. Points are turned into screen coordinates only
 * while drawing.
 */
#include "client/world/effects/FireWorkEff.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"

namespace kav {

namespace {

constexpr int STEP_MILLIS = 150;
constexpr int STEPS_PER_BURST = 33;
constexpr int DEGREES_APART = 5;
constexpr FixedTable COLOURS{0xFF0000, 0xFFFF00, 0x00FF00, 0xFFFFFF, 0x0000FF, 0x00FFFF, 0xF0F0F0, 0xC0C0C0};

} // namespace

FireWorkEff& FireWorkEff::gI() {
    return perClient<FireWorkEff>();
}

void FireWorkEff::paint(mGraphics& g) {
    if (const int64_t now = mSystem::currentTimeMillis(); now - last >= STEP_MILLIS) {
        // Missed time is not made up: a long pause still counts as one step.
        last = now;
        if (++t >= STEPS_PER_BURST)
            burst();
        else
            stepSparks();
    }
    const auto& canvas = GameCanvas::gI();
    for (const Firework& spark : sparks) {
        g.setColor(spark.colour);
        for (const Point point : spark.trail)
            g.fillRect(canvas.w - point.x, canvas.h - point.y, 1, 2);
    }
}

void FireWorkEff::burst() {
    const auto& canvas = GameCanvas::gI();
    // Heights count upwards, so this range is the top 100 pixels of the screen.
    const Point centre{Res::paintRandom(50, canvas.w - 50), Res::paintRandom(canvas.h - 100, canvas.h)};
    t = 0;
    sparks.clear();
    for (int angle = 0; angle < 360; angle += DEGREES_APART) {
        sparks.push_back({centre,
                          Res::paintRandom(3, 11),
                          angle,
                          COLOURS[Res::paintRandom(COLOURS.size())],
                          {centre, centre, centre}});
    }
}

void FireWorkEff::stepSparks() {
    for (Firework& spark : sparks) {
        // Worked out from the start each time, so rounding does not add up. Speed 10 at 90 degrees
        // with t = 4 climbs 40 less a fall of 8, so 32.
        const int way = spark.speed * t;
        const Point flight{way * Res::cos(spark.angle) / 1024, way * Res::sin(spark.angle) / 1024 - t * t / 2};
        spark.trail = {spark.start + flight, spark.trail[0], spark.trail[1]};
    }
    std::erase_if(sparks, [](const Firework& spark) { return spark.trail[0].y <= -202; });
}

} // namespace kav
