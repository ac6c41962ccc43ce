#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

namespace kav {

class mGraphics;

/// Which picture of a body part a frame shows, and where: `dx` right of the foot point, `dy` above it.
struct PartPlacement {
    int index;
    int dx;
    int dy;
};

struct BodyFrame {
    PartPlacement head;
    PartPlacement leg;
    PartPlacement body;
    Point hat; ///< Right of the foot point, and below the top of the head's picture.
};

/// The body frames that the game chooses by name; skill animations name the others by number.
namespace Pose {
enum : int {
    STAND = 0,
    BREATHE = 1,
    RUN = 2, ///< The first of five.
    JUMP = 7,
    GLIDE = 8,
    FALL = 12,
    HOLD = 16,
    CHARGE = 17,
    HURT = 23,
    GHOST = 25,
    HOLD_IN_AIR = 31,
    CHARGE_IN_AIR = 32,
};
constexpr int RUN_FRAMES = 5;
} // namespace Pose

// clang-format off
inline constexpr FixedTable<BodyFrame, 33> CharInfo{{
    {{0, -13, 34}, {1, -8, 10}, {1, -9, 16}, {5, -7}},
    {{0, -13, 35}, {1, -8, 10}, {1, -9, 17}, {5, -7}},
    {{1, -10, 33}, {2, -10, 11}, {2, -8, 16}, {5, -8}},
    {{1, -10, 32}, {3, -12, 10}, {3, -11, 15}, {5, -7}},
    {{1, -10, 34}, {4, -8, 11}, {4, -7, 17}, {5, -6}},
    {{1, -10, 34}, {5, -12, 11}, {5, -9, 17}, {5, -8}},
    {{1, -10, 33}, {6, -10, 10}, {6, -8, 16}, {5, -7}},
    {{0, -9, 36}, {7, -5, 17}, {7, -11, 25}, {9, 0}},
    {{0, -7, 35}, {0, -18, 22}, {7, -10, 25}, {11, 1}},
    {{1, -11, 35}, {10, -3, 25}, {12, -10, 26}, {4, 0}},
    {{1, -11, 37}, {11, -3, 25}, {12, -11, 27}, {4, -1}},
    {{0, -14, 34}, {12, -8, 21}, {9, -7, 31}, {4, 8}},
    {{0, -12, 35}, {8, -5, 14}, {8, -15, 29}, {6, 5}},
    {{1, -9, 34}, {9, -12, 9}, {10, -7, 19}, {6, -6}},
    {{1, -13, 34}, {9, -12, 9}, {11, -10, 19}, {2, -5}},
    {{1, -8, 32}, {9, -12, 9}, {2, -6, 15}, {7, -8}},
    {{1, -8, 32}, {9, -12, 9}, {13, -12, 16}, {7, -6}},
    {{0, -10, 31}, {9, -12, 9}, {7, -13, 20}, {8, 0}},
    {{0, -11, 32}, {9, -12, 9}, {8, -15, 26}, {7, 5}},
    {{0, -9, 33}, {9, -12, 9}, {14, -8, 18}, {9, -7}},
    {{0, -11, 33}, {9, -12, 9}, {15, -6, 19}, {7, -3}},
    {{0, -16, 31}, {9, -12, 9}, {9, -8, 28}, {2, 8}},
    {{0, -14, 34}, {1, -8, 10}, {8, -16, 28}, {4, 5}},
    {{0, -8, 36}, {7, -5, 17}, {0, -5, 25}, {10, -5}},
    {{0, -9, 31}, {9, -12, 9}, {0, -6, 20}, {9, -5}},
    {{2, -9, 36}, {13, -5, 17}, {16, -11, 25}, {9, -5}},
    {{1, -9, 34}, {8, -5, 13}, {10, -7, 19}, {6, -6}},
    {{1, -13, 34}, {8, -5, 13}, {11, -10, 19}, {2, -5}},
    {{1, -8, 32}, {8, -5, 13}, {2, -6, 15}, {7, -8}},
    {{1, -8, 32}, {8, -5, 13}, {13, -12, 16}, {7, -6}},
    {{0, -9, 33}, {8, -5, 13}, {14, -8, 18}, {9, -7}},
    {{0, -11, 33}, {8, -5, 13}, {15, -6, 19}, {7, -3}},
    {{0, -16, 32}, {8, -5, 13}, {9, -8, 29}, {2, 8}},
}};
// clang-format on

/// The transform of a picture that faces right, for a figure that faces `dir`.
int facingTransform(int dir);
/// Draws one frame of a small image that holds frames of `frameHeight` from the top; with 0, a quarter of it.
void paintStripFrame(mGraphics& g, int imageId, int frame, int frameHeight, Point at, int transform, int anchor);

/// The small image of a body part's picture; -1 when there is no such part or picture.
int partImageId(int partId, int index);
/// The top corner of a part's picture that lies behind a figure facing `dir`.
Point partCorner(int partId, PartPlacement placement, int x, int y, int dir);
/// Draws one part for a figure whose foot point is (x, y), mirrored unless `dir` is 1. A missing part draws nothing.
void paintPart(mGraphics& g, int partId, PartPlacement placement, int x, int y, int dir);
/// Draws a bare figure in frame `cf`: head, leg and body.
void paintFigure(mGraphics& g, int head, int body, int leg, int x, int y, int dir, int cf = Pose::STAND);

} // namespace kav
