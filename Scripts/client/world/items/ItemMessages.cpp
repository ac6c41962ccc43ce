/*
 * Turns the server's item messages into changes of the own bag, box and body, the ground items and
 * the countdowns. registerItemMessages ties each command to a handler, which reads its values in
 * wire order and then acts on them. Pick-ups only start an item's flight here; ItemMap::update
 * ends it and removes the item. Handlers that change the bag finish with onBagChanged, so that the
 * bean count and the panel follow.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Cout.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/ClanImage.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/PetFollow.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/items/Item.h"
#include "client/world/items/ItemMap.h"
#include "client/world/items/ItemTime.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

/// The actions of BAG, BOX and BODY.
enum ContainerAction { REPLACE_ALL = 0, OPEN = 1, SET_QUANTITY = 2 };
// The place byte of REFRESH_ITEM.
enum Place { IN_BODY = 0, IN_BAG = 1 };

/// The follower that cheers when something is picked up.
constexpr int CHEERING_FOLLOWER = 4683;
constexpr int CHEER_EFFECT = 55;

// Aims 10 pixels above the picker's cy. The target is fixed now, so the item does not follow a
// picker who walks on.
void flyTo(ItemMap& item, const Char& picker) {
    item.setPoint(picker.cx, picker.cy - 10);
}

// An item with an unknown template is read as null and not added.
void onGroundItemAdded(Message& message) {
    if (const auto item = ItemMap::read(message.reader()))
        GameScr::gI().vItemMap.addElement(item);
}

// Removes the item at once, without the flight of a pick-up. An unknown id changes nothing.
void onGroundItemRemoved(Message& message) {
    if (const auto item = ItemMap::find(message.reader().readShort()))
        GameScr::gI().vItemMap.removeElement(item);
}

bool isMoney(int type) {
    return type == Item::TYPE_GOLD || type == Item::TYPE_DIAMOND || type == Item::TYPE_DIAMOND_LOCK;
}

// Call it for money types only: whatever is neither gold nor diamond goes to luongKhoa. The amount
// may be negative.
void addMoney(Char& me, int type, int amount) {
    if (type == Item::TYPE_GOLD)
        me.xu += amount;
    else
        (type == Item::TYPE_DIAMOND ? me.luong : me.luongKhoa) += amount;
    me.renewMoneyTexts();
}

void announceGain(const Char& me, const ItemTemplate& kind, int count) {
    auto& screen = GameScr::gI();
    if (isMoney(kind.type)) {
        const int colour = kind.type == Item::TYPE_GOLD      ? mFont::YELLOW
                           : kind.type == Item::TYPE_DIAMOND ? mFont::GREEN
                                                             : mFont::RED;
        // A negative count brings its own sign, so 50 shows as "+50" and -50 as "-50".
        screen.startFlyText(text::concat(count < 0 ? "" : "+", count), me.cx, me.cy - me.ch, 0, -2, colour);
    } else {
        // A count below 1 leaves the number out, and the line then names just the item.
        const std::string howMany = count >= 1 ? text::concat(count, " ") : "";
        screen.info1->addInfo(text::concat(mResources::you_receive, " ", howMany, kind.name));
    }
    SoundMn::gI().getItem();
}

// The wallet changes at once, not when the flight ends. Other items are not put into the bag here;
// the notice is all they get.
void onPickedByMe(Message& message) {
    auto& reader = message.reader();
    const auto me = Char::myCharz();
    // The focus goes first, even if the id turns out to be unknown.
    me->itemFocus = nullptr;
    const auto item = ItemMap::find(reader.readShort());
    if (!item)
        return;
    flyTo(*item, *me);

    const ItemTemplate& kind = *item->template_;
    const std::string notice = reader.readUTF();
    const int count = reader.readShort();
    // Money carries a second number after the count, and that one is credited and shown. Gold with
    // count 1 and amount 500 adds 500 to xu and shows "+500".
    const int amount = isMoney(kind.type) ? reader.readShort() : count;
    if (isMoney(kind.type))
        addMoney(*me, kind.type, amount);

    // An empty notice asks for the standard announcement, and one of length 1 goes to the console
    // output only. Other notices replace the standard text, and then the sound of announceGain is
    // left out too.
    if (notice.empty())
        announceGain(*me, kind, amount);
    else if (text::length(notice) == 1)
        Cout::println(notice);
    else
        GameScr::gI().info1->addInfo(notice);

    // Tests the count and not the amount, so for money the first of the two numbers decides.
    if (count >= 1 && me->petFollow && me->petFollow->smallID == CHEERING_FOLLOWER) {
        ServerEffect::addServerEffect(CHEER_EFFECT, me->petFollow->cmx, me->petFollow->cmy, 1);
        ServerEffect::addServerEffect(CHEER_EFFECT, me->cx, me->cy, 1);
    }
}

void onPickedByPlayer(Message& message) {
    auto& reader = message.reader();
    const auto item = ItemMap::find(reader.readShort());
    if (!item)
        return;
    const auto picker = Char::withId(reader.readInt());
    if (!picker)
        return;
    flyTo(*item, *picker);
    // Turns the picker to face the item. flyTo has set only the target, so item->x is still the
    // place on the ground; at equal x the direction stays as it was.
    if (item->x != picker->cx)
        picker->cdir = item->x < picker->cx ? -1 : 1;
}

void onBagChanged() {
    recountBeans();
    Panel::onItemsChanged();
}

// Drops the item from the own height and empties its slot, whatever its quantity. The ground item
// gets its id from the server, so later pick-up messages can find it.
void onThrownByMe(Message& message) {
    auto& reader = message.reader();
    const auto me = Char::myCharz();
    const int slot = reader.readUnsignedByte();
    const int id = reader.readShort();
    const Point to{reader.readShort(), reader.readShort()};
    const auto item = me->arrItemBag.valueOr(slot);
    if (!item)
        return;
    ItemMap::drop(id, item->template_->id, me->cy, to);
    // The null check above also proves that the slot exists, so indexing is valid here.
    me->arrItemBag[slot] = nullptr;
    onBagChanged();
}

void onThrownByPlayer(Message& message) {
    auto& reader = message.reader();
    const auto thrower = GameScr::gI().findCharInMap(reader.readInt());
    const int id = reader.readShort();
    const int templateId = reader.readShort();
    const Point to{reader.readShort(), reader.readShort()};
    // The item falls from the thrower's height, so without the thrower on the map nothing is
    // dropped. An unknown template is left to drop, which ignores it.
    if (thrower)
        ItemMap::drop(id, templateId, thrower->cy, to);
}

void markComparisons(const Table<Ref<Item>>& slots) {
    for (const Ref<Item>& item : slots) {
        if (item)
            item->getCompare();
    }
}

// Replaces the table as a whole, so its length may change and the old `Item` objects leave it. The
// new ones need their comparisons worked out afresh.
void replaceSlots(Table<Ref<Item>>& slots, myReader& reader) {
    slots = Item::readSlots(reader);
    markComparisons(slots);
}

// Sets the quantity of an item already in the slot; an empty slot stays empty. A quantity of 0
// clears the slot, so slot 3 with quantity 0 ends up null.
void setQuantity(Table<Ref<Item>>& slots, myReader& reader) {
    const int slot = reader.readUnsignedByte();
    const int quantity = reader.readInt();
    if (!slots.valueOr(slot))
        return;
    slots[slot]->quantity = quantity;
    if (quantity == 0)
        slots[slot] = nullptr;
}

void onBag(Message& message) {
    auto& reader = message.reader();
    const auto me = Char::myCharz();
    const int action = reader.readByte();
    if (action == REPLACE_ALL)
        replaceSlots(me->arrItemBag, reader);
    else if (action == SET_QUANTITY)
        setQuantity(me->arrItemBag, reader);
    // Runs for any action, even one that changed no slot.
    onBagChanged();
}

void onBox(Message& message) {
    auto& reader = message.reader();
    const auto me = Char::myCharz();
    const int action = reader.readByte();
    if (action == OPEN) {
        // OPEN carries one more byte, and changes no slots, so it returns before the panel is told
        // of a change.
        GameCanvas::gI().panel->showBox(reader.readByte() == 1);
        return;
    }
    if (action == REPLACE_ALL)
        replaceSlots(me->arrItemBox, reader);
    else if (action == SET_QUANTITY)
        setQuantity(me->arrItemBox, reader);
    // The beans are not recounted, since they are counted from the bag alone.
    Panel::onItemsChanged();
}

void onBody(Message& message) {
    auto& reader = message.reader();
    if (reader.readByte() != REPLACE_ALL)
        return;
    const auto me = Char::myCharz();
    // The head comes before the slots on the wire, so it must be read first.
    me->head = reader.readShort();
    me->wearItems(Item::readSlots(reader));
    // Must follow wearItems, because it goes over the items now worn.
    markComparisons(me->arrItemBody);
    Panel::onItemsChanged();
}

void onItemRefreshed(Message& message) {
    auto& reader = message.reader();
    const auto me = Char::myCharz();
    const int place = reader.readByte();
    const int slot = reader.readUnsignedByte();
    if (place != IN_BODY && place != IN_BAG)
        return;
    const auto item = (place == IN_BODY ? me->arrItemBody : me->arrItemBag).valueOr(slot);
    // Read whether or not the slot holds an item. If either side is null nothing changes, so this
    // message can neither fill nor empty a slot.
    const auto fresh = Item::readSlot(reader, slot);
    if (!item || !fresh)
        return;
    // Copies into the existing object instead of replacing it, so references to the item stay
    // valid and fields such as indexUI, typeUI and isSelect keep their values.
    item->template_ = fresh->template_;
    item->quantity = fresh->quantity;
    item->info = fresh->info;
    item->content = fresh->content;
    item->itemOption = fresh->itemOption;
    onBagChanged();
}

void onBoxSorted(Message&) {
    Char::myCharz()->boxSort();
    Panel::onItemsChanged();
}

void onItemQuestion(Message& message) {
    auto& reader = message.reader();
    const int type = reader.readByte();
    const int where = reader.readByte();
    const int index = reader.readByte();
    // The text is last on the wire though second in the call. The other values are already read,
    // so the order in which arguments are evaluated does not matter.
    GameCanvas::gI().panel->itemRequest(type, reader.readUTF(), where, index);
}

void onBackItemWorn(Message& message) {
    auto& reader = message.reader();
    if (const auto wearer = Char::withId(reader.readInt()))
        wearer->wearBag(reader.readUnsignedByte());
}

void onBackItemPictures(Message& message) {
    auto& reader = message.reader();
    const int bagId = reader.readUnsignedByte();
    const auto pictures = makeRef<ClanImage>();
    pictures->idImage.resize(reader.checkedCount(reader.readByte(), 2));
    for (int& id : pictures->idImage)
        id = reader.readShort();
    pictures->ID = reader.readShort();
    // Wide ids are optional and recognised by the bytes left: with 3 pictures, at least 12 must
    // remain after ID. They then overwrite the short ids read above.
    const bool hasWideIds = reader.available() >= 4 * pictures->idImage.size();
    if (hasWideIds) {
        for (int& id : pictures->idImage)
            id = reader.readInt();
    }
    ClanImage::shared().idImages.put(bagId, pictures);
}

void onItemTime(Message& message) {
    auto& reader = message.reader();
    const int icon = reader.readShort();
    const int seconds = reader.readShort();
    // The icon is the key: a second message for it restarts the running countdown instead of
    // adding another.
    if (const auto running = ItemTime::getItemById(icon))
        running->initTime(seconds);
    else
        Char::shared().vItemTime.addElement(makeRef<ItemTime>(icon, seconds));
}

void onTimedText(Message& message) {
    auto& reader = message.reader();
    auto& texts = GameScr::gI().textTime;
    const int id = reader.readByte();
    const std::string line = reader.readUTF();
    const int seconds = reader.readShort();
    auto entry = ItemTime::getMessageById(id);
    // Zero seconds for a known id takes the text away at once. Otherwise a known entry is reused
    // and keeps its place in the list.
    if (entry && seconds == 0) {
        texts.removeElement(entry);
        return;
    }
    if (!entry) {
        entry = makeRef<ItemTime>();
        texts.addElement(entry);
    }
    entry->initTimeText(id, line, seconds);
}

} // namespace

// The handlers are local to this source file, so a new one takes effect only through a line here.
void registerItemMessages(Controller& controller) {
    controller.on(Cmd::ITEMMAP_ADD, onGroundItemAdded);
    controller.on(Cmd::ITEMMAP_REMOVE, onGroundItemRemoved);
    controller.on(Cmd::ITEMMAP_MYPICK, onPickedByMe);
    controller.on(Cmd::ITEMMAP_PLAYERPICK, onPickedByPlayer);
    controller.on(Cmd::ME_THROW, onThrownByMe);
    controller.on(Cmd::PLAYER_THROW, onThrownByPlayer);
    controller.on(Cmd::BAG, onBag);
    controller.on(Cmd::BOX, onBox);
    controller.on(Cmd::BODY, onBody);
    controller.on(Cmd::REFRESH_ITEM, onItemRefreshed);
    controller.onSubCommand(Cmd::BOX_SORT, onBoxSorted);
    controller.on(Cmd::USE_ITEM, onItemQuestion);
    controller.on(Cmd::UPDATE_BAG, onBackItemWorn);
    controller.on(Cmd::GET_BAG, onBackItemPictures);
    controller.on(Cmd::ITEM_TIME, onItemTime);
    controller.on(Cmd::MESSAGE_TIME, onTimedText);
}

} // namespace kav
