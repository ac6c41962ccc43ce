/*
 * Plays whole errands against the sandbox: a chat word calls up a service, taps on the two panels
 * pick items and entries, and the character, bag, notices and map that result are checked. The
 * helpers look items up by template id, since the slot in which an item lies is the sandbox's
 * choice, and turn that slot into a row and a column of the list. Between the steps, settle and
 * stepUntil let updates pass so that the answers can come in; a step without them meets a client
 * that is still waiting.
 */
#include "client/net/Service.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Items.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

/// The second tab, which the sandbox goes on answering, plays whole errands by pointer.
class Errands : public PanelFixture {
protected:
    Errands() {
        world.enterGame(1);
        settle();
    }

    void callOn(std::string_view chatWord, std::string_view service) {
        Service::gI().chat(chatWord);
        settle();
        choose(service);
    }

    // Gives the first match, or null if no slot holds the template. Empty slots are null
    // references, so each is tested before its template is read.
    static Ref<Item> inBag(int templateId) {
        const auto& bag = me().arrItemBag;
        const auto found =
            std::ranges::find_if(bag, [&](const Ref<Item>& item) { return item && item->template_->id == templateId; });
        return found == bag.end() ? nullptr : *found;
    }

    // The list begins with one row for each worn slot, and then holds six bag cells to a row, each
    // 29 wide. Slot 8 thus lies in row arrItemBody.size() + 1 at x = 29 * 2 + 14 = 72, near the
    // middle of its cell. The item must be in the bag, as the result of inBag is used unchecked.
    void tapInBag(Panel& on, int templateId) {
        const int slot = inBag(templateId)->indexUI;
        tapRow(on, me().arrItemBody.size() + slot / 6, 29 * (slot % 6) + 14);
    }
};

TEST_F(Errands, APurchaseIsPaidAndArrivesInTheBag) {
    const int gems = me().luong;
    callOn("shop", "Cửa hàng");
    tapRow(4);
    choose("Mua bằng");
    EXPECT_TRUE(inBag(sandbox::item::RADAR));
    EXPECT_EQ(me().luong, gems - 12);
    EXPECT_FALSE(canvas().currentDialog) << "the wait is over";
}

TEST_F(Errands, TheSmithAddsAStar) {
    callOn("smith", "Pha lê");
    tapInBag(second(), sandbox::item::GLOVES);
    choose(mResources::use_for_combine);
    // The gloves fill row 0 of the work's list, so its button has moved down to row 1.
    tapRow(1);
    choose("Nâng cấp");
    EXPECT_TRUE(stepUntil([] { return panel().isDoneCombine(); }));
    EXPECT_EQ(inBag(sandbox::item::GLOVES)->findOption(Item::OPT_MAXSTARSLOT)->param, 2);
    EXPECT_TRUE(panel().isShowing(Panel::TYPE_COMBINE) && canvas().panel2);
}

// The smith's refusal ends the wait as it is told; the outcome of a work that plays ends it as it starts, and its
// notice waits for the end of it.
TEST_F(Errands, TheSmithsRefusalEndsTheWaitAtOnce) {
    // No settle follows the tap on the button, so that the stepUntil calls below can watch the
    // answer come in within their 30 steps.
    const auto press = [this](int item) {
        tapInBag(second(), item);
        choose(mResources::use_for_combine);
        tap(rowPoint(panel(), 1));
    };
    const std::string refusal = "Chọn một trang bị 1 Tr vàng và 1 Đá nâng cấp hoặc 10 Mảnh đá vụn";
    callOn("smith", "Nâng cấp");
    press(sandbox::item::STONE_SHARD);
    ASSERT_TRUE(stepUntil([&] { return newestNotice() == refusal; }, 30));
    EXPECT_FALSE(InfoDlg::gI().isShow) << "the refusal leaves the wait box up";
    EXPECT_TRUE(panel().isShowing(Panel::TYPE_COMBINE)) << "a refusal leaves the work open for another try";

    // Takes the shards off the list again, so that the gloves come into row 0 and the button is
    // once more in row 1, where press taps it.
    tapRow(0);
    choose(mResources::GETOUT);
    // Without this the old refusal could still be the newest notice when the test expects none.
    GameScr::gI().info1->info.infoWaitToShow.removeAllElements();
    press(sandbox::item::GLOVES);
    ASSERT_TRUE(stepUntil([] { return !panel().isDoneCombine(); }, 30)) << "the upgrade plays";
    EXPECT_FALSE(InfoDlg::gI().isShow);
    EXPECT_EQ(newestNotice(), "");
    EXPECT_TRUE(stepUntil([] { return newestNotice() == "Găng da đã lên cấp 1"; }, 400));
}

TEST_F(Errands, ACapsuleTakesItsOwnerToTheChosenMap) {
    // Kept as a number, because the bag is searched anew after the journey.
    const int capsules = inBag(sandbox::item::CAPSULE)->quantity;
    open(Panel::TYPE_MAIN, Panel::INVENTORY_TAB);
    tapInBag(panel(), sandbox::item::CAPSULE);
    choose(mResources::USE);
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_MAPTRANS));
    tapRow(1);
    EXPECT_TRUE(stepUntil([] { return TileMap::gI().mapID == 7; }));
    EXPECT_EQ(inBag(sandbox::item::CAPSULE)->quantity, capsules - 1);
}

} // namespace
} // namespace kav
