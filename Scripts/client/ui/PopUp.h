#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

class Command;
class Image;
class mGraphics;

/// A sign that floats over the map, and the box painters that most pop-ups share.
class PopUp : public Object {
public:
    struct Shared {
        MyVector<PopUp> vPopups;
        Ref<Image> goc;
        Ref<Image> imgPopUp;
        Ref<Image> imgPopUp2;
    };
    static Shared& shared();
    static void loadBg();

    /// With `isButton` the tiled box, green when `color` is 1; otherwise a plain box of the RGB value `color`.
    static void paintPopUp(mGraphics& g, int x, int y, int w, int h, int color, bool isButton);
    static void paintClipPopUp(mGraphics& g, int x, int y, int w, int h, bool isFocus);

    static void addPopUp(int x, int y, std::string_view info);
    static void addPopUp(Ref<PopUp> sign);
    static void removePopUp(const Ref<PopUp>& sign);
    static void updateAll();
    static void paintAll(mGraphics& g);

    /// A sign above the map point (x, y).
    PopUp(std::string_view info, int x, int y);

    void updateXYWH(Table<std::string> lines, int x, int y);
    void update();
    void paint(mGraphics& g) const;
    Rect bounds() const { return {cx, cy, cw, ch}; }

    Table<std::string> says;
    int sayWidth = 0;
    int cx = 0;
    int cy = 0;
    int cw = 0;
    int ch = 0;
    bool isWayPoint = false;
    bool isPaint = true;
    /// Too far away to be shown.
    bool isHide = false;
    /// Updates until `command` is performed; the sign is highlighted meanwhile.
    int timeDelay = 0;
    Ref<Command> command;

private:
    void placeAbove(int x, int y);
    bool isInSight() const;
    void revealExit();

    int tDelay = 0;
};

} // namespace kav
