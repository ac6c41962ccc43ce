#pragma once

#include "client/ui/IActionListener.h"

namespace kav {

/// The listener of the shop's buy-several entry.
class Setup : public IActionListener {
public:
    /// Its parameter is a Table<std::string> of the prompt's label and placeholder.
    static constexpr int ASK_QUANTITY = 5;

    static Setup& gI();

    void perform(int idAction, const ActionParam& p) override;
};

} // namespace kav
