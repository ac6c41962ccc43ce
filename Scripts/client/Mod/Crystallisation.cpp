/*
 * Drives one item through repeated combine requests at an NPC until its star count reaches the
 * typed target. The player's side sets the item and target and switches the run on; the coroutine
 * then loops through checking means, selling gold bars, offering the item and answering the NPC's
 * menu. The hub's flag and `job_` go on and off together through `start` and `switchOff`. Server
 * texts can also end the run or lower its target from outside the loop. The checking helpers may
 * stop the job themselves, so they report that and the loop returns at once.
 */
#include "client/Mod/Crystallisation.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Sound.h"
#include "client/platform/Text.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Combine.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

using namespace std::chrono_literals;

constexpr int WORKSHOP_MAP = 5;
constexpr int64_t GOLD_FOR_A_TRY = 5'000'000;
// Forty tries' worth at 5,000,000 each. Selling begins on a shortage but goes on up to this sum,
// so that the loop does not go back to selling after every try.
constexpr int64_t GOLD_TO_SELL_UP_TO = 200'000'000;
constexpr int REQUESTS_PER_BATCH = 15;
constexpr int COMBINE_ITEMS = 1;

bool isMenuShown() {
    return GameCanvas::gI().menu->showMenu;
}

bool hasGoldBar() {
    return static_cast<bool>(Play::findItem(Play::GOLD_BAR));
}

int64_t gold() {
    return Char::myCharz()->xu;
}

// Judges the menu by its first row and its number of rows. A lone "ok" row counts as a shortage, a
// lone "nâng cấp" row does not, and with two rows only the word "thiếu" in the first one does. An
// empty menu is no shortage.
bool isShortageAnswer() {
    const auto& rows = GameCanvas::gI().menu->menuItems;
    const std::string caption = rows.empty() ? "" : text::toLower(rows.firstElement()->caption);
    const bool offersUpgrade =
        text::contains(caption, "nâng cấp") && !Play::containsAny(caption, {"đóng", "hủy", "close", "cancel", "ok"});
    return Play::containsAny(caption, {"thiếu", "thieu"}) || (rows.size() == 1 && !offersUpgrade);
}

} // namespace

Crystallisation& Crystallisation::gI() {
    return perClient<Crystallisation>();
}

void Crystallisation::toggle() {
    if (ModFunc::GI().isAutoPhaLe)
        return stop("Đã tắt Tự động Pha lê hóa");
    // Without an item or a target the switch still goes on: the loop idles until `isReady` finds
    // both.
    if (itemPhale && maxPhale > 0)
        Play::notify(text::format("Bắt đầu đập {0} đến {1} sao...", itemName(), maxPhale));
    else
        Play::notify("Đã bật Auto Pha Lê! Hãy đến Bà Quessel, bỏ trang bị vào và chọn 'Nhập số sao'");
    start();
}

void Crystallisation::takeAnswer(std::string_view answer) {
    if (answer.empty())
        return;
    // Text that is no number becomes 0 and is refused together with zero and negative input.
    const int stars = text::parseInt(answer).value_or(0);
    if (stars < 1)
        return Play::notify("Số sao đã nhập không đúng");
    maxPhale = stars;
    Play::notify(text::format("Đập {0} đến {1} sao", itemName(), stars));
    start();
}

void Crystallisation::onItemTakenOut() {
    if (ModFunc::GI().isAutoPhaLe)
        forgetTarget();
}

void Crystallisation::start() {
    ModFunc::GI().isAutoPhaLe = true;
    // A running job is left alone. It reads `maxPhale` afresh on each pass, so a new target takes
    // effect without a second loop sending requests beside the first.
    if (!job_.isRunning())
        job_ = Jobs::gI().start(AutoPhaLe());
}

void Crystallisation::switchOff() {
    ModFunc::GI().isAutoPhaLe = false;
    job_.cancel();
}

void Crystallisation::stop(std::string_view notice) {
    // First, or the notice's own words would read as a shortage.
    switchOff();
    Play::notify(notice);
}

// With both counts at -1 the test `currPhale >= maxPhale` would hold, so callers must see
// `isReady` succeed before they ask `finishIfReached`.
void Crystallisation::forgetTarget() {
    itemPhale = nullptr;
    maxPhale = currPhale = -1;
}

