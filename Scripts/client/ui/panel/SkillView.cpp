/*
 * Builds the panel tab that lists the character's stats, one intrinsic row and the skills of the
 * own class, and carries out what its menus ask for. A row number decides the kind of row, and
 * both painting and firing branch on it in the same way. Skill rows are read afresh from the
 * character through Progress, so the view keeps no copy of them. Firing a row opens a menu or
 * dialog whose commands carry an action and a parameter, and performSkillAction later takes these
 * up, to send a request, show a hint or set a shortcut.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/Stats.h"
#include "client/world/character/Char.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

namespace kav {
namespace {

using namespace mResources;

// The stats take rows 0 to 4, so the intrinsic is row 5 and the skills start at row 6. Adding a
// Stat::Kind before COUNT shifts both.
constexpr int INTRINSIC_ROW = Stat::COUNT;
constexpr int FIRST_SKILL_ROW = INTRINSIC_ROW + 1;
constexpr int LIST_INTRINSICS = 0;

// Pairs an action with its number of steps. fireStat builds menu entries from it and
// performSkillAction turns the chosen action back into steps, so both follow a change here.
constexpr std::pair<int, int> RAISES[]{
    {PanelAction::RAISE_BY_1, 1}, {PanelAction::RAISE_BY_10, 10}, {PanelAction::RAISE_BY_100, 100}};

/// A skill of the own class, as far as the character has learned it.
struct Progress {
    // The row must be at least FIRST_SKILL_ROW and below rowCount(), and the character must have a
    // class: row 7 reads template 1. The member order matters, since kind is initialised first and
    // then used to look up learned.
    explicit Progress(int row)
        : kind(Char::myCharz()->nClass->skillTemplates[row - FIRST_SKILL_ROW]),
          learned(Char::myCharz()->getSkill(kind)) {
        // The level reached is also the index of the next level in skills: with 3 points, index 3
        // holds the fourth. An unlearned skill counts as 0 and gets the first entry.
        const int reached = learned ? learned->point : 0;
        if (!learned || reached != kind->maxPoint)
            next = kind->skills.valueOr(reached);
    }

    Ref<SkillTemplate> kind;
    Ref<Skill> learned;
    Ref<Skill> next; ///< Null at the top level.
};

// The number takes the place of the # in the template's text, so "Hits for #" with damage 120
// reads "Hits for 120".
std::string damageLine(const SkillTemplate& kind, const Skill& skill) {
    return text::replace(kind.damInfo, "#", std::to_string(skill.damage));
}

// Gives three lines: damage, KI use and cooldown. lineStart has to bring its own line break, as
// nothing else separates them. A manaUse of 10 reads "10%" for a MANA_PERCENT skill and plain "10"
// otherwise.
std::string figureLines(const SkillTemplate& kind, const Skill& skill, std::string_view lineStart) {
    const std::string_view unit = kind.manaUseType == SkillTemplate::MANA_PERCENT ? "%" : "";
    return text::concat(lineStart, damageLine(kind, skill), lineStart, KI_consume, skill.manaUse, unit, lineStart,
                        cooldown, ": ", skill.strTimeReplay(), "s");
}

std::string requirementLine(std::string_view label, const Skill& skill) {
    return text::concat("\n|1|", label, Res::formatNumber(skill.powRequire), " ", potential);
}

// Shows the first level's requirement and figures for an unlearned skill. For a learned one it
// shows the current figures, then either the top-level note or the damage of the next level.
std::string skillDetail(const Progress& progress) {
    const auto& [kind, learned, next] = progress;
    std::string lines = "|0|" + kind->name;
    for (const std::string& line : kind->description)
        lines += "\n|4|" + line;
    lines += "\n--";
    if (!learned) {
        lines += text::concat("\n|2|", not_learn);
        return next ? lines + requirementLine(learn_require, *next) + figureLines(*kind, *next, "\n|4|") : lines;
    }
    lines += text::concat("\n|2|", cap_do, ": ", learned->point, figureLines(*kind, *learned, "\n|5|"), "\n--");
    if (!next)
        return text::concat(lines, "\n|0|", max_level_reach);
    // The power requirement is left out for isSkillSpec() skills, whose row shows proficiency
    // instead.
    if (!kind->isSkillSpec())
        lines += requirementLine(next_level_require, *next);
    return lines + "\n|4|" + damageLine(*kind, *next);
}

// Held and needed points go through the same formatter, picked by the stat, so that the two
// amounts can be compared at a glance.
std::string shortfall(int kind, int64_t held, int64_t needed) {
    const auto amount = [&](int64_t points) {
        if (kind == Stat::CRITICAL)
            return Res::formatNumber2(points);
        return kind == Stat::ARMOR ? CorvidUtil::getMoneys(points) : std::to_string(points);
    };
    return text::concat(not_enough_potential_point1, amount(held), not_enough_potential_point2, amount(needed));
}

// The yes command carries the stat's kind as its parameter, which performSkillAction reads back as
// an int and sends with one step.
void askForOneStep(const Stat& stat, int kind) {
    const std::string cost = kind == Stat::CRITICAL ? Res::formatNumber(stat.cost(1)) : std::to_string(stat.cost(1));
    GameCanvas::gI().startYesNoDlg(
        text::concat(use_potential_point_for1, cost, use_potential_point_for2, stat.gain(), stat.question()),
        panelCommand(increase_upper, PanelAction::RAISE_BY_1, kind), panelCommand(CANCEL, PanelAction::CANCEL));
}

constexpr mFont RIGHT_END_FONT = mFont::tahoma_7_blue;

/// The texts at the row's right end: the level on the first line, the proficiency on the second.
struct RightEnd {
    // Both texts stay empty for an unlearned skill. The proficiency also stays empty at the top
    // level, which makes paintSkillRow fall back to nextStepLine.
    explicit RightEnd(const Progress& progress) {
        if (!progress.learned)
            return;
        levelText = text::concat(level, ": ", progress.learned->point);
        if (progress.next && progress.kind->isSkillSpec())
            proficiencyText = "(" + progress.learned->strCurExp() + ")";
    }

    /// Where a text right-aligned on that line of the row lies: empty for no text.
    static Rect placeOf(std::string_view words, Point line, Rect row) {
        // Uses the font and the 5 pixel margin that painting uses, and has to change along with
        // it. With the row ending at 170 and a text 40 wide, the text starts at 125.
        const int width = words.empty() ? 0 : RIGHT_END_FONT.getWidth(words);
        return {row.right() - 5 - width, line.y, width, RIGHT_END_FONT.getHeight()};
    }

    std::string levelText;
    std::string proficiencyText;
};

void paintProficiency(mGraphics& g, const Skill& skill, std::string_view rightEnd, Rect row) {
    const Point at = skillRow::secondLine(row);
    const std::string label = proficiency + ": ";
    const Rect bar{at.x + mFont::tahoma_7_green2.getWidth(label), at.y + 4, 50, 5};
    mFont::tahoma_7_green2.drawString(g, label, at.x, at.y, mFont::LEFT);
    style::fill(g, bar, 0x6D646E);
    // One pixel stands for 20 points of curExp: 640 fills 32 of the 50 pixels, and from 1000 on
    // the bar is full. The clamp keeps the fill inside the bar.
    style::fill(g, style::leftPart(bar, std::clamp(skill.curExp / 20, 0, bar.w)), 0xB6FD36);
    RIGHT_END_FONT.drawString(g, rightEnd, row.right() - 5, at.y, mFont::RIGHT);
}

// With no next level the text is the top-level note, or empty if the skill isn't learned either. A
// learned skill at level 3 names level 4 and its cost.
std::string nextStepLine(const Progress& progress) {
    if (!progress.next)
        return progress.learned ? max_level_reach : "";
    const std::string cost = Res::formatNumber2(progress.next->powRequire);
    if (!progress.learned)
        return text::concat(need_upper, " ", cost, " ", potential_to_learn);
    return text::concat(level, " ", progress.learned->point + 1, " ", need, " ", cost, " ", potential);
}

void paintSkillRow(mGraphics& g, const Progress& progress, Rect row, bool isSelected) {
    const auto& [kind, learned, next] = progress;
    const Point first = skillRow::firstLine(row);
    const Point second = skillRow::secondLine(row);
    skillRow::paintFrame(g, row, isSelected);
    skillRow::paintIcon(g, row, kind->iconId);
    (learned ? mFont::tahoma_7b_blue : mFont::tahoma_7b_green).drawString(g, kind->name, first.x, first.y, mFont::LEFT);
    const RightEnd rightEnd(progress);
    RIGHT_END_FONT.drawString(g, rightEnd.levelText, row.right() - 5, first.y, mFont::RIGHT);
    // A non-empty proficiency text implies that learned is set, because RightEnd returns early
    // without it; the dereference relies on that.
    if (!rightEnd.proficiencyText.empty())
        paintProficiency(g, *learned, rightEnd.proficiencyText, row);
    else
        mFont::tahoma_7_green2.drawString(g, nextStepLine(progress), second.x, second.y, mFont::LEFT);
}

void paintIntrinsicRow(mGraphics& g, Rect row, bool isSelected) {
    const auto& shared = Panel::shared();
    skillRow::paintWarmBackground(g, row, isSelected);
    g.drawImage(GameScr::gI().imgSkill, row.x, row.y);
    // Without an intrinsic text the row keeps just its background and the empty icon frame.
    if (shared.specialInfo.empty())
        return;
    skillRow::paintIcon(g, row, shared.spearcialImage);
    Point at = skillRow::firstLine(row);
    // The text is wrapped to 120 pixels. The 12 pixel advance puts the second line at the height
    // of skillRow::secondLine.
    for (const std::string& line : mFont::tahoma_7_green2.splitFontArray(shared.specialInfo, 120)) {
        mFont::tahoma_7_green2.drawString(g, line, at.x, at.y, mFont::LEFT);
        at.y += 12;
    }
}

/// The five stats, the intrinsic, and the skills of the own class.
class SkillView : public PanelView {
public:
    using PanelView::PanelView;

    int rowHeight() const override { return Stat::ROW_HEIGHT; }

    int rowCount() const override {
        const Ref<NClass>& ownClass = Char::myCharz()->nClass;
        // Without a class the tab ends after the intrinsic, so a row below this count never makes
        // Progress read a null class.
        return FIRST_SKILL_ROW + (ownClass ? ownClass->skillTemplates.size() : 0);
    }

    // The check for death comes first and so blocks stats, intrinsic and skills alike.
    void fire(int row) override {
        if (Char::myCharz()->statusMe == Char::A_DEAD)
            GameCanvas::gI().startOKDlg(can_not_do_when_die);
        else if (row < INTRINSIC_ROW)
            fireStat(row);
        else if (row == INTRINSIC_ROW)
            Service::gI().speacialSkill(LIST_INTRINSICS);
        else
            fireSkill(Progress(row));
    }

    void paintHeader(mGraphics& g) override {
        const Char& me = *Char::myCharz();
        // Centres the texts 45 pixels right of the middle of the panel's width less 50: at X 0 and
        // W 176 that is 63 + 45 = 108.
        const int x = panel.X + (panel.W - 50) / 2 + 45;
        const std::string activity = text::concat(active_point, ": ", CorvidUtil::getMoneys(me.cNangdong));
        style::paintOwnAvatar(g, panel);
        mFont::tahoma_7_white.drawString(g, text::concat("Top ", me.rank), x, 2, mFont::CENTER);
        mFont::tahoma_7_yellow.drawString(g, potential_point, x, 14, mFont::CENTER);
        mFont::tahoma_7_white.drawString(g, CorvidUtil::getMoneys(me.cTiemNang), x + style::shake(), 26, mFont::CENTER);
        mFont::tahoma_7_yellow.drawString(g, activity, x + style::shake(), 38, mFont::CENTER);
    }

private:
    // Gives the screen areas of the right-end texts now visible, cut to the list area. Stats and
    // the intrinsic have no such texts and are skipped.
    std::vector<Rect> rightEndTexts() const override {
        std::vector<Rect> texts;
        const int scroll = panel.list().cmy;
        const Rect area = panel.listArea();
        const int height = rowHeight();
        // The division gives the first row that is at least partly in view: a scroll of 250 with
        // rows of 30 starts at row 8, which spans 240 to 269. The loop ends at the first row whose
        // top reaches the area's bottom.
        for (int row = std::max(FIRST_SKILL_ROW, scroll / height);
             row < rowCount() && panel.yScroll + row * height - scroll < area.bottom(); ++row) {
            const Rect box =
                Rect{panel.xScroll, panel.yScroll + row * height, panel.wScroll, height - 1}.moved({0, -scroll});
            const RightEnd rightEnd{Progress(row)};
            for (const Rect text : {RightEnd::placeOf(rightEnd.levelText, skillRow::firstLine(box), box),
                                    RightEnd::placeOf(rightEnd.proficiencyText, skillRow::secondLine(box), box)}) {
                // An absent text has width 0, so its intersection is empty and it drops out here
                // along with texts scrolled out of view.
                if (const Rect shown = text.intersection(area); !shown.empty())
                    texts.push_back(shown);
            }
        }
        return texts;
    }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        if (row < INTRINSIC_ROW)
            Stat(*Char::myCharz(), row).paintRow(g, box, isSelected);
        else if (row == INTRINSIC_ROW)
            paintIntrinsicRow(g, box, isSelected);
        else
            paintSkillRow(g, Progress(row), box, isSelected);
    }

    // Ends in one of three ways: a shortfall notice if one step is too dear, a yes/no question if
    // one step is the only choice, or else a menu of step counts.
    void fireStat(int kind) const {
        const Stat stat(*Char::myCharz(), kind);
        const int64_t points = Char::myCharz()->cTiemNang;
        if (points < stat.cost(1)) {
            GameCanvas::gI().startOKDlg(shortfall(kind, points, stat.cost(1)));
            return;
        }
        // Critical is raised one step at a time, as its cost() ignores the number of steps.
        if (kind == Stat::CRITICAL || points < stat.cost(10)) {
            askForOneStep(stat, kind);
            return;
        }
        MyVector<Command> entries;
        for (const auto& [action, steps] : RAISES) {
            const std::string caption = text::concat(increase_upper, "\n", steps * stat.gain(), stat.name(), "\n-",
                                                     Res::formatNumber2(stat.cost(steps)));
            // The entries for 1 and 10 steps pass, since both costs were met above. In effect this
            // decides on the 100.
            if (points >= stat.cost(steps))
                entries.addElement(panelCommand(caption, action, kind));
        }
        openMenu(std::move(entries));
        // Indexed by kind from HP to ARMOR. Four entries are enough because critical has returned
        // before this point.
        constexpr FixedTable GAINS{to_gain_20hp, to_gain_20mp, to_gain_1pow, to_gain_1pow};
        panel.detail().show(text::concat("|5|2|", USE, " ", stat.cost(1), " ", potential, "\n|5|2|", GAINS[kind]));
    }

    // Offers learning or upgrading while there is a next level, a shortcut once the skill is
    // learned, and closing when there is no next level, so the menu is never empty.
    void fireSkill(const Progress& progress) const {
        const auto& [kind, learned, next] = progress;
        MyVector<Command> entries;
        if (next) {
            // The parameter is the next level's Skill, while the shortcut below passes the
            // SkillTemplate. performSkillAction casts by action and depends on this difference.
            entries.addElement(learned ? panelCommand(UPGRADE, PanelAction::UPGRADE_SKILL, next)
                                       : panelCommand(learn, PanelAction::LEARN_SKILL, next));
        }
        if (learned)
            entries.addElement(panelCommand(make_shortcut, PanelAction::MAKE_SHORTCUT, kind));
        if (!next)
            entries.addElement(makeRef<Command>(CLOSE, ScreenAction::CLOSE_MENU));
        openMenu(std::move(entries));
        panel.detail().show(skillDetail(progress));
    }
};

// Learning and upgrading end in this notice and send no request. An isSkillSpec() skill gets the
// caller's text, others one built from the price and moreInfo.
void tellWhereToLearn(const Skill& skill, std::string_view forProficiencySkill) {
    GameCanvas::gI().startOKDlg(skill.template_->isSkillSpec()
                                    ? std::string(forProficiencySkill)
                                    : text::concat(can_buy_from_Mabrel1, skill.powRequire, can_buy_from_Mabrel2,
                                                   skill.moreInfo, can_buy_from_Mabrel3));
}

} // namespace

Ref<PanelView> makeSkillView(Panel& panel) {
    return makeRef<SkillView>(panel);
}

// What p must hold depends on the action: the stat's kind as an int for a raise, a Skill for
// learning or upgrading, a SkillTemplate for a shortcut. Actions that match none of these do
// nothing.
void performSkillAction(int idAction, const ActionParam& p) {
    auto& canvas = GameCanvas::gI();
    for (const auto& [action, steps] : RAISES) {
        if (action == idAction) {
            Service::gI().upPotential(false, p.asInt(), steps);
            // Closes the yes/no dialog that may have led here before the waiting notice goes up.
            canvas.endDlg();
            InfoDlg::gI().showWait();
        }
    }
    if (idAction == PanelAction::UPGRADE_SKILL)
        tellWhereToLearn(*p.asRef<Skill>(), updSkill);
    else if (idAction == PanelAction::LEARN_SKILL)
        tellWhereToLearn(*p.asRef<Skill>(), learnSkill);
    else if (idAction == PanelAction::MAKE_SHORTCUT && GameScr::isKeyBarShown())
        GameScr::gI().doSetKeySkill(p.asRef<SkillTemplate>());
    else if (idAction == PanelAction::MAKE_SHORTCUT)
        GameScr::gI().doSetOnScreenSkill(p.asRef<SkillTemplate>());
}

} // namespace kav
