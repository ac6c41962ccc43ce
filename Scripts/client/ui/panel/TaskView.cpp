#include "client/frame/GameCanvas.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/ui/Scroll.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/PlanetMapView.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int LINE_HEIGHT = 12;
constexpr int KEY_SPEED = 5;
constexpr int NO_TARGET = -1;
constexpr int JOIN_SCHOOL_TASK = 9;

struct Line {
    std::string text;
    mFont font;
    Point at; ///< From the list area's corner.
    int align = mFont::LEFT;
};

std::string stepText(const Task& task, int step) {
    const int target = task.counts.valueOr(step, NO_TARGET);
    const std::string name = "- " + task.subNames[step];
    if (target == 1 || target == NO_TARGET)
        return name;
    if (step > task.index)
        return text::concat(name, " 0/", target);
    return text::concat(name, " (", step < task.index ? target : task.count, "/", target, ")");
}

/// The name, the steps and the description. Of the steps to come only the first is given away.
Table<Line> taskLines(const Task& task, int width) {
    Table<Line> lines;
    int y = 14 - LINE_HEIGHT;
    for (const std::string& name : task.names)
        lines.push_back({name, mFont::tahoma_7_grey, {width / 2, (y += LINE_HEIGHT) - 5}, mFont::CENTER});

    bool hasPending = false;
    for (int step = 0; step < task.subNames.size(); ++step) {
        if (step < task.index && task.subNames[step].empty())
            continue;
        const int target = task.counts.valueOr(step, NO_TARGET);
        const Point at{10, y += LINE_HEIGHT};
        if (step < task.index)
            lines.push_back({stepText(task, step), mFont::tahoma_7_white, at});
        else if (step == task.index && target != NO_TARGET && task.count == target)
            lines.push_back({stepText(task, step), mFont::tahoma_7, at});
        else if (std::exchange(hasPending, true))
            lines.push_back({"- ...", mFont::tahoma_7_grey, at});
        else
            lines.push_back({stepText(task, step), mFont::tahoma_7_blue, at + Point{style::shake(), 0}});
    }
    y += 5;
    for (const std::string& detail : task.details)
        lines.push_back({detail, mFont::tahoma_7_green2, {10, y += LINE_HEIGHT}});
    return lines;
}

/// A room too short for the name and the step to do, whole, gets them with no margin above.
void fitTop(Table<Line>& lines, int names, int roomHeight) {
    if (names >= lines.size() || lines[names].at.y + lines[names].font.getHeight() <= roomHeight)
        return;
    const int margin = lines[0].at.y - 1;
    for (int i = 0; i < lines.size(); ++i)
        lines[i].at.y -= margin;
}

Table<Line> currentLines(int width, int roomHeight) {
    const Char& me = *Char::myCharz();
    if (me.taskMaint) {
        Table<Line> lines = taskLines(*me.taskMaint, width);
        fitTop(lines, me.taskMaint->names.size(), roomHeight);
        return lines;
    }
    Table<Line> lines;
    if (me.ctaskId == JOIN_SCHOOL_TASK && me.nClass && me.nClass->classId == 0) {
        for (const std::string& line : mFont::tahoma_7_white.splitFontArray(mResources::TASK_INPUT_CLASS, 150))
            lines.push_back({line, mFont::tahoma_7_white, {10, 14 + LINE_HEIGHT * lines.size()}});
    }
    return lines;
}

/// The current task, over the button of the planet map.
class TaskView : public PanelView {
public:
    using PanelView::PanelView;

    bool isDragging() const override { return scroll.pointerIsDowning(); }
    void fireWithoutChoice() override { openPlanetMap(panel); }

