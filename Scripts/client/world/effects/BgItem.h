#pragma once

#include "client/platform/MyHashTable.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <compare>

namespace kav {

class Image;
class mGraphics;
class myReader;

/// A decorative picture of a map: a template in `TileMap::vItemBg`, or a placed copy in `TileMap::vCurrItem`.
class BgItem {
public:
    /// A picture, plain or as tinted for one layer.
    struct Key {
        static constexpr int PLAIN = 0;

        int idImage;
        int layer = PLAIN;

        auto operator<=>(const Key&) const = default;
    };

    struct Shared {
        MyHashTable<Key, Image> imgNew;
        Table<int> newSmallVersion; ///< By picture: the length, modulo 127, of a current record.
    };
    static Shared& shared();

    /// Paints the map's items of one layer.
    static void paintLayer(mGraphics& g, int layer);

    void paint(mGraphics& g) const;
    /// Makes sure of the tinted picture, if this item uses one.
    void changeColor() const;
    bool isNotBlend() const;
    bool isMiniBg() const;

    int id = 0;
    int idImage = 0;
    int layer = 0;
    int dx = 0;
    int dy = 0;
    int x = 0;
    int y = 0;
    int trans = 0;

private:
    Key pictureKey() const;
    Point parallax() const;
    bool hasMirrorCopy() const;
};

/// Loads, tints and drops the pictures of the background items.
class BgItemMn {
public:
    /// Reads a map's items (i16 n, n times i16 template, tile x, tile y) into `TileMap::vCurrItem`, which it empties.
    static void readPlacedItems(myReader& reader);
    /// Tints a picture for the current tile set and stores the result.
    static Ref<Image> blendImage(const Ref<Image>& image, int layer, int idImage);
    /// Takes a picture that has just arrived, and tints it afresh for the items of the map.
    static void blendcurrBg(int idImage, const Ref<Image>& image);
};

} // namespace kav
