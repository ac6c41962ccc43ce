// The task tab shows every task of the sandbox's chain whole, scrolled by a drag on its text where it is short.
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Task.h"
#include "support/InGame.h"

namespace kav {
namespace {

constexpr int TASKS = 13;

class TaskTab : public SandboxTest, public testing::WithParamInterface<RigOptions> {
protected:
    TaskTab() : SandboxTest(GetParam()) {
        world.beginsAtTheFirstTask = true;
        painting = false;
        world.enterGame(0);
        stepUnpainted(40);
    }

    static Panel& panel() { return firstPanel(); }
    /// Where the tab's text shows: the list area above the map button.
    static Rect textArea() {
        const Rect area = panel().listArea();
        return {area.x, area.y, area.w, area.h - 35};
    }

    void openTaskTab() {
        showPanel(Panel::TYPE_MAIN);
        painting = true;
        step(30);
        ASSERT_TRUE(panel().isShowing(Panel::TYPE_MAIN));
        ASSERT_EQ(panel().currentTabIndex, 0);
    }

    /// The pixels of the description's green, or of its blend with the paper.
    int greenPixels(Rect area) {
        const engine::Bitmap picture = capture(area);
        return std::ranges::count_if(picture.pixels(), [](engine::Color pixel) {
            const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
            return g - std::max(r, b) >= 40;
        });
    }

    /// Drags the text up, from the bottom of its area to the middle, until it goes no further.
    void scrollToTheEnd() {
        const Rect shown = textArea();
        for (int i = 0; i < 20; ++i) {
            drag({shown.x + 60, shown.bottom() - 3}, {shown.x + 60, shown.center().y});
            step(25);
        }
    }
};

TEST_P(TaskTab, EveryTaskFitsItsWidthAndScrollsToItsLastLine) {
    for (int id = 0; id < TASKS; ++id) {
        SCOPED_TRACE(text::concat("task ", id));
        Service::gI().chat(text::concat("task ", id));
        stepUnpainted(40);
        const Task& task = *me().taskMaint;
        ASSERT_EQ(task.taskId, id);
        ASSERT_FALSE(task.details.empty());
        openTaskTab();
        const Rect shown = textArea();
        for (int step = 0; step < task.subNames.size(); ++step) {
            const int target = task.counts.valueOr(step, -1);
            const std::string& name = task.subNames[step];
            const std::string line =
                target > 1 ? text::concat("- ", name, " (", target, "/", target, ")") : "- " + name;
            EXPECT_LE(10 + mFont::tahoma_7_blue.getWidth(line), shown.w) << line;
        }
        scrollToTheEnd();
        // The scroll arrows, green as well, stand at the right end.
        const Rect text{shown.x, shown.y, shown.w - 20, shown.h};
        EXPECT_GT(greenPixels(text), 0) << "the description never comes into view";
        EXPECT_EQ(greenPixels({text.x, text.bottom() - 1, text.w, 1}), 0) << "the last line stays cut";
        panel().hideNow();
        stepUnpainted(10);
        painting = false;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TaskTab,
                         testing::Values(phone({400, 240}), phone({720, 320}), RigOptions{.screen = {1024, 600}}),
                         [](const auto& info) { return text::concat(info.param.screen.w, "x", info.param.screen.h); });

} // namespace
} // namespace kav
