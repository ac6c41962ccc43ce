/*
 * Checks what the client asks for, and what it paints, when items are handled in the shop, bag,
 * box, trade and combining views. Outside ShopWithSandbox the tests serve messages by hand, tap
 * rows and menu entries, and compare the requests received with exact payloads; there the sandbox
 * answers, and the bag, the gold and the notice are the result. A choice refers to what was shown
 * when its menu opened, so the tests also change slots or send a view again between the tap and
 * the choice.
 */
#include "client/Mod/ModFunc.h"
#include "client/net/Service.h"
#include "client/platform/mFont.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Menu.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/world/Items.h"
#include "ui/panel/PanelFixture.h"

#include <algorithm>
#include <functional>

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemViews : public PanelFixture {
protected:
    /// An ordinary shop whose one tab sells stones for 900 gold or 2 gems.
    static constexpr std::string_view STONE_SHOP = "00 01 0001 41 01 000A 00000384 00000002 00 00 00";
};

TEST_F(NarrowPanel, ATapOrALongPressSellsTheCellUnderThePointer) {
    serveBag({{1, {STONE}}, {8, {SHARD}}});
    serve(Cmd::SHOP, "00 01 0001 41 00");
    tapTab(1);
    tapBagSlot(panel(), 8);
    choose(mResources::SALE);
    // Slot 8 is the third cell of the second bag row, as 8 / 6 = 1 and 8 % 6 = 2. Holding the
    // pointer down for 12 steps makes this a long press, which must send the same request as the
    // tap.
    pointerDown(rowPoint(panel(), WORN_SLOTS + 1, 2 * 29 + 14));
    step(12);
    pointerUp();
    settle();
    choose(mResources::SALE);
    // The server's question names slot 8 again. Agreeing sends the third request, which begins
    // with 01 where the two before it begin with 00.
    serve(Packet(Cmd::ITEM_SALE).i8(1).i16(8).utf("Bán nhé?"));
    pressDialogButton("Có");
    EXPECT_THAT(server.received(Cmd::ITEM_SALE),
                ElementsAre(request(Cmd::ITEM_SALE, "00 01 0008"), request(Cmd::ITEM_SALE, "00 01 0008"),
                            request(Cmd::ITEM_SALE, "01 01 0008")));
}

TEST_F(ItemViews, BuyingManyStopsAt999) {
    serve(Cmd::SHOP, "03 01 0001 41 01 000A 0064 00000005 00 00 00");
    // 1000 is just past the limit and 0 buys nothing, so neither may leave a request. Only 20
    // does, as hex 0014, and the row is tapped anew for each try.
    for (const char* count : {"1000", "0", "20"}) {
        tapRow(0);
        choose("Mua Nhiều");
        answer(count);
    }
    EXPECT_THAT(server.received(Cmd::ITEM_BUY), ElementsAre(request(Cmd::ITEM_BUY, "03 000A 0014")));
}

TEST_F(ItemViews, APriceInAnUnnamedCurrencyEndsWithItsNumber) {
    serve(Cmd::SHOP, "03 01 0001 41 01 000A 0064 00000005 00 00 00");
    tapRow(0);
    EXPECT_THAT(menuCaptions(), ElementsAre("Mua bằng\n5", "Mua Nhiều\n5\n/1"));
}

TEST_F(ItemViews, BuyingManyPaysInTheCurrencyOfItsEntry) {
    serve(Cmd::SHOP, STONE_SHOP);
    // The first byte of the payload follows the chosen entry, 01 for gems and 00 for gold; then
    // come the template and the 3 pieces.
    for (const auto& [entry, payload] : {std::pair{"ngọc/1", "01 000A 0003"}, {"vàng/1", "00 000A 0003"}}) {
        tapRow(0);
        choose(entry);
        answer("3");
        EXPECT_THAT(server.received(Cmd::ITEM_BUY), HasPayload(payload));
    }
}

