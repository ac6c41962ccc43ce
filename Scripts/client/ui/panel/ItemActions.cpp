/*
 * Turns a choice from an item's menu into a request to the server and asks the player the
 * questions the server sends back. performItemAction looks the slot up again before it acts, so a
 * slot that was emptied or refilled with another template meanwhile causes no request. Selling
 * takes two rounds: ASK_PRICE goes out, the reply reaches onSaleQuestion and saleRequest, and the
 * confirmed dialog sends ACCEPT_PRICE with the type and id that the server named. Uses and
 * discards are confirmed along the same path through itemRequest.
 */
#include "client/Mod/EquipmentSets.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/ui/panel/ItemSlot.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

using namespace PanelAction;

enum UseKind { USE_IT = 0, THROW_AWAY = 1, CONFIRM_THROW = 2, CONFIRM_USE = 3 };
enum SaleStep { ASK_PRICE = 0, ACCEPT_PRICE = 1 };

constexpr int BY_SLOT = -1;
constexpr int NO_TEMPLATE = -1;
/// Wearable, but put on by using it.
constexpr int TYPE_FOLLOWER = 21;
/// Their use opens the transfer list.
constexpr FixedTable CAPSULES{193, 194};

// Actions that are a plain move between two containers. They need no case in performOnSlot's
// switch; an action listed in both places would send two requests.
constexpr std::pair<int, Panel::ItemMove> MOVES[]{
    {TAKE_FROM_BOX, Panel::BOX_BAG}, {STORE_FROM_BAG, Panel::BAG_BOX}, {STORE_FROM_BODY, Panel::BODY_BOX},
    {TAKE_OFF, Panel::BODY_BAG},     {TAKE_FROM_PET, Panel::PET_BAG},  {TAKE_FROM_PET2, Panel::PET2_BAG}};

Ref<Item> itemIn(ItemSlot::Place place, int index) {
    switch (place) {
    case ItemSlot::BODY:
        return Char::myCharz()->arrItemBody.valueOr(index);
    case ItemSlot::BAG:
        return Char::myCharz()->arrItemBag.valueOr(index);
    case ItemSlot::BOX:
        return Char::myCharz()->arrItemBox.valueOr(index);
    default:
        return (place == ItemSlot::PET ? Char::myPetz() : Char::MyPet2z())->arrItemBody.valueOr(index);
    }
}

void performOnSlot(int idAction, const ItemSlot& slot, const Ref<Item>& item) {
    auto& service = Service::gI();
    for (const auto& [action, move] : MOVES) {
        if (action == idAction)
            service.getItem(move, slot.index);
    }
    switch (idAction) {
    case WEAR:
        if (item->template_->type == TYPE_FOLLOWER)
            service.useItem(USE_IT, slot.place, slot.index, BY_SLOT);
        else
            service.getItem(Panel::BAG_BODY, slot.index);
        break;
    case USE:
    case USE_FROM_BOX:
        service.useItem(USE_IT, slot.place, slot.index, BY_SLOT);
        // Tests the template the slot remembered, which item() has just matched against the one
        // held there now.
        if (CAPSULES.contains(slot.templateId))
            firstPanel().hide();
        break;
    case DISCARD:
    case DISCARD_FROM_BOX:
        service.useItem(THROW_AWAY, slot.place, slot.index, BY_SLOT);
        break;
    case GIVE_TO_PET:
        service.getItem(firstPanel().type == Panel::TYPE_PET2_MAIN ? Panel::BAG_PET2 : Panel::BAG_PET, slot.index);
        break;
    case SELL:
        GameCanvas::gI().endDlg();
        service.saleItem(ASK_PRICE, slot.place, slot.index);
        break;
    case TOGGLE_SET1:
    case TOGGLE_SET2:
        EquipmentSets::gI().addSet(idAction == TOGGLE_SET1 ? 1 : 2, *item);
        break;
    }
}

void onSaleQuestion(Message& message) {
    auto& reader = message.reader();
    // The fields are read in the order they lie in the message. Type and id go into locals first
    // because C++ leaves the evaluation order of call arguments open; only one read may stay
    // inside the call.
    const int type = reader.readByte();
    const int id = reader.readShort();
    firstPanel().saleRequest(type, reader.readUTF(), id);
}

} // namespace

ItemSlot::ItemSlot(Place where, int slot) : place(where), index(slot) {
    const Ref<Item> held = itemIn(place, index);
    templateId = held ? held->template_->id : NO_TEMPLATE;
}

Ref<Item> ItemSlot::item() const {
    const Ref<Item> held = itemIn(place, index);
    // Only the template is compared, so a different piece of the same template in this slot still
    // counts as the item. A slot that was empty when remembered yields null even if it has been
    // filled since.
    return held && held->template_->id == templateId ? held : nullptr;
}

int64_t ItemSlot::key() const {
    // Packs place, index and template into separate bits: bag slot 3 with template 193 gives 1 <<
    // 48 | 3 << 32 | 193. The unsigned cast matters for an empty slot, whose -1 would otherwise be
    // sign-extended over place and index.
    return int64_t{place} << 48 | int64_t{index} << 32 | static_cast<uint32_t>(templateId);
}

void Panel::saleRequest(int saleType, const std::string& info, int id) {
    askYesNo(info, CONFIRM_SALE, ItemObject{.id = id, .type = saleType});
}

void Panel::itemRequest(int itemAction, const std::string& info, int where, int index) {
    GameCanvas::gI().endDlg();
    // Here `id` carries the slot index, whereas saleRequest stores the id from the server's
    // message in it; performItemAction reads it back accordingly.
    askYesNo(info, CONFIRM_ITEM, ItemObject{.id = index, .where = where, .type = itemAction});
}

void performItemAction(int idAction, const ActionParam& p) {
    if (p.is<ItemSlot>()) {
        if (const Ref<Item> item = p.as<ItemSlot>().item())
            performOnSlot(idAction, p.as<ItemSlot>(), item);
    } else if (idAction == CONFIRM_ITEM || idAction == CONFIRM_SALE) {
        const ItemObject asked = p.as<ItemObject>();
        GameCanvas::gI().endDlg();
        if (idAction == CONFIRM_SALE)
            Service::gI().saleItem(ACCEPT_PRICE, asked.type, asked.id);
        else
            Service::gI().useItem(asked.type == USE_IT ? CONFIRM_USE : CONFIRM_THROW, asked.where, asked.id, BY_SLOT);
    }
}

void registerSaleMessages(Controller& controller) {
    controller.on(Cmd::ITEM_SALE, onSaleQuestion);
}

} // namespace kav
