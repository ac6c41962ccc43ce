#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Item;
class mGraphics;

/// The bag items that the player has picked for a crafting NPC.
class Combine {
public:
    static Combine& gI();

    /// Marks the item and appends it.
    void add(const Ref<Item>& item);
    void remove(const Ref<Item>& item);
    void cleanCombine();
    /// Sends the list, unless some of its items have left their slots: those leave the list instead.
    void send();
    /// Whether the title says that this combination forges stars into an item.
    bool isPhaLeCombine() const;

    MyVector<Item> vItemCombine;
    Table<std::string> combineInfo;    ///< Explains the combination while the list is empty.
    Table<std::string> combineTopInfo; ///< The title.
};

/// The outcome of a combination: its icons circle over the NPC, and then merge or scatter.
/// While it runs the panels paint nothing else and take no keys.
class CombineEffect {
public:
    enum class Kind {
        Upgrade, ///< Five stones round the item.
        Merge,   ///< Two items become one.
        Gather,  ///< Seven of a kind become one.
        Sparkle, ///< One item changes, in the middle of the screen.
        Craft,   ///< Every listed item circles; the panel closes afterwards.
    };
    static constexpr int NO_ICON = -1;

    static CombineEffect& gI();

    /// Takes its icons from the combine list, unless `mainIcon` names the first.
    void start(Kind kind, bool isSuccess, int resultIcon = NO_ICON, int mainIcon = NO_ICON);
    /// Plays over the NPC of that template or, when there is none, at the point of the map.
    void aimAt(int npcTemplateId, Point onMap);
    void stop() { phase_ = Phase::Idle; }
    bool isRunning() const { return phase_ != Phase::Idle; }

    void update();
    void paint(mGraphics& g) const;

private:
    enum class Phase { Idle, Circling, Result };

    bool involvesNpc() const { return kind_ != Kind::Sparkle && kind_ != Kind::Craft; }
    void takeIcons(int mainIcon);
    void say(std::string_view line) const;
    void playEffect(int id, Point offset, int loops) const;
    void updateCircling();
    void pulse();
    void updateSuccess();
    void updateFailure();
    void finish();
    Point dotAt(int index) const;
    void paintNpc(mGraphics& g) const;

    Phase phase_ = Phase::Idle;
    Kind kind_ = Kind::Upgrade;
    bool isSuccess_ = false;
    int idNPC = -1;
    Point center_; ///< On the screen.

    Table<int> dotIcons_;
    int centerIcon_ = NO_ICON;
    int resultIcon_ = NO_ICON;
    bool isMerged_ = false;

    int radius_ = 0;
    int angle_ = 0;
    int speed_ = 0;
    bool isClosing_ = false;
    int pulsesLeft_ = 0;
    int startDelay_ = 0;
    int radiusDelay_ = 0;
    int resultSteps_ = 0;
};

} // namespace kav
