#include "client/net/Cmd.h"
#include "client/net/Service.h"
#include "client/ui/panel/Panel.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Items.h"
#include "support/Hex.h"
#include "support/InGame.h"

namespace kav {
namespace {

using sandbox::ItemKind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int BARE_BODY = 1, BARE_LEGS = 2, SHIRT = 65, TROUSERS = 66;
constexpr std::string_view VUKHI = "0A", AO = "0B", QUAN = "0C";
/// HP and max HP: 500 with the first trousers on, 450 without them.
constexpr std::string_view FULL_HP = "000001F4 000001F4", TROUSERLESS_HP = "000001C2 000001C2";

/// Two characters of race 0 on one map: the first tab's, which changes clothes, and the second tab's, which watches.
class WornClothes : public SandboxTest {
protected:
    WornClothes() {
        painting = false;
        const auto standTogether = [](sandbox::Player& player) { player.place = {LocalSandbox::EMPTY_MAP, 0}; };
        wearer = &world.enterGame(0, standTogether);
        world.enterGame(1, standTogether);
        step(40);
        enter(0);
        for (const int tab : {0, 1}) {
            world.keepSentMessages(tab);
            world.clearSent(tab);
        }
    }

    void move(int move, int slot) {
        Service::gI().getItem(move, slot);
        step(10);
    }

    static int bagSlotOf(int kind) {
        const auto& bag = me().arrItemBag;
        for (int slot = 0; slot < bag.size(); ++slot) {
            if (bag[slot] && bag[slot]->template_->id == kind)
                return slot;
        }
        return -1;
    }

    /// The body and legs of the wearer, as its own tab and as the watcher's tab draw it.
    std::pair<std::pair<int, int>, std::pair<int, int>> figures() {
        enter(1);
        const Ref<Char> seen = GameScr::gI().findCharInMap(wearer->id);
        const std::pair watched = seen ? std::pair(seen->body, seen->leg) : std::pair(-2, -2);
        enter(0);
        return {{me().body, me().leg}, watched};
    }

    /// The payloads of that part's message that each tab has got since the last look, in hex.
    std::pair<std::vector<std::string>, std::vector<std::string>> told(int8_t part) const {
        std::pair<std::vector<std::string>, std::vector<std::string>> payloads;
        for (const Request& message : world.sentMessages(0, Cmd::SUB_COMMAND, part))
            payloads.first.push_back(toHex(message.payload));
        for (const Request& message : world.sentMessages(1, Cmd::SUB_COMMAND, part))
            payloads.second.push_back(toHex(message.payload));
        return payloads;
    }

    /// The wearer's message written out: the sub-command, the id, HP and max HP, two pulses of 0, and the part.
    std::string partMessage(std::string_view sub, std::string_view hpTwice, std::string_view part) const {
        const std::string id = toHex(sandbox::Packet().i32(wearer->id).bytes());
        return toHex(hex(text::concat(sub, id, hpTwice, "0000 0000", part)));
    }

    void forget() {
        world.clearSent(0);
        world.clearSent(1);
    }

    sandbox::Player* wearer = nullptr;
};

TEST_F(WornClothes, TakingOffAndPuttingOnShowsOnBothTabs) {
    using Figures = std::pair<std::pair<int, int>, std::pair<int, int>>;
    ASSERT_EQ(figures(), Figures({SHIRT, TROUSERS}, {SHIRT, TROUSERS})) << "a new character is dressed";

    move(Panel::BODY_BAG, ItemKind::SHIRT);
    EXPECT_EQ(figures(), Figures({BARE_BODY, TROUSERS}, {BARE_BODY, TROUSERS}));
    const std::string bare = partMessage(AO, FULL_HP, "0001");
    EXPECT_EQ(told(Cmd::PLAYER_LOAD_AO), std::pair(std::vector{bare}, std::vector{bare}));
    EXPECT_EQ(told(Cmd::PLAYER_LOAD_QUAN), std::pair(std::vector<std::string>{}, std::vector<std::string>{}));
    EXPECT_THAT(world.sentMessages(1, Cmd::SUB_COMMAND, Cmd::PLAYER_LOAD_VUKHI), IsEmpty());

    // The bag holds two shirts of the same kind: the old one goes back on, then the other takes its place.
    forget();
    const int firstShirt = bagSlotOf(sandbox::item::SHIRT);
    move(Panel::BAG_BODY, firstShirt);
    EXPECT_EQ(figures(), Figures({SHIRT, TROUSERS}, {SHIRT, TROUSERS}));
    move(Panel::BAG_BODY, bagSlotOf(sandbox::item::SHIRT));
    EXPECT_THAT(told(Cmd::PLAYER_LOAD_AO).second,
                ElementsAre(partMessage(AO, FULL_HP, "0041"), partMessage(AO, FULL_HP, "0041")));

    // The trousers leave for the box, and the gloves go on and off the hands.
    forget();
    move(Panel::BODY_BOX, ItemKind::TROUSERS);
    EXPECT_EQ(figures(), Figures({SHIRT, BARE_LEGS}, {SHIRT, BARE_LEGS}));
    EXPECT_THAT(told(Cmd::PLAYER_LOAD_QUAN).second, ElementsAre(partMessage(QUAN, TROUSERLESS_HP, "0002")));
    move(Panel::BAG_BODY, bagSlotOf(sandbox::item::GLOVES));
    move(Panel::BODY_BAG, ItemKind::GLOVES);
    EXPECT_THAT(told(Cmd::PLAYER_LOAD_VUKHI).second,
                ElementsAre(partMessage(VUKHI, TROUSERLESS_HP, "FFFF"), partMessage(VUKHI, TROUSERLESS_HP, "FFFF")));
    EXPECT_THAT(told(Cmd::PLAYER_LOAD_AO).second, IsEmpty());
}

// Throwing away and selling empty the slot as taking off does; the watcher sees the bare body at once, and a third
// tab that comes later sees it when the character appears.
TEST_F(WornClothes, ThrownAndSoldClothesLeaveTheBareBody) {
    enum { THROW_AWAY_CONFIRMED = 2, WORN = 0, SELL = 1 };
    Service::gI().useItem(THROW_AWAY_CONFIRMED, WORN, ItemKind::SHIRT, -1);
    step(10);
    Service::gI().saleItem(SELL, WORN, ItemKind::TROUSERS);
    step(10);
    EXPECT_THAT(told(Cmd::PLAYER_LOAD_AO).second, ElementsAre(partMessage(AO, FULL_HP, "0001")));
    EXPECT_THAT(told(Cmd::PLAYER_LOAD_QUAN).second, ElementsAre(partMessage(QUAN, TROUSERLESS_HP, "0002")));
    using Figures = std::pair<std::pair<int, int>, std::pair<int, int>>;
    EXPECT_EQ(figures(), Figures({BARE_BODY, BARE_LEGS}, {BARE_BODY, BARE_LEGS}));

    world.enterGame(2, [](sandbox::Player& player) { player.place = {LocalSandbox::EMPTY_MAP, 0}; });
    step(40);
    const Ref<Char> seen = GameScr::gI().findCharInMap(wearer->id);
    ASSERT_TRUE(seen);
    EXPECT_EQ(std::pair(seen->body, seen->leg), std::pair(BARE_BODY, BARE_LEGS));
}

} // namespace
} // namespace kav
