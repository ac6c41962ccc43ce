#pragma once

#include "client/platform/Job.h"
#include "client/platform/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

class Item;
class mGraphics;

/// Has one item crystallised again and again until it has the wanted stars, selling gold bars as the gold runs out.
/// Its switch is the hub's `isAutoPhaLe`.
class Crystallisation {
public:
    static constexpr int NPC = 21;

    static Crystallisation& gI();

    // The player
    void toggle();
    void chooseItem(Ref<Item> item) { itemPhale = std::move(item); }
    /// The wanted stars, as typed.
    void takeAnswer(std::string_view answer);
    /// An item has left the combine list.
    void onItemTakenOut();
    void UpdateAutoPhaLeStopButtonTouch();
    void switchOff();

    // The server
    /// Stops when a notice tells of too little gold or too few gems, and returns what to show in its place.
    std::optional<std::string_view> stopOnShortage(std::string_view serverText);
    void onNpcQuestion(std::string_view question);
    /// Finds the item again in a bag that the server may have replaced.
    void refreshItem();

    void paintPanel(mGraphics& g) const;
    void PaintAutoPhaLeStopButton(mGraphics& g) const;

private:
    void start();
    void stop(std::string_view notice);
    void forgetTarget();
    std::string itemName() const;

    Job AutoPhaLe();
    bool isReady() const;
    bool finishIfReached();
    bool stopIfOutOfMeans();
    bool sellOneGoldBar();
    bool offerItem() const;
    void confirm() const;

    Ref<Item> itemPhale;
    int maxPhale = -1;
    int currPhale = -1;
    JobHandle job_;
};

} // namespace kav
