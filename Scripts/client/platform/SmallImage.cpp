/*
 * Draws icons by number. A draw first looks for the icon's row in the atlas table and falls back
 * to a single image, held in one slot per icon. An empty slot is filled from an image file, from
 * bytes received earlier, or with a placeholder while the icon is requested; `onIcon` later puts
 * the answer into the slot. Painting and `update` move two counters on each single image, so that
 * icons no longer painted are dropped.
 */
#include "client/platform/SmallImage.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/map/MapBackground.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {
namespace {

constexpr int SWEEP_TICKS = 1000;
// Each sweep adds one to `timeUpdate`, and a paint on a sweep tick makes both counters equal. From
// there, one sweep gives a gap of 1, and a second without a paint gives 2, which drops the icon.
constexpr int SWEEPS_UNTIL_DROPPED = 2;
constexpr int MAX_LOW_GRAPHICS_ICONS = 200;
// One byte for the atlas and four shorts for the area: 1 + 4 * 2.
constexpr int ATLAS_ROW_BYTES = 9;
constexpr int MAX_ATLAS_VALUE = 255;
/// The last atlas holds no frame strips.
constexpr int STRIP_ATLAS_COUNT = SmallImage::ATLAS_COUNT - 1;

bool isSweepTick() {
    return GameCanvas::gI().gameTick % SWEEP_TICKS == 0;
}

/// The game shows no icons once the atlases are loaded without their table; other screens use the single icons.
bool awaitsAtlasTable(const SmallImage& store) {
    return store.imgbig && store.smallImg.empty() && GameCanvas::gI().isCurrent<GameScr>();
}

/// The icon's row, if it names a place in one of the first `atlasCount` atlases.
const SmallImage::AtlasRow* atlasRowOf(const SmallImage& store, int id, int atlasCount) {
    if (!store.imgbig || !store.smallImg.has(id))
        return nullptr;
    const SmallImage::AtlasRow& row = store.smallImg[id];
    const Rect area = row.area;
    // A row with a value above 255 counts as no place, and the icon is drawn from its single
    // image. The pointer leads into the table, so it must not be kept past the next `readImage`.
    return row.atlas < atlasCount && std::max({area.x, area.y, area.w, area.h}) <= MAX_ATLAS_VALUE ? &row : nullptr;
}

/// Null when there is nothing to draw on this frame; an empty slot is filled for the next.
Small* entryOf(const SmallImage& store, int id) {
    Small* entry = store.imgNew.has(id) ? store.imgNew[id].get() : nullptr;
    if (!entry)
        SmallImage::createImage(id);
    return entry;
}

void drawWhole(mGraphics& g, const Ref<Image>& image, int transform, int x, int y, int anchor) {
    if (image)
        g.drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), transform, x, y, anchor);
}

} // namespace

void Small::paint(mGraphics& g, int transform, int x, int y, int anchor) {
    drawWhole(g, img, transform, x, y, anchor);
    stamp();
}

void Small::paint(mGraphics& g, int transform, int f, int x, int y, int w, int h, int anchor) {
    // Frames lie one below the other, w apart: frame 2 with w = 24 starts at y = 48.
    paintRegion(g, {0, f * w, w, h}, transform, x, y, anchor);
}

void Small::paintRegion(mGraphics& g, Rect area, int transform, int x, int y, int anchor) {
    if (img == SmallImage::gI().imgEmpty)
        return;
    g.drawRegion(img, area.x, area.y, area.w, area.h, transform, x, y, anchor);
    stamp();
}

void Small::stamp() {
    // A paint on any other tick leaves no trace, so only what is drawn on the sweep tick itself
    // counts as in use.
    if (isSweepTick())
        timeUpdate = ++timePaint;
}

SmallImage& SmallImage::gI() {
    return perClient<SmallImage>();
}

void SmallImage::readImage() {
    myReader reader(GameData::gI().loadArray("JX_image").value_or(Bytes{}));
    const int count = reader.available() >= 2 ? reader.readShort() : 0;
    if (count <= 0)
        return;
    Table<AtlasRow>& rows = gI().smallImg = Table<AtlasRow>(count);
    for (int i = 0; i < count; ++i) {
        // With three rows announced and 20 bytes left, two rows take 18 and the third finds only
        // 2. Rows read by then stay in the table.
        if (reader.available() < ATLAS_ROW_BYTES) {
            Cout::LogError(text::concat("Loi readImage: the record is cut short, i= ", i + 1));
            return;
        }
        AtlasRow& row = rows[i];
        row.atlas = reader.readUnsignedByte();
        row.area.x = reader.readShort();
        row.area.y = reader.readShort();
        row.area.w = reader.readShort();
        row.area.h = reader.readShort();
    }
}

