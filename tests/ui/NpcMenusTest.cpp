/*
 * Chooses the menu rows of the sandbox's NPCs and requires each to show the player something, then
 * checks who may open a clan's box and that its members share what is in it. Rows are chosen by
 * sending their numbers, not by tapping. `answers` brings the client to rest with `calmDown`,
 * sends the rows that lead up to the last one, takes a snapshot with `look`, sends the last row
 * and steps until a new snapshot shows more. What one answer leaves open would hide the next, so
 * each attempt has to start from rest.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"
#include "sandbox/world/Presence.h"
#include "support/InGame.h"

namespace kav {
namespace {

/// Rows that say that they only close the menu.
const std::set<std::string> CLOSING{"Từ chối", "Thôi", "Đóng"};

/// Every row of every NPC's menu, as a player meets them in a village.
class NpcMenus : public SandboxTest {
protected:
    NpcMenus() {
        world.enterGame(0);
        painting = false;
        settle();
    }

    /// What a player could see of an answer.
    struct Sight {
        bool panel = false;
        bool dialog = false;
        bool menu = false;
        bool otherScreen = false;
        bool captcha = false;
        bool breakingSeal = false;
        int map = 0;
        /// The newest notice, and the newest line of the world chat and over each figure.
        std::vector<const void*> lines;
        // Compared by address only, here as in `lines`: the same words said again in a new object
        // still count as an answer.
        const void* talk = nullptr;
        // A MagicTree's `level`, `currPeas` and `isUpdate`, for answers that change nothing but
        // the tree.
        std::tuple<int, int, bool> tree{};

        // The flags count only when they turn on, so a panel or menu that merely closes is no
        // answer. The map, lines, talk and tree count on any difference.
        bool showsMoreThan(const Sight& before) const {
            return (panel && !before.panel) || (dialog && !before.dialog) || (menu && !before.menu) ||
                   (otherScreen && !before.otherScreen) || (captcha && !before.captcha) ||
                   (breakingSeal && !before.breakingSeal) || map != before.map || lines != before.lines ||
                   talk != before.talk || tree != before.tree;
        }
    };

    // New entries wait at the end of the queue, so its last one is the newest; with an empty queue
    // it is the one held in `info`.
    static const void* newest(const Info& info) {
        const int queued = info.infoWaitToShow.size();
        return (queued > 0 ? info.infoWaitToShow.elementAt(queued - 1) : info.info).get();
    }

    static Sight look() {
        auto& canvas = GameCanvas::gI();
        auto& game = GameScr::gI();
        // Each place in this list belongs to one speaker: the two notices, the character, then the
        // NPCs in the order of `vNpc`. A figure without `chatInfo` adds a null, which keeps the
        // places of the others in line when two snapshots are compared.
        std::vector<const void*> lines{newest(game.info1->info), newest(game.info2->info)};
        for (const Ref<Char>& figure : {Char::myCharz()})
            lines.push_back(figure->chatInfo ? newest(*figure->chatInfo) : nullptr);
        for (const Ref<Npc>& npc : game.vNpc)
            lines.push_back(npc->chatInfo ? newest(*npc->chatInfo) : nullptr);
        const Ref<ChatPopup> talk = Char::shared().chatPopup;
        std::tuple<int, int, bool> tree{};
        for (const Ref<Npc>& npc : game.vNpc) {
            if (const Ref<MagicTree> magic = npc.as<MagicTree>())
                tree = {magic->level, magic->currPeas, magic->isUpdate};
        }
        return {.panel = canvas.panel->isShow,
                .dialog = canvas.currentDialog != nullptr,
                .menu = canvas.menu->showMenu,
                .otherScreen = !canvas.isCurrent<GameScr>(),
                .captcha = game.mobCapcha,
                .breakingSeal = game.gorboEff || Npc::shared().gorboEff,
                .map = TileMap::gI().mapID,
                .lines = lines,
                .talk = talk.get(),
                .tree = tree};
    }

    // As many steps as `answers` watches at most, 15 times 10.
    void settle() { stepUnpainted(150); }

    /// Mai invites the character into her clan, and it accepts.
    void joinMaisClan() {
        enum { ACCEPT = 1 };
        constexpr int MAIS_CLAN = 1;
        Service::gI().chat("mai clan");
        // The invitation has to arrive before it can be accepted, and the membership after that
        // needs time of its own.
        settle();
        // The sandbox takes the character's id for the invitation's code.
        Service::gI().clanInvite(ACCEPT, -1, MAIS_CLAN, me().charID);
        settle();
    }

    /// Where the NPC stands, with nothing open.
    void calmDown(int npc) {
        auto& canvas = GameCanvas::gI();
        // Hiding is repeated with steps in between until the panel is gone; the limit keeps a
        // panel that will not close from hanging the test.
        for (int wait = 0; wait < 40 && canvas.panel->isShow; ++wait) {
            canvas.panel->hideNow();
            stepUnpainted(5);
        }
        canvas.endDlg();
        canvas.menu->showMenu = false;
        GameScr::gI().mobCapcha = false;
        GameScr::gI().gorboEff = false;
        Npc::shared().gorboEff = false;
        // Another screen gets up to 40 x 25 = 1000 steps to give way by itself before the switch
        // is forced.
        for (int wait = 0; wait < 40 && !canvas.isCurrent<GameScr>(); ++wait)
            stepUnpainted(25);
        if (!canvas.isCurrent<GameScr>())
            GameScr::gI().switchToMe();
        auto& player = world.player();
        // An earlier row may have taken the player to another map, so it is brought back to the
        // NPC's. A negative home leaves it where it is.
        const int home = sandbox::homeOf(world.server, npc);
        if (player.place.map != home && home >= 0)
            sandbox::moveToMap(world.server, player, home);
        // A row of no menu forgets the menu that the last answer left open.
        Service::gI().confirmMenu(npc, -1);
        settle();
        // Cleared only after the settling, so that a popup which came up meanwhile goes too.
        Char::shared().chatPopup = nullptr;
    }

    /// Chooses the rows one after the other, as the menus open, and tells whether the last one showed anything
    /// while it settled.
    bool answers(int npc, const std::vector<int>& path) {
        // `path` needs at least one row, since its last is read with `back()`. For {2, 0}, row 2
        // is sent and settled first, and only the effect of row 0 is watched.
        calmDown(npc);
        for (int i = 0; i + 1 < std::ssize(path); ++i) {
            Service::gI().confirmMenu(npc, path[i]);
            settle();
        }
        // The question of the last menu is already on show.
        GameCanvas::gI().menu->showMenu = false;
        // Taken after the menu was hidden, so a menu that the last row opens counts as new.
        const Sight before = look();
        Service::gI().confirmMenu(npc, path.back());
        bool isShown = false;
        // Looking every 10 steps and stopping at the first difference also catches an answer that
        // would be gone again by the end.
        for (int wait = 0; wait < 15 && !isShown; ++wait) {
            stepUnpainted(10);
            isShown = look().showsMoreThan(before);
        }
        return isShown;
    }
};

TEST_F(NpcMenus, EveryRowShowsAnAnswer) {
    std::vector<std::string> silent;
    int tried = 0;
    for (const auto& [npc, kind] : world.server.catalog.npcs) {
        const sandbox::Menu& menu = sandbox::firstMenuOf(world.server, npc);
        for (int row = 0; row < menu.rows.size(); ++row) {
            const std::string caption = kind.name + " / " + menu.rows[row].caption;
            ++tried;
            // `answers` stands first in the condition, so a closing row is chosen too; only its
            // silence is forgiven.
            if (!answers(npc, {row}) && !CLOSING.contains(menu.rows[row].caption))
                silent.push_back(caption);
            // A row that asks a further question of the same NPC leads on to each of its answers.
            const Menu& shown = *GameCanvas::gI().menu;
            if (!shown.showMenu || !Char::shared().chatPopup)
                continue;
            // The captions are copied because `shown` refers to the canvas's one menu, whose
            // entries change as soon as `answers` chooses the next row.
            std::vector<std::string> answersShown;
            for (int next = 0; next < shown.menuItems.size(); ++next)
                answersShown.push_back(shown.menuItems.elementAt(next)->caption);
            for (int next = 0; next < std::ssize(answersShown); ++next) {
                ++tried;
                // The whole path is walked again for each answer, since choosing one uses up the
                // menu that the first row opened.
                if (!answers(npc, {row, next}) && !CLOSING.contains(answersShown[next]))
                    silent.push_back(caption + " / " + answersShown[next]);
            }
        }
    }
    // With an empty catalog or empty menus nothing could be silent, and the next check would pass
    // without a single try.
    EXPECT_GT(tried, 50);
    EXPECT_THAT(silent, testing::IsEmpty());
}

TEST_F(NpcMenus, OnlyAMemberOpensTheClanBox) {
    constexpr int CLAN_BOX = 6;
    // A new character is in no clan.
    ASSERT_TRUE(answers(sandbox::MERCHANT, {CLAN_BOX}));
    // Something was shown, but it must be the notice below and not the box.
    EXPECT_FALSE(GameCanvas::gI().panel->isShow);
    const Ref<InfoItem> notice = GameScr::gI().info1->info.info;
    // With no notice at all, the comparison fails on an empty text instead of reading through a
    // null reference.
    EXPECT_EQ(notice ? notice->s : "", "Bạn chưa vào bang hội nào");

    joinMaisClan();
    ASSERT_NE(world.player().clanId, -1);
    ASSERT_TRUE(answers(sandbox::MERCHANT, {CLAN_BOX}));
    EXPECT_TRUE(GameCanvas::gI().panel->isShowing(Panel::TYPE_BOX));
}

/// Where an item of this kind lies in a list of the client's, or -1.
int slotOf(const Table<Ref<Item>>& items, int kind) {
    // Empty slots are null, so the item is tested before its template is read.
    const auto found =
        std::ranges::find_if(items, [&](const Ref<Item>& item) { return item && item->template_->id == kind; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

TEST_F(NpcMenus, TheClanBoxIsTheClansOwnStoreThatEveryMemberShares) {
    constexpr int OWN_BOX = 5, CLAN_BOX = 6;
    // `me()` is read at each call, so the count follows whichever client is entered at the time.
    const auto boxCount = [] {
        return std::ranges::count_if(me().arrItemBox, [](const Ref<Item>& item) { return item != nullptr; });
    };
    sandbox::Player& first = world.player();
    // A copy, which keeps the state of the player's own box from before the clan's box is used.
    const sandbox::Slots ownBox = first.box;
    joinMaisClan();

    ASSERT_TRUE(answers(sandbox::MERCHANT, {CLAN_BOX}));
    EXPECT_EQ(boxCount(), 0) << "the clan's box starts empty";
    Service::gI().getItem(Panel::BAG_BOX, slotOf(me().arrItemBag, sandbox::item::EARRING));
    settle();
    EXPECT_EQ(slotOf(me().arrItemBag, sandbox::item::EARRING), -1);
    EXPECT_NE(slotOf(me().arrItemBox, sandbox::item::EARRING), -1);

    ASSERT_TRUE(answers(sandbox::MERCHANT, {OWN_BOX}));
    EXPECT_EQ(slotOf(me().arrItemBox, sandbox::item::EARRING), -1);
    // Both stores are shown through the same `arrItemBox`: the earring is missing and the radar
    // present, so the list was really refilled.
    EXPECT_NE(slotOf(me().arrItemBox, sandbox::item::RADAR), -1);
    EXPECT_EQ(first.box.size(), ownBox.size());
    // Compares which slots are filled, not what lies in them.
    for (int slot = 0; slot < ownBox.size(); ++slot)
        EXPECT_EQ(first.box[slot].has_value(), ownBox[slot].has_value()) << "own box slot " << slot;
    // This client keeps the clan's box open while the second member uses it, which the last check
    // relies on.
    ASSERT_TRUE(answers(sandbox::MERCHANT, {CLAN_BOX}));

    world.enterGame(1);
    joinMaisClan();
    ASSERT_EQ(world.player(1).clanId, first.clanId);
    Service::gI().confirmMenu(sandbox::MERCHANT, CLAN_BOX);
    settle();
    ASSERT_TRUE(GameCanvas::gI().panel->isShowing(Panel::TYPE_BOX));
    const int shared = slotOf(me().arrItemBox, sandbox::item::EARRING);
    ASSERT_NE(shared, -1) << "another member sees what the first one stored";
    EXPECT_EQ(boxCount(), 1);
    Service::gI().getItem(Panel::BOX_BAG, shared);
    settle();
    EXPECT_NE(slotOf(me().arrItemBag, sandbox::item::EARRING), -1);
    EXPECT_EQ(boxCount(), 0);

    // The first client has asked for nothing since, so the empty count shows that the second
    // member's withdrawal reached its open box.
    enter(0);
    EXPECT_EQ(boxCount(), 0) << "the first member's open box shows the item gone";
}

} // namespace
} // namespace kav
