#pragma once

#include "client/Mod/Pacing.h"
#include "client/platform/Table.h"
#include "client/ui/IChatable.h"

namespace kav {

/// Eats a bean when HP or MP falls to the player's percentage.
class AutoEat : public IChatable {
public:
    static AutoEat& gI();

    void load();
    void AutoEatPea();
    /// Without a percentage to go by, asks for one instead of switching on.
    void toggle();
    void askForPercentages();
    std::string menuCaption() const;

    void onChatFromMe(const std::string& text, const std::string& to) override;
    void onCancelChat() override;

private:
    void setOn(bool isOn);
    void announceOn() const;
    void takeAnswer(const Table<int>& numbers);

    bool isAutoEatPea = false;
    int hpEatPea = 0;
    int mpEatPea = 0;
    Pace meals_;
};

} // namespace kav
