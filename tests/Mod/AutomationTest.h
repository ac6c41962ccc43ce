/*
 * Lets a test drive the automation as a player would: open menus, choose rows, type answers and
 * chat lines, then read the last notice. The template adds these steps to either fixture, and the
 * helpers advance the game themselves so that their input takes effect. The checks inside choose
 * and answer end only the helper when they fail, not the test that called it.
 */
#pragma once

#include "client/Mod/ModActions.h"
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Items.h"
#include "support/InGame.h"

namespace kav {

/// What the automation's tests do as a player, on either of the in-game fixtures.
template <class Fixture>
class Automated : public Fixture {
protected:
    // The base class depends on the template parameter, so its members must be named through this.
    Automated() { this->painting = false; }

    static ModFunc& hub() { return ModFunc::GI(); }
    static int mapId() { return TileMap::gI().mapID; }

    // Reads the newest notice in the queue, not the one on screen; an empty queue gives an empty
    // string.
    static std::string lastNotice() {
        const auto& queue = GameScr::gI().info1->info.infoWaitToShow;
        return queue.empty() ? "" : queue.lastElement()->s;
    }

    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> captions;
        for (const auto& row : GameCanvas::gI().menu->menuItems)
            captions.push_back(row->caption);
        return captions;
    }

    /// Chooses the rows with these captions, each in the menu that the one before opens.
    void choose(std::initializer_list<std::string_view> captions) {
        const auto menu = GameCanvas::gI().menu;
        for (const std::string_view caption : captions) {
            ASSERT_TRUE(menu->showMenu) << caption;
            ASSERT_THAT(menuCaptions(), testing::Contains(caption));
            this->step(20);
            // Keeps the row itself, not just its caption: the wait below ends when the menu has
            // closed or holds other rows, which is how a submenu that replaces it is noticed.
            const auto row = menu->menuItems.find([&](const Command& command) { return command.caption == caption; });
            menu->menuSelectedItem = menu->menuItems.indexOf(row);
            this->press(engine::Key::Return);
            this->stepUntil([&] { return !menu->showMenu || !menu->menuItems.contains(row); }, 50);
        }
    }

    /// Types into the bar that is open.
    void answer(std::string_view line) {
        ASSERT_TRUE(ChatTextField::gI().isShow);
        this->step();
        this->type(line);
        this->press(engine::Key::Return);
    }

    void chat(std::string_view line) {
        this->runFor(1000);
        this->press('r');
        answer(line);
    }

    // Replaces the whole bag, filling from slot 0 and leaving the rest empty, so an empty list
    // clears it. There may be no more items than the bag has slots. The sandbox player and the
    // client are both brought up to date.
    void setBag(std::initializer_list<sandbox::Item> items) {
        sandbox::Player& player = this->world.player();
        player.bag = sandbox::Slots(player.bag.size());
        std::ranges::copy(items, player.bag.begin());
        const sandbox::Packet packet = sandbox::bagPacket(player);
        this->server.send(packet.command(), packet.bytes());
        this->step();
    }
};

/// The test plays the server.
using Automation = Automated<InGame>;
/// The sandbox does.
using AutomationInWorld = Automated<SandboxTest>;

} // namespace kav
