/*
 * Receives shops from the server and sends back what the player buys, learns, takes or deletes. A
 * shop message replaces both `Shop` and the character's `arrItemShop`, which run in parallel: one
 * tab and one item list per index. A market page message later replaces the list of a single tab.
 * Purchases leave through `performShopAction`, or through `buyMany` once an amount has been typed.
 * Reading depends on the shop's kind, so the order of the reads must match the message exactly.
 */
#include "client/ui/panel/Shop.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

using namespace PanelAction;

/// Servers name the consigning player only to clients of this protocol version or later.
constexpr int FIRST_VERSION_WITH_SELLERS = 237;

void readMarketFields(myReader& reader, Item& item) {
    item.itemId = reader.readShort();
    item.buyCoin = reader.readInt();
    item.buyGold = reader.readInt();
    item.buyType = reader.readByte();
    item.quantity = reader.readInt();
    item.isMe = reader.readByte();
}

void readKindFields(myReader& reader, Item& item, int kind) {
    // Each kind puts its own fields between the template id and the options. A kind without a case
    // reads nothing here, and one read too many or too few would shift everything after it.
    switch (kind) {
    case Shop::ORDINARY:
    case Shop::PRICED_STOCK:
        item.buyCoin = reader.readInt();
        item.buyGold = reader.readInt();
        if (kind == Shop::PRICED_STOCK)
            item.quantity = reader.readInt();
        break;
    case Shop::TEACHING:
        item.powerRequire = reader.readLong();
        break;
    case Shop::MARKET:
        readMarketFields(reader, item);
        break;
    case Shop::SPECIAL_CURRENCY:
        // Makes the item's menu offer the special currency only, whatever its other prices.
        item.isBuySpec = true;
        item.iconSpec = reader.readShort();
        item.buySpec = reader.readInt();
        break;
    case Shop::RECEIVED_ITEMS:
        item.reason = reader.readUTF();
        break;
    }
}

void readLook(myReader& reader, Item& item) {
    // The four parts follow only after a 1. With any other value the next field starts right here.
    if (reader.readByte() != 1)
        return;
    const int head = reader.readShort();
    const int body = reader.readShort();
    const int leg = reader.readShort();
    const int bag = reader.readShort();
    item.setPartTemp(head, body, leg, bag);
}

/// An item of an unknown template leaves an empty row.
Ref<Item> finished(const Ref<Item>& item) {
    item->compare = Panel::getCompare(*item);
    return item->template_ ? item : nullptr;
}

// Reads an item to its end even when its template is unknown, since the next item starts where
// this one stops. Only then does `finished` turn it into an empty row.
Ref<Item> readShopItem(myReader& reader, int kind) {
    const auto item = makeRef<Item>();
    item->template_ = ItemTemplates::get(reader.readShort());
    readKindFields(reader, *item, kind);
    const int optionCount = reader.readUnsignedByte();
    item->itemOption = Item::readOptions(reader, optionCount);
    item->newItem = reader.readByte() != 0;
    readLook(reader, *item);
    return finished(item);
}

// Differs from `readShopItem` in the message format: there is no byte for `newItem`, the option
// count is clamped at zero, and the seller's name may close the item.
Ref<Item> readMarketItem(myReader& reader) {
    const auto item = makeRef<Item>();
    item->template_ = ItemTemplates::get(reader.readShort());
    readMarketFields(reader, *item);
    const int optionCount = std::max<int>(0, reader.readByte());
    item->itemOption = Item::readOptions(reader, optionCount);
    readLook(reader, *item);
    if (GameMidlet::intVERSION >= FIRST_VERSION_WITH_SELLERS)
        item->nameNguoiKyGui = reader.readUTF();
    return finished(item);
}

void onShop(Message& message) {
    auto& reader = message.reader();
    Shop shop{.kind = reader.readByte()};
    Table<Table<Ref<Item>>> lists(reader.readUnsignedByte());
    for (auto& list : lists) {
        Shop::Tab tab{.caption = TabCaption(reader.readUTF())};
        // The page count is sent for market tabs only. Other tabs keep 0, and `ShopView` then
        // paints no arrows.
        if (shop.kind == Shop::MARKET)
            tab.pages = reader.readUnsignedByte();
        shop.tabs.push_back(tab);
        list.resize(reader.readUnsignedByte());
        for (auto& item : list)
            item = readShopItem(reader, shop.kind);
    }
    // Both halves are replaced before the panel is shown, because `shopLayout` builds its tabs
    // from them. The new `Shop` also resets `buysManyForGems` to false.
    Shop::gI() = std::move(shop);
    Char::myCharz()->arrItemShop = std::move(lists);
    showPanel(Panel::TYPE_SHOP);
}

