#pragma once

#include "client/frame/GameCanvas.h"
#include "client/ui/panel/PanelList.h"
#include "support/InGame.h"

#include <map>

namespace kav {

/// A character in the game with two worn slots, a bag and a box of 30, and a player's ways with the panel.
class PanelFixture : public InGame {
protected:
    using Packet = sandbox::Packet;

    // Item templates
    static constexpr int STONE = 10, SHARD = 11, GLOVES = 12;
    static constexpr int WORN_SLOTS = 2;

    struct Stack {
        int templateId;
        int quantity = 1;
        std::vector<std::pair<int, int>> options;
    };
    using Slots = std::map<int, Stack>;

    explicit PanelFixture(RigOptions options = {});

    static GameCanvas& canvas() { return GameCanvas::gI(); }
    static Panel& panel() { return *canvas().panel; }
    static Panel& second() { return *canvas().panel2; }

    // The server's side. Each also lets the panel come to rest.
    void serve(int command, std::string_view hexPayload);
    void serve(const Packet& packet);
    void serveBag(const Slots& slots);
    void serveBox(const Slots& slots);
    static Packet slotList(int size, const Slots& slots);
    static Packet member(int id, int role, bool inOwnClan = false);
    static Packet clanMessage(int type, int id, int playerId);
    /// The own clan, of the own character and the plain members 20, 21 and so on.
    void serveClan(int ownRole, int others);
    void servePet(int command);
    void serveChatLine(int playerId, std::string_view line);
    static Ref<Char> addPlayer(int id);

    // The player's side
    void settle();
    void open(Panel::Type type, int tab = 0);
    void tapTab(int tab);
    /// Scrolls the row into view, and gives the point `x` pixels into it.
    static Point rowPoint(Panel& on, int row, int x = 80);
    /// Scrolls the row into view, and gives its area on the screen.
    static Rect rowArea(Panel& on, int row);
    /// Whether the painted area shows nothing but that colour, by default a row's.
    bool isBare(Rect area, int rgb = 0xE7DFD2) { return countPixels(area, rgb) == std::ssize(capture(area).pixels()); }
    void tapRow(int row, int x = 80) { tapRow(panel(), row, x); }
    void tapRow(Panel& on, int row, int x = 80);
    void tapBagSlot(Panel& on, int slot);
    static std::vector<std::string> menuCaptions();
    /// Taps the menu's first entry whose caption contains the text.
    void choose(std::string_view captionPart);
    void answer(std::string_view line);
    /// The text of the dialog that is up; empty without one.
    static std::string dialogText();
    void pressDialogButton(std::string_view caption);
};

/// 320 pixels wide: too narrow for a second panel.
class NarrowPanel : public PanelFixture {
protected:
    NarrowPanel() : PanelFixture(phone({320, 480})) {}
};

} // namespace kav