// The band in which a long detail scrolls reaches up to the top of the screen, over the close button, so a tap
// there scrolls the detail. Only the right soft key or a tap beside the menu and the detail put them away unbought.
TEST_F(ItemViews, AnItemsDetailGoesAwayUnboughtAndOnlyAChoiceBuys) {
    serve(Cmd::SHOP, STONE_SHOP);
    const Menu& menu = *canvas().menu;
    const auto detailStaysOpen = [&] { return menu.showMenu && panel().cp && panel().isShow; };
    tapRow(0);
    tap({panel().cmdClose->x + 8, panel().cmdClose->y + 8});
    settle();
    press(engine::Key::Escape);
    settle();
    EXPECT_TRUE(detailStaysOpen()) << "neither the covered close button nor an unmapped key ends the choice";

    // Each pass begins with the menu open and ends by opening it again, so that the Return after
    // the loop has an entry to choose.
    for (const auto& putAway : std::initializer_list<std::function<void()>>{
             [&] { tap({canvas().w / 2, canvas().h / 2}); }, [&] { press(engine::Key::F2); }}) {
        putAway();
        settle();
        EXPECT_FALSE(menu.showMenu);
        EXPECT_FALSE(panel().cp);
        EXPECT_TRUE(panel().isShow) << "the menu takes the tap or key, not the panel beneath";
        tapRow(0);
    }
    EXPECT_THAT(server.received(Cmd::ITEM_BUY), IsEmpty());

    press(engine::Key::Return);
    settle();
    EXPECT_THAT(server.received(Cmd::ITEM_BUY), ElementsAre(request(Cmd::ITEM_BUY, "00 000A")));
    press(engine::Key::F2);
    settle();
    EXPECT_FALSE(panel().isShow) << "with the menu gone the right soft key closes the shop";
}

TEST_F(ItemViews, ATriedOnLookEndsWithItsShopEvenIfTheShopCameTwice) {
    const int head = me().head;
    const Packet shop =
        Packet(Cmd::SHOP).raw(hex("00 01 0001 41 01 000C 00000001 00000000 00 00 01 001F FFFF FFFF FFFF"));
    serve(shop);
    tapRow(0);
    ASSERT_EQ(me().head, 0x1F);
    // This key puts away the row's menu and not the shop, so the same shop arrives again while the
    // first is open. Were the tried-on 0x1F taken for the own head at that moment, the last check
    // would fail.
    press(engine::Key::F2);
    serve(shop);
    press('v');
    settle();
    EXPECT_TRUE(panel().isShowing(Panel::TYPE_MODFUNC));
    EXPECT_FALSE(canvas().panel2);
    EXPECT_EQ(me().head, head);
}

TEST_F(ItemViews, TheDetailSetsOnlyTheNameApartFromTheOptions) {
    serveBag({{0, {GLOVES, 1, {{72, 8}, {0, 40}}}}});
    open(Panel::TYPE_MAIN, Panel::INVENTORY_TAB);
    tapBagSlot(panel(), 0);
    ASSERT_TRUE(panel().cp);
    // Option 72 has no line of its own here but joins the name as [+8]. The name carries two marks
    // before its text, the option line one.
    EXPECT_THAT(panel().cp->says, testing::IsSupersetOf({"|7|1|Găng tay [+8]", "|1|Tấn công+40"}));
}

TEST_F(ItemViews, TheBoxGivesOutOnlyTheItemThatWasChosen) {
    serveBox({{22, {STONE}}});
    serve(Cmd::BOX, "01 00");
    // Opens the second page. Row 0 holds the page buttons and a page takes 20 entries, so row 3 is
    // entry 20 + 3 - 1 = 22, which is hex 16 in the request.
    tapRow(0, 130);
    tapRow(3);
    choose("Lấy ra");
    tapRow(3);
    // The slot gets another item while the menu for the old one is open. The choice must then send
    // nothing, which leaves the first request as the only one.
    serveBox({{22, {SHARD}}});
    choose("Lấy ra");
    EXPECT_THAT(server.received(Cmd::GET_ITEM), ElementsAre(request(Cmd::GET_ITEM, "00 16")));
}

TEST_F(ItemViews, ThePagedBagCountsOnBehindTheWornSlots) {
    ModFunc::GI().isInventory = false;
    serveBag({{20, {GLOVES}}});
    open(Panel::TYPE_MAIN, Panel::INVENTORY_TAB);
    tap({panel().xScroll + 130, panel().yScroll + 10});
    settle();
    // The worn slots count as the first entries of the paged list. Row 1 + WORN_SLOTS of the
    // second page is entry 20 + WORN_SLOTS, and thus bag slot 20, hex 14.
    tapRow(1 + WORN_SLOTS);
    choose(mResources::USE);
    EXPECT_THAT(server.received(Cmd::GET_ITEM), HasPayload("04 14"));
}

