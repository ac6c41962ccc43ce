/*
 * Places, tints and paints the scenery of a map. `readPlacedItems` copies templates from the map's
 * `vItemBg`, which must be filled first, loads each picture once and prepares its tinted form;
 * `paintLayer` then draws the items of one depth. Pictures sit in a shared cache under id and
 * layer, with stored records behind it. One found neither there nor among the resources is
 * requested through `Service`, and `blendcurrBg` puts a picture in the cache and renews its tints.
 */
#include "client/world/effects/BgItem.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Key.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Rms.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/map/MapBackground.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "engine/Graphics.h"

#include <algorithm>
#include <set>

namespace kav {

namespace {

struct IdRange {
    int first;
    int last;
};

template <std::size_t N>
bool isAmong(int id, const IdRange (&ranges)[N]) {
    // Both ends belong to a range, so {95, 95} matches 95 alone.
    return std::any_of(ranges, ranges + N, [&](IdRange range) { return range.first <= id && id <= range.last; });
}

// Pictures
constexpr IdRange NEVER_TINTED[] = {{79, 92},   {95, 95},   {99, 115},  {117, 127}, {132, 134},
                                    {139, 147}, {171, 171}, {218, 218}, {229, 229}};
constexpr IdRange FAR_AWAY[] = {{79, 81}, {85, 86}, {90, 92}, {99, 108}};
constexpr IdRange HALF_WAY[] = {{67, 70}, {95, 95}};
constexpr IdRange NEVER_DOUBLED[] = {{INT16_MIN, 137}, {156, 157}, {159, 159}, {165, 165},
                                     {167, 170},       {238, 238}, {241, 265}};
constexpr int WATERFALL = 11;
constexpr int NEVER_DRAWN = 96;
constexpr int BOSS_SEAL = 279;

constexpr FixedTable TEMPLATES_NEVER_MIRRORED{156, 330, 334, 345};
constexpr IdRange MAPS_WITHOUT_MIRRORING[] = {{45, 45}, {54, 59}, {103, 103}};
constexpr int MAP_WITH_STRIP = 48;
constexpr int MAP_WITH_DRY_WATERFALL = 122;

constexpr int BACK_LAYER = 1;
constexpr int FRONT_LAYER = 3;
constexpr int FOREGROUND_LAYER = 4;

// A layer takes the colour in one pass, and the back layer in a second one too if `backAgain` is
// above 0.
struct Tint {
    int colour;
    float back; ///< How strongly each of the two layers takes it; 0 for not at all.
    float front;
    float backAgain = 0;
};

/// By tile set, from 1. The last is also that of every later one.
constexpr FixedTable<Tint, 12> TINTS{{
    {0x0C5414, 0.30F, 0},
    {0x0B480B, 0.35F, 0},
    {0x3CB2F7, 0.10F, 0},
    {0xE3F0C8, 0.20F, 0.10F},
    {0x144C02, 0.30F, 0.10F},
    {0x31E8F7, 0.35F, 0.15F},
    {0x066A1E, 0.30F, 0.15F},
    {0, 0, 0},
    {0x6C4100, 0.30F, 0.15F},
    {0xB8D6DB, 0.30F, 0.15F},
    {0xE3F0C8, 0.30F, 0, 0.20F},
    {0x000000, 0.30F, 0.15F},
}};

std::string tintedRecord(int idImage, int layer) {
    // Zoom level 2, picture 45 and layer 1 give "x2blend45layer1", so each zoom level and layer
    // has a record of its own.
    return text::concat("x", mGraphics::shared().zoomLevel, "blend", idImage, "layer", layer);
}

Ref<Image> storedPicture(int idImage) {
    const auto record = Rms::loadRMS(text::concat(mGraphics::shared().zoomLevel, "bgItem", idImage));
    if (!record)
        return nullptr;
    const Table<int>& versions = BgItem::shared().newSmallVersion;
    // A picture's version is its byte size modulo 127: a record of 1000 bytes has version 111. The
    // fallback -1 matches no remainder, so an id without a version is not taken from the store.
    // With no version list at all, any record will do.
    const bool isCurrent = versions.empty() || versions.valueOr(idImage, -1) == static_cast<int>(record->size() % 127);
    return isCurrent ? Image::createImage(*record) : nullptr;
}

void loadPicture(int idImage) {
    auto& pictures = BgItem::shared().imgNew;
    if (idImage < 0 || pictures.containsKey({idImage}))
        return;
    // The stored record comes first, then the bundled resource, and only then a request. Until a
    // picture is in the cache, `paint` skips the items that use it.
    Ref<Image> picture = storedPicture(idImage);
    if (!picture)
        picture = GameCanvas::loadImage(text::concat("/mapBackGround/", idImage, ".png"));
    if (picture)
        pictures.put({idImage}, picture);
    else
        Service::gI().getBgTemplate(idImage);
}

/// Whether the map already has so many of a template that further ones take turns at being mirrored.
bool isExistMoreOne(int id) {
    const auto& map = TileMap::gI();
    if (TEMPLATES_NEVER_MIRRORED.contains(id) || isAmong(map.mapID, MAPS_WITHOUT_MIRRORING))
        return false;
    int copies = 0;
    // The item being placed is not in the list yet, so three copies must stand before the fourth
    // can be mirrored.
    for (const Ref<BgItem> item : map.vCurrItem)
        copies += item->id == id;
    return copies > 2;
}

void paintStream(mGraphics& g, Point at) {
    // Each of the two frames lasts four ticks: tick 13 leaves 5, and 5 / 4 gives frame 1.
    const int frame = gameTick() % 8 / 4;
    for (const int offset : {0, TileMap::size}) {
        g.drawRegion(TileMap::gI().imgWaterflow, 0, TileMap::size * frame, TileMap::size, 14, 0, at.x + offset,
                     at.y + TileMap::size, StaticObj::TOP_LEFT);
    }
}

void paintStrip(mGraphics& g) {
    const auto& layers = MapBackground::gI().layers;
    // The width is also the step of the loop below, which would never end with a width of 0.
    if (layers.empty() || !layers[0].image || layers[0].w <= 0)
        return;
    const auto& map = TileMap::gI();
    for (int x = 0; x <= map.pxw; x += layers[0].w)
        g.drawImage(layers[0].image, x, map.pxh - layers[0].h - 70);
}

} // namespace

BgItem::Shared& BgItem::shared() {
    return perClient<Shared>();
}

bool BgItem::isNotBlend() const {
    // The answer has to be the same in `changeColor` and in `paint`, since it decides the key
    // under which the picture is stored and looked up.
    return mGraphics::shared().zoomLevel == 1 || TileMap::gI().isInAirMap() || isAmong(idImage, NEVER_TINTED);
}

bool BgItem::isMiniBg() const {
    return isAmong(idImage, FAR_AWAY);
}

BgItem::Key BgItem::pictureKey() const {
    // Only the back and front layers have tinted pictures; items on other layers share the plain
    // one.
    const bool isTinted = (layer == BACK_LAYER || layer == FRONT_LAYER) && !isNotBlend();
    return {idImage, isTinted ? layer : Key::PLAIN};
}

void BgItem::changeColor() const {
    auto& pictures = shared().imgNew;
    const Key key = pictureKey();
    // Further items with the same picture and layer stop here, so the tint is made once.
    if (key.layer == Key::PLAIN || pictures.containsKey(key))
        return;
    // A stored tint saves the blending. If there is neither a usable record nor a plain picture,
    // nothing is cached, and `blendcurrBg` calls again when it gets the picture.
    const auto record = Rms::loadRMS(tintedRecord(idImage, layer));
    if (const auto stored = record ? Image::createImage(*record) : nullptr)
        pictures.put(key, stored);
    else if (const auto plain = pictures.get({idImage}))
        pictures.put(key, BgItemMn::blendImage(plain, layer, idImage));
}

Point BgItem::parallax() const {
    const Rect view = worldView();
    // The shifts are added to the item's place in the world. With the view at x 400, a foreground
    // item shifts by -200 + 100 = -100, a far one by 50 - 25 = 25 and a half-way one by -133 + 200
    // = 67.
    if (layer == FOREGROUND_LAYER)
        return {-view.x / 2 + 100, 0};
    if (layer <= FRONT_LAYER && isMiniBg())
        return {50 - (view.x >> 4), (view.y >> 5) - 15};
    if (layer == FRONT_LAYER && isAmong(idImage, HALF_WAY))
        return {-view.x / 3 + 200, 0};
    return {};
}

bool BgItem::hasMirrorCopy() const {
    return TileMap::gI().isDoubleMap() && !isAmong(idImage, NEVER_DOUBLED);
}

void BgItem::paint(mGraphics& g) const {
    const bool isBlownAway = idImage == BOSS_SEAL && GameScr::gI().tGorboEff > 109;
    if (ModFunc::GI().GiamDungLuong || Char::shared().isLoadingMap || isBlownAway || idImage == NEVER_DRAWN)
        return;
    const auto picture = shared().imgNew.get(pictureKey());
    if (!picture)
        return;
    const Size size = picture->size();
    const Rect view = worldView().grown(1);
    const auto draw = [&](Point corner, int transform) {
        if (view.overlaps({corner.x, corner.y, size.w, size.h}))
            g.drawRegion(picture, 0, 0, size.w, size.h, transform, corner.x, corner.y, StaticObj::TOP_LEFT);
    };
    const auto& map = TileMap::gI();
    const Point at = Point{x + dx, y + dy} + parallax();
    draw(at, trans);
    if (idImage == WATERFALL && map.mapID != MAP_WITH_DRY_WATERFALL)
        paintStream(g, at);
    // The copy mirrors the place after its parallax shift, so the two move in opposite ways. On a
    // map 1000 wide, an item 50 wide at x 100 has its copy at 850, 100 from the right edge.
    if (hasMirrorCopy())
        draw({map.pxw - at.x - size.w, at.y}, mGraphics::TRANS_MIRROR);
}

void BgItem::paintLayer(mGraphics& g, int layer) {
    const auto& map = TileMap::gI();
    for (const Ref<BgItem> item : map.vCurrItem) {
        if (item->layer == layer)
            item->paint(g);
    }
    // Painted after the front items, so the strip lies over them.
    if (layer == FRONT_LAYER && map.mapID == MAP_WITH_STRIP)
        paintStrip(g);
}

void BgItemMn::readPlacedItems(myReader& reader) {
    auto& map = TileMap::gI();
    map.vCurrItem.removeAllElements();
    std::set<int> usedPictures;
    const int count = reader.readShort();
    for (int i = 0; i < count; ++i) {
        const int id = reader.readShort();
        // Braces guarantee that x is read before y; as arguments of an ordinary call the two reads
        // would have no fixed order.
        const Point tile{reader.readShort(), reader.readShort()};
        const auto kind = map.vItemBg.elementAt(id);
        // An unknown template is skipped only after its three numbers are read, so the next
        // placement starts at the right byte.
        if (!kind)
            continue;
        // A copy, so that the position and mirroring set below leave the template as it was.
        const auto item = makeRef<BgItem>(*kind);
        item->x = tile.x * TileMap::size;
        item->y = tile.y * TileMap::size;
        // The turn follows the position in the whole list, skipped entries included, and not the
        // number of copies.
        item->trans = i % 2 == 1 && isExistMoreOne(id) ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
        // `second` is true only the first time an id is inserted, so a missing picture is
        // requested once for the map and not for each item.
        if (usedPictures.insert(item->idImage).second)
            loadPicture(item->idImage);
        // Needs the plain picture, so it follows the loading.
        item->changeColor();
        map.vCurrItem.addElement(item);
    }
    // Comes after the loop, so pictures that the previous map shares with this one are kept, and
    // the plain and tinted forms of the others are dropped.
    BgItem::shared().imgNew.removeIf(
        [&](BgItem::Key key, const Ref<Image>&) { return !usedPictures.contains(key.idImage); });
}

Ref<Image> BgItemMn::blendImage(const Ref<Image>& image, int layer, int idImage) {
    const int tileSet = TileMap::gI().tileID;
    // Tile sets count from 1, so set 4 takes entry 3 and set 15 the last entry, 11. Below 1 there
    // is no tint.
    const Tint tint = tileSet >= 1 ? TINTS[std::min(tileSet, TINTS.size()) - 1] : Tint{0, 0, 0};
    Ref<Image> tinted = image;
    // The front layer has no second pass. On tile set 11 the back layer is blended at 0.30 and the
    // result again at 0.20, while the front layer stays as it is.
    for (const float level : {layer == BACK_LAYER ? tint.back : tint.front, layer == BACK_LAYER ? tint.backAgain : 0}) {
        if (level > 0)
            tinted = mGraphics::blend(tinted, level, tint.colour);
    }
    Rms::trySaveRMS(tintedRecord(idImage, layer), tinted->texture->pixels().encodePng());
    return tinted;
}

void BgItemMn::blendcurrBg(int idImage, const Ref<Image>& image) {
    if (!image)
        return;
    auto& pictures = BgItem::shared().imgNew;
    pictures.put({idImage}, image);
    for (const int layer : {BACK_LAYER, FRONT_LAYER}) {
        // Both tints must leave the cache and the store, or `changeColor` would find the old ones
        // and keep them.
        pictures.remove({idImage, layer});
        Rms::DeleteStorage(tintedRecord(idImage, layer));
    }
    // The first item on each tinted layer makes the new tint, and the others find it in the cache.
    for (const Ref<BgItem> item : TileMap::gI().vCurrItem) {
        if (item->idImage == idImage)
            item->changeColor();
    }
}

} // namespace kav
