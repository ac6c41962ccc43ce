/*
 * Checks the effects that close an attack or a match: that they paint, move as expected and end.
 * effects().add() puts each one on a layer, and running() adds up the layers to see whether
 * something is left. A sealing also hides and holds its targets, so several tests check that these
 * are released however it ends.
 */
#include "client/platform/mGraphics.h"
#include "client/world/effects/EffectManager.h"
#include "engine/Bitmap.h"
#include "world/effects/Stage.h"

namespace kav {
namespace {

class FinishingEffects : public Stage {
protected:
    static EffectManager& effects() { return EffectManager::gI(); }
    static int running() {
        return effects().hiEffects.size() + effects().midEffects.size() + effects().mid_2Effects.size() +
               effects().lowEffects.size();
    }

    /// The lowest row, in game pixels, that the high effects paint on in the middle of the screen; -1 for none.
    int lowestHighRow() {
        draw([](mGraphics& g) { EffectManager::paintAll(effects().hiEffects, g); });
        const engine::Bitmap strip = capture({canvas().hw - 40, 0, 80, canvas().h});
        // Scans from the bottom up, so the first pixel that is not black is in the lowest painted
        // row. The division turns device rows into game pixels.
        for (int row = strip.size().h - 1; row >= 0; --row) {
            for (int column = 0; column < strip.size().w; ++column) {
                if (engine::rgbOf(strip.at(column, row)) != 0)
                    return row / mGraphics::shared().zoomLevel;
            }
        }
        return -1;
    }

    /// Seals the own character, a monster and two targets that do not exist, and waits until the ring has closed.
    Ref<Mob> seal() {
        const auto monster = spawn(STANDING_KIND, 300);
        // Number 99 exists neither as a character nor as a monster; the effect has to pass over
        // both and still seal the real targets.
        effects().add(
            {.typeEffect = Effect_End::SEALING,
             .at = {260, GROUND},
             .levelPaint = Effect_End::MID,
             .timeRemove = 6000,
             .listObj = {{1, MY_ID}, {EffectTarget::MONSTER, monster->mobId}, {1, 99}, {EffectTarget::MONSTER, 99}}});
        EXPECT_TRUE(stepUntil([&] { return me().isHide && monster->isHide; }, 120));
        return monster;
    }
};

TEST_F(FinishingEffects, EveryTypePaintsAndEnds) {
    // Starts one below the valid types and ends one above. For type -1 the remainders are negative
    // too, which gives layer -1 and a time of -500, so odd layers and times are tried along with
    // odd types.
    for (int type = -1; type <= Effect_End::SEALING + 1; ++type) {
        effects().add({.typeEffect = type,
                       .typeSub = -1,
                       .levelPaint = type % 5,
                       .timeRemove = type % 2 * 500,
                       .charUse = Char::myCharz(),
                       .target = Point{320, GROUND}});
    }
    // Up to 30 rounds of one paint and eight updates, 240 updates in all, before an effect counts
    // as stuck.
    for (int i = 0; i < 30 && running() > 0; ++i) {
        paintOnce();
        step(8);
    }
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(me().cx, 200) << "only a copy recoils";
}

TEST_F(FinishingEffects, ATitleStartsItsFollowUpOnce) {
    effects().add({.typeEffect = Effect_End::TITLE_WIN, .typeSub = Effect_End::SPARKS});
    effects().add({.typeEffect = Effect_End::TITLE_LOSS, .typeSub = -1});
    step(50);
    // Two titles plus the sparks of the first. The title with sub-type -1 adds nothing, and a
    // follow-up started on each update would give far more.
    EXPECT_EQ(effects().hiEffects.size(), 3);
}

TEST_F(FinishingEffects, ATitleDropsTenPixelsFirstAndThenOneMoreEachUpdateUpToFifteen) {
    effects().add({.typeEffect = Effect_End::TITLE_DRAW, .typeSub = -1});
    std::vector<int> rows;
    // Twelve updates bring the title to rest, so the last row can serve as the reference for the
    // others.
    for (int i = 0; i < 12; ++i) {
        step();
        rows.push_back(lowestHighRow());
    }
    // Its picture's lowest row lies as far above its anchor at every height, and it comes to rest at a third down.
    const int restY = canvas().h / 3 + 10;
    std::vector<int> drops;
    for (int i = 0, y = 0; i < 8; ++i) {
        // Gives the anchor's height after this update: its distance from the resting row, added to
        // the known resting height. std::exchange returns the previous height while storing the
        // new one, so each entry is the drop of a single update, counted from 0.
        const int next = rows[i] - rows.back() + restY;
        drops.push_back(next - std::exchange(y, next));
    }
    EXPECT_THAT(drops, testing::ElementsAre(10, 11, 12, 13, 14, 15, 15, 15));
}

TEST_F(FinishingEffects, HoweverASealingEndsItsTargetsAreFree) {
    // The effect runs out, is removed from outside, or is cut off by a map entry. In each case
    // seal() has already hidden the targets, so there is something to undo.
    const std::function<void()> endings[] = {
        [&] { runFor(4200); },
        [&] { effects().remove(); },
        [&] { enterMap(); },
    };
    for (const auto& end : endings) {
        const auto monster = seal();
        end();
        EXPECT_FALSE(monster->isHide || monster->isVelbor || me().isVelbor);
        EXPECT_TRUE(canWalk());
    }
}

TEST_F(FinishingEffects, ASealingDoesNotTakeTheMonstersOfTheNextMap) {
    spawn(STANDING_KIND, 300);
    // The target is given by number, and the next map's first monster gets number 0 again. A
    // sealing that outlived the map would take hold of that newcomer.
    effects().add({.typeEffect = Effect_End::SEALING, .timeRemove = 6000, .listObj = {{EffectTarget::MONSTER, 0}}});
    enterMap();
    const auto newcomer = spawn(STANDING_KIND, 300);
    EXPECT_FALSE(stepUntil([&] { return newcomer->isVelbor; }, 150));
}

} // namespace
} // namespace kav
