// The skill bar that a player sees is the one that they lay out and that fires: the key layout on a PC, whose labels
// name the keys, and the on-screen layout on a phone.
#include "ui/panel/PanelFixture.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/PickMob/HuntChoices.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"

namespace kav {
namespace {

using testing::ElementsAre;

// Runs each test on three rigs: a PC window, a small one and a phone. The expectations branch on
// isPc, because a PC shows and plays keySkill and a phone onScreenSkill. The helpers work through
// the real menus and painted pixels, so a bar that is stored correctly but drawn wrongly still
// fails.
class SkillShortcuts : public PanelFixture, public testing::WithParamInterface<RigOptions> {
protected:
    // GetParam is static, so it may be called here although the base class that provides it is
    // constructed after PanelFixture.
    SkillShortcuts() : PanelFixture(GetParam()) {}

    static bool isPc() { return GetParam().platform == engine::Platform::Pc; }
    static GameScr& screen() { return GameScr::gI(); }
    // The kind is an index into the class's templates, not a template id: kind 2 is the skill that
    // layouts write as 0F, and kind 6 the one they write as 18.
    static Ref<Skill> skillOf(int kind) { return me().getSkill(me().nClass->skillTemplates[kind]); }

    /// Which slots of the painted bar show a skill.
    std::vector<bool> paintedSlots() {
        draw(hud::paintSelectedSkill);
        std::vector<bool> painted;
        for (int slot = 0; slot < GameScr::numSkill; ++slot) {
            // Cut to the canvas, because a hidden bar may have its buttons outside the picture; an
            // empty rest counts as not painted.
            const Rect button = hud::skillButton(slot).intersection({0, 0, canvas().w, canvas().h});
            // The bar is drawn alone, so one pixel in the button that is not black is enough to
            // call the slot painted.
            painted.push_back(!button.empty() && countPixels(button, 0x000000) < std::ssize(capture(button).pixels()));
        }
        return painted;
    }

    /// Taps the menu's entry with that caption, scrolled into view first, as a swipe would.
    void chooseInMenu(std::string_view caption) {
        Menu& menu = *canvas().menu;
        // A failed assertion leaves just this helper, not the test that called it.
        ASSERT_TRUE(menu.showMenu) << caption;
        const Ref<Command> entry = menu.menuItems.find([&](const Command& c) { return c.caption == caption; });
        ASSERT_TRUE(entry) << caption << " is not among " << testing::PrintToString(menuCaptions());
        const int index = menu.menuItems.indexOf(entry);
        // Sets position and target alike so that no scrolling is left to run. With entries 60
        // wide, a canvas of 300 and entry 7, the scroll is 420 - 150 = 270 if the limit allows it,
        // and the tap below goes to menuX + 420 - 270 + 30.
        menu.cmx = menu.cmtoX = std::clamp(menu.menuW * index - canvas().w / 2, 0, menu.cmxLim);
        tap({menu.menuX + menu.menuW * index - menu.cmx + menu.menuW / 2, menu.menuY + 30});
        settle();
    }

    /// Through the skill tab: the skill's row, then the shortcut, then the place.
    void assign(int kind, int slot) {
        open(Panel::TYPE_MAIN, 2);
        // The skills begin at the tab's seventh row, so kind 0 is row 6.
        tapRow(6 + kind);
        chooseInMenu("Gán ô\nphím tắt");
        // The PC's menu names keys and the phone's names places. Slot 7 is key 8 or place 8, but
        // slot 9 is key 0 or place 10.
        chooseInMenu(isPc() ? text::concat("Vào\nphím ", (slot + 1) % 10) : text::concat("Vào ô ", slot + 1));
    }

