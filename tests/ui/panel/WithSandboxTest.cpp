/*
 * Plays the panel's services against the sandbox server: menus, shops, a trade between two tabs,
 * achievements and the smith. Requests go straight through Service, without taps on rows, and
 * settle() then gives the answers time to arrive before the client's own character, bag and panel
 * are read. A world has to be entered first, and entering a tab chooses whose character and panel
 * the following lines see. Many expected amounts are differences from values read before the
 * request.
 */
#include "Mod/AutomationTest.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/ui/panel/Archivement.h"
#include "client/ui/panel/Panel.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/items/ItemOption.h"
#include "sandbox/belongings/Growth.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/world/Items.h"

#include <map>
#include <set>

namespace kav {
namespace {

class PanelWithSandbox : public AutomationInWorld {
protected:
    static Panel& panel() { return *GameCanvas::gI().panel; }

    // The unpainted steps let an answer and the panel's movement play out cheaply; the three
    // painted ones then run the drawing code on the result. Painting is left off for what follows.
    void settle() {
        stepUnpainted(30);
        painting = true;
        step(3);
        painting = false;
    }

    // Sums over stacks, since a kind may fill several slots; empty slots are null and add nothing.
    static int owned(int templateId) {
        int count = 0;
        for (const Ref<Item>& item : me().arrItemBag)
            count += item && item->template_->id == templateId ? item->quantity : 0;
        return count;
    }
};

TEST_F(PanelWithSandbox, EveryServiceOpensItsView) {
    constexpr int SMITH = 21;
    const struct {
        int npc, row;
        Panel::Type view;
    } services[] = {
        {sandbox::MERCHANT, 0, Panel::TYPE_SHOP},
        {sandbox::MERCHANT, 1, Panel::TYPE_SHOP},
        {sandbox::MERCHANT, 2, Panel::TYPE_SHOP},
        {sandbox::MERCHANT, 3, Panel::TYPE_SHOP},
        {sandbox::MERCHANT, 4, Panel::TYPE_SHOP},
        {sandbox::MERCHANT, 5, Panel::TYPE_BOX},
        {sandbox::MERCHANT, 7, Panel::TYPE_SHOP},
        {sandbox::MASTER, 0, Panel::TYPE_SPEACIALSKILL},
        {sandbox::MASTER, 1, Panel::TYPE_ARCHIVEMENT},
        {sandbox::MASTER, 4, Panel::TYPE_TOP},
        {SMITH, 0, Panel::TYPE_COMBINE},
    };
    world.enterGame();
    for (const auto& service : services) {
        Service::gI().confirmMenu(service.npc, service.row);
        settle();
        EXPECT_TRUE(panel().isShowing(service.view)) << "NPC " << service.npc << ", row " << service.row;
        // The panel is closed between services, so that a view left from the last one cannot pass
        // for the next, as several share a type.
        panel().hide();
        settle();
    }
}

TEST_F(PanelWithSandbox, TwoTabsTrade) {
    enum { INVITE, ACCEPT, PUT, LOCK = 5, CONFIRM = 7 };
    const int first =
        world.enterGame(0, [](sandbox::Player& player) { player.bag[0] = sandbox::Item{sandbox::item::GEM, 9}; }).id;
    const int second = world.enterGame(1).id;
    // Tab 1 entered last, so this is the second player's gold. It serves for both checks at the
    // end, which holds only while both characters begin with the same amount.
    const int64_t gold = me().xu;
    const auto send = [&](int tab, int request, int player = -1, int slot = -1, int amount = -1) {
        enter(tab);
        Service::gI().giaodich(request, player, slot, amount);
        settle();
    };
    settle();
    send(0, INVITE, second);
    send(1, ACCEPT, first);
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_GIAODICH));
    // Four of the nine gems in slot 0 go against 1000 gold, for which the slot is -1. So tab 1
    // ends with 4 gems and tab 0 with 9 - 4 = 5.
    send(0, PUT, -1, 0, 4);
    send(1, PUT, -1, -1, 1000);
    send(0, LOCK);
    send(1, LOCK);
    send(0, CONFIRM);
    send(1, CONFIRM);
    EXPECT_FALSE(panel().isShow);
    EXPECT_EQ(std::pair(owned(sandbox::item::GEM), me().xu), std::pair(4, gold - 1000));
    enter(0);
    EXPECT_EQ(std::pair(owned(sandbox::item::GEM), me().xu), std::pair(5, gold + 1000));
}

TEST_F(PanelWithSandbox, AnAchievementPaysTheRedGemsItNames) {
    world.enterGame();
    Service::gI().confirmMenu(sandbox::MASTER, 1);
    settle();
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_ARCHIVEMENT));
    const auto money = [] { return std::pair(me().luong, me().luongKhoa); };
    const auto [gems, redGems] = money();
    Service::gI().getArchivemnt(0);
    settle();
    // The plain gems are compared as well, so a reward paid into the wrong purse fails.
    EXPECT_EQ(money(), std::pair(gems, redGems + me().arrArchive[0]->money));
}

