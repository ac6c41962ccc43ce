// The task tab shows every task of the sandbox's chain whole, scrolled by a drag on its text where it is short.
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Image.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Task.h"
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {
namespace {

constexpr int TASKS = 13;
/// Just past what the scroll still takes for a tap.
constexpr int SHORT_DRAG = 24;

class TaskTab : public SandboxTest, public testing::WithParamInterface<RigOptions> {
protected:
    TaskTab() : SandboxTest(GetParam()) {
        world.beginsAtTheFirstTask = true;
        painting = false;
        world.enterGame(0);
        stepUnpainted(40);
    }

    static Panel& panel() { return firstPanel(); }
    /// Where the tab's text shows: the list area above the map button, or down to its top where it sits lower.
    static Rect textArea() {
        const Rect area = panel().listArea();
        const int buttonTop =
            area.bottom() - (GameCanvas::gI().h < 301 ? 15 : 20) - GameScr::gI().imgLbtn->getHeight() / 2;
        return {area.x, area.y, area.w, std::max(area.h - 35, buttonTop - 1 - area.y)};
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

    /// The rows of the text's room, less the arrows' column, that hold anything but paper.
    std::vector<bool> inkRows() {
        const Rect shown = textArea();
        const engine::Bitmap picture = capture({shown.x, shown.y, shown.w - 20, shown.h});
        const engine::Color paper = picture.at(0, 0);
        std::vector<bool> rows(picture.size().h);
        for (int y = 0; y < picture.size().h; ++y) {
            for (int x = 0; x < picture.size().w; ++x)
                rows[y] = rows[y] || picture.at(x, y) != paper;
        }
        return rows;
    }

    /// Nothing is cut by the top or the bottom of the room.
    void expectWholeLines() {
        const std::vector<bool> rows = inkRows();
        EXPECT_FALSE(rows.front()) << "a line is cut at the top";
        EXPECT_FALSE(rows.back()) << "a line is cut above the map button";
    }

    /// Drags the text a little at a time, up (toward its end) or down, until the picture stands still; gives the
    /// pictures on the way, each of whole lines.
    std::vector<std::vector<bool>> dragLineByLine(bool towardTheEnd) {
        const Rect shown = textArea();
        const Point middle{shown.x + 60, shown.center().y};
        const Point next{middle.x, middle.y + (towardTheEnd ? -SHORT_DRAG : SHORT_DRAG)};
        std::vector<std::vector<bool>> seen{inkRows()};
        for (int i = 0; i < 20; ++i) {
            drag(middle, next);
            step(25);
            seen.push_back(inkRows());
            expectWholeLines();
            if (seen.back() == seen[seen.size() - 2])
                break;
        }
        return seen;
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

// A short drag at a time brings every line in, each stop showing whole lines, and drags back to the top; so does a
// long drag each way.
TEST_P(TaskTab, DragsBringEveryLineWholeIntoViewAndBack) {
    Service::gI().chat("task 1");
    stepUnpainted(40);
    openTaskTab();
    const Rect shown = textArea();
    expectWholeLines();
    // The step to do is in view at once, whole.
    const engine::Bitmap top = capture(shown);
    EXPECT_GT(std::ranges::count_if(top.pixels(),
                                    [](engine::Color pixel) { return (pixel & 0xFF) > (pixel >> 16 & 0xFF) + 60; }),
              0);
    const std::vector<bool> atTop = inkRows();

    const auto down = dragLineByLine(true);
    if (shown.h < 80) {
        EXPECT_GE(down.size(), 3) << "one drag jumped past lines, or the text did not move";
    }
    const Rect text{shown.x, shown.y, shown.w - 20, shown.h};
    EXPECT_GT(greenPixels(text), 0) << "the description never comes into view";
    EXPECT_EQ(greenPixels({text.x, text.bottom() - 1, text.w, 1}), 0) << "the last line stays cut";
    dragLineByLine(false);
    EXPECT_EQ(inkRows(), atTop) << "short drags did not bring the text back to its top";

    scrollToTheEnd();
    EXPECT_GT(greenPixels(text), 0);
    for (int i = 0; i < 20; ++i) {
        drag({shown.x + 60, shown.y + 2}, {shown.x + 60, shown.bottom() - 3});
        step(25);
    }
    EXPECT_EQ(inkRows(), atTop) << "a drag back did not bring the text back to its top";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TaskTab,
                         testing::Values(phone({400, 240}), phone({720, 320}), RigOptions{.screen = {1024, 600}}),
                         [](const auto& info) { return text::concat(info.param.screen.w, "x", info.param.screen.h); });

} // namespace
} // namespace kav
