// Background items of the front layers are drawn over the figures, so none of them may stand over an NPC: a player
// must see whom they talk to.
#include "client/platform/Image.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/effects/BgItem.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::IsEmpty;

constexpr int FIRST_FRONT_LAYER = 3;
/// Parallax moves the layers above the front one across the whole map; only their height is fixed.
constexpr int FIRST_SLIDING_LAYER = 4;
/// Where an NPC's figure may reach around its foot point.
constexpr int FIGURE_HALF_WIDTH = 16;
constexpr int FIGURE_HEIGHT = 56;

class FrontScenery : public SandboxTest {
protected:
    FrontScenery() {
        painting = false;
        world.enterGame();
    }

    void goTo(int map) {
        sandbox::moveToMap(world.server, world.player(), map);
        ASSERT_TRUE(stepUntil([=] { return TileMap::gI().mapID == map && !Char::shared().isLoadingMap; }));
        ASSERT_TRUE(stepUntil([] { return allPicturesArrived(); })) << "map " << map;
    }

    static Ref<Image> pictureOf(const BgItem& item) { return BgItem::shared().imgNew.get({item.idImage}); }

    static bool allPicturesArrived() {
        for (const Ref<BgItem> item : TileMap::gI().vCurrItem) {
            const auto picture = pictureOf(*item);
            if (item->layer >= FIRST_FRONT_LAYER && (!picture || picture->size().w <= 1))
                return false;
        }
        return true;
    }
};

TEST_F(FrontScenery, NoItemInFrontOfTheFiguresCoversAnNpc) {
    std::vector<std::string> covered;
    for (int id = 0; id < sandbox::MAP_COUNT; ++id) {
        goTo(id);
        for (const Ref<Npc> npc : GameScr::gI().vNpc) {
            const Rect figure{npc->cx - FIGURE_HALF_WIDTH, npc->cy - FIGURE_HEIGHT, 2 * FIGURE_HALF_WIDTH,
                              FIGURE_HEIGHT};
            for (const Ref<BgItem> item : TileMap::gI().vCurrItem) {
                if (item->layer < FIRST_FRONT_LAYER)
                    continue;
                const Size size = pictureOf(*item)->size();
                Rect picture{item->x + item->dx, item->y + item->dy, size.w, size.h};
                if (item->layer >= FIRST_SLIDING_LAYER)
                    picture = {figure.x, picture.y, figure.w, picture.h};
                if (picture.overlaps(figure))
                    covered.push_back(text::concat("map ", id, ": picture ", item->idImage, " over NPC ",
                                                   npc->template_->npcTemplateId, " at x ", npc->cx));
            }
        }
    }
    EXPECT_THAT(covered, IsEmpty());
}

} // namespace
} // namespace kav
