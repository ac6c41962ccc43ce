#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <optional>
#include <string_view>

namespace kav {

class Item;
class mGraphics;
class Char;
class Panel;

/// The pop-up above a row's menu: marked-up lines, with a picture of what they are about.
class PanelDetail {
public:
    struct Figure {
        int head = 0;
        int body = 0;
        int leg = 0;
    };
    struct Subject {
        int idIcon = -1;
        std::optional<Figure> figure;
        Ref<Char> charInfo;
        Point at{13, 11}; ///< Of the picture, from the pop-up's corner.
        int compare = 0;  ///< Against the worn item; 0 and -1 show no arrow.
        std::optional<int> peaRequestId;
    };

    explicit PanelDetail(Panel& panel) : panel_(panel) {}

    // The menu must be open already: the pop-up sits on top of it, and pushes it down where room is short.
    void show(std::string_view text);
    void show(std::string_view text, Subject subject);
    void showItem(Item& item);

    const Subject& subject() const { return subject_; }
    void paint(mGraphics& g) const;

private:
    void paintComparison(mGraphics& g, Point at) const;

    Panel& panel_;
    Subject subject_;
};

} // namespace kav
