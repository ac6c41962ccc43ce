/*
 * Reads items from the server's messages, turns them into description text, and keeps bag and box
 * in order. An empty slot is a null reference throughout, so loops over slots test for it before
 * they touch the item. The readers consume all bytes of an entry even when they discard it,
 * because the next entry starts right behind.
 */
#include "client/world/items/Item.h"

#include "client/Mod/ModFunc.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int EMPTY_SLOT = -1;
constexpr FixedTable WEARABLE_TYPES{0, 1, 2, 3, 4, 5, 11, 21, 23, 24, 32, 35, 72, 98};

/// The line that an option adds to a description; none for an option that stays silent.
std::optional<std::string> optionLine(const ItemOption& option) {
    if (option.optionTemplate->name.starts_with('$')) {
        // An option with such a name is shown only for the values 0 and 1, in its coloured form.
        if (option.param != 0 && option.param != 1)
            return std::nullopt;
        return option.getOptiongColor();
    }
    std::string line = option.getOptionString();
    // The level is left out because getFullName already puts it behind the name.
    if (line.empty() || option.id() == Item::OPT_LVITEM)
        return std::nullopt;
    return line;
}

// Items that expire are kept apart even if their template allows stacking.
bool stacks(const Ref<Item>& item) {
    return item && item->template_->isUpToUp && !item->isExpires;
}

} // namespace

Ref<Item> Item::readSlot(myReader& reader, int index) {
    const int templateId = reader.readShort();
    if (templateId == EMPTY_SLOT)
        return nullptr;
    auto item = makeRef<Item>();
    item->template_ = ItemTemplates::get(templateId);
    item->indexUI = index;
    item->quantity = reader.readInt();
    item->info = reader.readUTF();
    item->content = reader.readUTF();
    item->itemOption = readOptions(reader, reader.readUnsignedByte());
    // An unknown template is rejected only now, after the whole slot has been read; an earlier
    // return would leave the reader in the middle of the item.
    return item->template_ ? item : nullptr;
}

Table<Ref<Item>> Item::readSlots(myReader& reader) {
    Table<Ref<Item>> slots(reader.checkedCount(reader.readUnsignedByte(), 2));
    for (int i = 0; i < slots.size(); ++i)
        slots[i] = readSlot(reader, i);
    return slots;
}

Table<ItemOption> Item::readOptions(myReader& reader, int count) {
    Table<ItemOption> options;
    for (int i = 0; i < count; ++i) {
        // Read in a statement of its own, since C++ doesn't fix the order in which arguments are
        // evaluated and the id comes first in the stream.
        const int id = reader.readUnsignedByte();
        const ItemOption option(id, reader.readUnsignedShort());
        if (option.optionTemplate)
            options.push_back(option);
    }
    return options;
}

std::string Item::getFullName() const {
    std::string name = ModFunc::GI().isShowID ? text::concat("[", template_->id, "] ") : "";
    name += template_->name;
    if (const ItemOption* level = findOption(OPT_LVITEM))
        name += text::concat(" [+", level->param, "]");
    for (const ItemOption& option : itemOption) {
        // The search in the name lets only the first such option add its days: a value of 7 gives
        // " [HSD 7D]", and a second one is skipped.
        if (option.id() == OPT_DAYS_LEFT && option.param >= 0 && !text::contains(name, "[HSD "))
            name += text::concat(" [HSD ", option.param, "D]");
    }
    for (const ItemOption& option : itemOption) {
        if (const auto line = optionLine(option))
            name += "\n" + *line;
    }
    if (template_->strRequire >= 2)
        name += text::concat("\n", mResources::pow_request, ": ", template_->strRequire);
    return name + "\n" + template_->description;
}

// The names follow each other without a separator.
std::string Item::OrvendItemOption() const {
    std::string names;
    for (const ItemOption& option : itemOption)
        names += option.getOptionName();
    return names;
}

int Item::OrvendSoSao() const {
    const ItemOption* slots = findOption(OPT_MAXSTARSLOT);
    return slots ? slots->param : 0;
}

bool Item::isTypeBody() const {
    return WEARABLE_TYPES.contains(template_->type);
}

// Returns the first match, or null. The pointer leads into itemOption and is valid only until that
// table changes.
const ItemOption* Item::findOption(int id) const {
    for (const ItemOption& option : itemOption) {
        if (option.id() == id)
            return &option;
    }
    return nullptr;
}

// Takes over just the template and the options; quantity, texts and slot index keep the values of
// a new item.
Ref<Item> Item::clone() const {
    auto copy = makeRef<Item>();
    copy->template_ = template_;
    copy->itemOption = itemOption;
    return copy;
}

void Item::getCompare() {
    compare = Panel::getCompare(*this);
}

void Item::setPartTemp(int head, int body, int leg, int bag) {
    headTemp = head;
    bodyTemp = body;
    legTemp = leg;
    bagTemp = bag;
}

void recountBeans() {
    int beans = 0;
    for (const Ref<Item>& item : Char::myCharz()->arrItemBag) {
        if (item && item->template_->type == Item::TYPE_DAUTHAN)
            beans += item->quantity;
    }
    GameScr::gI().hpPotion = beans;
}

// Closes gaps and merges stacks in one pass, keeping the order of first appearance. A box of
// empty, 5 A, B, 3 A becomes 8 A, B and two empty slots, if A stacks and both have the same lock
// state.
void Char::boxSort() {
    Table<Ref<Item>> packed;
    for (const Ref<Item>& item : arrItemBox) {
        if (!item)
            continue;
        const auto stack = std::find_if(packed.begin(), packed.end(), [&](const Ref<Item>& earlier) {
            return stacks(earlier) && earlier->template_ == item->template_ && earlier->isLock == item->isLock;
        });
        // The amount goes to the earlier item, and the later one drops out of the box.
        if (stacks(item) && stack != packed.end()) {
            (*stack)->quantity += item->quantity;
        } else {
            item->indexUI = packed.size();
            packed.push_back(item);
        }
    }
    // Fills up with null references, so the box keeps its number of slots.
    packed.resize(arrItemBox.size());
    arrItemBox = std::move(packed);
}

} // namespace kav
