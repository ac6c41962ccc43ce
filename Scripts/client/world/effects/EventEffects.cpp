/*
 * Plays the titles, sparks, star lines and rocks, each an Effect_End that the maker at the end
 * picks by type. They measure their length in updates through f; only the star lines also heed the
 * order's lifetime. Random choices are made during set-up, and again for each new wave of lines or
 * scattered spark. A title may hand over to a second effect at the place where it lands.
 */
#include "client/world/effects/FinishingEffects.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/world/effects/Effect_End.h"

#include <algorithm>
#include <vector>

namespace kav {

namespace {

constexpr int CENTRE = StaticObj::VCENTER_HCENTER;

int withRandomSign(int value) {
    return Res::random(2) == 0 ? value : -value;
}

/// A word that drops from the top of the screen.
class Title : public Effect_End {
public:
    using Effect_End::Effect_End;

private:
    void setUp() override {
        x = GameCanvas::gI().hw;
        y = 0;
    }

    // Falls 10 pixels in the first update and one more in each later one, up to 15, with the last
    // move cut short at restY. On a screen 240 high restY is 90, and y runs 10, 21, 33, 46, 60,
    // 75, 90.
    void step() override {
        const int restY = GameCanvas::gI().h / 3 + 10;
        if (y < restY) {
            y = std::min(y + vy, restY);
            vy = std::min(vy + 1, 15);
            // Only the update that lands gets here with y at restY, so the follow-up starts once.
            if (y == restY && order.typeSub != -1)
                startFollowUp(
                    {.typeEffect = order.typeSub, .at = {x, y}, .levelPaint = order.levelPaint, .timeRemove = -1});
        }
        if (f >= 100)
            finish();
    }

    void draw(mGraphics& g) override { sheet.drawFrame(loopFrame(sheet, f, 5), x, y, 0, StaticObj::BOTTOM_HCENTER, g); }

    FrameImage sheet{SHEET_FIRST_TITLE + order.typeEffect};
    int vy = 10;
};

class Sparks : public Effect_End {
public:
    using Effect_End::Effect_End;

private:
    static constexpr int TICKS_PER_FRAME = 3;

    struct Spark {
        Point at;
        int ticks = 0; ///< Negative while it waits.
    };

    void setUp() override {
        sparks.resize(Res::random(3, 5));
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            if (order.typeSub == 0)
                scatter(i);
            else
                sparks[i].at = {x + withRandomSign(Res::random_Am_0(5)), y + withRandomSign(Res::random_Am_0(6))};
        }
    }

    /// Over the area of a title.
    void scatter(std::size_t index) {
        // A title is 90 wide and its strip of two frames 68 high, so the area reaches 45 to either
        // side and 34 up, the height of one frame. Even indexes go left and odd ones right, which
        // keeps both sides filled.
        constexpr SheetInfo TITLE = arrInfoEff[SHEET_FIRST_TITLE + 1];
        const int aside = Res::random(TITLE.width / 2);
        sparks[index].at = {index % 2 == 0 ? x - aside : x + aside, y - Res::random(TITLE.stripHeight / 2)};
        // A different wait for each spark keeps them from flashing in step.
        sparks[index].ticks = -Res::random(10);
    }

    void step() override {
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            // Compares the count before raising it, so the sound comes in the very update in which
            // a waiting spark begins, and again at every replay.
            if (sparks[i].ticks++ == 0)
                playSound(SoundMn::FIREWORK);
            // Five frames of 3 ticks make a play of 15. Starting over at 15 keeps the frame that
            // draw works out at 4 or below.
            if (sparks[i].ticks < TICKS_PER_FRAME * std::max(sheet.nFrame, 1))
                continue;
            sparks[i].ticks = 0;
            // In the other variants a spark replays on the same spot without a wait.
            if (order.typeSub == 0)
                scatter(i);
        }
        if (f >= 90)
            finish();
    }

    void draw(mGraphics& g) override {
        for (const Spark& spark : sparks) {
            if (spark.ticks >= 0)
                sheet.drawFrame(spark.ticks / TICKS_PER_FRAME, spark.at.x, spark.at.y, 0, CENTRE, g);
        }
    }

    FrameImage sheet{SHEET_SPARK};
    std::vector<Spark> sparks;
};

/// Waves of lines that fly in towards the point.
class StarLines : public Effect_End {
public:
    using Effect_End::Effect_End;

private:
    using Colours = FixedTable<int, 3>;
    static constexpr FixedTable<Colours, 3> colorStar{
        {{{0xF8E020, 0xF8B048, 0xFFFFFF}}, {{0x6B8000, 0xC0EE78, 0xFFFFFF}}, {{0x24BBFF, 0xB6E8FF, 0xFFFFFF}}}};

