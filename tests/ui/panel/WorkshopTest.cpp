#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Combine.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Items.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

using testing::HasSubstr;
namespace item = sandbox::item;

constexpr int UPGRADE_STONE = 220;
constexpr int LEVEL = 72, DAMAGE = 0, HP = 6, CRITICAL = 14;

/// The second tab at the smith, with 30 gems in its bag beside what every new character carries.
class Workshop : public PanelFixture {
protected:
    Workshop() {
        world.enterGame(1, [](sandbox::Player& player) { player.bag[39] = sandbox::Item{item::GEM, 30}; });
        settle();
    }

    /// Chooses the work from the smith's menu, puts the bag items of those kinds into the list and presses the button.
    /// Gives the notice that answered. One that tells an outcome comes once the outcome has played, since the outcome
    /// darkens the screen and a notice shown meanwhile would be gone unseen.
    std::string work(std::string_view caption, std::initializer_list<int> kinds) {
        Service::gI().chat("smith");
        settle();
        choose(caption);
        EXPECT_TRUE(panel().isShowing(Panel::TYPE_COMBINE));
        MyVector<Item> chosen;
        for (int kind : kinds)
            chosen.addElement(inBag(kind));
        // Whatever was told before has gone, so that the answer is the one that shows.
        EXPECT_TRUE(stepUntil([] { return newestNotice().empty(); }));
        // The button shows the wait box as it sends, and the answer, an outcome or a refusal, ends the wait.
        InfoDlg::gI().showWait();
        Service::gI().combine(1, chosen);
        settle();
        EXPECT_FALSE(InfoDlg::gI().isShow) << "the answer leaves the wait box up";
        while (!panel().isDoneCombine()) {
            step();
            EXPECT_EQ(newestNotice(), "") << "a notice told while the outcome plays";
        }
        EXPECT_TRUE(stepUntil([] { return !newestNotice().empty(); }, 200));
        return newestNotice();
    }

    static Ref<Item> inBag(int templateId) {
        for (const Ref<Item>& item : me().arrItemBag) {
            if (item && item->template_->id == templateId)
                return item;
        }
        return nullptr;
    }
    static int countInBag(int templateId) {
        const Ref<Item> item = inBag(templateId);
        return item ? item->quantity : 0;
    }
    static int optionOf(int templateId, int option) {
        const auto found = inBag(templateId)->findOption(option);
        return found ? found->param : 0;
    }
};