std::string Crystallisation::itemName() const {
    return itemPhale && itemPhale->template_ ? itemPhale->template_->name : "trang bị";
}

std::optional<std::string_view> Crystallisation::stopOnShortage(std::string_view serverText) {
    if (!ModFunc::GI().isAutoPhaLe)
        return std::nullopt;
    const std::string lowered = text::toLower(serverText);
    const bool lacksGold =
        Play::containsAny(lowered, {"không đủ vàng", "thiếu vàng", "cần thêm vàng", "không đủ tiền", "chưa đủ vàng"});
    if (!lacksGold && !Play::containsAny(lowered, {"không đủ ngọc", "thiếu ngọc", "cần thêm ngọc", "chưa đủ ngọc"}))
        return std::nullopt;
    // Only switches off, without a notice: the caller shows the returned text. That text is a
    // literal, so the view outlives this call.
    switchOff();
    return lacksGold ? "Thiếu vàng, đã dừng Tự động Pha lê hóa" : "Thiếu ngọc, đã dừng Tự động Pha lê hóa";
}

void Crystallisation::onNpcQuestion(std::string_view question) {
    // Makes the present count the target, so the next `finishIfReached` ends the run as reached.
    // With 7 stars of 9 wanted, the target becomes 7.
    if (GameScr::gI().findNPCInMap(NPC) && text::contains(question, "tối đa"))
        maxPhale = currPhale;
    if (const auto notice = stopOnShortage(question))
        Play::notify(*notice);
}

void Crystallisation::refreshItem() {
    if (!ModFunc::GI().isAutoPhaLe || !itemPhale) {
        currPhale = -1;
        return;
    }
    // The bag slot comes first, then the first entry of the combine list. If neither has an item,
    // the old item and count stay as they are.
    auto found = Char::myCharz()->arrItemBag.valueOr(itemPhale->indexUI);
    if (!found)
        found = Combine::gI().vItemCombine.elementAt(0);
    if (!found)
        return;
    // The slot may hold something else by now. Stopping here keeps the run from spending gold and
    // gems on an item of another kind.
    if (found->template_->id != itemPhale->template_->id)
        return stop(Play::ITEM_NOT_FOUND);
    itemPhale = found;
    currPhale = found->OrvendSoSao();
}

// Switching off cancels the job, so it never wakes to send anything more.
Job Crystallisation::AutoPhaLe() {
    // Set by a full batch of 15 requests that brought up no menu. A second such batch ends the
    // run, unless the NPC's menu has appeared in between and cleared it.
    bool lastBatchWasSilent = false;
    for (;;) {
        const bool isAtWorkshop = TileMap::gI().mapID == WORKSHOP_MAP;
        if (!isAtWorkshop || !isReady()) {
            co_await sleepFor(isAtWorkshop ? 500ms : 1000ms);
            continue;
        }
        if (finishIfReached() || stopIfOutOfMeans())
            co_return;
        if (gold() < GOLD_FOR_A_TRY) {
            while (sellOneGoldBar())
                co_await sleepFor(500ms);
            // Selling also ends when the player leaves the workshop map. The job is then still
            // running with too little gold, and is stopped here.
            if (job_.isRunning() && gold() < GOLD_FOR_A_TRY)
                stop("Thiếu vàng để tiếp tục, đã dừng Tự động Pha lê hóa");
            // Gives a job that was just stopped a point at which to end, before the loop could go
            // round again.
            co_await sleepFor(0ms);
            continue;
        }

        Play::GotoNpc(NPC);
        int sent = 0;
        // Requests go out 150 ms apart, about 2.25 s for a full batch, and cease as soon as a menu
        // opens. `sent` reaches 15 only if nothing cut the batch short.
        for (; sent < REQUESTS_PER_BATCH && !isMenuShown() && offerItem(); ++sent)
            co_await sleepFor(150ms);

        if (!Play::isMenuOfNpcShown(NPC)) {
            const bool isSilent = sent == REQUESTS_PER_BATCH && !isMenuShown();
            if (isSilent && std::exchange(lastBatchWasSilent, true))
                co_return stop("Không thể kết hợp (thiếu vàng hoặc ngọc), đã dừng Tự động Pha lê hóa");
            co_await sleepFor(500ms);
            continue;
        }
        lastBatchWasSilent = false;

        if (isShortageAnswer()) {
            Play::closeMenu();
            // The gold may be above 5,000,000 here and still not cover the price, so bars are sold
            // once more. With no bar left, or with 200,000,000 already in hand, selling cannot
            // help and the run ends.
            if (!hasGoldBar() || gold() >= GOLD_TO_SELL_UP_TO)
                co_return stop("Thiếu vàng hoặc ngọc, đã dừng Tự động Pha lê hóa");
            while (sellOneGoldBar())
                co_await sleepFor(500ms);
            co_await sleepFor(500ms);
        } else if (isReady()) {
            // The stars are read again after the waits above, so that an item which has meanwhile
            // reached its target does not go through another try.
            if (finishIfReached())
                co_return;
            confirm();
            co_await sleepFor(1200ms);
        }
    }
}

