#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

#include <string>

namespace kav {

class mFont;

struct PlayerData {
    int playerID = 0;
    std::string name;
    int head = 0;
    int body = 0;
    int leg = 0;
    int64_t powpoint = 0;
};

/// Lists the account's characters and enters the game with one of them.
class ChooseCharScr : public mScreen, public IActionListener {
public:
    ChooseCharScr();

    Table<PlayerData> playerData;
    int focus = 0;
    Table<Ref<Command>> vc_players;

    /// Shows the screen with a new list.
    void updateChooseCharacter(Table<PlayerData> players);

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    Rect placeTabButton(Rect usual) const override;
    void perform(int idAction, const ActionParam& p) override;
    /// The panel behind the rows.
    Rect frame() const;

    /// What a row shows, and where.
    struct Card {
        Rect box, figure, name, power;
    };
    Card card(int row) const;

private:
    static void noteOnAccount(const PlayerData& player);
    /// Makes room for the rows and puts the buttons below the last.
    void layOut(int rows);
    /// Where a press chooses the row.
    Rect rowBox(int row) const;
    void paintRow(mGraphics& g, int row) const;
    /// Bold yellow on the chosen row, bold dark on the others.
    mFont fontOf(int row) const;

    Rect rectPanel;
    int rowPitch = 0;
    int rowHeight = 0;
};

} // namespace kav
