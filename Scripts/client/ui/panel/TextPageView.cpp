/*
 * Wraps a text once into lines that fit the panel, 40 pixels short of its scroll width, then
 * scrolls and paints those lines as rows.
 */
#include "client/ui/panel/TextPageView.h"

#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelStyle.h"

namespace kav {
namespace {

constexpr int LINE_HEIGHT = 15;

} // namespace

TextPageView::TextPageView(Panel& owner, std::string_view text, int keyStep)
    : PanelView(owner), lines_(mFont::tahoma_7_grey.splitFontArray(text, owner.wScroll - 40)), keyStep_(keyStep) {}

int TextPageView::scrollLimit() const {
    return std::max(0, (LINE_HEIGHT + 1) * lines_.size() - panel.hScroll);
}

// With a key step of 1 the base class decides. Otherwise the target stops at the ends, so with 30
// lines and a step of 10, going down from 25 gives 29.
int TextPageView::step(int from, int direction) {
    if (keyStep_ == 1)
        return PanelView::step(from, direction);
    return std::clamp(from + direction * keyStep_, 0, rowCount() - 1);
}

void TextPageView::paint(mGraphics& g) {
    const int scroll = panel.list().cmy;
    const int last = std::min(lines_.size() - 1, (scroll + panel.hScroll) / LINE_HEIGHT);
    g.setClip(panel.listArea());
    for (int i = std::max(0, scroll / LINE_HEIGHT); i <= last; ++i) {
        mFont::tahoma_7b_dark.drawString(g, lines_[i], panel.xScroll + 5, panel.yScroll + LINE_HEIGHT * i - scroll,
                                         mFont::LEFT);
    }
    paintScrollArrows(g);
}

} // namespace kav
