#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <optional>

namespace kav {

class Char;
class FrameImage;
class Image;
class mGraphics;

/// Someone whom a finishing effect seizes.
struct EffectTarget {
    static constexpr int MONSTER = 0;

    int type = MONSTER; ///< Any other value: a character.
    int id = 0;         ///< The monster's index, or the character's id.
};

/// What a finishing effect starts from.
struct EffectOrder {
    int typeEffect = 0;
    int typeSub = 0;   ///< The variant; for a title, the effect that follows it (-1 none).
    int typePaint = 0; ///< The picture set.
    Point at{};
    int levelPaint = 0; ///< The depth: 0 high, 1 mid, 2 mid-2, any other low.
    int dir = 0;
    int timeRemove = 0; ///< Lifetime in milliseconds; below 1, one play.
    Table<EffectTarget> listObj{};
    Ref<Char> charUse{}; ///< A copy of the skill's user.
    std::optional<Point> target{};
    int range = 0;
    int skillLevel = 0;
};

/// Base of the large animations that finish a skill or an event.
class Effect_End {
public:
    enum Type {
        TITLE_DRAW = 0,
        TITLE_WIN = 1,
        TITLE_LOSS = 2,
        SPARKS = 3,
        STAR_LINES = 9,
        ROCKS = 10,
        LARGE_ROCKS = 11,
        SUB_SEALING = 16,
        SUB_DESTRUCTION = 17,
        POW_BEAM = 18,
        POW_DESTRUCTION = 19,
        POW_SEALING = 20,
        GONG_BEAM = 21,
        GONG_DESTRUCTION = 22,
        GONG_SEALING = 23,
        BEAM = 24,
        DESTRUCTION = 25,
        SEALING = 26,
    };

    /// Our own sheets. Those that point somewhere point right.
    enum Sheet {
        SHEET_FIRST_TITLE = 4,
        SHEET_SPARK = 7,
        SHEET_ROCK = 8,
        SHEET_SEALING_PUFF = 9,
        SHEET_SEALING_WHIRL = 10,
        SHEET_MUZZLE = 11,
        SHEET_FIRST_POW = 12,  ///< The glow around the user: of the beam, the destruction and the sealing.
        SHEET_FIRST_GONG = 15, ///< The gathering orb, likewise.
        SHEET_BEAM_START = 18,
        SHEET_BEAM_BODY = 19,
        SHEET_BEAM_HEAD = 20,
        SHEET_ARROW = 21,
        SHEET_ARROW_BURST = 22,
        SHEET_LAST_ARROW = 23,
        SHEET_LAST_ARROW_BURST = 24,
        SHEET_SEAL = 25,   ///< Three frames of fluttering, three of sticking on.
        SHEET_VESSEL = 26, ///< Closed, opening, open, tilted left, tilted right.
    };

    /// Values of `EffectOrder::levelPaint`.
    enum Depth { HIGH = 0, MID = 1, MID_2 = 2, LOW = 3 };

    struct SheetInfo {
        int width;
        int stripHeight;
        int frames;
    };
    /// The frames of "/e/e_" + id + ".png", by id; zeros for a sheet without frames.
    static constexpr FixedTable<SheetInfo, 27> arrInfoEff{{
        {68, 260, 4}, {30, 120, 4}, {66, 280, 4}, {},           {90, 68, 2},  {90, 68, 2},  {90, 68, 2},
        {30, 150, 5}, {12, 48, 4},  {60, 240, 4}, {70, 280, 4}, {40, 160, 4}, {70, 490, 7}, {70, 280, 4},
        {70, 280, 4}, {36, 144, 4}, {36, 144, 4}, {36, 144, 4}, {40, 160, 4}, {20, 160, 4}, {40, 160, 4},
        {24, 36, 3},  {40, 200, 5}, {44, 72, 3},  {90, 450, 5}, {30, 96, 6},  {40, 220, 5},
    }};
    /// Null for a negative id or a missing picture.
    static Ref<Image> getImage(int id);

    /// The effect of the order's type, set up; one that has already ended when there is nothing to show.
    static Ref<Effect_End> create(EffectOrder order);

    explicit Effect_End(EffectOrder order);
    virtual ~Effect_End() = default;

    void update();
    void paint(mGraphics& g);
    /// Ends the effect and lets go of whatever it holds.
    void finish();
    /// Lets go of the monsters and characters it holds.
    virtual void release() {}

    const EffectOrder order;
    bool isRemove = false;

protected:
    virtual void setUp() { finish(); }
    virtual void step() {}
    virtual void draw(mGraphics&) {}

    /// The server's picture of that number for this type and picture set, or else our own sheet.
    Ref<FrameImage> skillSheet(int number, int ownSheet) const;
    /// The frame of a sheet that has looped for so many updates.
    static int loopFrame(const FrameImage& sheet, int ticks, int ticksPerFrame);
    int64_t age() const;
    bool isLifetimeOver() const { return age() >= order.timeRemove; }
    /// The picture transform that goes with the facing.
    int facingTransform() const;
    void playSound(int id) const;
    void startFollowUp(EffectOrder next) const;

    int x;
    int y;
    int f = 0; ///< Updates so far.

private:
    int64_t time;
};

} // namespace kav
