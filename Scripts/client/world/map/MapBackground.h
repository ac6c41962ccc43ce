#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Image;
class mGraphics;

/// The scenery behind the tiles, and behind the login screens: parallax layers under a sky.
class MapBackground {
public:
    static MapBackground& gI();

    static constexpr int MAX_LAYERS = 5;

    struct Layer {
        Ref<Image> image; ///< Null when the picture is missing.
        int w = 0;
        int h = 0;
        int colorTop = 0;
        int colorBotton = 0;
        int speed = 0;  ///< The camera's x is shifted right by this many bits; with 0 the layer stands still.
        int deltaY = 0; ///< The same for its y.
        int moveX = 0;  ///< The drift so far.
        int moveXSpeed = 0;
    };

    /// The world's picture loader: the application's picture, else the record of its file name, else null.
    static Ref<Image> loadImageRMS(const std::string& path);

    void loadBG(int typeBG);
    void paintBGGameScr(mGraphics& g);
    /// The colour at the top of the farthest layer.
    int farthestColorTop() const;

    int typeBg = 0;
    bool isLoadBGok = false;
    bool paintBG = false; ///< Layers have been loaded; until then the low-graphics look is painted.
    int skyColor = 0;
    Table<Layer> layers;            ///< Nearest first; empty in low graphics.
    FixedTable<int, MAX_LAYERS> yb; ///< The layers' tops. An entry beyond `layers` keeps an earlier type's value.
    Table<int> cloudX, cloudY;
    bool isBoltEff = false; ///< Lightning.

private:
    class Painter;

    void addExtras();
    Layer loadLayer(int index) const;
    void getYBackground();
    void placeSuns();
    void placeClouds();

    Ref<Image> imgCaycot, imgSun, imgSun2, tam;
    Table<Ref<Image>> imgSunSpec;
    Point sun, sun2;
    bool boltActive = false;
    int tBolt = 0;
};

} // namespace kav