TEST_F(PanelWithSandbox, BuyingSeveralAndTakingAllGiftsSayWhatArrived) {
    world.enterGame();
    const int beans = owned(sandbox::item::BEAN);
    Service::gI().confirmMenu(sandbox::MERCHANT, 0);
    settle();
    Service::gI().buyItem(0, sandbox::item::BEAN, 5);
    settle();
    EXPECT_EQ(owned(sandbox::item::BEAN), beans + 5);
    EXPECT_EQ(lastNotice(), "Đã mua 5 Đậu thần");

    enum { GIFTS = 3, TAKE_ALL = 2 };
    Service::gI().confirmMenu(sandbox::MERCHANT, GIFTS);
    settle();
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_SHOP));
    // Taking all goes out as a purchase that names no single item, so id and amount are 0.
    Service::gI().buyItem(TAKE_ALL, 0, 0);
    settle();
    EXPECT_EQ(lastNotice(), "Bạn nhận được Đậu thần, Capsule, Mảnh đá vụn, 20 Ngọc, 10 Hồng ngọc");
    EXPECT_EQ(me().arrItemShop[0].size(), 0);
}

// Every piece of equipment on offer, in each shop and on each page of the market, raises the figure of its kind, and
// that one first: its detail compares the first option with the worn piece's.
TEST_F(PanelWithSandbox, EveryOfferRaisesTheFigureOfItsKind) {
    enum { DAMAGE = 0, HP = 6, KI = 7, CRITICAL = 14, ARMOUR = 47 };
    const std::map<int, int> figureOfType{{0, ARMOUR}, {1, HP}, {2, DAMAGE}, {3, KI}, {4, CRITICAL}};
    const std::set<int> figures{DAMAGE, HP, KI, CRITICAL, ARMOUR};
    std::vector<std::string> misfits;
    // Counted so that shops with nothing to sell cannot pass unseen.
    int pieces = 0;
    const auto check = [&](const Item& offer) {
        const auto figure = figureOfType.find(offer.template_->type);
        if (figure == figureOfType.end())
            return;
        ++pieces;
        // An option outside the five figures is let through unless it comes first. For type 0,
        // options 47 and 72 pass, while 6 and 47 fail on both counts: the piece raises two
        // figures, and the first is not 47.
        std::vector<int> raised;
        for (const ItemOption& option : offer.itemOption) {
            if (figures.contains(option.id()))
                raised.push_back(option.id());
        }
        const int first = offer.itemOption.empty() ? -1 : offer.itemOption[0].id();
        if (raised != std::vector{figure->second} || first != figure->second)
            misfits.push_back(
                text::concat(offer.template_->name, " raises ", testing::PrintToString(raised), ", first ", first));
    };
    const auto checkShown = [&](int list) {
        for (const Ref<Item>& offer : me().arrItemShop[list])
            check(*offer);
        return !me().arrItemShop[list].empty();
    };

    world.enterGame();
    enum { SHOP, LESSONS, EXCHANGE, GIFTS, STOCK, MARKET = 7, MARKET_TABS = 4, TURN_PAGE = 4 };
    for (const int row : {SHOP, LESSONS, EXCHANGE, GIFTS, STOCK}) {
        Service::gI().confirmMenu(sandbox::MERCHANT, row);
        settle();
        for (int list = 0; list < me().arrItemShop.size(); ++list)
            checkShown(list);
        panel().hide();
        settle();
    }
    Service::gI().confirmMenu(sandbox::MERCHANT, MARKET);
    settle();
    for (int tab = 0; tab < MARKET_TABS; ++tab) {
        // Page 0 is asked for unchecked, since the list still holds whatever was shown before.
        // From then on the condition checks the page that arrived last, and the body asks for the
        // next, so each page is counted once and the first empty one ends the loop.
        for (int page = 0; page == 0 || checkShown(tab); ++page) {
            Service::gI().kigui(TURN_PAGE, 0, tab, page, 0);
            settle();
        }
    }
    EXPECT_THAT(misfits, testing::IsEmpty());
    EXPECT_EQ(pieces, 5 + 5 + 30) << "five pieces in the shop, five in the exchange and thirty in the market";
}

// A new character can take gem stacks as gifts, and the smith gathers them into the purse.
TEST_F(PanelWithSandbox, GiftedGemsCanBeGathered) {
    enum { GIFTS = 3, TAKE_ALL = 2, GATHER = 4 };
    constexpr int SMITH = 21;
    world.enterGame();
    const int gems = me().luong, lockedGems = me().luongKhoa;
    // With none at the start, the 20 and 10 found below can come only from the gifts.
    ASSERT_EQ(owned(sandbox::item::GEM) + owned(sandbox::item::LOCKED_GEM), 0);
    Service::gI().confirmMenu(sandbox::MERCHANT, GIFTS);
    settle();
    Service::gI().buyItem(TAKE_ALL, 0, 0);
    settle();
    ASSERT_EQ(owned(sandbox::item::GEM), 20);
    ASSERT_EQ(owned(sandbox::item::LOCKED_GEM), 10);

    Service::gI().confirmMenu(SMITH, GATHER);
    settle();
    MyVector<Item> stacks;
    for (const Ref<Item>& item : me().arrItemBag) {
        if (item && (item->template_->id == sandbox::item::GEM || item->template_->id == sandbox::item::LOCKED_GEM))
            stacks.addElement(item);
    }
    Service::gI().combine(1, stacks);
    // The notice may come only after the smith's work has played out, longer than settle() waits,
    // so this steps until it shows, up to a limit of 800.
    EXPECT_TRUE(stepUntil([] { return lastNotice() == "Con gom được 20 ngọc và 10 hồng ngọc"; }, 800));
    EXPECT_EQ(me().luong, gems + 20);
    EXPECT_EQ(me().luongKhoa, lockedGems + 10);
    EXPECT_EQ(owned(sandbox::item::GEM) + owned(sandbox::item::LOCKED_GEM), 0);
}

} // namespace
} // namespace kav
