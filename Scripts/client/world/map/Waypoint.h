#pragma once

#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

#include <string>

namespace kav {

class Command;
class PopUp;

/// An exit of the current map, with the sign above it.
class Waypoint : public IActionListener {
public:
    static constexpr int ACTION_WALK = 1;
    static constexpr int ACTION_ENTER = 2;

    Waypoint(int minX, int minY, int maxX, int maxY, bool isEnter, bool isOffline);

    /// Gives the exit its sign and adds it to the map, unless the own character may not take it.
    static void add(const Ref<Waypoint>& exit, const std::string& name);

    /// All four edges count as inside.
    bool contains(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    void perform(int idAction, const ActionParam& p) override;

    int minX, minY, maxX, maxY;
    bool isEnter;   ///< An entrance, which is used rather than walked through.
    bool isOffline; ///< It leads to an offline map.
    Ref<PopUp> popup;

private:
    bool isClosedToMe() const;
    void placeSign(const std::string& caption);
    void walkTo(int y, Ref<Command> onArrival) const;
    void enter();
};

} // namespace kav