    /// In thousandths of a pixel.
    struct Line {
        Point from;
        Point to;
        Point speed;
        int colour;
        bool isDouble;
    };

    // Also starts each later wave, which is why it clears the old lines and counts the wave's end
    // from the current f.
    void setUp() override {
        const Colours& colours = colorStar[colorStar.has(order.typeSub) ? order.typeSub : 0];
        lines.clear();
        for (int pair = 0; pair < 4; ++pair) {
            // The pairs lie 45 degrees apart with some scatter, and the second line of a pair
            // comes from nearly the opposite side.
            const int angle = 45 * pair + Res::random(5, 40);
            // Half the pairs take the last colour outright and the others draw from all three, so
            // the last one shows in about two of three.
            const int colour = Res::random(2) != 0 ? colours[2] : colours[Res::random(3)];
            addLine(angle, colour);
            addLine(angle + 180 + Res::random_Am(2, 5), colour);
        }
        waveEnd = f + Res::random(4, 6);
    }

    // Both ends start behind the centre as seen along the heading, so adding the speed brings them
    // in. With distance 15, length 10 and speed 5, the ends begin about 25 and 15 pixels out, and
    // the near one reaches the point after three updates.
    void addLine(int angle, int colour) {
        const Point heading{Res::sin(angle), Res::cos(angle)};
        const Point centre = Point{x, y} * 1000;
        const int distance = Res::random(13, 23);
        const int length = Res::random(10, 20);
        lines.push_back({centre - heading * (distance + length), centre - heading * distance,
                         heading * Res::random(5, 8), colour, Res::random(4) == 0});
    }

    void step() override {
        for (Line& line : lines) {
            line.from = line.from + line.speed;
            line.to = line.to + line.speed;
        }
        if (f < waveEnd)
            return;
        // The lifetime is looked at only between waves, so a wave that has begun is played to its
        // end. A lifetime below 1 gives a single wave.
        if (order.timeRemove < 1 || isLifetimeOver())
            finish();
        else
            setUp();
    }

    void draw(mGraphics& g) override {
        for (const Line& line : lines) {
            g.setColor(line.colour);
            // The flag counts as 0 or 1 here: a double line is drawn a second time one pixel to
            // the right.
            for (int shift = 0; shift <= line.isDouble; ++shift)
                g.drawLine(line.from.x / 1000 + shift, line.from.y / 1000, line.to.x / 1000 + shift, line.to.y / 1000);
        }
    }

    std::vector<Line> lines;
    int waveEnd = 0;
};

class Rocks : public Effect_End {
public:
    using Effect_End::Effect_End;

private:
    struct Rock {
        Point at;
        int frame = 0;
        int rise = 0;
    };

    void setUp() override {
        // The floor of 3 keeps both ranges below in order on a shorter sheet: 3 frames give 0 to 1
        // for ROCKS and 2 to 3 for the large ones.
        const int frames = std::max(sheet.nFrame, 3);
        rocks.resize(Res::random(1, 3));
        for (Rock& rock : rocks) {
            rock.at = {x + Res::random_Am(0, 20), y + withRandomSign(Res::random_Am_0(7))};
            rock.frame = order.typeEffect == ROCKS ? Res::random(0, frames - 2) : Res::random(2, frames);
            rock.rise = Res::random(1, 4);
        }
        fRemove = Res::random(23, 27);
    }

    void step() override {
        for (Rock& rock : rocks)
            rock.at.y -= rock.rise;
        // y stays at the starting height. A rock that starts 5 below it and rises 3 per update
        // stands at 40 above after 15 updates and goes in the 16th.
        std::erase_if(rocks, [&](const Rock& rock) { return rock.at.y < y - 40; });
        if (f >= fRemove)
            finish();
    }

    void draw(mGraphics& g) override {
        for (const Rock& rock : rocks)
            sheet.drawFrame(rock.frame, rock.at.x, rock.at.y, 0, CENTRE, g);
    }

    FrameImage sheet{SHEET_ROCK};
    std::vector<Rock> rocks;
    int fRemove = 0;
};

} // namespace

Ref<Effect_End> makeEventEffect(const EffectOrder& order) {
    switch (order.typeEffect) {
    case Effect_End::TITLE_DRAW:
    case Effect_End::TITLE_WIN:
    case Effect_End::TITLE_LOSS:
        return makeRef<Title>(order);
    case Effect_End::SPARKS:
        return makeRef<Sparks>(order);
    case Effect_End::STAR_LINES:
        return makeRef<StarLines>(order);
    case Effect_End::ROCKS:
    case Effect_End::LARGE_ROCKS:
        return makeRef<Rocks>(order);
    default:
        return nullptr;
    }
}

} // namespace kav
