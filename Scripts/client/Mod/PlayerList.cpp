#include "client/Mod/PlayerList.h"

#include "client/Mod/BossNotices.h"
#include "client/Mod/ModFunc.h"
#include "client/Mod/Overlay.h"
#include "client/Mod/ScreenButtons.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Text.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Clan.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int MAX_ROWS = 15;
constexpr std::string_view TITLE = "Người trong khu";

struct Row {
    Ref<Char> character;
    std::string line;
};

/// Painting and hit-testing both go by this.
struct Layout {
    Table<Row> rows;
    Rect frame;
    int pitch = 0;

    Rect band(int row) const { return {frame.x + 2, frame.y + 3 + row * pitch, frame.w - 3, pitch - 1}; }
};

std::string_view GetPlanetName(const Char& c) {
    constexpr FixedTable<std::string_view, 3> PLANETS{{"Trái Đất", "Vorna", "Keldo"}};
    return c.cTypePk == Char::PK_TUDO ? "BOSS" : PLANETS.has(c.cgender) ? PLANETS[c.cgender] : "";
}

std::string lineOf(const Char& c, int number) {
    std::string name = c.cName;
    if (!name.starts_with('['))
        name = (c.clan && !c.clan->name.empty() ? " [" + c.clan->name + "] " : " ") + name;
    return text::concat(number < 10 ? "0" : "", number, '.', name, " [", PlayerList::FormatHP(c.cHP), " / ",
                        PlayerList::FormatHP(c.cHPFull), "] - ", GetPlanetName(c));
}

mFont fontOf(const Ref<Char>& c) {
    if (c->me || Char::myCharz()->charFocus == c)
        return mFont::tahoma_7_yellow;
    return c->cTypePk == Char::PK_TUDO ? mFont::tahoma_7_red : mFont::tahoma_7_white;
}

/// Over the screen's bottom the list leaves this much free.
constexpr int BOTTOM_MARGIN = 30;
/// The frame's padding below its rows and its lower edge.
constexpr int FRAME_FOOT = 5;

Layout layOutFrom(int top, int bottom, int margin = BOTTOM_MARGIN) {
    const mFont font = mFont::tahoma_7_white;
    const auto& screen = GameScr::gI();

    Layout layout{.pitch = font.getHeight() + 1};
    const int room = std::clamp((bottom - top - margin) / layout.pitch, 1, MAX_ROWS);
    int width = Overlay::TITLE_FONT.getWidth(TITLE) + 24;
    for (const auto& c : screen.vCharInMap) {
        if (layout.rows.size() == room)
            break;
        if (c->cName.empty() || text::equalsIgnoreCase(c->cName, "trọng tài"))
            continue;
        layout.rows.push_back({c, lineOf(*c, layout.rows.size() + 1)});
        width = std::max(width, font.getWidth(layout.rows.back().line) + 12);
    }
    layout.frame = {GameCanvas::gI().w - width - 5, top, width, layout.rows.size() * layout.pitch + 4};
    return layout;
}

/// The HUD's HP bar, or else the screen's bottom.
int listBottom() {
    const int potion = GameScr::gI().yHP;
    return potion > 0 ? potion : GameCanvas::gI().h;
}

/// Before it gives way to the buttons.
Layout placedLayout() {
    const auto& hub = ModFunc::GI();
    if (!hub.showCharsInMap || Overlay::isWorldCovered() || InfoDlg::gI().isShow)
        return {};

    const int notices = hub.notifBoss ? BossNotices::gI().bossNotif.size() : 0;
    const int top = notices > 0 ? notices * mFont::tahoma_7_white.getHeight() + 66 : 45;
    const auto& screen = GameScr::gI();
    const int bottom = listBottom();
    Layout layout = layOutFrom(top, bottom);
    // The map line on a narrow screen, a line of world chat in the corner or the save and reset buttons of the button
    // edit mode would lie on the title: the list moves down below it meanwhile.
    const int titleRise = Overlay::TITLE_FONT.getHeight();
    for (const Rect above :
         {Overlay::mapLineBounds(), screen.info2->worldChatBounds(), ScreenButtons::gI().editButtonsBounds()}) {
        const Rect titled{layout.frame.x, layout.frame.y - titleRise, layout.frame.w, layout.frame.h + titleRise};
        if (!layout.rows.empty() && above.overlaps(titled))
            layout = layOutFrom(above.bottom() + titleRise, bottom);
    }
    return layout;
}

/// What a layout covers with its title.
Rect titledBounds(const Layout& layout) {
    if (layout.rows.empty())
        return {};
    const int titleRise = Overlay::TITLE_FONT.getHeight();
    // The frame's right and lower edges are drawn just outside it.
    return {layout.frame.x, layout.frame.y - titleRise, layout.frame.w + 1, layout.frame.h + titleRise + 1};
}

/// Whether the list would lie, title and all, on one of the phone's buttons.
bool meetsButtons(const Layout& layout) {
    const Rect shown = titledBounds(layout);
    return std::ranges::any_of(ScreenButtons::gI().areas(), [&](Rect button) { return button.overlaps(shown); });
}

Layout layOut() {
    Layout layout = placedLayout();
    if (layout.rows.empty())
        return layout;
    const int bottom = listBottom();
    // Nor may a long list reach down onto the stick's buttons at the right, or onto their captions while they are
    // being moved: it ends just above them.
    int clearBottom = bottom;
    for (const Rect button : ScreenButtons::gI().coveredAreas()) {
        if (button.overlaps(layout.frame.grown(1)))
            clearBottom = std::min(clearBottom, button.y);
    }
    if (clearBottom < bottom)
        layout = layOutFrom(layout.frame.y, clearBottom, FRAME_FOOT);
    // Moved down below a line of world chat, say, it may find no room for one row above them: it waits hidden then,
    // until it has.
    return meetsButtons(layout) ? Layout{} : layout;
}

} // namespace

void PlayerList::DrawCharList(mGraphics& g) {
    const Layout layout = layOut();
    for (int i = 0; i < layout.rows.size(); ++i)
        Overlay::paintListRow(g, layout.band(i), fontOf(layout.rows[i].character), layout.rows[i].line);
    if (!layout.rows.empty())
        Overlay::paintTitledFrame(g, layout.frame, TITLE);
}

Rect PlayerList::bounds() {
    return titledBounds(layOut());
}

Rect PlayerList::leastBounds() {
    const Layout placed = placedLayout();
    if (placed.rows.empty())
        return {};
    const Layout least = layOutFrom(placed.frame.y, placed.frame.y, FRAME_FOOT);
    return meetsButtons(least) ? Rect{} : titledBounds(least);
}

Ref<Char> PlayerList::characterAt(Point point) {
    const Layout layout = layOut();
    for (int i = 0; i < layout.rows.size(); ++i) {
        if (layout.band(i).contains(point))
            return layout.rows[i].character;
    }
    return nullptr;
}

std::string PlayerList::FormatHP(int64_t value) {
    constexpr std::pair<int64_t, char> UNITS[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'k'}};
    for (const auto& [unit, letter] : UNITS) {
        if (value < unit)
            continue;
        const int64_t tenths = value / (unit / 10);
        return tenths % 10 == 0 ? text::concat(tenths / 10, letter)
                                : text::concat(tenths / 10, '.', tenths % 10, letter);
    }
    return std::to_string(std::max<int64_t>(value, 0));
}

} // namespace kav
