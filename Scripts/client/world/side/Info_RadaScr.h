#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/world/items/ItemOption.h"

#include <string>
#include <vector>

namespace kav {

class Char;
class FrameImage;
class mGraphics;
class myReader;

/// One card of the collection.
class Info_RadaScr {
public:
    enum Picture { TYPE_MONSTER = 0, TYPE_CHARPART = 1 };

    static Ref<Info_RadaScr> read(myReader& reader, int no);

    /// The description and the bonuses by level, in the chat pop-up's markup.
    std::string detailText() const;
    /// Asks for a monster's frames while they are missing.
    void updatePreview();
    /// The figure, standing at the point.
    void paintPreview(mGraphics& g, Point foot) const;
    /// The sparkles of a completed card whose slot begins at `corner`.
    void paintSparkles(mGraphics& g, FrameImage& sparkle, Point corner);

    int id = 0;
    int no = 0; ///< Its place in the collection, from 1.
    int idIcon = 0;
    int rank = 0;
    int amount = 0;
    int max_amount = 0;
    int level = 0; ///< 0 until it is obtained.
    int isUse = 0;
    std::string name;
    std::string info;
    Table<ItemOption> itemOption;

private:
    struct Sparkle {
        Point at;
        int age;
    };

    Ref<Char> charInfo; ///< Null on a monster's card.
    int templateId = -1;
    int64_t timeRequest = 0;
    std::vector<Sparkle> eff;
};

} // namespace kav