    void updateKey() override {
        const auto& held = GameCanvas::gI().keyHold;
        const Rect area = panel.listArea();
        const Rect shown = textArea();
        const Table<Line> lines = currentLines(area.w, shown.h);
        // A drag anywhere on the shown text scrolls it: on a short screen that is only two lines over the map
        // button. The limit is that of a view 20 to 25 pixels shorter, which leaves room under the last line, and
        // at least what brings the last line whole into view.
        scroll.setStyle(lines.size(), LINE_HEIGHT, shown.x, shown.y, shown.w, shown.h, true, 1);
        const int lastBottom = lines.empty() ? 0 : bottomOf(lines.back());
        scroll.cmyLim = std::max(
            {0, static_cast<int>(lines.size()) * LINE_HEIGHT - (mapButton().y - area.y - 40), lastBottom - shown.h});
        if (const int direction = held[KeySlot::down()] - held[KeySlot::up()]; direction != 0)
            scroll.cmtoY = std::clamp(scroll.cmtoY + direction * KEY_SPEED, 0, std::max(0, scroll.cmyLim));
        scroll.updateKey();
        scroll.updatecm();
        updateMapButton();
    }

    void paint(mGraphics& g) override {
        const Rect area = panel.listArea();
        if (hasMapButton()) {
            const auto& screen = GameScr::gI();
            const Point at = mapButton();
            g.drawImage(isOnMapButton_ ? screen.imgLbtnFocus : screen.imgLbtn, at.x, at.y, StaticObj::VCENTER_HCENTER);
            mFont::tahoma_7b_dark.drawString(g, mResources::map, at.x, at.y - 5, mFont::CENTER);
        }
        const Rect shown = textArea();
        g.setClip(shown.x, shown.y, shown.w, shown.h);
        if (hasUpArrow())
            style::paintArrow(g, mGraphics::TRANS_MIRROR_ROT180, upArrow().x, upArrow().y);
        if (hasDownArrow())
            style::paintArrow(g, mGraphics::TRANS_NONE, downArrow().x, downArrow().y);
        // Only whole lines: one cut by an edge of the room is left for the scroll to bring in.
        for (const Line& line : currentLines(area.w, shown.h)) {
            if (isWhole(line, shown.h))
                line.font.drawString(g, line.text, area.x + line.at.x, area.y + line.at.y - scroll.cmy, line.align);
        }
    }

private:
    static bool hasMapButton() {
        const auto& screen = GameScr::gI();
        return Panel::shared().isPaintMap && !screen.isMapGorran() && !screen.isMapHarbek();
    }

    /// The list area over the map button, where the text shows. A short screen lowers the button, and the text
    /// takes the room down to its top.
    Rect textArea() const {
        const Rect area = panel.listArea();
        int height = area.h - 35;
        if (const Ref<Image>& button = GameScr::gI().imgLbtn; hasMapButton() && button)
            height = std::max(height, mapButton().y - button->getHeight() / 2 - 1 - area.y);
        return {area.x, area.y, area.w, height};
    }

    static int bottomOf(const Line& line) { return line.at.y + line.font.getHeight(); }

    bool isWhole(const Line& line, int roomHeight) const {
        return line.at.y - scroll.cmy >= 0 && bottomOf(line) - scroll.cmy <= roomHeight;
    }

    bool hasUpArrow() const { return scroll.cmy >= 1; }
    bool hasDownArrow() const { return scroll.cmy < scroll.cmyLim; }
    Point upArrow() const { return {panel.listArea().right() - 12, panel.listArea().y + 3}; }
    Point downArrow() const { return {panel.listArea().right() - 12, panel.listArea().bottom() - 45}; }

    Point mapButton() const {
        const Rect area = panel.listArea();
        return {area.center().x, area.bottom() - (GameCanvas::gI().h < 301 ? 15 : 20)};
    }

    void updateMapButton() {
        auto& canvas = GameCanvas::gI();
        const Point at = mapButton();
        isOnMapButton_ = hasMapButton() && !isDragging() && canvas.isPointerHoldIn(at.x - 35, at.y - 15, 70, 30);
        if (isOnMapButton_ && canvas.isPointerJustRelease) {
            SoundMn::gI().buttonClick();
            panel.list().fireIn(PanelList::KEY_DELAY, *this);
            canvas.clearAllPointerEvent();
        }
    }

    Scroll scroll;
    bool isOnMapButton_ = false;
};

} // namespace

Ref<PanelView> makeTaskView(Panel& panel) {
    return makeRef<TaskView>(panel);
}

} // namespace kav
