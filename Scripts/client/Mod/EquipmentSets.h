#pragma once

#include "client/platform/Job.h"
#include "client/platform/Table.h"

#include <string>

namespace kav {

class Item;

/// Two outfits, numbered 1 and 2, remembered by what their items are rather than by where they lie.
class EquipmentSets {
public:
    struct Entry {
        int id = 0;
        int type = 0;
        int soSao = 0;
        std::string name;
        /// The names of its options in a row.
        std::string option;
    };

    static EquipmentSets& gI();

    void LoadSetDo();
    bool isItemInSet(int number, const Item& item) const;
    /// Takes the item out of the set, or puts it there in place of one of its type.
    void addSet(int number, const Item& item);
    void SaveCurrentBodyToSet(int number);
    void ClearSet(int number);
    /// Puts the set on.
    void macSet(int number);
    void stopWearing() { wearing_.cancel(); }

private:
    Table<Entry>& set(int number) { return sets_[number - 1]; }
    void SaveSetDo() const;

    FixedTable<Table<Entry>, 2> sets_;
    JobHandle wearing_;
};

} // namespace kav
