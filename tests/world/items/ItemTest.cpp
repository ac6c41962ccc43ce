/*
 * Checks how the client keeps items in the bag and box, on the ground, on the back and as
 * countdowns. The tests send server messages, through the two packet helpers or as raw hex, and
 * then read the client's shared objects. Several tests send a chain of messages in which each
 * expected number builds on the state left by the one before, so their order matters.
 */
#include "client/world/items/Item.h"

#include "client/Mod/ModFunc.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/ClanImage.h"
#include "client/world/data/GameData.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/ItemMap.h"
#include "client/world/items/ItemTime.h"
#include "client/world/screen/FlyTexts.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Items.h"
#include "support/InGame.h"

namespace kav {
namespace {

using sandbox::Packet;
namespace item = sandbox::item;

constexpr int UNKNOWN_TEMPLATE = 30000;

class Items : public InGame {
protected:
    // The 0 after the command announces the whole list, which replaces what was there; the raw
    // messages below use 2 there to change one slot.
    void receiveSlots(int8_t command, const sandbox::Slots& slots) {
        receive(Packet(command).i8(0).list8(slots, sandbox::writeSlot));
    }
    void layDown(int id, int kind, Point at) { receive(Packet(Cmd::ITEMMAP_ADD).i16(id).i16(kind).point(at).i32(-1)); }
    static GameScr& screen() { return GameScr::gI(); }
};

TEST_F(Items, ADescriptionHasTheMarksThenTheOptionsThenTheRequirement) {
    auto& options = GameData::gI().iOptionTemplates;
    options[1] = makeRef<ItemOptionTemplate>(ItemOptionTemplate{1, "$Bộ"});
    Item sword;
    sword.template_ =
        makeRef<ItemTemplate>(ItemTemplate{.id = 9, .name = "Kiếm", .description = "Sắc", .strRequire = 2});
    // Option 93 gives both the mark [HSD 3D] and a line of its own, and 72 gives [+5]. Option 1
    // occurs twice but its line, without the $, appears once.
    sword.itemOption = {{93, 3}, {72, 5}, {1, 1}, {1, 2}, {22, 5}};
    ModFunc::GI().isShowID = true;
    EXPECT_EQ(sword.getFullName(), "[9] Kiếm [+5] [HSD 3D]\nHạn sử dụng 3 ngày\nBộ\nHP+5000\nSức mạnh yêu cầu: 2\nSắc");

    ModFunc::GI().isShowID = false;
    // A name that already carries an expiry mark keeps it and gets no second one from option 93.
    sword.template_->name = "Kiếm [HSD 7D]";
    EXPECT_THAT(sword.getFullName(), testing::StartsWith("Kiếm [HSD 7D] [+5]\n"));
}

TEST_F(Items, UnknownTemplatesAndOptionsAreLeftOutAndTheRestIsKept) {
    receiveSlots(Cmd::BAG,
                 {sandbox::Item{UNKNOWN_TEMPLATE, 1, {{6, 1}}}, sandbox::Item{item::BEAN, 4, {{250, 1}, {6, 9}}}});
    ASSERT_EQ(me().arrItemBag.size(), 2);
    // The unknown item leaves its slot empty instead of moving the beans up, so slot numbers still
    // agree with the server's. Of the beans' two options only number 6 remains.
    EXPECT_FALSE(me().arrItemBag[0]);
    EXPECT_EQ(me().arrItemBag[1]->indexUI, 1);
    EXPECT_EQ(me().arrItemBag[1]->OrvendItemOption(), "HP");

    layDown(1, UNKNOWN_TEMPLATE, {300, 408});
    EXPECT_TRUE(screen().vItemMap.empty());
}

TEST_F(Items, TheBeanCountFollowsEveryChangeOfTheBag) {
    receiveSlots(Cmd::BAG, {sandbox::Item{item::BEAN, 4}, sandbox::Item{item::BEAN, 6}, sandbox::Item{item::BEAN, 1}});
    EXPECT_EQ(screen().hpPotion, 11);
    // Slot 0 goes from 4 beans to 9, so the count is 9 + 6 + 1 = 16.
    receive(Cmd::BAG, "02 00 00 00 00 09");
    EXPECT_EQ(screen().hpPotion, 16);
    // Slot 1 with its 6 beans leaves the bag and lies on the ground as item 5 at (256, 408), which
    // leaves 10.
    receive(Cmd::ME_THROW, "01 00 05 01 00 01 98");
    EXPECT_EQ(screen().hpPotion, 10);
    EXPECT_TRUE(ItemMap::find(5));
    // Gold bars take the place of the 9 beans in slot 0, and only the single bean in slot 2 still
    // counts.
    receive(Packet(Cmd::REFRESH_ITEM).i8(1).i8(0).i16(item::GOLD_BAR).i32(2).utf("").utf("").i8(0));
    EXPECT_EQ(screen().hpPotion, 1);
    // A quantity of 0 empties the slot altogether; no item with a zero count stays behind.
    receive(Cmd::BAG, "02 02 00 00 00 00");
    EXPECT_EQ(screen().hpPotion, 0);
    EXPECT_FALSE(me().arrItemBag[2]);
}

TEST_F(Items, SortingTheBoxMergesLikeStacksAndClosesTheGaps) {
    receiveSlots(Cmd::BOX, {sandbox::Item{item::BEAN, 5}, sandbox::Item{item::GLOVES}, sandbox::Item{item::BEAN, 3},
                            std::nullopt, sandbox::Item{item::BEAN, 2}, sandbox::Item{item::GLOVES}});
    // The lock keeps these 2 beans apart: the stacks of 5 and 3 merge into 8, the locked stack
    // stays a stack of its own, and the two pairs of gloves are not merged either.
    me().arrItemBox[4]->isLock = true;
    receive(Cmd::SUB_COMMAND, "13");

    std::vector<int> quantities;
    for (const Ref<Item>& slot : me().arrItemBox)
        quantities.push_back(slot ? slot->quantity : 0);
    EXPECT_THAT(quantities, testing::ElementsAre(8, 1, 2, 1, 0, 0));
    // The locked beans came from slot 4, so their stored index has to be renumbered with the move.
    EXPECT_EQ(me().arrItemBox[2]->indexUI, 2);
}

TEST_F(Items, ADroppedItemWaitsHopsAndFalls) {
    ItemMap coin(1, item::GOLD, 400, {300, 408});
    std::vector<int> heights;
    for (int i = 0; i < 9; ++i) {
        coin.update();
        heights.push_back(coin.y);
    }
    // Three ticks of waiting at 400, a hop of 12 up to 388, then 5 down per tick until the ground
    // at 408 stops it.
    EXPECT_THAT(heights, testing::ElementsAre(400, 400, 400, 388, 393, 398, 403, 408, 408));
}

TEST_F(Items, PickedGoldFliesToThePurseOnce) {
    const int64_t before = me().xu;
    layDown(7, item::GOLD, {240, 408});
    receive(Cmd::ITEMMAP_MYPICK, "00 07 00 00 00 01 00 32");
    EXPECT_EQ(me().xu, before + 50);
    EXPECT_EQ(FlyTexts::gI().slots[0].text, "+50");
    ASSERT_TRUE(stepUntil([] { return screen().vItemMap.empty(); }, 10));

    // The same message again finds item 7 gone from the map and must not pay the 50 (hex 32)
    // twice.
    receive(Cmd::ITEMMAP_MYPICK, "00 07 00 00 00 01 00 32");
    EXPECT_EQ(me().xu, before + 50);
}

TEST_F(Items, OnlyTheOwnerWithARingIsFollowedByARadius) {
    // Owner -2 is followed by a radius, here hex 30. Were it left unread, the second item would
    // start two bytes early and its owner would not be 7.
    myReader reader(hex("00 01 00 0D 00 10 00 20 FF FF FF FE 00 30  00 02 00 0D 00 10 00 20 00 00 00 07"));
    ItemMap::read(reader);
    EXPECT_EQ(ItemMap::read(reader)->playerId, 7);
    EXPECT_EQ(reader.available(), 0);
}

TEST_F(Items, WideIdsOfABackItemReplaceTheNarrowOnesWhenAllAreThere) {
    // Two bytes follow the narrow ids, then the wide ids of four bytes each. Two ids would need
    // eight bytes here but four are left, so 1 and 2 stay. The second message has its one wide id
    // complete, and 00010000 is 65536.
    receive(Cmd::GET_BAG, "C8 02 00 01 00 02 00 09 00 01 00 00");
    EXPECT_THAT(ClanImage::shared().idImages.get(200)->idImage, testing::ElementsAre(1, 2));
    receive(Cmd::GET_BAG, "C8 01 00 01 00 09 00 01 00 00");
    EXPECT_THAT(ClanImage::shared().idImages.get(200)->idImage, testing::ElementsAre(65536));
}

TEST_F(Items, CountdownsRunOutButATextWithoutEndStaysUntilRemoved) {
    receive(Packet(Cmd::MESSAGE_TIME).i8(1).utf("Giờ vàng").i16(75));
    receive(Packet(Cmd::MESSAGE_TIME).i8(2).utf("Mãi mãi").i16(-1));
    receive(Packet(Cmd::ITEM_TIME).i16(4387).i16(3));
    EXPECT_EQ(ItemTime::getMessageById(1)->timeLeft(), "1'");
    EXPECT_TRUE(ItemTime::isExistItem(4387));

    // 75 s less 16.1 s leaves 58.9 s, shown as 59s; above a minute only the minutes are shown. The
    // item's 3 s are long over.
    runFor(16'100);
    EXPECT_EQ(ItemTime::getMessageById(1)->timeLeft(), "59s");
    EXPECT_EQ(ItemTime::getMessageById(2)->timeLeft(), "");
    EXPECT_FALSE(ItemTime::isExistItem(4387));
    receive(Packet(Cmd::MESSAGE_TIME).i8(2).utf("").i16(0));
    EXPECT_FALSE(ItemTime::isExistMessage(2));
}

TEST_F(Items, AnotherPlayerThrowsAnItemAndTurnsToPickItUp) {
    sandbox::Player player;
    player.id = 2;
    player.hp = player.maxHp = 100;
    player.at = {400, 408};
    receive(sandbox::appearancePacket(player));
    const auto other = screen().findCharInMap(2);
    other->cdir = 1;
    // Player 3 is not on this map, so his throw adds nothing and his picking up, further down,
    // leaves the item where it is.
    for (const int thrower : {2, 3})
        receive(Packet(Cmd::PLAYER_THROW).i32(thrower).i16(9).i16(item::BEAN).point({360, 408}));
    ASSERT_EQ(screen().vItemMap.size(), 1);

    receive(Cmd::ITEMMAP_PLAYERPICK, "00 09  00 00 00 03");
    stepUnpainted(20);
    ASSERT_TRUE(ItemMap::find(9));
    receive(Cmd::ITEMMAP_PLAYERPICK, "00 09  00 00 00 02");
    // The item at x = 360 lies to the left of the player at 400, who was made to face right
    // beforehand so that the turn shows.
    EXPECT_EQ(other->cdir, -1);
    EXPECT_TRUE(stepUntil([] { return screen().vItemMap.empty(); }, 10));
}

TEST_F(Items, OnlyTheBackItemNowWornHasAnEffect) {
    receive(Cmd::UPDATE_BAG, "00 00 00 07 C9");
    // FE is 254, read without a sign. Its effect is the only one left after the change from 201,
    // and 200 then leaves none.
    receive(Cmd::UPDATE_BAG, "00 00 00 07 FE");
    ASSERT_EQ(me().vEffChar.size(), 1);
    EXPECT_TRUE(me().getEffById(254));
    receive(Cmd::UPDATE_BAG, "00 00 00 07 C8");
    EXPECT_EQ(me().bag, 200);
    EXPECT_TRUE(me().vEffChar.empty());
}

} // namespace
} // namespace kav
