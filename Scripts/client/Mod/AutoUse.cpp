/*
 * Keeps a list of item templates for each client and uses a bag item of a listed kind when
 * `ItemTime` does not show its icon.
 */
#include "client/Mod/AutoUse.h"

#include "client/Mod/Play.h"
#include "client/platform/Client.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/items/ItemTime.h"

namespace kav {
namespace {

constexpr int CHECK_PERIOD_MS = 1000;
constexpr int USE_PERIOD_MS = 2000;

} // namespace

AutoUse& AutoUse::gI() {
    return perClient<AutoUse>();
}

bool AutoUse::isListed(const Item& item) const {
    return listItemAuto.contains(item.template_->id);
}

void AutoUse::AddOrRemoveAutoItem(const Item& item, bool add) {
    const ItemTemplate& kind = *item.template_;
    if (!add) {
        std::erase(listItemAuto.items(), kind.id);
        Play::notify("Đã xóa " + kind.name + " khỏi Auto Item");
    } else if (!isListed(item)) {
        listItemAuto.push_back(kind.id);
        Play::notify("Đã thêm " + kind.name + " vào Auto Item");
    }
}

void AutoUse::UseItemAuto() {
    // The two paces are separate: one limits how often the bag is searched, the other keeps 2000
    // ms between uses.
    if (!checks_.take(CHECK_PERIOD_MS) || !uses_.isDue(USE_PERIOD_MS))
        return;
    const auto me = Char::myCharz();
    if (me->isDie || Play::IsMyCharDie())
        return;
    for (const auto& item : me->arrItemBag) {
        // The list holds template ids, so any stack of a listed kind will do. The search ends at
        // the first match, and other items wait for a later pass.
        if (item && isListed(*item) && !ItemTime::isExistItem(item->template_->iconID)) {
            uses_.restart();
            return Play::useBagSlot(item->indexUI);
        }
    }
}

} // namespace kav
