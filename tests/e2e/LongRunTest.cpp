// Three tabs hunt from map to map, and what the program holds must not grow.
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/world/map/TileMap.h"
#include "engine/Graphics.h"
#include "sandbox/world/Presence.h"
#include "support/InGame.h"

#include <iostream>
#include <malloc.h>

/// Only there under a sanitizer, whose heap `mallinfo2` does not see.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace kav {
namespace {

int64_t heapBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

class LongRun : public SandboxTest {
protected:
    LongRun() {
        recording = false;
        for (int tab = 0; tab < TAB_COUNT; ++tab) {
            world.enterGame(tab);
            ModFunc::GI().Chat("ts");
            ModFunc::GI().Chat("ahs");
        }
    }

    /// The tabs take turns to move on through so many maps. What the program holds rises and falls with the map and
    /// with the caches' sweeps, so each of the two figures is the peak of a whole round of the maps.
    void expectGrowthWithin(int percent, int mapCount, int settlingChanges, int allChanges) {
        const Usage settled = hunt(mapCount, 0, settlingChanges);
        const int settledAttacks = attacks_;
        const Usage last = hunt(mapCount, settlingChanges, allChanges);

        std::cout << "soak: after " << settlingChanges << " map changes " << settled.bytes << " bytes and "
                  << settled.textures << " textures, after " << allChanges << " " << last.bytes << " and "
                  << last.textures << '\n';
        EXPECT_GT(attacks_, settledAttacks);
        EXPECT_LE(last.bytes, settled.bytes * (100 + percent) / 100);
        EXPECT_LE(last.textures, settled.textures * (100 + percent) / 100);
    }

    /// In steps. Pictures load when first painted, so the rarer that is, the longer the caches take to settle.
    int paintPeriod = 3;

private:
    struct Usage {
        int64_t bytes = 0;
        int64_t textures = 0;
    };

    static constexpr int FIRST_FIELD = 1;
    static constexpr int STEPS_PER_MAP = 60;

    Usage hunt(int mapCount, int firstChange, int endChange) {
        Usage peak;
        for (int change = firstChange; change < endChange && !HasFatalFailure(); ++change) {
            const int tab = change % TAB_COUNT;
            const int turn = change / TAB_COUNT;
            if (tab == 0)
                showTab(turn % TAB_COUNT);
            huntOn(tab, FIRST_FIELD + (turn + tab) % mapCount);
            if (change >= endChange - TAB_COUNT * mapCount) {
                peak.bytes = std::max(peak.bytes, heapBytes());
                peak.textures = std::max(peak.textures, engine().graphics().statistics().liveTextures);
            }
        }
        return peak;
    }

    void huntOn(int tab, int map) {
        enter(tab);
        painting = false;
        sandbox::moveToMap(world.server, world.player(tab), map);
        ASSERT_TRUE(stepUntil([&] { return world.player(tab).isInPlace; })) << "map " << map;
        ASSERT_EQ(TileMap::gI().mapID, map);

        painting = true;
        for (int glance = 0; glance < STEPS_PER_MAP / paintPeriod; ++glance) {
            stepUnpainted(paintPeriod - 1);
            step();
        }
        attacks_ += static_cast<int>(network().server(tab).received(Cmd::PLAYER_ATTACK_NPC).size());
        network().server(tab).clear();
    }

    int attacks_ = 0;
};

TEST_F(LongRun, LittleGrowsOverAFewMapChanges) {
    paintPeriod = 20;
    expectGrowthWithin(25, 3, 18, 36); // The caches are still filling.
}

TEST_F(LongRun, DISABLED_SoakNothingGrowsOverAThousandMapChanges) {
    expectGrowthWithin(5, 30, 100, 1000);
}

} // namespace
} // namespace kav
