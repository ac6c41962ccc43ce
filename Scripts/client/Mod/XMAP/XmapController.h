#pragma once

#include "client/Mod/Pacing.h"
#include "client/Mod/XMAP/XmapData.h"
#include "client/ui/IActionListener.h"

namespace kav {

/// Walks a route, one hop at a time, and plans anew whenever the character is not where it should be.
class XmapController : public IActionListener {
public:
    static XmapController& gI();

    /// A negative id does nothing.
    void StartRunToMapId(int id);
    void FinishXmap();
    void Update();

    /// The groups of maps, then the maps of the chosen group.
    void ShowXmapMenu();
    void perform(int idAction, const ActionParam& p) override;

private:
    bool plan();
    void stepAlongRoute();

    void NextMap(int id);
    void NextMapAutoWaypoint(int id) const;
    void NextMapNpcMenu(const MapNext& link);
    void Fixtl();

    int IdMapEnd = 0;
    /// Empty until planned.
    Table<int> WayXmap;
    int IndexWay = 0;
    bool IsNextMapFailed = false;
    bool IsWaitNextMap = false;
    /// The search for a wandering NPC is on its way back.
    bool isPatrollingBack_ = false;
    Pause pause_;
};

} // namespace kav
