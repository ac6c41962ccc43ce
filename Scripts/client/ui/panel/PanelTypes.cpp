/*
 * Ties panel types, in a fixed table, to the functions that build their tabs, and looks a type up
 * in that table. A type leads through panelKind to its entry, whose function makes the views and
 * pairs them with captions. The main panel's tabs are built here; the other builders come from the
 * views' own sources. TabCaption cuts a caption into its two lines.
 */
#include "client/platform/Text.h"
#include "client/ui/panel/PanelViews.h"

namespace kav {
namespace {

PanelLayout mainLayout(Panel& panel) {
    Table<Ref<PanelView>> views{makeTaskView(panel), makeInventoryView(panel), makeSkillView(panel)};
    // Captions and views are paired by index, so the clan view must come fourth, before the tools.
    // Without it the tools move up to index 3, and the other caption table is read.
    const bool hasClanTab = Panel::shared().hasClanTab;
    if (hasClanTab)
        views.push_back(makeClanView(panel));
    views.push_back(makeToolView(panel));

    PanelLayout layout;
    for (int i = 0; i < views.size(); ++i)
        layout.tabs.push_back({hasClanTab ? mResources::mainTab2[i] : mResources::mainTab1[i], views[i]});
    return layout;
}

// Types may share a builder, as the two pet types do; their views then read the panel's type to
// tell which pet to show.
constexpr PanelKind KINDS[]{
    {Panel::TYPE_MAIN, mainLayout},
    {Panel::TYPE_SHOP, shopLayout},
    {Panel::TYPE_BOX, boxLayout},
    {Panel::TYPE_ZONE, zoneLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_MAP, planetMapLayout, Panel::TYPE_MAIN, true},
    {Panel::TYPE_BODY, bodyLayout},
    {Panel::TYPE_MESS, messageLogLayout, Panel::TYPE_ACCOUNT},
    {Panel::TYPE_ARCHIVEMENT, achievementLayout},
    {Panel::PLAYER_MENU, playerMenuLayout},
    {Panel::TYPE_FRIEND, friendLayout, Panel::TYPE_ACCOUNT},
    {Panel::TYPE_COMBINE, combineLayout},
    {Panel::TYPE_GIAODICH, tradeLayout},
    {Panel::TYPE_MAPTRANS, transferLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_TOP, rankingLayout},
    {Panel::TYPE_ENEMY, enemyLayout, Panel::TYPE_ACCOUNT},
    {Panel::TYPE_KIGUI, ownConsignmentLayout},
    {Panel::TYPE_FLAG, flagLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_OPTION, optionLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_ACCOUNT, accountLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_PET_MAIN, petLayout, Panel::TYPE_MAIN, true},
    {Panel::TYPE_AUTO, autoLayout},
    {Panel::TYPE_GAMEINFO, gameInfoLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_GAMEINFOSUB, gameInfoPageLayout, Panel::TYPE_GAMEINFO},
    {Panel::TYPE_SPEACIALSKILL, intrinsicLayout},
    {Panel::TYPE_MODFUNC, automationLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_PLAYER_INFO, characterSheetLayout, Panel::TYPE_MAIN},
    {Panel::TYPE_PET2_MAIN, petLayout, Panel::TYPE_MAIN, true},
};

} // namespace

const PanelKind& panelKind(Panel::Type type) {
    for (const PanelKind& kind : KINDS) {
        if (kind.type == type)
            return kind;
    }
    fail("no such panel type");
}

TabCaption::TabCaption(std::string_view text) {
    const auto lines = text::split(text, "\n");
    // "A", a line break and "B" give two lines. Without a break the second line takes the default,
    // and a third line is dropped.
    first = lines[0];
    second = lines.valueOr(1);
}

} // namespace kav
