/*
 * Holds an option's template and value and builds its texts from the template's name. The
 * constructor folds the options in thousands into plain HP and MP, so other code meets only those
 * ids.
 */
#include "client/world/items/ItemOption.h"

#include "client/platform/Text.h"
#include "client/world/data/GameData.h"
#include "client/world/data/ItemTemplate.h"

namespace kav {

namespace {

/// These two count in thousands of the options HP and MP.
constexpr int HP_IN_THOUSANDS = 22;
constexpr int MP_IN_THOUSANDS = 23;
constexpr int HP = 6;
constexpr int MP = 7;

// The template ids that IsValidOption rejects.
constexpr FixedTable UNSPOKEN_OPTIONS{21, 34, 35, 36, 72, 102, 107, 200, 206, 225};

} // namespace

ItemOption::ItemOption(int optionTemplateId, int value) : param(value) {
    // Id 22 with value 5 becomes HP with param 5000.
    if (optionTemplateId == HP_IN_THOUSANDS || optionTemplateId == MP_IN_THOUSANDS) {
        optionTemplateId = optionTemplateId == HP_IN_THOUSANDS ? HP : MP;
        param *= 1000;
    }
    optionTemplate = GameData::gI().iOptionTemplates.valueOr(optionTemplateId);
}

int ItemOption::id() const {
    return optionTemplate ? optionTemplate->id : -1;
}

// Needs a template, as do the other two text methods. With param 30 a name "X+#" gives "X+30" here
// and "X" in getOptionName.
std::string ItemOption::getOptionString() const {
    return text::replace(optionTemplate->name, "#", std::to_string(param));
}

std::string ItemOption::getOptiongColor() const {
    return text::replace(optionTemplate->name, "$", "");
}

std::string ItemOption::getOptionName() const {
    return text::replace(optionTemplate->name, "+#", "");
}

bool ItemOption::IsValidOption() const {
    return optionTemplate && !UNSPOKEN_OPTIONS.contains(optionTemplate->id);
}

} // namespace kav
