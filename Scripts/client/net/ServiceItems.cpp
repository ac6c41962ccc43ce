/*
 * Builds the requests for using, picking up, trading and upgrading items. Several methods write an
 * action byte first, which decides which parameters follow; the others are ignored. None of them
 * changes the inventory itself.
 */
#include "client/net/Service.h"

#include "client/frame/GameCanvas.h"
#include "client/net/RequestBuilder.h"
#include "client/ui/MsgDlg.h"
#include "client/world/character/Char.h"
#include "client/world/items/Item.h"

namespace kav {

void Service::useItem(int type, int where, int index, int template_) {
    if (Char::myCharz()->statusMe == Char::A_DEAD)
        return;
    RequestBuilder request(Cmd::USE_ITEM);
    request.i8(type).i8(where).i8(index);
    // Index -1 means that no slot is given, so the template id names the item: slot 3 sends three
    // bytes, slot -1 sends three bytes and a 16-bit id.
    if (index == -1)
        request.i16(template_);
    request.send();
}

void Service::getItem(int type, int id) {
    RequestBuilder(Cmd::GET_ITEM).i8(type).i8(id).send();
}

void Service::pickItem(int itemMapId) {
    RequestBuilder(Cmd::ITEMMAP_MYPICK).i16(itemMapId).send();
}

void Service::saleItem(int action, int type, int id) {
    RequestBuilder(Cmd::ITEM_SALE).i8(action).i8(type).i16(id).send();
}

void Service::buyItem(int type, int id, int quantity) {
    RequestBuilder request(Cmd::ITEM_BUY);
    request.i8(type).i16(id);
    // A single piece is implied and left out: a quantity of 1 sends type and id, while 5 adds a
    // 16-bit 5.
    if (quantity > 1)
        request.i16(quantity);
    request.send();
}

void Service::combine(int action, const MyVector<Item>& id) {
    constexpr int COMBINE_ITEMS = 1;
    RequestBuilder request(Cmd::COMBINNE);
    request.i8(action);
    if (action == COMBINE_ITEMS) {
        request.i8(id.size());
        for (const Ref<Item> item : id)
            request.i8(item->indexUI);
    }
    request.send();
}

// Empty slots are skipped and no count is written, unlike in `combine`, so the payload's length
// alone tells how many items there are.
void Service::crystalCollectLock(const Table<Ref<Item>>& items) {
    GameCanvas::gI().msgdlg->pleasewait();
    RequestBuilder request(Cmd::UPPEARL_LOCK);
    for (const Ref<Item>& item : items) {
        if (item)
            request.i8(item->indexUI);
    }
    request.send();
}

void Service::kigui(int action, int itemId, int moneyType, int money, int quaintly) {
    // The order gives the wire values, from CONSIGN as 0 to MOVE_TO_TOP as 5, so reordering would
    // change the protocol. TURN_PAGE reuses the money parameters: tab 2, page 0 goes out as 4, 2,
    // 0.
    enum { CONSIGN, WITHDRAW, COLLECT_MONEY, BUY, TURN_PAGE, MOVE_TO_TOP };
    RequestBuilder request(Cmd::KIGUI);
    request.i8(action);
    if (action == CONSIGN)
        request.i16(itemId).i8(moneyType).i32(money).i32(quaintly);
    else if (action == WITHDRAW || action == COLLECT_MONEY || action == MOVE_TO_TOP)
        request.i16(itemId);
    else if (action == BUY)
        request.i16(itemId).i8(moneyType).i32(money);
    else if (action == TURN_PAGE)
        request.i8(moneyType).i8(money); // The tab and the page.
    request.send();
}

void Service::giaodich(int action, int playerID, int index, int num) {
    // The values are explicit because 3 is absent; that action and any other unnamed one send the
    // action byte alone.
    enum { INVITE = 0, ACCEPT = 1, OFFER = 2, TAKE_BACK = 4 };
    RequestBuilder request(Cmd::GIAO_DICH);
    request.i8(action);
    if (action == INVITE || action == ACCEPT)
        request.i32(playerID);
    else if (action == OFFER)
        request.i8(index).i32(num);
    else if (action == TAKE_BACK)
        request.i8(index);
    request.send();
}

void Service::acceptInviteTrade(int playerMapId) {
    RequestBuilder(Cmd::TRADE_INVITE_ACCEPT).i32(playerMapId).send();
}

void Service::cancelInviteTrade() {
    RequestBuilder(Cmd::TRADE_INVITE_CANCEL).send();
}

} // namespace kav
