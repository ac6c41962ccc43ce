// Three tabs hunt from map to map, and what the program holds must not grow.
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/SmallImage.h"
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

    /// The tabs take turns to move on through so many maps. Both counts of changes must find them in the same places.
    void expectGrowthWithin(int percent, int mapCount, int settlingChanges, int allChanges) {
        hunt(mapCount, 0, settlingChanges);
        const Usage settled = usageAfter(settlingChanges);
        const int settledAttacks = attacks_;
        hunt(mapCount, settlingChanges, allChanges);
        const Usage last = usageAfter(allChanges);

        EXPECT_GT(attacks_, settledAttacks);
        EXPECT_LE(last.bytes, settled.bytes * (100 + percent) / 100);
        EXPECT_LE(last.textures, settled.textures * (100 + percent) / 100);
    }

private:
    struct Usage {
        int64_t bytes = 0;
        /// But for the own characters' frames: each stays once it has been painted, and a character has only so many.
        int64_t textures = 0;
    };

    static constexpr int FIRST_FIELD = 1;

    Usage usageAfter(int changes) {
        int ownFrames = 0;
        for (int tab = 0; tab < TAB_COUNT; ++tab) {
            enter(tab);
            for (const Ref<Small>& icon : SmallImage::gI().imgNew)
                ownFrames += icon && me().isCharBodyImageID(icon->id);
        }
        const int64_t textures = engine().graphics().statistics().liveTextures;
        const Usage usage{heapBytes(), textures - ownFrames};
        std::cout << "soak: after " << changes << " map changes " << usage.bytes << " bytes and " << textures
                  << " textures, " << ownFrames << " of them own frames\n";
        return usage;
    }

    void hunt(int mapCount, int firstChange, int endChange) {
        for (int change = firstChange; change < endChange && !HasFatalFailure(); ++change) {
            const int tab = change % TAB_COUNT;
            const int turn = change / TAB_COUNT;
            if (tab == 0)
                showTab(turn % TAB_COUNT);
            huntOn(tab, FIRST_FIELD + (turn + tab) % mapCount);
        }
    }

    void huntOn(int tab, int map) {
        enter(tab);
        painting = false;
        sandbox::moveToMap(world.server, world.player(tab), map);
        ASSERT_TRUE(stepUntil([&] { return world.player(tab).isInPlace; })) << "map " << map;
        ASSERT_EQ(TileMap::gI().mapID, map);

        painting = true;
        for (int glance = 0; glance < 3; ++glance) {
            stepUnpainted(19);
            step();
        }
        attacks_ += static_cast<int>(network().server(tab).received(Cmd::PLAYER_ATTACK_NPC).size());
        network().server(tab).clear();
    }

    int attacks_ = 0;
};

TEST_F(LongRun, LittleGrowsOverAFewMapChanges) {
    expectGrowthWithin(25, 3, 18, 36); // The caches are still filling.
}

TEST_F(LongRun, DISABLED_SoakNothingGrowsOverAThousandMapChanges) {
    expectGrowthWithin(5, 30, 100, 1000);
}

} // namespace
} // namespace kav
