/*
 * Checks that worn items change a character's figures by exactly what their options say, both in
 * the client and in the sandbox server. Most tests give a player items on entering, move them with
 * a real client request and compare the client's totals with NEW_CHARACTER. Others cover stored
 * characters, thrown or sold items, fights and pets. A change needs a few steps after its request
 * before either side is read.
 */
#include "client/net/Service.h"
#include "client/ui/panel/Panel.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Monsters.h"
#include "support/InGame.h"

namespace kav {
namespace {

namespace item = sandbox::item;
namespace option = sandbox::option;
using sandbox::ItemKind;

/// The figures of the bag's header, as the client has them.
struct Figures {
    int64_t hp, mp, damage;
    int armour, critical;

    bool operator==(const Figures&) const = default;
    // Lets a failed comparison print the figures by name instead of as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Figures& f) {
        return out << "HP " << f.hp << ", KI " << f.mp << ", attack " << f.damage << ", armour " << f.armour
                   << ", critical " << f.critical;
    }
};

/// A new character wears a shirt with armour +5 and trousers with HP +50.
constexpr Figures NEW_CHARACTER{.hp = 500, .mp = 300, .damage = 100, .armour = 10, .critical = 2};

class WornItems : public SandboxTest {
protected:
    WornItems() { painting = false; }

    static Figures figures() {
        const Char& me = *Char::myCharz();
        return {me.cHPFull, me.cMPFull, me.cDamFull, me.cDefull, me.cCriticalFull};
    }

    void move(Panel::ItemMove move, int slot) {
        // What slot means depends on the direction: a bag slot when the item leaves the bag, the
        // item's type when it leaves the body or the pet, since worn items are stored by type.
        Service::gI().getItem(move, slot);
        step(3);
    }

