#pragma once

#include "client/ui/panel/PanelLayout.h"

/// What each view's source offers to the table of types, and to the layouts that show the view as a tab.
namespace kav {

Ref<PanelView> makeTaskView(Panel& panel);
Ref<PanelView> makeInventoryView(Panel& panel);
Ref<PanelView> makeSkillView(Panel& panel);
Ref<PanelView> makeClanView(Panel& panel);
Ref<PanelView> makeToolView(Panel& panel);

/// Empties the lists of friends and enemies.
void forgetContacts();

PanelLayout accountLayout(Panel& panel);
PanelLayout achievementLayout(Panel& panel);
PanelLayout autoLayout(Panel& panel);
PanelLayout automationLayout(Panel& panel);
PanelLayout bodyLayout(Panel& panel);
PanelLayout boxLayout(Panel& panel);
PanelLayout characterSheetLayout(Panel& panel);
PanelLayout combineLayout(Panel& panel);
PanelLayout enemyLayout(Panel& panel);
PanelLayout flagLayout(Panel& panel);
PanelLayout friendLayout(Panel& panel);
PanelLayout gameInfoLayout(Panel& panel);
PanelLayout gameInfoPageLayout(Panel& panel);
PanelLayout intrinsicLayout(Panel& panel);
PanelLayout messageLogLayout(Panel& panel);
PanelLayout optionLayout(Panel& panel);
PanelLayout ownConsignmentLayout(Panel& panel);
PanelLayout petLayout(Panel& panel);
PanelLayout planetMapLayout(Panel& panel);
PanelLayout playerMenuLayout(Panel& panel);
PanelLayout rankingLayout(Panel& panel);
PanelLayout shopLayout(Panel& panel);
PanelLayout tradeLayout(Panel& panel);
PanelLayout transferLayout(Panel& panel);
PanelLayout zoneLayout(Panel& panel);

} // namespace kav
