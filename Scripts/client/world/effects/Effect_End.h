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

    struct SheetInfo {
        int width;
        int stripHeight;
        int frames;
    };
    /// The frames of "/e/e_" + id + ".png", by id; zeros for a sheet without frames.
    static constexpr FixedTable<SheetInfo, 27> arrInfoEff{{
        {68, 260, 4}, {30, 120, 4}, {66, 280, 4}, {},           {90, 68, 2},  {90, 68, 2},  {90, 68, 2},
        {30, 150, 5}, {12, 48, 4},  {60, 240, 4}, {70, 280, 4}, {40, 160, 4}, {70, 490, 7}, {70, 280, 4},
        {70, 280, 4}, {36, 144, 4}, {36, 144, 4}, {36, 144, 4}, {40, 160, 4}, {20, 160, 4}, {50, 200, 4},
        {24, 36, 3},  {40, 200, 5}, {44, 72, 3},  {90, 450, 5}, {30, 96, 6},  {40, 264, 6},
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
    int64_t age() const;
    bool isLifetimeOver() const { return age() >= order.timeRemove; }
    /// The picture transform that goes with the facing.
    int facingTransform() const;
    void playSound(int id) const;

    int x;
    int y;
    int f = 0; ///< Updates so far.

private:
    int64_t time;
};

} // namespace kav
