#pragma once

#include "client/ui/mResources.h"
#include "client/ui/panel/PanelView.h"

#include <functional>
#include <optional>
#include <string>

namespace kav {

/// One or two lines.
struct TabCaption {
    TabCaption() = default;
    TabCaption(const mResources::TwoLines& lines) : first(lines[0]), second(lines[1]) {}
    /// From a server's text, whose lines a line feed parts.
    explicit TabCaption(std::string_view text);

    std::string first;
    std::string second;
};

struct PanelTab {
    TabCaption caption;
    Ref<PanelView> view;
};

enum class Leaving {
    Hidden,
    HiddenAtOnce,
    Replaced,  ///< By another type, without a closing.
    Dismissed, ///< With the map or the game: the server must not be told.
};

/// What a panel of one type consists of.
struct PanelLayout {
    Table<PanelTab> tabs; ///< Never empty.
    /// Shown instead of the tabs, unless it is empty.
    std::string title;
    /// What stands beside this panel on a wide screen.
    std::optional<Panel::Type> second;
    bool remembersTab = true;

    std::function<void()> onShow;
    std::function<void(Leaving)> onLeave;
    std::function<void()> onTitleTap;
};

/// A layout of one view under a title.
template <class View, class... Args>
PanelLayout titled(std::string_view title, Args&&... args) {
    return {.tabs = {{{}, makeRef<View>(std::forward<Args>(args)...)}}, .title = std::string(title)};
}

/// A row of the table of types.
struct PanelKind {
    Panel::Type type;
    PanelLayout (*layout)(Panel&);
    /// What `hide` steps back to; without one it slides the panel out.
    std::optional<Panel::Type> parent;
    /// A panel that is open stays where it is when it turns to this type, instead of sliding in again.
    bool turnsInPlace = false;
};

const PanelKind& panelKind(Panel::Type type);

} // namespace kav
