#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/ui/Command.h"
#include "client/ui/Gliding.h"

namespace kav {

/// The client's one menu: a row of cells that slides up from the bottom edge.
class Menu {
public:
    static constexpr int CELL_SIZE = 60;

    struct Shared {
        Ref<Image> imgMenu1;
        Ref<Image> imgMenu2;
    };
    static Shared& shared();
    static void loadBg();

    /// An open menu is never replaced. The position code has no effect.
    void startAt(MyVector<Command> items, int position = 0);
    void startAt(MyVector<Command> items, int x, int y);
    /// Only a choice closes this menu.
    void startWithoutCloseButton(MyVector<Command> items, int position = 0);

    void updateMenu();
    void updateMenuKey();
    void paintMenu(mGraphics& g) const;

    /// Ends the menu and performs the chosen entry, if there is one.
    void doCloseMenu();
    /// Ends the menu and the talk that came with it at once, and performs nothing.
    void closeUnchosen();
    /// Performs the selected entry and leaves the menu as it is.
    void performSelect();
    /// The cells are sliding in or out.
    bool isScrolling() const;
    /// The face that writes an entry's caption in its cell.
    static mFont captionFace(const Command& item);

    bool showMenu = false;
    /// Kept after the menu has closed.
    MyVector<Command> menuItems;
    int menuSelectedItem = 0;
    int menuX = 0;
    int menuY = 0;
    int menuW = CELL_SIZE;
    int menuH = CELL_SIZE;
    /// The width that takes taps.
    int w = 0;
    bool disableClose = false;
    /// Updates since the slide began.
    int tDelay = 0;
    int cmx = 0;
    int cmtoX = 0;
    int cmxLim = 0;

private:
    enum class Ending { None, Chosen, Dismissed };

    bool open(MyVector<Command> items);
    void layOut();
    Rect area() const { return {menuX, menuY, w, menuH}; }
    int cellAt(int pointerX, int scroll) const;

    void slideIn();
    void slideOut();
    void countDownToChoice();
    void dismiss();

    void moveSelection(int step);
    void updateKeys();
    bool isCloseKeyTapped() const;
    bool updateDetailBox() const;
    void updatePress();

    /// The top of each cell.
    Table<int> menuTemY;
    ScrollGesture gesture;
    int cmdx = 0;
    /// Updates until the selected entry is chosen; 0 when no choice is pending.
    int waitToPerform = 0;
    bool isClose = false;
    Ending ending = Ending::None;
};

} // namespace kav