    static std::vector<bool> takenInMenu() {
        std::vector<bool> taken;
        for (const Ref<Command>& entry : canvas().menu->menuItems)
            taken.push_back(entry->isDisplay);
        return taken;
    }
};

TEST_P(SkillShortcuts, AnAssignedSkillShowsAtOnceWhereItsKeyAndATapFireIt) {
    const Ref<Skill> punch = skillOf(0), shot = skillOf(1);
    ASSERT_EQ(screen().keySkill[1], shot);
    ASSERT_EQ(me().myskill, punch);
    const std::vector<bool> before = paintedSlots();
    ASSERT_TRUE(before[1]);
    ASSERT_FALSE(before[7]);
    server.clear();

    assign(1, 7);
    // Skill 01 has moved from slot 1 to slot 7 and left FF behind, while the other skills keep
    // their places.
    EXPECT_THAT(server.received(Cmd::CHANGE_ONSKILL),
                ElementsAre(request(Cmd::CHANGE_ONSKILL, "00 FF 0F 06 09 0A 18 01 FF FF")));
    panel().hide();
    settle();
    std::vector<bool> after = before;
    after[1] = false;
    after[7] = true;
    EXPECT_EQ(paintedSlots(), after);

    tap(hud::skillButton(7).center());
    step(2);
    EXPECT_EQ(me().myskill, shot) << "a tap on the slot";
    if (isPc()) {
        // Goes back to punch first, since otherwise the key would have nothing to change and the
        // check would prove nothing.
        tap(hud::skillButton(0).center());
        step(2);
        ASSERT_EQ(me().myskill, punch);
        press('8');
        EXPECT_EQ(me().myskill, shot) << "the key under the slot's label";
        // Slot 1 is empty now, so its key has to leave the chosen skill alone.
        press('2');
        EXPECT_EQ(me().myskill, shot) << "the slot that it left";
    }

    // The menu, opened again, marks as taken what the bar shows.
    open(Panel::TYPE_MAIN, 2);
    tapRow(6);
    chooseInMenu("Gán ô\nphím tắt");
    // Needs one menu entry for each slot, in slot order, since it is compared with the painted bar
    // as a whole.
    EXPECT_EQ(takenInMenu(), after);
}

// A special skill is used from the bar like any other, so a layout that holds one comes back whole, however it comes.
TEST_P(SkillShortcuts, ASpecialSkillStaysOnTheBarWhenTheLayoutComesBack) {
    const Ref<Skill> beam = skillOf(6);
    ASSERT_TRUE(beam->template_->isSkillSpec());
    EXPECT_EQ(screen().shownSkills()[6], beam) << "the layout that the server sends on arrival";
    EXPECT_TRUE(paintedSlots()[6]);

    ASSERT_TRUE(ModFunc::GI().Chat("loadskill"));
    step();
    // Loading puts the learned skills in order of their ids. 18 is the highest of the seven, so
    // the special skill ends in slot 6, as it was on arrival.
    EXPECT_THAT(server.received(Cmd::CHANGE_ONSKILL), HasPayload("00 01 06 09 0A 0F 18 FF FF FF"));

    struct Arrival {
        int command;
        std::string_view payload;
        // A pointer to a member picks the bar to look at. CHANGE_ONSKILL appears twice with one
        // payload because it has to fill both bars, while each SUB_COMMAND fills the one that it
        // names.
        GameScr::SkillBar GameScr::* bar;
    };
    for (const Arrival& arrival : {
             Arrival{Cmd::CHANGE_ONSKILL, "00 01 06 09 0A 0F 18 FF FF FF", &GameScr::keySkill},
             Arrival{Cmd::CHANGE_ONSKILL, "00 01 06 09 0A 0F 18 FF FF FF", &GameScr::onScreenSkill},
             Arrival{Cmd::SUB_COMMAND, "3D 0006 4B536B696C6C 0000000A 000106090A0F18FFFFFF", &GameScr::keySkill},
             Arrival{Cmd::SUB_COMMAND, "3D 0006 4F536B696C6C 0000000A 000106090A0F18FFFFFF", &GameScr::onScreenSkill},
         }) {
        // Both bars are emptied before each message, so that a skill found afterwards can only
        // have come from it.
        std::ranges::fill(screen().keySkill, nullptr);
        std::ranges::fill(screen().onScreenSkill, nullptr);
        receive(arrival.command, arrival.payload);
        const GameScr::SkillBar& bar = screen().*arrival.bar;
        EXPECT_EQ(bar[6], beam) << arrival.payload;
        EXPECT_EQ(std::ranges::count(bar, nullptr), GameScr::numSkill - 7) << arrival.payload;
    }
    // A skill that the character does not have is still left out.
    receive(Cmd::CHANGE_ONSKILL, "00 FF FF FF FF FF 7F FF FF FF");
    // 7F is no skill of this character, so its slot stays empty and punch is the one skill left.
    EXPECT_EQ(std::ranges::count(screen().keySkill, nullptr), GameScr::numSkill - 1);
}

TEST_P(SkillShortcuts, EachLayoutIsKeptAsSentAndTheShownOneIsPlayed) {
    const Ref<Skill> punch = skillOf(0), shot = skillOf(1), arrow = skillOf(2);
    receive(Cmd::SUB_COMMAND, "3D 0006 4B536B696C6C 0000000A FFFFFFFFFFFFFFFFFF01"); // "KSkill"
    // A layout of one byte is shorter than the bar: 0F goes into slot 0 and the slots beyond it
    // are emptied. Together with the single skill of the key layout, that leaves all but two of
    // the slots in both bars empty.
    receive(Cmd::SUB_COMMAND, "3D 0006 4F536B696C6C 00000001 0F");                   // "OSkill"
    settle();
    EXPECT_EQ(screen().keySkill[9], shot);
    EXPECT_EQ(screen().onScreenSkill[0], arrow);
    EXPECT_EQ(std::ranges::count(screen().keySkill, nullptr) + std::ranges::count(screen().onScreenSkill, nullptr),
              2 * GameScr::numSkill - 2);

    std::vector<bool> painted(GameScr::numSkill);
    if (isPc())
        painted[9] = true; // A phone hides a bar of one skill.
    EXPECT_EQ(paintedSlots(), painted);
    // Hunting has to choose from the bar that is shown, so the same two layouts give different
    // skills on a PC and on a phone.
    EXPECT_EQ(Hunt::GetSkillAttack2(), isPc() ? shot : arrow) << "hunting";
    if (isPc()) {
        ASSERT_EQ(me().myskill, punch);
        press('0');
        EXPECT_EQ(me().myskill, shot);
    }
}

TEST_P(SkillShortcuts, LoadingTheSkillsShowsTheNewBarAtOnce) {
    // Starts with the skills in the last two slots, so that the bar loaded below, which fills from
    // slot 0, looks different.
    receive(Cmd::CHANGE_ONSKILL, "FF FF FF FF FF FF FF FF 01 00");
    settle();
    ASSERT_TRUE(ModFunc::GI().Chat("loadskill"));
    step();
    // The notice is looked up in the queue, as an earlier one may still be on show.
    const auto& queue = screen().info1->info.infoWaitToShow;
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.lastElement()->s, "Đã load ô skill");

    std::vector<bool> painted;
    // The loaded skills fill the bar from the left without gaps, so the painted slots are the
    // first vSkill.size() ones.
    for (int slot = 0; slot < GameScr::numSkill; ++slot)
        painted.push_back(slot < me().vSkill.size());
    EXPECT_EQ(paintedSlots(), painted);
}

INSTANTIATE_TEST_SUITE_P(PcWindowsAndPhone, SkillShortcuts, testing::Values(RigOptions{}, smallWindow(), phone()),
                         [](const auto& info) {
                             // GoogleTest needs a different name for each parameter, made of
                             // letters, digits and underscores. Platform and window size give one
                             // such as Pc720x320, so two rigs that agree in both would clash.
                             const RigOptions& options = info.param;
                             return text::concat(options.platform == engine::Platform::Phone ? "Phone" : "Pc",
                                                 options.screen.w, "x", options.screen.h);
                         });

} // namespace
} // namespace kav
