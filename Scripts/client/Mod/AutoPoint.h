#pragma once

#include "client/platform/Table.h"
#include "client/ui/IActionListener.h"
#include "client/ui/IChatable.h"

#include <optional>

namespace kav {

/// Spends potential: by itself up to the player's targets, or one typed amount at a time.
class AutoPoint : public IActionListener, public IChatable {
public:
    /// The kinds of `Service::upPotential`.
    enum Stat { HP, MP, DAMAGE, ARMOUR, CRITICAL };

    static AutoPoint& getInstance();

    void ShowMenu();
    void Update();

    void perform(int idAction, const ActionParam& p) override;
    void onChatFromMe(const std::string& text, const std::string& to) override;
    void onCancelChat() override;

    bool isAutoPoint = false;

private:
    void showAutoMenu();
    void showQuickMenu();
    std::optional<Stat> affordableStat() const;
    /// False when the player is to try again.
    bool spend(int number, bool isLevel) const;

    /// By stat.
    FixedTable<int, DAMAGE + 1> targets_;
    Stat typePotential = HP;
    int lastTick_ = -1;
};

} // namespace kav