TEST_F(ItemViews, AStackIsConsignedByQuantityAndThenPrice) {
    serve(Cmd::SHOP, "02 05 0000 01 00 0000 01 00 0000 01 00 0000 01 00"
                     "0000 01 01 000A 0007 FFFFFFFF FFFFFFFF 00 00000005 01 00 00 00");
    tapRow(second(), 0);
    choose("vàng");
    answer("6");
    EXPECT_EQ(dialogText(), "Nhập sai số lượng, vui lòng nhập lại");
    pressDialogButton("OK");
    answer("4");
    answer("256");
    // The refused 6 leaves no trace. The request puts the price of 256 first, as 00000100, and the
    // quantity of 4 after it, although they were asked for the other way round.
    EXPECT_THAT(server.received(Cmd::KIGUI), ElementsAre(request(Cmd::KIGUI, "00 0007 00 00000100 00000004")));
}

TEST_F(ItemViews, TheSecondPetHasMovesOfItsOwn) {
    serveBag({{4, {GLOVES}}});
    servePet(Cmd::PET2_INFO);
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_PET2_MAIN));
    EXPECT_EQ(panel().cmx, 0);
    tapRow(1);
    choose("Bỏ ra");
    tapBagSlot(second(), 4);
    choose(mResources::MOVEFORPET);
    // Taking off sends 09 with the pet's slot 1, and putting on sends 08 with bag slot 4.
    EXPECT_THAT(server.received(Cmd::GET_ITEM),
                ElementsAre(request(Cmd::GET_ITEM, "09 01"), request(Cmd::GET_ITEM, "08 04")));
}

TEST_F(ItemViews, ALongOptionLineOfATradeOrCombineRowEndsInsideTheRow) {
    // The last two pixels of the first row's option line show nothing but the row.
    const auto endsInside = [this](Panel& on) {
        const Rect row = rowArea(on, 0);
        return isBare({row.right() - 2, row.y + 12, 2, 9});
    };
    serveBag({{2, {GLOVES, 1, {{0, 40}, {72, 8}, {93, 3}, {6, 500}}}}});
    addPlayer(5);
    serve(Cmd::GIAO_DICH, "01 00000005");
    serve(Packet(Cmd::GIAO_DICH, 6).i32(0).i8(1).i16(GLOVES).i32(1).i8(3).raw(hex("00 0028 48 0008 5D 0003")));
    EXPECT_TRUE(endsInside(second())) << "trade";

    serve(Packet(Cmd::COMBINNE, 0).utf("Chọn đồ").utf("Nâng cấp"));
    tapBagSlot(second(), 2);
    choose("");
    // One row for the gloves and one for the button. Without the gloves, row 0 would be the
    // button, and the check would pass on a row with no option line.
    ASSERT_EQ(panel().view()->rowCount(), 2);
    EXPECT_TRUE(endsInside(panel())) << "combine";
}

TEST_F(ItemViews, AForgedItemsCountIsWholeBetweenItsCellsSides) {
    constexpr int WHITE = 0xFFFFFF;
    const Rect cell{40, 40, 28, 28};
    // As in the first column of a list, where the list's edge cuts what lies left of the cell.
    const Rect column{cell.x, 0, cell.w, 200};
    for (const int stars : {2, 12}) {
        serveBag({{0, {GLOVES, 1, {{102, stars}}}}});
        // The number is first drawn alone with room on all sides, and its white pixels are the
        // measure for the clipped drawing below. Two stars give one digit and twelve give two, the
        // wider case.
        draw([&](mGraphics& g) { mFont::tahoma_7b_white.drawString(g, std::to_string(stars), 100, 100, mFont::LEFT); });
        const int whole = countPixels({90, 90, 40, 30}, WHITE);
        draw([&](mGraphics& g) {
            g.setClip(column);
            itemPainter::paintMarks(g, *me().arrItemBag[0], cell);
        });
        EXPECT_EQ(countPixels(column, WHITE), whole) << stars << " stars";
    }
}

// The room and the gold a customer starts with, and what an order for 26 shirts must then come to.
struct ShopCase {
    int freeSlots;
    int64_t gold;
    int bought;
    /// "{}" stands for the shirt's name.
    std::string_view notice;
};

// GoogleTest finds this by the type's namespace and prints it in place of the raw bytes when a
// case fails.
void PrintTo(const ShopCase& shop, std::ostream* out) {
    *out << shop.freeSlots << " free slots, " << shop.gold << " gold";
}

/// The second tab, which the sandbox answers, before the merchant's shop with so much room in the bag and gold.
class ShopWithSandbox : public PanelFixture, public testing::WithParamInterface<ShopCase> {
protected:
    ShopWithSandbox() {
        const auto [freeSlots, gold, bought, notice] = GetParam();
        // Empties the bag at its own size, then fills all but its last freeSlots slots with
        // gloves. With 30 free slots in a bag of 30 the filled range is empty; more free slots
        // than the bag has would put the range's end before its beginning.
        player = &world.enterGame(1, [=](sandbox::Player& newcomer) {
            newcomer.bag = sandbox::Slots(newcomer.bag.size());
            std::fill(newcomer.bag.begin(), newcomer.bag.end() - freeSlots, sandbox::Item{sandbox::item::GLOVES});
            newcomer.gold = gold;
        });
        settle();
        Service::gI().confirmMenu(sandbox::MERCHANT, 0);
        settle();
    }

