/*
 * Keeps two outfits as descriptions of items, stores them as text records and puts them on from
 * the bag. Edits change a set in memory and write both records at once. Wearing runs as a job that
 * looks up each description in the bag and asks the server to move the slot it finds. Items are
 * recognised by kind, type, stars and option text, so two alike items are interchangeable.
 */
#include "client/Mod/EquipmentSets.h"

#include "client/Mod/Play.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"

namespace kav {
namespace {

using namespace std::chrono_literals;
using Entry = EquipmentSets::Entry;

// In the order of the sets: index 0 belongs to set 1.
constexpr FixedTable RECORDS{"set_do_1", "set_do_2"};

/// Without the record's two separators.
std::string storable(std::string text) {
    // A separator inside a name or option would split the entry wrongly when it is read back.
    std::ranges::replace_if(text, [](char c) { return c == ';' || c == '|'; }, ' ');
    return text;
}

// The item must have a template. Callers going through slots have to check that first.
Entry entryOf(const Item& item) {
    const ItemTemplate& kind = *item.template_;
    return {kind.id, kind.type, item.OrvendSoSao(), storable(kind.name), storable(item.OrvendItemOption())};
}

bool matches(const Entry& entry, const Item& item) {
    // The item's option text gets the same replacement as the stored one; otherwise options
    // containing a separator could not match again. The name is not compared, as it serves only
    // for display.
    return item.template_ && entry.id == item.template_->id && entry.type == item.template_->type &&
           entry.soSao == item.OrvendSoSao() && entry.option == storable(item.OrvendItemOption());
}

/// False when there is none.
template <class Predicate>
bool removeLast(Table<Entry>& entries, Predicate isWanted) {
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (isWanted(entries[i])) {
            entries.removeAt(i);
            return true;
        }
    }
    return false;
}

Table<Entry> parse(std::string_view record) {
    Table<Entry> entries;
    for (const std::string& piece : text::split(record, ";")) {
        const auto fields = text::split(piece, "|");
        // Damaged pieces are dropped one by one and the rest of the set survives. "12|0|3|A|B"
        // gives id 12, type 0, 3 stars, name "A" and option "B"; a piece with four fields or a
        // star count that is no number is skipped.
        if (fields.size() < 5)
            continue;
        const auto id = text::parseInt(fields[0]);
        const auto type = text::parseInt(fields[1]);
        const auto stars = text::parseInt(fields[2]);
        if (id && type && stars)
            entries.push_back({*id, *type, *stars, fields[3], fields[4]});
    }
    return entries;
}

int bagSlotOf(const Entry& entry) {
    const auto me = Char::myCharz();
    for (int slot = 0; slot < me->arrItemBag.size(); ++slot) {
        if (me->arrItemBag[slot] && matches(entry, *me->arrItemBag[slot]))
            return slot;
    }
    return -1;
}

// Takes the entries by value because the job outlives the call, and the set may be edited while it
// sleeps.
Job wear(int number, Table<Entry> entries) {
    int moved = 0;
    for (const Entry& entry : entries) {
        // Looked up anew for each entry, since the moves before it may have changed the bag.
        // Entries that are not in the bag are passed over.
        if (const int slot = bagSlotOf(entry); slot >= 0) {
            Service::gI().getItem(Panel::BAG_BODY, slot);
            // Counts requests sent, not moves that the server has confirmed.
            ++moved;
            co_await sleepFor(250ms);
        }
    }
    Play::notify(text::format("Đã mặc xong Set {0} ({1} món)", number, moved));
}

} // namespace

EquipmentSets& EquipmentSets::gI() {
    return perClient<EquipmentSets>();
}

void EquipmentSets::LoadSetDo() {
    for (int i = 0; i < sets_.size(); ++i)
        sets_[i] = parse(Rms::loadRMSString(RECORDS[i]).value_or(""));
}

void EquipmentSets::SaveSetDo() const {
    for (int i = 0; i < sets_.size(); ++i) {
        Table<std::string> pieces;
        for (const Entry& e : sets_[i])
            pieces.push_back(text::format("{0}|{1}|{2}|{3}|{4}", e.id, e.type, e.soSao, e.name, e.option));
        Rms::saveRMSString(RECORDS[i], text::join(pieces, ";"));
    }
}

bool EquipmentSets::isItemInSet(int number, const Item& item) const {
    // `number` must be 1 or 2; it is turned into an index without a check.
    return std::ranges::any_of(sets_[number - 1], [&](const Entry& entry) { return matches(entry, item); });
}

void EquipmentSets::addSet(int number, const Item& item) {
    auto& entries = set(number);
    const bool wasIn = removeLast(entries, [&](const Entry& entry) { return matches(entry, item); });
    if (!wasIn) {
        // Only one entry of the type makes way, the last one. A set saved from the body may hold
        // several of a type.
        removeLast(entries, [&](const Entry& entry) { return entry.type == item.template_->type; });
        entries.push_back(entryOf(item));
    }
    SaveSetDo();
    Play::notify(
        text::format(wasIn ? "Đã xóa {0} khỏi Set {1}" : "Đã thêm {0} vào Set {1}", item.template_->name, number));
}

// Replaces the whole set, so what was in it before is lost even when nothing is worn.
void EquipmentSets::SaveCurrentBodyToSet(int number) {
    auto& entries = set(number);
    entries.clear();
    for (const auto& item : Char::myCharz()->arrItemBody) {
        if (item && item->template_)
            entries.push_back(entryOf(*item));
    }
    SaveSetDo();
    Play::notify(text::format("Đã lưu {0} món đang mặc vào Set {1}", entries.size(), number));
}

void EquipmentSets::ClearSet(int number) {
    set(number).clear();
    SaveSetDo();
    Play::notify(text::format("Đã xóa toàn bộ Set {0}", number));
}

void EquipmentSets::macSet(int number) {
    // A second job beside the first would mix the moves of two outfits.
    if (wearing_.isRunning())
        Play::notify("Đang mặc đồ, vui lòng chờ...");
    else if (set(number).empty())
        Play::notify(text::format("Set {0} chưa có trang bị nào!", number));
    else
        wearing_ = Jobs::gI().start(wear(number, set(number)));
}

} // namespace kav