/// It has an item and a target, and no other menu than its NPC's is in the way.
bool Crystallisation::isReady() const {
    return itemPhale && maxPhale >= 1 && (!isMenuShown() || Play::isMenuOfNpcShown(NPC));
}

/// True also when the item has gone, which stops the job too.
bool Crystallisation::finishIfReached() {
    refreshItem();
    // `refreshItem` may already have stopped the job over a changed item; the first test prevents
    // a second notice.
    if (job_.isRunning() && currPhale >= maxPhale) {
        Sound::start(1, Sound::l1); // The alert sounds even with sound switched off.
        stop(text::format("Đã đạt {0}/{1} sao yêu cầu", currPhale, maxPhale));
        forgetTarget();
    }
    return !job_.isRunning();
}

bool Crystallisation::stopIfOutOfMeans() {
    const auto me = Char::myCharz();
    // Either balance of gems is enough to go on. Too little gold ends the run only when there is
    // no bar to sell.
    if (me->luong <= 0 && me->luongKhoa <= 0)
        stop("Hết ngọc, đã dừng Tự động Pha lê hóa");
    else if (gold() < GOLD_FOR_A_TRY && !hasGoldBar())
        stop("Thiếu vàng và không có thỏi vàng, đã dừng Tự động Pha lê hóa");
    return !job_.isRunning();
}

/// False once the selling is over.
bool Crystallisation::sellOneGoldBar() {
    if (TileMap::gI().mapID != WORKSHOP_MAP) {
        Play::notify("Cần đến Đảo Tulse để Tự động bán vàng");
        return false;
    }
    if (gold() >= GOLD_TO_SELL_UP_TO)
        return false;
    const auto bar = Play::findItem(Play::GOLD_BAR);
    if (bar) {
        // One bar a call. The callers wait 500 ms and call again, and the gold is then compared
        // anew with the upper limit.
        Play::useBagSlot(bar->indexUI);
        Play::notify("Đang bán thỏi vàng...");
    } else if (gold() < GOLD_FOR_A_TRY) {
        // Running out of bars is no reason to stop while the gold still pays for a try.
        stop("Hết thỏi vàng và thiếu vàng, đã dừng Tự động Pha lê hóa");
    }
    return static_cast<bool>(bar);
}

/// Asks for the combination, unless the combine list is about something else.
bool Crystallisation::offerItem() const {
    if (!itemPhale)
        return false;
    auto& combine = Combine::gI();
    // An empty list is filled with the item. A list that holds only other slots is left untouched
    // and nothing is sent.
    if (combine.vItemCombine.empty())
        combine.add(itemPhale);
    if (!combine.vItemCombine.find([&](const Item& entry) { return entry.indexUI == itemPhale->indexUI; }))
        return false;
    Service::gI().combine(COMBINE_ITEMS, combine.vItemCombine);
    return true;
}

void Crystallisation::confirm() const {
    Service::gI().confirmMenu(NPC, 0);
    // A menu left open would hold back the next batch of requests and be taken for a new answer to
    // confirm.
    Play::closeMenu();
    const auto panel = GameCanvas::gI().panel;
    panel->currItem = nullptr;
    if (panel->chatTField)
        panel->chatTField->isShow = false;
}

} // namespace kav
