#pragma once

#include "client/platform/Ref.h"

#include <string>

namespace kav {

struct ItemOptionTemplate;

/// One bonus or mark of an item or card.
class ItemOption {
public:
    /// An unknown id leaves `optionTemplate` null.
    ItemOption(int optionTemplateId, int param);

    /// The template's id, or -1 without a template.
    int id() const;
    /// The text with the value filled in.
    std::string getOptionString() const;
    /// The text of a "$" option, without that mark.
    std::string getOptiongColor() const;
    std::string getOptionName() const;
    /// Whether item rows spell this option out.
    bool IsValidOption() const;

    Ref<ItemOptionTemplate> optionTemplate;
    int param = 0;
    int activeCard = 0; ///< The card level from which it applies.
};

} // namespace kav
