/*
 * Runs a trade between two players from invitation to close, with the state kept in one `Trade`
 * object per client. What the player offers is checked here, stored in `mine` and sent at once,
 * while `theirs` arrives as a whole when the partner locks. Server events enter through `onTrade`,
 * menu and dialog choices through `performTradeAction`. The order is put, lock, wait for the
 * partner's lock, confirm; `Trade::end` cleans up when the view is left.
 */
#include "client/ui/panel/Trade.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/ItemSlot.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

enum Request { PUT = 2, CANCEL = 3, LOCK = 5, CONFIRM = 7 };
enum Event { INVITED = 0, OPENED = 1, ITEM_REFUSED = 2, PARTNER_LOCKED = 6, OVER = 7 };

constexpr int UNUSED = -1;
// Same value as `UNUSED`; a `PUT` with this slot carries gold, not an item.
constexpr int GOLD_SLOT = -1;

void request(Request step, int slot = UNUSED, int amount = UNUSED) {
    Service::gI().giaodich(step, UNUSED, slot, amount);
}

void refuse(std::string_view reason) {
    GameCanvas::gI().startOKDlg(reason);
}

bool isTrading() {
    return firstPanel().isShowing(Panel::TYPE_GIAODICH);
}

// Finds the own offered copy by bag slot, which is why `put` stores the slot in `indexUI`.
Ref<Item> offerOfSlot(int slot) {
    return Trade::gI().mine.items.find([&](const Item& offered) { return offered.indexUI == slot; });
}

void freeBagSlot(int slot) {
    if (const Ref<Item> item = Char::myCharz()->arrItemBag.valueOr(slot))
        item->isSelect = false;
}

void put(const ItemSlot& slot, Item& item, int quantity) {
    // The offer holds a copy so that its slot and quantity can differ from those of the bag's
    // item. The bag's item is only marked as selected, until `freeBagSlot` clears the mark.
    const Ref<Item> copy = item.clone();
    copy->indexUI = slot.index;
    copy->quantity = quantity;
    item.isSelect = true;
    Trade::gI().mine.items.addElement(copy);
    request(PUT, slot.index, quantity);
}

void onQuantity(const ItemSlot& slot, const std::string& line) {
    // The slot is looked up again because the bag may have changed while the prompt was open.
    const Ref<Item> item = slot.item();
    const int quantity = readAmount(line).value_or(0);
    if (!item)
        return;
    if (quantity < 1 || quantity > item->quantity)
        refuse(mResources::input_quantity_wrong);
    else
        put(slot, *item, quantity);
}

void offer(const ItemSlot& slot) {
    const Ref<Item> item = slot.item();
    if (!item || !isTrading())
        return;
    if (Trade::gI().mine.isLocked) {
        refuse(mResources::unlock_item_to_trade);
    } else if (offerOfSlot(slot.index)) {
        refuse(mResources::already_has_item);
    } else if (item->quantity < 2) {
        // A single item goes out with quantity 0 and no question; only stacks of two or more ask
        // for an amount.
        put(slot, *item, 0);
    } else {
        firstPanel().prompt().ask(
            {mResources::input_quantity_to_trade, mResources::input_quantity, PanelPrompt::Input::Amount},
            [slot](const std::string& line) { onQuantity(slot, line); });
    }
}

void onGold(const std::string& line) {
    const auto gold = readAmount(line);
    if (!gold) {
        refuse(mResources::input_money_wrong);
    } else if (*gold > Char::myCharz()->xu) {
        refuse(mResources::not_enough_money);
    } else {
        // The amount replaces the earlier one rather than adding to it: 500 and then 200 leaves
        // 200 on offer.
        Trade::gI().mine.gold = *gold;
        request(PUT, GOLD_SLOT, *gold);
    }
}

void confirm() {
    GameCanvas::gI().endDlg();
    if (!isTrading())
        return;
    // Set before the panel hides, since `end` may send `CANCEL` when the view is left without it.
    Trade::gI().isAccept = true;
    request(CONFIRM);
    firstPanel().hide();
}

void open(int partnerId) {
    const Ref<Char> partner = GameScr::gI().findCharInMap(partnerId);
    if (!partner)
        return;
    // The old view is left first, since that may end an earlier trade.
    firstPanel().setType(Panel::TYPE_GIAODICH);
    // Assigned in place: the offer views hold references to `mine` and `theirs`, which stay valid
    // while their contents are reset.
    Trade::gI() = {.partner = partner};
    firstPanel().show();
    Service::gI().getPlayerMenu(partnerId);
}

Trade::Offer readLockedOffer(myReader& reader) {
    Trade::Offer locked{.gold = reader.readInt(), .isLocked = true};
    for (int left = reader.readByte(); left > 0; --left) {
        const auto item = makeRef<Item>();
        item->template_ = ItemTemplates::get(reader.readShort());
        item->quantity = reader.readInt();
        const int optionCount = reader.readUnsignedByte();
        item->itemOption = Item::readOptions(reader, optionCount);
        item->compare = Panel::getCompare(*item);
        // An unknown template still takes a row, as null. Its other fields have been read all the
        // same, so that the next item starts at the right byte.
        locked.items.addElement(item->template_ ? item : nullptr);
    }
    return locked;
}

void onTrade(Message& message) {
    auto& reader = message.reader();
    switch (reader.readByte()) {
    case INVITED:
        GameScr::gI().giaodich(reader.readInt());
        break;
    case OPENED:
        open(reader.readInt());
        break;
    case ITEM_REFUSED:
        if (const Ref<Item> offered = offerOfSlot(reader.readByte())) {
            Trade::gI().mine.items.removeElement(offered);
            freeBagSlot(offered->indexUI);
        }
        break;
    case PARTNER_LOCKED:
        Trade::gI().theirs = readLockedOffer(reader);
        break;
    case OVER:
        InfoDlg::gI().hide();
        firstPanel().hide();
        break;
    }
}

} // namespace

Trade& Trade::gI() {
    return perClient<Trade>();
}

void Trade::askGold() {
    firstPanel().prompt().ask({mResources::input_money_to_trade, mResources::input_money, PanelPrompt::Input::Amount},
                              onGold);
}

void Trade::toggleLock() {
    // After a confirmation this call only takes `isAccept` back; the lock stays and nothing is
    // sent.
    if (std::exchange(isAccept, false))
        return;
    mine.isLocked = !mine.isLocked;
    if (mine.isLocked) {
        request(LOCK);
        return;
    }
    firstPanel().hide();
    InfoDlg::gI().showWait();
    request(CANCEL);
}

void Trade::askToConfirm() const {
    // Asks only once both sides are locked, and not again after a confirmation; the answer returns
    // through `performTradeAction`.
    if (mine.isLocked && theirs.isLocked && !isAccept)
        askYesNo(mResources::do_u_sure_to_trade, PanelAction::CONFIRM_TRADE);
}

void Trade::end(bool tellsServer) {
    for (const Ref<Item>& offered : mine.items)
        freeBagSlot(offered->indexUI);
    if (tellsServer && !isAccept)
        request(CANCEL);
}

void performTradeAction(int idAction, const ActionParam& p) {
    if (idAction == PanelAction::OFFER)
        offer(p.as<ItemSlot>());
    else if (idAction == PanelAction::CONFIRM_TRADE)
        confirm();
}

void registerTradeMessages(Controller& controller) {
    controller.on(Cmd::GIAO_DICH, onTrade);
}

} // namespace kav
