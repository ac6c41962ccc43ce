#pragma once

#include "client/platform/Image.h"

#include <map>
#include <optional>

namespace kav {

class mGraphics;

/// A loaded icon, with the counters by which the sweep tells that it is no longer painted.
class Small {
public:
    Small(Ref<Image> image, int iconId) : img(std::move(image)), id(iconId) {}

    void paint(mGraphics& g, int transform, int x, int y, int anchor);
    /// Frame f starts at y = f * w.
    void paint(mGraphics& g, int transform, int f, int x, int y, int w, int h, int anchor);
    void paintRegion(mGraphics& g, Rect area, int transform, int x, int y, int anchor);

    Ref<Image> img;
    int id;
    int timePaint = 0;
    int timeUpdate = 0;

private:
    void stamp();
};

/// Icons by id: from an atlas, else from a resource file, else from the server.
class SmallImage {
public:
    struct AtlasRow {
        int atlas = 0;
        Rect area;
    };
    static constexpr int ATLAS_COUNT = 5;

    static SmallImage& gI();

    /// Reads the atlas table.
    static void init() { readImage(); }
    static void readImage();
    /// Loads the atlases, once.
    static void loadBigRMS();
    /// Makes the placeholder.
    static void loadBigImage();
    /// Empties the slots; the server's icons stay in `imageRaw`.
    static void clearHastable();

    /// The server's icon count: replaces the cache by so many empty slots.
    static void setIconCount(int count);
    /// The server's answer to a request. Ignored when the id has no slot or the bytes are no picture.
    static void onIcon(int id, ByteView imageData);
    /// Fills the icon's slot, with the placeholder while the server is asked.
    static void createImage(int id);

    /// An icon that is not loaded yet appears on a later frame.
    static void drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor);
    /// Frame f, of w x h, of an icon that is a strip.
    static void drawSmallImage(mGraphics& g, int id, int f, int x, int y, int w, int h, int transform, int anchor);

    /// The size that `drawSmallImage` paints the icon at: empty while it is not loaded.
    static Size sizeOf(int id);

    /// The age sweep.
    static void update();

    /// By icon id; empty until the table is read.
    Table<AtlasRow> smallImg;
    std::optional<FixedTable<Ref<Image>, ATLAS_COUNT>> imgbig;
    /// By icon id; a null slot is not loaded. Empty until the server gives the icon count.
    Table<Ref<Small>> imgNew;
    int maxSmall = 0;
    /// Every icon that the server has sent, still encoded, so that the sweep does free a dropped one's pixels.
    std::map<int, Bytes> imageRaw;
    Ref<Image> imgEmpty;
};

} // namespace kav
