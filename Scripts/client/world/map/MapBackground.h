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
    static constexpr FixedTable SKYCOLOR{0x18B0F8, 0x1D92B6, 0x00A9E0, 0xF8F870, 0x18D89C, 0x31E8F7,
                                         0x369493, 0x6ACEAD, 0xDEB06B, 0x82A7B8, 0xF48B8C, 0x101010,
                                         0xD4E6EB, 0xE8F8F8, 0x18D89C, 0x282848, 0x3E3E3E};

    struct Layer {
        Ref<Image> image; ///< Null when the picture is missing.
        int w = 0;
        int h = 0;
        int colorTop = 0;
        int colorBotton = 0;
        int speed = 0; ///< The camera's x is shifted right by this many bits; with 0 the layer stands still.
        int moveX = 0;
        int moveXSpeed = 0;
    };

    /// The world's picture loader: the application's picture, else the record of its file name, else null.
    static Ref<Image> loadImageRMS(const std::string& path);

    void loadBG(int typeBG);
    void paintBGGameScr(mGraphics& g);
    /// The colour at the top of the farthest layer.
    int farthestColorTop() const { return layers.empty() ? SKYCOLOR[SKYCOLOR.size() - 1] : layers.back().colorTop; }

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

    void loadLayers();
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