void onMarketPage(Message& message) {
    auto& reader = message.reader();
    InfoDlg::gI().hide();
    const int index = reader.readByte();
    const int pages = reader.readByte();
    const int page = reader.readByte();
    Table<Ref<Item>> items(reader.readUnsignedByte());
    for (auto& item : items)
        item = readMarketItem(reader);

    auto& lists = Char::myCharz()->arrItemShop;
    // `onShop` gives the lists and the tabs the same length, so this check covers `tabs[index]`
    // below as well.
    if (!lists.has(index))
        return;
    lists[index] = std::move(items);
    Shop::Tab& tab = Shop::gI().tabs[index];
    tab.pages = pages;
    tab.page = page;

    const auto& canvas = GameCanvas::gI();
    if (!canvas.panel->isShowing(Panel::TYPE_SHOP))
        return;
    // The page is stored even when the shop is not showing. If it is, the tab is set up again for
    // the new row count and the list starts from its first row.
    canvas.panel->setUpTab();
    canvas.panel->list().scrollToTop();
    if (canvas.panel2)
        canvas.panel2->setUpTab();
}

// Runs with the line typed into the amount prompt. The item is the one left in `itemBuy`, which is
// cleared only after a request was sent, so it survives a rejected amount.
void buyMany(const std::string& line) {
    auto& hub = ModFunc::GI();
    // Text that is no amount becomes 0 and ends in the first message below.
    const int count = readAmount(line).value_or(0);
    const Ref<Item> item = hub.itemBuy;
    const int payment = ModFunc::typeBuyItem(item);
    if (count < 1) {
        showNotice("Số lượng không hợp lệ");
    } else if (count > ModFunc::MAX_BUY_QUANTITY) {
        showNotice(text::concat("Chỉ được mua tối đa ", ModFunc::MAX_BUY_QUANTITY, " vật phẩm mỗi lần"));
    } else if (!item || !item->template_) {
        showNotice("Không tìm thấy vật phẩm cần mua");
    } else if (payment < 0) {
        showNotice("Không thể mua vật phẩm này");
    } else {
        // `typeBuyItem` sees only the item, so the choice of the gem entry is kept apart in
        // `buysManyForGems` and wins here.
        Service::gI().buyItem(Shop::gI().buysManyForGems ? Shop::GEMS : payment, item->template_->id, count);
        hub.itemBuy = nullptr;
    }
}

// Buys a single item, which the request marks with a count of 0. `template_` can be used directly,
// because `finished` drops items without one.
void buy(Shop::Payment payment, const ActionParam& item) {
    Service::gI().buyItem(payment, item.asRef<Item>()->template_->id, 0);
}

} // namespace

Shop& Shop::gI() {
    return perClient<Shop>();
}

int Shop::itemCount(int tab) {
    const auto& lists = Char::myCharz()->arrItemShop;
    return lists.has(tab) ? lists[tab].size() : 0;
}

// Gives null for a tab or a row out of range too, so callers may pass a row that has since
// disappeared.
Ref<Item> Shop::itemAt(int tab, int row) {
    const auto& lists = Char::myCharz()->arrItemShop;
    return lists.has(tab) ? lists[tab].valueOr(row) : nullptr;
}

void Panel::TessartChatTextField(std::string_view strChat, std::string_view name) {
    prompt_->ask({strChat, name, PanelPrompt::Input::Amount}, buyMany);
}

void performShopAction(int idAction, const ActionParam& p) {
    switch (idAction) {
    case BUY_FOR_GOLD:
        buy(Shop::GOLD, p);
        break;
    case BUY_FOR_GEMS:
        GameCanvas::gI().msgdlg->pleasewait();
        buy(Shop::GEMS, p);
        break;
    // Learning is sent as a payment of its own, the same one that the special currency uses.
    case LEARN:
    case BUY_FOR_SPECIAL:
        buy(Shop::SPECIAL, p);
        break;
    case TAKE_ROW:
    case DELETE_ROW:
    case TAKE_ALL_ROWS: {
        const auto& chosen = p.as<ShopRow>();
        const Ref<Item> item = Shop::itemAt(chosen.tab, chosen.row);
        // The list may have been replaced while the menu was open, so the row must still hold the
        // template it was chosen for. The payment field then carries the action's distance from
        // `TAKE_ROW`, 0 for `TAKE_ROW` itself, so the order of these ids is part of the request.
        if (item && item->template_->id == chosen.templateId)
            Service::gI().buyItem(idAction - TAKE_ROW, chosen.row, 0);
        break;
    }
    }
}

void registerShopMessages(Controller& controller) {
    controller.on(Cmd::SHOP, onShop);
    controller.on(Cmd::KIGUI, onMarketPage);
}

} // namespace kav
