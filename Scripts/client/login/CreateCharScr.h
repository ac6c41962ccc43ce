#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

namespace kav {

class TField;

/// Makes an account's first character: its name, its gender and its hair.
class CreateCharScr : public mScreen, public IActionListener {
public:
    static CreateCharScr& gI();

    // Part ids, by gender
    static constexpr FixedTable<FixedTable<int, 3>, 3> hairID{{{{64, 30, 31}}, {{9, 29, 32}}, {{6, 27, 28}}}};
    static constexpr FixedTable<int, 3> defaultBody{{1, 12, 7}};
    static constexpr FixedTable<int, 3> defaultLeg{{2, 13, 8}};

    /// Values of `selected`.
    static constexpr int NAME_ROW = 0, GENDER_ROW = 1, HAIR_ROW = 2;

    bool isCreateChar = false; ///< The server has asked for a character.
    Ref<TField> tAddName;
    int indexGender = 0;
    int indexHair = 0;
    int selected = NAME_ROW;

    void switchToMe() override;
    void keyPress(int keyCode) override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    Rect placeTabButton(Rect usual) const override;
    void perform(int idAction, const ActionParam& p) override;
    /// The panel behind the rows.
    static Rect frame();
    /// Where the character preview is painted, its shadow included: on the screen, clear of the panel and the keys.
    Rect figure() const;

private:
    void create();
    void doChangeMap();
    void chooseGender(int gender);
    void updateRowKeys();
    void updateRowTaps();
    void sendCharacter();
    void goBack();
    void paintScene(mGraphics& g) const;
    void paintChoices(mGraphics& g) const;
    /// Where the figure's feet are painted.
    Point footPoint() const;

    bool hasMap = false;
};

} // namespace kav
