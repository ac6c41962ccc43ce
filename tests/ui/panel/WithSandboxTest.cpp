#include "Mod/AutomationTest.h"
#include "client/net/Service.h"
#include "client/ui/panel/Archivement.h"
#include "client/ui/panel/Panel.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "sandbox/belongings/Growth.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/world/Items.h"

namespace kav {
namespace {

class PanelWithSandbox : public AutomationInWorld {
protected:
    static Panel& panel() { return *GameCanvas::gI().panel; }

    void settle() {
        stepUnpainted(30);
        painting = true;
        step(3);
        painting = false;
    }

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
        panel().hide();
        settle();
    }
}

TEST_F(PanelWithSandbox, TwoTabsTrade) {
    enum { INVITE, ACCEPT, PUT, LOCK = 5, CONFIRM = 7 };
    const int first =
        world.enterGame(0, [](sandbox::Player& player) { player.bag[0] = sandbox::Item{sandbox::item::GEM, 9}; }).id;
    const int second = world.enterGame(1).id;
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
    Service::gI().buyItem(TAKE_ALL, 0, 0);
    settle();
    EXPECT_EQ(lastNotice(), "Bạn nhận được Đậu thần, Capsule, Mảnh đá vụn");
    EXPECT_EQ(me().arrItemShop[0].size(), 0);
}

} // namespace
} // namespace kav