    // Counts slots and not quantities, which is the number of pieces only for items that do not
    // stack.
    static int owned(int templateId) {
        return static_cast<int>(std::ranges::count_if(
            me().arrItemBag, [&](const Ref<Item>& item) { return item && item->template_->id == templateId; }));
    }

    sandbox::Player* player = nullptr;
};

constexpr int SHIRT_PRICE = 5'000;

// Each shirt takes a slot of its own, so as many come as the bag and the purse allow, and each is paid for.
TEST_P(ShopWithSandbox, BuyingManyPiecesThatDoNotStackGivesWhatTheBagAndThePurseAllow) {
    const auto [freeSlots, gold, bought, notice] = GetParam();
    // The shirts of the races have consecutive template ids, so race 0 gets SHIRT itself and race
    // 2 the second one after it.
    const int shirt = sandbox::item::SHIRT + player->race;
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_SHOP));
    tapRow(0);
    choose("Mua Nhiều");
    answer("26");
    EXPECT_EQ(owned(shirt), bought);
    // A full order costs 26 * 5,000 = 130,000 and leaves 870,000 of a million. A purse of 15,100
    // pays for 3 shirts and keeps 100.
    EXPECT_EQ(me().xu, gold - int64_t{SHIRT_PRICE} * bought);
    std::string expected(notice);
    if (const size_t name = expected.find("{}"); name != std::string::npos)
        expected.replace(name, 2, world.server.catalog.items.at(shirt).name);
    EXPECT_EQ(newestNotice(), expected);
}

// The order is met in full, bounded by the bag, bounded by the purse, and refused altogether,
// first for want of a slot and then for want of a single gold piece. The empty first argument
// leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, ShopWithSandbox,
                         testing::Values(ShopCase{30, 1'000'000, 26, "Đã mua 26 {}"},
                                         ShopCase{5, 1'000'000, 5, "Chỉ mua được 5/26 {} vì hành trang đã đầy"},
                                         ShopCase{30, 3 * SHIRT_PRICE + 100, 3,
                                                  "Chỉ mua được 3/26 {} vì không đủ vàng"},
                                         ShopCase{0, 1'000'000, 0, "Hành trang đã đầy"},
                                         ShopCase{30, SHIRT_PRICE - 1, 0, "Bạn không đủ vàng"}));

class Combining : public PanelFixture {
protected:
    Combining() {
        serveBag({{2, {GLOVES}}, {5, {STONE}}});
        serve(opening());
    }

    static Packet opening() { return Packet(Cmd::COMBINNE, 0).utf("Chọn đồ").utf("Nâng cấp"); }

    void list(int slot) {
        tapBagSlot(second(), slot);
        choose("");
    }
};

TEST_F(Combining, TheButtonSendsTheSlotsUnlessOneHasChanged) {
    list(2);
    list(5);
    // Slot 5 now holds another item than the one listed, so the button must send nothing. That the
    // button is in row 2 again after slot 5 is listed once more shows that the outdated entry had
    // left the list.
    serveBag({{2, {GLOVES}}, {5, {SHARD}}});
    tapRow(2);
    EXPECT_THAT(server.received(Cmd::COMBINNE), IsEmpty());
    list(5);
    tapRow(2);
    EXPECT_THAT(server.received(Cmd::COMBINNE), HasPayload("01 02 02 05"));
}

TEST_F(Combining, ACraftWithoutItemsPlaysToItsEndAndClosesThePanel) {
    serve(Cmd::COMBINNE, "07 0064");
    // The work counts as unfinished from the message until it has played out, and closing the
    // panel must not come before that end.
    EXPECT_FALSE(panel().isDoneCombine());
    EXPECT_TRUE(stepUntil([] { return !panel().isShow; }));
    EXPECT_TRUE(panel().isDoneCombine());
}

TEST_F(Combining, AViewThatOpensWhileTheLastSlidesOutBeginsEmpty) {
    list(2);
    // Only starts the sliding out, as no settle follows, so the same kind of view opens while the
    // old one is still there. A list carried over from it would give two rows in place of the
    // button's one.
    panel().hide();
    serve(opening());
    EXPECT_EQ(panel().view()->rowCount(), 1);
}

} // namespace
} // namespace kav
