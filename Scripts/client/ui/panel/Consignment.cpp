/*
 * Lets the player offer items on the consignment market and manage the offers. An offer grows
 * through a chain of prompts, from quantity to price and, for gems, a confirmation, and is handed
 * on by value, so no shared state holds a half-finished one. Withdrawing, collecting, buying,
 * promoting and turning pages each take a single request followed by a wait dialog. The menu
 * entries and the handler of their actions must agree on what each command carries.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/Shop.h"

namespace kav {
namespace {

using namespace PanelAction;

// The values go to the server as they stand, so their order must not change.
enum Request { PUT_ON_SALE, WITHDRAW, COLLECT, BUY, TURN_PAGE, PROMOTE };

// Fills the arguments that a request has no use for.
constexpr int UNUSED = -1;
constexpr int OPT_SELLS_FOR_GEMS = 87;

/// An offer, as far as the player has answered the questions about it.
struct Consignment {
    // The defaults suit a single item: beginOffer skips the quantity question for it and relies on
    // the 1.
    Ref<Item> item;
    Shop::Payment payment = Shop::GOLD;
    int quantity = 1;
    int price = 0;
};

void requestAndWait(Request request, int itemId, int second = UNUSED, int third = UNUSED) {
    Service::gI().kigui(request, itemId, second, third, UNUSED);
    InfoDlg::gI().showWait();
}

// Both ids must match, so another item that carries the same itemId does not pass for the offered
// one. Rows without an item are skipped.
bool isStillOwned(const Item& item) {
    for (int row = 0; row < Shop::itemCount(Shop::OWN_TAB); ++row) {
        const Ref<Item> own = Shop::itemAt(Shop::OWN_TAB, row);
        if (own && own->itemId == item.itemId && own->template_->id == item.template_->id)
            return true;
    }
    return false;
}

// The player may take a while to answer the prompts, so the item is looked up again in the own
// tab. If it has gone, the offer is dropped without a message.
void send(const Consignment& offer) {
    if (isStillOwned(*offer.item))
        Service::gI().kigui(PUT_ON_SALE, offer.item->itemId, offer.payment, offer.price, offer.quantity);
}

// A gold offer is sent at once. A gem offer first needs a YES, whose command carries the finished
// offer to performConsignmentAction.
void onPrice(Consignment offer, const std::string& line) {
    const auto price = readAmount(line);
    if (!price) {
        GameCanvas::gI().startOKDlg(mResources::input_money_wrong);
        return;
    }
    offer.price = *price;
    if (offer.payment == Shop::GOLD) {
        send(offer);
        return;
    }
    // The choice depends on the size of the whole stack, not on the quantity offered.
    const int confirm = offer.item->quantity == 1 ? CONFIRM_GEM_PRICE : CONFIRM_GEM_PRICE_OF_STACK;
    GameCanvas::gI().startYesNoDlg(mResources::notiRuby, panelCommand(mResources::YES, confirm, offer),
                                   panelCommand(mResources::NO, REFUSE_GEM_PRICE));
}

void askPrice(const Consignment& offer) {
    const auto label = offer.payment == Shop::GOLD ? mResources::kiguiXuchat : mResources::kiguiLuongchat;
    firstPanel().prompt().ask({label, mResources::input_money, PanelPrompt::Input::Amount},
                              [offer](const std::string& line) { onPrice(offer, line); });
}

void onQuantity(Consignment offer, const std::string& line) {
    PanelPrompt& prompt = firstPanel().prompt();
    // An unreadable amount becomes 0 and so fails the same range check as a quantity that is too
    // small or larger than the stack.
    offer.quantity = readAmount(line).value_or(0);
    if (offer.quantity >= 1 && offer.quantity <= offer.item->quantity) {
        // This runs inside the answer to the quantity question, so the price question is put off
        // with askLater. After a wrong quantity the prompt stays open for another try.
        prompt.askLater([offer] { askPrice(offer); });
    } else {
        GameCanvas::gI().startOKDlg(mResources::input_quantity_wrong);
        prompt.stayOpen();
    }
}

void beginOffer(const Consignment& offer) {
    if (offer.item->quantity == 1) {
        askPrice(offer);
        return;
    }
    firstPanel().prompt().ask({mResources::input_quantity, mResources::input_quantity, PanelPrompt::Input::Amount},
                              [offer](const std::string& line) { onQuantity(offer, line); });
}

} // namespace

// Returns false when there is nothing to turn: outside the market, for an unknown tab or with
// fewer than two pages. The page number is not changed here, just requested.
bool Shop::turnPage(int tab, int direction) const {
    if (kind != MARKET || !tabs.has(tab) || tabs[tab].pages < 2)
        return false;
    const int last = tabs[tab].pages - 1;
    const int wanted = tabs[tab].page + direction;
    // Pages wrap round. With three pages, going back from page 0 gives -1 and so asks for page 2,
    // and going on from page 2 gives 3 and so asks for page 0.
    requestAndWait(TURN_PAGE, UNUSED, tab, wanted < 0 ? last : wanted > last ? 0 : wanted);
    return true;
}

// The state of the item decides its entries. An item not yet offered gets one currency, chosen by
// its option, and a state not named here gives an empty menu.
MyVector<Command> consignmentEntries(const Ref<Item>& item) {
    MyVector<Command> entries;
    if (item->buyType == Shop::NOT_OFFERED) {
        entries.addElement(item->isHaveOption(OPT_SELLS_FOR_GEMS)
                               ? panelCommand(mResources::kiguiLuong, CONSIGN_FOR_GEMS, item)
                               : panelCommand(mResources::kiguiXu, CONSIGN_FOR_GOLD, item));
    } else if (item->buyType == Shop::ON_SALE) {
        entries.addElement(panelCommand(mResources::huykigui, WITHDRAW_CONSIGNMENT, item));
        entries.addElement(panelCommand(mResources::upTop, PROMOTE_CONSIGNMENT, item));
    } else if (item->buyType == Shop::SOLD) {
        entries.addElement(panelCommand(mResources::nhantien, COLLECT_PROCEEDS, item));
    }
    return entries;
}

void performConsignmentAction(int idAction, const ActionParam& p) {
    // The confirmations carry a Consignment and the refusal carries nothing, so the item may be
    // null here; those cases do not use it.
    const Ref<Item> item = p.refOrNull<Item>();
    switch (idAction) {
    case CONSIGN_FOR_GOLD:
        return beginOffer({item, Shop::GOLD});
    case CONSIGN_FOR_GEMS:
        return beginOffer({item, Shop::GEMS});
    case WITHDRAW_CONSIGNMENT:
        return requestAndWait(WITHDRAW, item->itemId);
    case COLLECT_PROCEEDS:
        return requestAndWait(COLLECT, item->itemId);
    // A purchase also names the price known to the client: buyCoin for gold, and buyGold for gems.
    case BUY_CONSIGNED_FOR_GOLD:
        return requestAndWait(BUY, item->itemId, Shop::GOLD, item->buyCoin);
    case BUY_CONSIGNED_FOR_GEMS:
        return requestAndWait(BUY, item->itemId, Shop::GEMS, item->buyGold);
    case PROMOTE_CONSIGNMENT:
        return requestAndWait(PROMOTE, item->itemId);
    case CONFIRM_GEM_PRICE:
    case CONFIRM_GEM_PRICE_OF_STACK:
        // After sending, YES falls through to the refusal, since both answers must close the
        // dialog.
        send(p.as<Consignment>());
        [[fallthrough]];
    case REFUSE_GEM_PRICE:
        GameCanvas::gI().endDlg();
    }
}

} // namespace kav
