#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Types.h"
#include "client/ui/ActionParam.h"
#include "client/ui/panel/Panel.h"

#include <string_view>
#include <vector>

namespace kav {

/// What one tab of a panel shows: by default, a list of rows under the own character's header.
/// A view holds no copy of its rows. It counts and reads them whenever it is asked, so the server may change them
/// at any time.
class PanelView {
public:
    static constexpr int NONE = -1;
    static constexpr int ROW_HEIGHT = 24;
    static constexpr int TALL_ROW_HEIGHT = 29;

    explicit PanelView(Panel& owner) : panel(owner) {}
    PanelView(const PanelView&) = delete;
    PanelView& operator=(const PanelView&) = delete;
    virtual ~PanelView() = default;

    /// The tab has become the current one.
    virtual void setUp() {}

    // The list. A "choice" is what can be selected: a row, or a cell where rows have several.
    virtual int rowCount() const { return 0; }
    virtual int rowHeight() const { return ROW_HEIGHT; }
    virtual int scrollLimit() const;
    virtual int choiceCount() const { return rowCount(); }
    virtual int rowOf(int choice) const { return choice; }
    /// Tells the record behind a choice from all others, wherever the list moves it.
    virtual int64_t keyOf(int choice) const { return choice; }

    // Input
    virtual void updateKey();
    virtual bool isDragging() const;
    /// The pointer chooses at this point of the screen; gives the choice, or NONE.
    virtual int pick(Point pointer);
    /// The up or down key was pressed; gives the new choice.
    virtual int step(int from, int direction);
    /// Whether the left or right key is this view's, instead of changing the tab.
    virtual bool takesSideKey(int /*direction*/) const { return false; }
    /// The list was let go far beyond its top (-1) or its end (1).
    virtual void onPulledOver(int /*direction*/) {}
    virtual void fire(int /*choice*/) {}
    virtual void fireWithoutChoice() {}

    // Painting
    virtual void paint(mGraphics& g);
    virtual void paintHeader(mGraphics& g);
    virtual bool showsMoney() const { return true; }

protected:
    /// The box is in list coordinates, which `paintRows` has set up.
    virtual void paintRow(mGraphics& /*g*/, int /*row*/, Rect /*box*/, bool /*isSelected*/) {}
    /// Paints the rows that show in a part of the list area.
    void paintRows(mGraphics& g, Rect clip);
    /// An arrow that would lie on a text at a row's right end stands left of it.
    void paintScrollArrows(mGraphics& g, bool always = false) const;
    /// The texts at the right end of the rows on show, on the screen, which the scroll arrows keep clear of.
    virtual std::vector<Rect> rightEndTexts() const { return {}; }
    /// A line in the middle of an empty list.
    void paintNotice(mGraphics& g, std::string_view notice, int dy = 0) const;

    int selected() const;
    /// Opens the menu under the selected row.
    void openMenu(MyVector<Command> entries) const;

    Panel& panel;
};

/// A menu entry or dialog button whose action the panel carries out.
Ref<Command> panelCommand(std::string_view caption, int idAction, ActionParam p = {});
/// Asks a question whose "no" only closes it.
void askYesNo(std::string_view question, int yesAction, ActionParam p = {});
/// Shows a notice beside the own character.
void showNotice(std::string_view text);

/// The left panel, which is always there.
Panel& firstPanel();
/// Sets the first panel's type and shows it.
void showPanel(Panel::Type type);

} // namespace kav
