/*
 * Reads an animation set from resources or server bytes and paints its frames. Both ways go
 * through parse, which reads piece rectangles, frames built from pieces and the order of frames,
 * then measures frame 0 and, for ids above 200, cuts the order into separate animations. The sheet
 * is not part of that data: load sets img itself, while for server bytes the caller must, and
 * paintFrame draws nothing until then.
 */
#include "client/world/effects/EffectData.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/MyStream.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/WorldView.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kav {

namespace {

/// The list of a set above this id holds several animations.
constexpr int LAST_SINGLE_ANIMATION_ID = 200;
constexpr int ANIMATION_MARK_BASE = 500;
constexpr int DEFAULT_ANIMATION = 2;

ImageInfo readPiece(myReader& reader, bool wideCorners) {
    ImageInfo piece;
    piece.ID = reader.readByte();
    piece.x0 = wideCorners ? reader.readShort() : reader.readUnsignedByte();
    piece.y0 = wideCorners ? reader.readShort() : reader.readUnsignedByte();
    piece.w = reader.readUnsignedByte();
    piece.h = reader.readUnsignedByte();
    return piece;
}

Frame readFrame(myReader& reader) {
    Frame frame;
    // A piece takes five bytes, two shorts and a byte; the 5 has to follow that layout.
    frame.pieces.resize(reader.checkedCount(reader.readByte(), 5));
    for (Frame::Piece& piece : frame.pieces) {
        piece.dx = reader.readShort();
        piece.dy = reader.readShort();
        piece.idImg = reader.readByte();
    }
    return frame;
}

} // namespace

bool EffectData::load(const std::string& folder) {
    auto file = MyStream::readFile(text::concat("/x", mGraphics::shared().zoomLevel, folder, "/data"));
    if (!file || !guarded(folder, [&] { parse(*file, false); }))
        return false;
    img = GameCanvas::loadImage(folder + "/img.png");
    return true;
}

void EffectData::readData(Bytes bytes) {
    myReader reader(std::move(bytes));
    parse(reader, false);
}

void EffectData::readDataNewBoss(Bytes bytes, int flag) {
    myReader reader(std::move(bytes));
    parse(reader, flag != 1);
}

void EffectData::parse(myReader& reader, bool wideCorners) {
    const int pieceCount = reader.readByte();
    if (pieceCount < 0)
        return;
    Table<ImageInfo> pieces(pieceCount);
    for (ImageInfo& piece : pieces)
        piece = readPiece(reader, wideCorners);

    Table<Frame> frames(reader.checkedCount(reader.readShort()));
    for (Frame& each : frames)
        each = readFrame(reader);

    const int length = reader.readShort();
    if (length < 0)
        return;
    Table<int> list(reader.checkedCount(length, 2));
    for (int& value : list)
        value = reader.readShort();

    // Members change only from here on, once the whole input has been read, so a read that breaks
    // off leaves the old set whole.
    imgInfo = std::move(pieces);
    frame = std::move(frames);
    arrFrame = std::move(list);
    measure();
    if (ID > LAST_SINGLE_ANIMATION_ID)
        splitAnimations();
}

// Only frame 0 counts. Pieces without an entry in imgInfo are passed over, and a set without
// frames keeps its earlier size.
void EffectData::measure() {
    if (frame.empty())
        return;
    Point low;
    Point high;
    for (const Frame::Piece& piece : frame[0].pieces) {
        if (!imgInfo.has(piece.idImg))
            continue;
        const ImageInfo& info = imgInfo[piece.idImg];
        low = {std::min(low.x, piece.dx), std::min(low.y, piece.dy)};
        high = {std::max(high.x, piece.dx + info.w), std::max(high.y, piece.dy + info.h)};
    }
    width = high.x - low.x;
    height = high.y - low.y;
}

void EffectData::splitAnimations() {
    anim_data.fill({});
    Table<int> current;
    for (const int value : std::exchange(arrFrame, {})) {
        if (value >= 0) {
            current.push_back(value);
            continue;
        }
        // A negative value closes the animation before it and names its slot: 0, 1, -500, 3, 4,
        // -502 puts 0, 1 in slot 0 and 3, 4 in slot 2, as -502 + 500 is -2. Values after the last
        // mark belong to no slot and are dropped.
        const int index = std::abs(value + ANIMATION_MARK_BASE);
        if (anim_data.has(index))
            anim_data[index] = current;
        current.clear();
    }
    for (Table<int>& animation : anim_data) {
        // Should slot 2 be empty too, the slots stay empty and get falls back on stillFrame.
        if (animation.empty())
            animation = anim_data[DEFAULT_ANIMATION];
    }
}

const ImageInfo* EffectData::getImageInfo(int id) const {
    for (const ImageInfo& piece : imgInfo) {
        if (piece.ID == id)
            return &piece;
    }
    return nullptr;
}

const Table<int>& EffectData::get(int index) const {
    const Table<int>& animation = anim_data[anim_data.has(index) ? index : 0];
    return animation.empty() ? stillFrame : animation;
}

void EffectData::paintFrame(mGraphics& g, int frameIndex, int x, int y, int trans, int layer) const {
    if (!img || !frame.has(frameIndex))
        return;
    // Layers 1 to 3 have worldShift taken off y; layer 4, negative layers and UNSHIFTED keep the y
    // they were given.
    if (trans != UNSHIFTED && layer >= 1 && layer <= 3)
        y -= worldShift();
    for (const Frame::Piece& piece : frame[frameIndex].pieces) {
        const ImageInfo* info = getImageInfo(piece.idImg);
        if (!info)
            continue;
        const auto draw = [&](int transform, int atX, int anchor) {
            g.drawRegion(img, info->x0, info->y0, info->w, info->h, transform, atX, y + piece.dy, anchor);
        };
        if (trans == MIRRORED)
            draw(mGraphics::TRANS_MIRROR, x - piece.dx, StaticObj::TOP_RIGHT);
        else if (trans == TURNED)
            draw(mGraphics::TRANS_MIRROR_ROT90, x - piece.dx, StaticObj::VCENTER_HCENTER);
        else
            draw(mGraphics::TRANS_NONE, x + piece.dx, StaticObj::TOP_LEFT);
    }
}

} // namespace kav
