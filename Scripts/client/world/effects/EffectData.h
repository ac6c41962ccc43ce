#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Image;
class mGraphics;
class myReader;

/// A piece of a picture sheet.
struct ImageInfo {
    int ID = 0;
    int x0 = 0;
    int y0 = 0;
    int w = 0;
    int h = 0;
};

/// One picture of an animation: pieces placed around the anchor point.
struct Frame {
    struct Piece {
        int dx = 0;
        int dy = 0;
        int idImg = 0;
    };
    Table<Piece> pieces;
};

/// The animation format of effects, monsters and bosses: a sheet, its pieces, frames and frame sequences.
class EffectData {
public:
    /// How `paintFrame` draws.
    enum Trans { UNSHIFTED = -1, PLAIN = 0, MIRRORED = 1, TURNED = 2 };
    static constexpr int ANIMATIONS = 16;

    explicit EffectData(int id = 0) : ID(id) {}

    /// Loads `folder`/data and `folder`/img.png from the resources of this zoom level; false when they are not there.
    bool load(const std::string& folder);
    /// The readers keep what the set held before when they fail.
    void readData(Bytes bytes);
    /// With a flag other than 1 the pieces' corners are 16 bits wide.
    void readDataNewBoss(Bytes bytes, int flag);

    /// Null when there is no such piece.
    const ImageInfo* getImageInfo(int id) const;
    /// The animation for a character's state; never empty.
    const Table<int>& get(int index) const;
    void paintFrame(mGraphics& g, int frameIndex, int x, int y, int trans, int layer) const;

    int ID;
    Ref<Image> img;
    Table<ImageInfo> imgInfo;
    Table<Frame> frame;
    Table<int> arrFrame;
    int width = 0; ///< Of frame 0.
    int height = 0;
    int typeData = 0;

private:
    void parse(myReader& reader, bool wideCorners);
    void measure();
    void splitAnimations();

    FixedTable<Table<int>, ANIMATIONS> anim_data;
    Table<int> stillFrame{0};
};

} // namespace kav
