/*
 * Turns the numbers of a body frame into pictures on the screen. paintFigure hands the three
 * placements of a CharInfo row to paintPart, which looks up the image and its corner through
 * findPicture. An unknown part or picture gives image -1, so that piece is left out while the
 * others are still drawn.
 */
#include "client/world/character/BodyFrames.h"

#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/world/data/GameData.h"

namespace kav {

namespace {

const PartImage* findPicture(int partId, int index) {
    const auto& parts = GameData::gI().parts;
    if (!parts.has(partId) || !parts[partId] || !parts[partId]->pi.has(index))
        return nullptr;
    return &parts[partId]->pi[index];
}

} // namespace

int facingTransform(int dir) {
    return dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
}

void paintStripFrame(mGraphics& g, int imageId, int frame, int frameHeight, Point at, int transform, int anchor) {
    const auto& loaded = SmallImage::gI().imgNew;
    if (!loaded.has(imageId))
        return;
    const auto strip = loaded[imageId];
    // The slot exists but its image has not been loaded: ask for it and draw nothing this time.
    // Later calls ask again until it is there.
    if (!strip) {
        SmallImage::createImage(imageId);
        return;
    }
    const int height = frameHeight > 0 ? frameHeight : strip->img->getHeight() / 4;
    strip->paintRegion(g, {0, frame * height, strip->img->getWidth(), height}, transform, at.x, at.y, anchor);
}

int partImageId(int partId, int index) {
    const PartImage* picture = findPicture(partId, index);
    return picture ? picture->id : -1;
}

Point partCorner(int partId, PartPlacement placement, int x, int y, int dir) {
    const PartImage* found = findPicture(partId, placement.index);
    const PartImage picture = found ? *found : PartImage{};
    // The placement's dy goes up and the picture's own dy goes down. For placement (-13, 34),
    // picture offset (2, 1) and foot point (100, 200), the corner is (89, 167) facing right and
    // (111, 167) facing left.
    return {x + (dir == 1 ? 1 : -1) * (placement.dx + picture.dx), y - placement.dy + picture.dy};
}

void paintPart(mGraphics& g, int partId, PartPlacement placement, int x, int y, int dir) {
    const int imageId = partImageId(partId, placement.index);
    if (imageId < 0)
        return;
    const Point corner = partCorner(partId, placement, x, y, dir);
    SmallImage::drawSmallImage(g, imageId, corner.x, corner.y, facingTransform(dir),
                               dir == 1 ? StaticObj::TOP_LEFT : StaticObj::TOP_RIGHT);
}

void paintFigure(mGraphics& g, int head, int body, int leg, int x, int y, int dir, int cf) {
    if (!CharInfo.has(cf))
        return;
    const BodyFrame& frame = CharInfo[cf];
    // The order sets the overlap: the leg covers the head, and the body covers both.
    paintPart(g, head, frame.head, x, y, dir);
    paintPart(g, leg, frame.leg, x, y, dir);
    paintPart(g, body, frame.body, x, y, dir);
}

} // namespace kav