void SmallImage::loadBigRMS() {
    auto& atlases = gI().imgbig;
    // Loads once per client. From then on a set `imgbig` also tells the drawing code to try the
    // atlas table first.
    if (atlases)
        return;
    atlases.emplace();
    for (int i = 0; i < ATLAS_COUNT; ++i)
        (*atlases)[i] = MapBackground::loadImageRMS(text::concat("/img/Big", i, ".png"));
}

void SmallImage::loadBigImage() {
    // One pixel stands in for icons that have not arrived. It is recognised by comparing
    // references, so every placeholder has to be this one object.
    gI().imgEmpty = Image::createRGBImage({0x000000}, 1, 1);
}

// The bytes in `imageRaw` stay, so icons that were received once can be rebuilt without another
// request.
void SmallImage::clearHastable() {
    for (Ref<Small>& slot : gI().imgNew)
        slot = nullptr;
}

void SmallImage::setIconCount(int count) {
    SmallImage& store = gI();
    store.imgNew = Table<Ref<Small>>(count);
    store.maxSmall = count;
}

void SmallImage::onIcon(int id, ByteView imageData) {
    SmallImage& store = gI();
    // An id without a slot, or bytes that give no image, change nothing, and the bytes are not
    // kept.
    const Ref<Image> image = store.imgNew.has(id) ? Image::createImage(imageData) : nullptr;
    if (!image)
        return;
    if (store.imgNew[id])
        store.imgNew[id]->img = image;
    else
        store.imgNew[id] = makeRef<Small>(image, id);
    store.imageRaw[id].assign(imageData.begin(), imageData.end());
}

void SmallImage::createImage(int id) {
    SmallImage& store = gI();
    if (!store.imgNew.has(id))
        return;
    Ref<Image> image = GameCanvas::loadImage(text::concat("/SmallImage/Small", id, ".png"));
    if (const auto sent = store.imageRaw.find(id); !image && sent != store.imageRaw.end())
        image = Image::createImage(ByteView(sent->second));
    // The placeholder takes the slot at once; with an empty slot, each further draw would come
    // back here and request the icon again.
    store.imgNew[id] = makeRef<Small>(image ? image : store.imgEmpty, id);
    if (!image)
        Service::gI().requestIcon(id);
}

void SmallImage::drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor) {
    const SmallImage& store = gI();
    if (awaitsAtlasTable(store))
        return;
    if (const AtlasRow* row = atlasRowOf(store, id, ATLAS_COUNT)) {
        const Rect area = row->area;
        g.drawRegion((*store.imgbig)[row->atlas], area.x, area.y, area.w, area.h, transform, x, y, anchor);
    } else if (Small* entry = entryOf(store, id)) {
        if (store.imgbig)
            entry->paint(g, transform, x, y, anchor);
        else
            drawWhole(g, entry->img, transform, x, y, anchor);
    }
}

Size SmallImage::sizeOf(int id) {
    const SmallImage& store = gI();
    if (const AtlasRow* row = atlasRowOf(store, id, ATLAS_COUNT))
        return row->area.size();
    // Unlike a draw, this never fills the slot; an absent icon or a placeholder gives an empty
    // size.
    const Small* entry = store.imgNew.has(id) ? store.imgNew[id].get() : nullptr;
    return entry && entry->img && entry->img != store.imgEmpty ? Size{entry->img->getWidth(), entry->img->getHeight()}
                                                               : Size{};
}

void SmallImage::drawSmallImage(mGraphics& g, int id, int f, int x, int y, int w, int h, int transform, int anchor) {
    const SmallImage& store = gI();
    if (awaitsAtlasTable(store))
        return;
    // An icon in the last atlas is passed over here and drawn from its single image.
    if (const AtlasRow* row = atlasRowOf(store, id, STRIP_ATLAS_COUNT); row && (*store.imgbig)[row->atlas]) {
        g.drawRegion((*store.imgbig)[row->atlas], row->area.x, row->area.y + f * w, w, h, transform, x, y, anchor);
    } else if (Small* entry = entryOf(store, id)) {
        if (store.imgbig)
            entry->paint(g, transform, f, x, y, w, h, anchor);
        else if (entry->img != store.imgEmpty) // Its one pixel would fill the whole frame with black.
            g.drawRegion(entry->img, 0, f * w, w, h, transform, x, y, anchor);
    }
}

void SmallImage::update() {
    if (!isSweepTick())
        return;
    int loaded = 0;
    for (Ref<Small>& slot : gI().imgNew) {
        if (!slot)
            continue;
        ++loaded;
        if (++slot->timeUpdate - slot->timePaint >= SWEEPS_UNTIL_DROPPED &&
            !Char::myCharz()->isCharBodyImageID(slot->id))
            slot = nullptr;
    }
    // `loaded` includes the entries this sweep has just dropped: with 201 at the start, low
    // graphics empties all slots even if 50 are already gone, and body icons are not spared.
    if (loaded > MAX_LOW_GRAPHICS_ICONS && GameCanvas::gI().lowGraphic)
        clearHastable();
}

} // namespace kav
