/*
 * Lets the player act on another character through a list of commands in the panel. The list has
 * two sources: commands added with `addPlayerMenu` before `setTypePlayerMenu` opens the menu, and
 * a server message whose entries replace them. Both live in the panel's `vPlayerMenu`, next to
 * `charMenu`, the character they concern. Choosing a row first hides the panel and then runs the
 * command, provided the character is still on the map. A second message only updates a character's
 * power and level text.
 */
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {
namespace {

/// What the player can do with another one. The chosen entry runs once the panel has slid out.
class PlayerMenuView : public PanelView {
public:
    using PanelView::PanelView;

    int rowCount() const override { return panel.vPlayerMenu.size(); }
    int rowHeight() const override { return TALL_ROW_HEIGHT; }

    void fire(int row) override {
        // The callback holds its own references to the entry and the player, since a server reply
        // can replace the list while the panel slides out.
        panel.hideThen([entry = panel.vPlayerMenu.elementAt(row), player = panel.charMenu, row] {
            if (!player || !GameScr::gI().findCharInMap(player->charID))
                return;
            // Stored before the entry runs. Afterwards, the row would overwrite an id that the
            // entry itself puts into `menuSelect`, as those from `readEntry` do.
            player->menuSelect = row;
            entry->performAction();
        });
    }

    void paintHeader(mGraphics& g) override {
        if (panel.charMenu)
            style::paintCharHeader(g, panel, *panel.charMenu);
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const Command& entry = *panel.vPlayerMenu.elementAt(row);
        const int x = box.center().x;
        style::fill(g, box, style::rowColor(isSelected), style::CORNER);
        // A lone caption sits 6 below the top of the row. With a second line it moves up to 1, and
        // the second goes to 11.
        mFont::tahoma_7b_dark.drawString(g, entry.caption, x, box.y + (entry.caption2.empty() ? 6 : 1), mFont::CENTER);
        mFont::tahoma_7b_dark.drawString(g, entry.caption2, x, box.y + 11, mFont::CENTER);
    }
};

Ref<Command> readEntry(myReader& reader, const Ref<Char>& player) {
    const auto entry = makeRef<Command>(reader.readUTF(), ScreenAction::SERVER_PLAYER_ENTRY, player);
    entry->caption2 = reader.readUTF();
    // The id is read while the lambda is built, not when it runs, so the reader already stands at
    // the next entry.
    entry->action = [player, id = reader.readShort()] { player->menuSelect = id; };
    return entry;
}

void onServerEntries(Message& message) {
    auto& reader = message.reader();
    Panel& panel = firstPanel();
    InfoDlg::gI().hide();
    // Without a menu player, the entries are tied to the character in focus.
    const Ref<Char> player = panel.charMenu ? panel.charMenu : Char::myCharz()->charFocus.lock();
    MyVector<Command> entries;
    for (int left = reader.readByte(); left > 0; --left)
        entries.addElement(readEntry(reader, player));
    // An empty reply keeps the entries that are already in the menu.
    if (entries.empty())
        return;
    panel.vPlayerMenu = std::move(entries);
    if (panel.isShowing(Panel::PLAYER_MENU))
        panel.setUpTab();
}

void onPlayerFigures(Message& message) {
    auto& reader = message.reader();
    InfoDlg::gI().hide();
    if (const Ref<Char> player = GameScr::gI().findCharInMap(reader.readInt())) {
        player->cPower = reader.readLong();
        player->currStrLevel = reader.readUTF();
    }
}

} // namespace

void Panel::clearPlayerMenu() {
    vPlayerMenu.removeAllElements();
    charMenu = nullptr;
}

void Panel::addPlayerMenu(Ref<Command> entry) {
    vPlayerMenu.addElement(std::move(entry));
}

void Panel::setTypePlayerMenu(const Ref<Char>& player) {
    // Leaving an earlier player's menu empties the list, which already holds the new entries.
    MyVector<Command> entries = vPlayerMenu;
    // Must come before both assignments below, because leaving an earlier player's menu also
    // resets `charMenu`.
    setType(PLAYER_MENU);
    vPlayerMenu = std::move(entries);
    charMenu = player;
}

PanelLayout playerMenuLayout(Panel& panel) {
    PanelLayout layout = titled<PlayerMenuView>(mResources::wat_do_u_want, panel);
    // A closing panel keeps the entries until it is out of sight.
    layout.onLeave = [&panel](Leaving how) {
        if (how == Leaving::Replaced)
            panel.clearPlayerMenu();
    };
    return layout;
}

void registerPlayerMenuMessages(Controller& controller) {
    controller.onSubCommand(Cmd::GET_PLAYER_MENU, onServerEntries);
    controller.on(Cmd::PLAYER_MENU, onPlayerFigures);
}

} // namespace kav