// Each work takes its price and what it uses up, changes the bag as its caption says, and says what it did. A trial
// may fail: then it says so, and only the price and the materials are gone.
TEST_F(Workshop, EachWorkDoesWhatItsCaptionSays) {
    struct Case {
        const char* caption;
        std::initializer_list<int> chosen;
        int64_t goldTaken;
        std::function<void(const std::string& notice)> check;
    };
    const Case cases[] = {
        {"Nâng cấp",
         {item::GLOVES},
         1'000'000,
         [](const std::string& notice) {
             EXPECT_EQ(notice, "Găng da đã lên cấp 1");
             EXPECT_EQ(optionOf(item::GLOVES, DAMAGE), 33);
             EXPECT_EQ(optionOf(item::GLOVES, LEVEL), 1);
             EXPECT_EQ(countInBag(item::STONE_SHARD), 89) << "ten shards stand in for a stone";
             const auto& list = Combine::gI().vItemCombine;
             ASSERT_EQ(list.size(), 1);
             EXPECT_EQ(list.elementAt(0), inBag(item::GLOVES)) << "the list shows the upgraded item";
         }},
        {"Chế tạo",
         {item::GOLD_BAR, item::STONE_SHARD},
         0,
         [](const std::string& notice) {
             EXPECT_EQ(notice, "Con nhận được La bàn");
             EXPECT_EQ(countInBag(item::GOLD_BAR), 22);
             EXPECT_EQ(countInBag(item::STONE_SHARD), 79);
             EXPECT_EQ(optionOf(item::RADAR, CRITICAL), 5);
         }},
        {"Nhập đá",
         {item::STONE_SHARD},
         0,
         [](const std::string& notice) {
             EXPECT_EQ(notice, "Con nhận được 7 Đá nâng cấp");
             EXPECT_EQ(countInBag(UPGRADE_STONE), 7);
             EXPECT_EQ(countInBag(item::STONE_SHARD), 9);
         }},
        {"Gom ngọc",
         {item::GEM},
         0,
         [](const std::string& notice) {
             EXPECT_EQ(notice, "Con gom được 30 ngọc và 0 hồng ngọc");
             EXPECT_FALSE(inBag(item::GEM));
             EXPECT_EQ(me().luong, 530);
         }},
        {"Chuyển hóa",
         {item::TROUSERS, item::SHOES},
         2'000'000,
         [](const std::string& notice) {
             EXPECT_THAT(notice, HasSubstr("7 cấp của Quần"));
             EXPECT_THAT(notice, HasSubstr("đã chuyển sang Giày lữ hành"));
             EXPECT_EQ(optionOf(item::TROUSERS, LEVEL), 0);
             EXPECT_EQ(optionOf(item::TROUSERS, HP), 120);
             EXPECT_EQ(optionOf(item::SHOES, LEVEL), 7);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        const int64_t gold = me().xu;
        const std::string notice = work(each.caption, each.chosen);
        EXPECT_EQ(me().xu, gold - each.goldTaken);
        each.check(notice);
    }
}

// A trial takes its price whether it comes off or not; on failure the item stays as it was, or no compass is made.
// Both ways are met within a few attempts, since the sandbox's chances run the same way each time.
TEST_F(Workshop, ATrialMayFailAndIsPaidForEitherWay) {
    bool upgraded = false, notUpgraded = false;
    for (int attempt = 0; attempt < 8 && !(upgraded && notUpgraded); ++attempt) {
        const int64_t gold = me().xu;
        const int level = optionOf(item::GLOVES, LEVEL), damage = optionOf(item::GLOVES, DAMAGE);
        const std::string notice = work("Thử vận", {item::GLOVES});
        EXPECT_EQ(me().xu, gold - 500'000);
        const bool rose = optionOf(item::GLOVES, LEVEL) == level + 1;
        EXPECT_EQ(optionOf(item::GLOVES, DAMAGE), rose ? damage + 3 : damage);
        EXPECT_EQ(notice, rose ? text::concat("May quá! Găng da đã lên cấp ", level + 1)
                               : text::concat("Thất bại, Găng da vẫn ở cấp ", level, ". Mất 500 K vàng"));
        (rose ? upgraded : notUpgraded) = true;
    }
    EXPECT_TRUE(upgraded && notUpgraded);

    bool made = false, notMade = false;
    for (int attempt = 0; attempt < 8 && !(made && notMade); ++attempt) {
        const int bars = countInBag(item::GOLD_BAR), shards = countInBag(item::STONE_SHARD);
        const auto compasses = [] {
            return std::ranges::count_if(
                me().arrItemBag, [](const Ref<Item>& item) { return item && item->template_->id == item::RADAR; });
        };
        const auto before = compasses();
        const std::string notice = work("Chế thử", {item::GOLD_BAR, item::STONE_SHARD});
        EXPECT_EQ(countInBag(item::GOLD_BAR), bars - 1);
        EXPECT_EQ(countInBag(item::STONE_SHARD), shards - 5);
        const bool crafted = compasses() > before;
        EXPECT_EQ(notice, crafted ? "Con nhận được La bàn" : "Chế thử thất bại, mất 1 Thỏi vàng và 5 Mảnh đá vụn");
        (crafted ? made : notMade) = true;
    }
    EXPECT_TRUE(made && notMade);
}

// A work given the wrong things says what it needs, and takes nothing; so does one whose piece is at the top level,
// one without room in the bag for what it makes, and one that its owner cannot pay for. Those last three first change
// the character on the server, each on top of the one before.
TEST_F(Workshop, AWorkWithoutWhatItNeedsSaysSoAndTakesNothing) {
    sandbox::Player& player = world.player(1);
    const auto slotOf = [&player](int kind) {
        return std::ranges::find_if(player.bag, [kind](const auto& slot) { return slot && slot->kind == kind; });
    };
    const struct {
        const char* caption;
        std::initializer_list<int> chosen;
        const char* notice;
        std::function<void()> prepare = [] {};
    } cases[] = {
        {"Nâng cấp", {item::STONE_SHARD}, "Chọn một trang bị 1 Tr vàng và 1 Đá nâng cấp hoặc 10 Mảnh đá vụn"},
        {"Chuyển hóa", {item::GLOVES, item::SHOES}, "Chọn trang bị có cấp rồi trang bị nhận cấp 2 Tr vàng"},
        {"Chế tạo", {item::GOLD_BAR}, "Chọn 3 Thỏi vàng và 10 Mảnh đá vụn để chế La bàn"},
        {"Nâng cấp",
         {item::GLOVES},
         "Găng da đã đạt cấp tối đa",
         [&] { (*slotOf(item::GLOVES))->options.push_back({LEVEL, 8}); }},
        {"Nhập đá",
         {item::STONE_SHARD},
         "Hành trang đã đầy",
         [&] {
             for (auto& slot : player.bag)
                 slot = slot.value_or(sandbox::Item{item::SHOES});
         }},
        {"Chuyển hóa", {item::TROUSERS, item::SHOES}, "Bạn không đủ vàng", [&] { player.gold = 0; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.notice);
        each.prepare();
        const int64_t gold = me().xu;
        const int bars = countInBag(item::GOLD_BAR), shards = countInBag(item::STONE_SHARD);
        EXPECT_EQ(work(each.caption, each.chosen), each.notice);
        EXPECT_EQ(me().xu, gold);
        EXPECT_EQ(countInBag(item::GOLD_BAR), bars);
        EXPECT_EQ(countInBag(item::STONE_SHARD), shards);
        EXPECT_FALSE(optionOf(item::GLOVES, LEVEL));
    }
}

} // namespace
} // namespace kav
