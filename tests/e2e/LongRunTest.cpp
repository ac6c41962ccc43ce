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

    /// The tabs take turns to move on through so many maps. Both counts of changes must find them in the same places.
    void expectNoGrowth(int mapCount, int settlingChanges, int allChanges) {
        const auto& graphics = engine().graphics().statistics();
        hunt(mapCount, 0, settlingChanges);
        const int64_t settledBytes = heapBytes();
        const int64_t settledTextures = graphics.liveTextures;
        const int settledAttacks = attacks_;
        hunt(mapCount, settlingChanges, allChanges);

        std::cout << "soak: after " << settlingChanges << " map changes " << settledBytes << " bytes and "
                  << settledTextures << " textures, after " << allChanges << " " << heapBytes() << " and "
                  << graphics.liveTextures << "; " << attacks_ << " attacks\n";
        EXPECT_GT(attacks_, settledAttacks);
        EXPECT_LE(heapBytes(), settledBytes * 105 / 100);
        EXPECT_LE(graphics.liveTextures, settledTextures * 105 / 100);
    }

    /// How often the shown tab is painted between two map changes.
    int glances = 20;

private:
    static constexpr int FIRST_FIELD = 1;
    static constexpr int STEPS_PER_MAP = 60;

    void hunt(int mapCount, int firstChange, int endChange) {
        for (int change = firstChange; change < endChange && !HasFatalFailure(); ++change) {
            const int tab = change % TAB_COUNT;
            const int round = change / TAB_COUNT;
            if (tab == 0)
                showTab(round % mapCount % TAB_COUNT);
            if (change % 90 == 10) { std::cout << change << " " << heapBytes() << " " << engine().graphics().statistics().liveTextures << " " << engine().graphics().statistics().texturePixels << std::endl; } //DBG
            huntOn(tab, FIRST_FIELD + (round + tab) % mapCount);
        }
    }

    void huntOn(int tab, int map) {
        enter(tab);
        painting = false;
        sandbox::moveToMap(world.server, world.player(tab), map);
        ASSERT_TRUE(stepUntil([&] { return world.player(tab).isInPlace; })) << "map " << map;
        ASSERT_EQ(TileMap::gI().mapID, map);

        painting = true;
        for (int glance = 0; glance < glances; ++glance) {
            stepUnpainted(STEPS_PER_MAP / glances - 1);
            step();
        }
        attacks_ += static_cast<int>(network().server(tab).received(Cmd::PLAYER_ATTACK_NPC).size());
        network().server(tab).clear();
    }

    int attacks_ = 0;
};

TEST_F(LongRun, NothingGrowsOverAFewMapChanges) {
    expectNoGrowth(3, 18, 36);
}

TEST_F(LongRun, DISABLED_SoakNothingGrowsOverAThousandMapChanges) {
    expectNoGrowth(30, 100, 1000);
}

} // namespace
} // namespace kav
