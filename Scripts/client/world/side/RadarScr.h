#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/MyVector.h"
#include "client/world/side/Info_RadaScr.h"

#include <optional>

namespace kav {

class ChatPopup;

/// The card collection, shown over the running game.
class RadarScr : public mScreen {
public:
    static constexpr int SLOTS = 5;
    enum SubCommand { SUBCMD_ALL, SUBCMD_USE, SUBCMD_LEVEL, SUBCMD_AMOUNT, SUBCMD_AURA };

    static RadarScr& gI();

    /// Takes a whole collection, or none, and turns to its first page.
    void SetRadarScr(MyVector<Info_RadaScr> cards);
    /// Null when the collection has no such card.
    Ref<Info_RadaScr> GetInfo(int id) const;
    /// Call after a card was changed.
    void onCardChanged();
    /// The card in a slot of the current page, or null.
    Ref<Info_RadaScr> cardAt(int slot) const { return shown().elementAt((page - 1) * SLOTS + slot); }
    Ref<Info_RadaScr> focusCard() const { return cardAt(indexFocus); }

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;

    MyVector<Info_RadaScr> list;
    MyVector<Info_RadaScr> listUse;
    bool TYPE_UI = true; ///< All cards are shown, not only those in use.
    int num = 0;         ///< Cards obtained.
    int page = 1;
    int maxpage = 1;
    int indexFocus = 2;

private:
    enum Button { SWITCH_VIEW, USE, CLOSE };
    struct Pictures;

    const MyVector<Info_RadaScr>& shown() const { return TYPE_UI ? list : listUse; }
    void countPages();
    void listIndex();
    void updateDetail();
    void updateTouch();
    void doKeyText(int lines);
    void doKeyItem(int step);
    void doClickArrow(int step);
    void doClickUse(int button);

    void paintHeader(mGraphics& g, Point origin) const;
    void paintFocusCard(mGraphics& g, Point origin, Info_RadaScr& card) const;
    void paintDetail(mGraphics& g, Point origin) const;
    void paintSlot(mGraphics& g, Rect box, int slot) const;
    void paintControls(mGraphics& g, Point origin) const;

    Ref<Pictures> pictures;
    Ref<ChatPopup> cp;         ///< The focused card's details.
    Link<Info_RadaScr> cpCard; ///< Whose details `cp` holds.
    int cmyText = 0;
    int hText = 0;
    std::optional<int> dragY; ///< Where a drag of the text last was.
    int dyArrow = 0;
};

} // namespace kav