    /// The first bag slot that holds this item.
    int inBag(int kind) {
        // The server's bag is searched, not the client's copy. The result is -1 when no slot holds
        // the item, so callers check it before they move anything.
        const sandbox::Slots& bag = world.player().bag;
        for (int slot = 0; slot < bag.size(); ++slot) {
            if (bag[slot] && bag[slot]->kind == kind)
                return slot;
        }
        return -1;
    }
};

TEST_F(WornItems, BoughtGlovesRaiseTheAttackAtOnceAndComeOffExactly) {
    // The starting items are taken out but the bag keeps its size, so the gloves found later can
    // only be the bought ones.
    world.enterGame(0, [](sandbox::Player& player) { player.bag = sandbox::Slots(player.bag.size()); });
    ASSERT_EQ(figures(), NEW_CHARACTER);
    Service::gI().confirmMenu(sandbox::MERCHANT, 0);
    step(3);
    Service::gI().buyItem(0, item::GLOVES, 1);
    step(3);
    ASSERT_NE(inBag(item::GLOVES), -1);

    move(Panel::BAG_BODY, inBag(item::GLOVES));
    Figures gloved = NEW_CHARACTER;
    // The bought gloves add 15 to the 100 of a new character. The server's own figure is checked
    // as well, because the client could be right while the server still counts 100.
    gloved.damage = 115;
    EXPECT_EQ(figures(), gloved);
    EXPECT_EQ(world.player().damage, 115);

    move(Panel::BODY_BAG, ItemKind::GLOVES);
    EXPECT_EQ(figures(), NEW_CHARACTER);
    EXPECT_EQ(world.player().damage, 100);
}

TEST_F(WornItems, EachFigureFollowsTheOptionThatNamesIt) {
    // The shirt and trousers replace those of a new character, whose bonus must go first: armour
    // 10 - 5 + 12 = 17 and HP 500 - 50 + 150 = 600. Shoes and radar fill empty places and simply
    // add. Upgrade, star and days left change no figure.
    const struct {
        sandbox::Item item;
        Figures worn;
    } cases[] = {
        {{item::SHIRT, 1, {{option::ARMOUR, 12}, {option::UPGRADE, 4}}}, {500, 300, 100, 17, 2}},
        {{item::TROUSERS, 1, {{option::HP, 150}, {option::STAR, 1}}}, {600, 300, 100, 10, 2}},
        {{item::SHOES, 1, {{option::MP, 90}, {option::DAYS_LEFT, 7}}}, {500, 390, 100, 10, 2}},
        {{item::RADAR, 1, {{option::CRITICAL, 3}, {option::DAMAGE, 4}}}, {500, 300, 104, 10, 5}},
    };
    world.enterGame(0, [&](sandbox::Player& player) {
        player.bag = sandbox::Slots(player.bag.size());
        // Each case lies in the bag slot with its own number, which the loop below relies on.
        for (int slot = 0; const auto& each : cases)
            player.bag[slot++] = each.item;
    });
    for (int slot = 0; const auto& each : cases) {
        SCOPED_TRACE(slot);
        move(Panel::BAG_BODY, slot);
        EXPECT_EQ(figures(), each.worn);
        // What was worn before came into the bag, and goes back on.
        if (world.player().bag[slot])
            move(Panel::BAG_BODY, slot);
        else
            move(Panel::BODY_BAG, world.server.catalog.items.at(each.item.kind).type);
        // Every round has to end at the starting figures, because the next case's numbers count
        // from them.
        EXPECT_EQ(figures(), NEW_CHARACTER);
        ++slot;
    }
}

TEST_F(WornItems, AStoredCharacterComesBackWithItsWornItemsCountedOnce) {
    const auto gloved = [](sandbox::Player& player) {
        player.worn[ItemKind::GLOVES] = sandbox::Item{item::GLOVES, 1, {{option::DAMAGE, 15}}};
    };
    world.enterGame(0, gloved);
    EXPECT_EQ(me().cDamFull, 115);
    // The second entry brings no set-up, so the gloves can only come from the stored character.
    // Storing the total of 115 as the character's own damage and adding the gloves again would
    // give 130.
    world.enterGame(1, {}, "player1");
    EXPECT_EQ(me().cDamFull, 115);
}

TEST_F(WornItems, AWornItemThatIsThrownOrSoldCountsNoMore) {
    constexpr int CONFIRM_THROW = 2, FROM_BODY = 0, ACCEPT_PRICE = 1;
    const struct {
        const char* how;
        std::function<void()> send;
    } ways[] = {
        {"thrown", [] { Service::gI().useItem(CONFIRM_THROW, FROM_BODY, ItemKind::GLOVES, -1); }},
        {"sold", [] { Service::gI().saleItem(ACCEPT_PRICE, FROM_BODY, ItemKind::GLOVES); }},
    };
    for (int tab = 0; const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Each way gets its own tab and a new character, so the first loss cannot hide a failure
        // of the second.
        const sandbox::Player& player = world.enterGame(tab++, [](sandbox::Player& newcomer) {
            newcomer.worn[ItemKind::GLOVES] = sandbox::Item{item::GLOVES, 1, {{option::DAMAGE, 15}}};
        });
        // Without this the checks below would also pass if the gloves had never counted.
        ASSERT_EQ(me().cDamFull, 115);
        way.send();
        step(3);
        EXPECT_FALSE(player.worn[ItemKind::GLOVES]);
        EXPECT_EQ(player.damage, 100);
        EXPECT_EQ(figures(), NEW_CHARACTER);
    }
}

TEST_F(WornItems, TheFightsUseTheFullFigures) {
    constexpr int SNAIL = 3;
    sandbox::Player& player = world.enterGame(0, [](sandbox::Player& newcomer) {
        newcomer.place.map = sandbox::FIELD_MAP;
        newcomer.at.x = 600;
        newcomer.bag[0] = sandbox::Item{item::GLOVES, 1, {{option::DAMAGE, 15}}};
        newcomer.bag[1] = sandbox::Item{item::SHIRT, 1, {{option::ARMOUR, 12}}};
    });
    step(40);
    sandbox::Monster& snail = sandbox::monstersIn(world.server, player.place)[SNAIL];
    // The same number serves as the place in the list and as the kind, so this makes sure that the
    // monster found there really is a snail.
    ASSERT_EQ(snail.kind, SNAIL);
    // A monster strikes back every 1.5 s at whoever hit it last.
    const auto hitAndBeHit = [&] {
        const int monsterHp = snail.hp;
        // The blow is handed straight to the server, so the loss can be read on the next line
        // without a step. The answer takes time, and up to 200 steps are allowed for it.
        world.server.received(*player.connection, Cmd::PLAYER_ATTACK_NPC, {static_cast<uint8_t>(snail.index), 1});
        const int lost = monsterHp - snail.hp;
        const int playerHp = player.hp;
        stepUntil([&] { return player.hp != playerHp; }, 200);
        return std::pair(lost, playerHp - player.hp);
    };
    const auto [bare, hurt] = hitAndBeHit();
    // A critical blow counts double: 100 or 200 here, 115 or 230 with the gloves.
    EXPECT_THAT(bare, testing::AnyOf(100, 200));
    EXPECT_EQ(hurt, 27) << "a blow of 30 against armour 10";

    move(Panel::BAG_BODY, 0);
    move(Panel::BAG_BODY, 1);
    // Filled up again, so that the snail has more than the 230 that the second blow may take and
    // the measured loss is not cut short.
    snail.hp = 400;
    const auto [gloved, armoured] = hitAndBeHit();
    EXPECT_THAT(gloved, testing::AnyOf(115, 230));
    EXPECT_EQ(armoured, 25) << "a blow of 30 against armour 17";
}

TEST_F(WornItems, APetsItemsCountForThePet) {
    world.enterGame(
        0, [](sandbox::Player& player) { player.bag[0] = sandbox::Item{item::GLOVES, 1, {{option::DAMAGE, 15}}}; });
    const int damage = world.player().damage;
    Service::gI().petInfo();
    step(3);
    // Read only after the client has asked for the pet's data; the gloves' 15 are counted from
    // this value.
    const int64_t petDamage = Char::myPetz()->cDamFull;

    move(Panel::BAG_PET, 0);
    EXPECT_EQ(Char::myPetz()->cDamFull, petDamage + 15);
    move(Panel::PET_BAG, ItemKind::GLOVES);
    EXPECT_EQ(Char::myPetz()->cDamFull, petDamage);
    // The owner's damage must not move while the pet puts the gloves on and off.
    EXPECT_EQ(world.player().damage, damage);
}

} // namespace
} // namespace kav
