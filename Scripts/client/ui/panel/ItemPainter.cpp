/*
 * Paints the parts of an item's row: backgrounds, glow, texts, icon, marks, star counts and the
 * coloured trains that run round a cell. What gets drawn follows from the item's options, which
 * most painters scan in order, so an option that occurs twice is drawn twice. Levels become a
 * ColorId through colorOfLevel, and that id then indexes the cell and train colours. Animations
 * keep no state of their own; they are computed from gameTick on each call. Pictures are loaded by
 * path on first use and shared by the painters through Pictures.
 */
#include "client/ui/panel/ItemPainter.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Text.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/panel/Panel.h"

#include <map>

namespace kav::itemPainter {
namespace {

// The values are indexes into CELL_COLORS and TRAIN_COLORS, so a new or moved colour has to be
// matched in both tables.
enum ColorId { WHITE, GREEN, PURPLE, ORANGE, BLUE, YELLOW, RED };

// Indexed by level 0 to 9: level 5 is purple, level 8 yellow. Any other level falls back to white
// in colorOfLevel.
constexpr FixedTable COLOR_OF_LEVEL{BLUE, BLUE, GREEN, GREEN, PURPLE, PURPLE, ORANGE, ORANGE, YELLOW, RED};
/// By colour id; white has none.
constexpr FixedTable CELL_COLORS{-1, 0x2A8600, 0x6C0099, 0xBF4E02, 0x135D9A, 0xCAA200, 0xB10000};
/// By colour id: the three squares of a train, the head first.
constexpr FixedTable<FixedTable<int, 3>, 7> TRAIN_COLORS{{{0xFFFFFF, 0xE4E4E5, 0xCDCECF},
                                                          {0x00F200, 0x00E500, 0x00CC00},
                                                          {0xCE00FF, 0xB800E5, 0xA300CC},
                                                          {0xFF7F00, 0xE57300, 0xCC6600},
                                                          {0x0090FF, 0x0082E5, 0x006DCC},
                                                          {0xFFFC00, 0xE5D800, 0xC0CC00},
                                                          {0xFF0000, 0xE50000, 0xCC0000}}};
// Side lengths in pixels of a train's squares, the head first; the size of this table is also the
// number of squares in a full train.
constexpr FixedTable TRAIN_SIDES{2, 1, 1};

/// Each colour serves two levels, of which the higher also has a rim.
constexpr FixedTable<std::string_view, 5> GLOW_FOLDERS{"xanhnhat", "xanhla", "tim", "cam", "do"};
constexpr int GLOW_FRAMES = 7;

constexpr int OPT_FLAME = 206;
constexpr int OPT_ACCESSORY_SEAL = 57;
constexpr int OPT_GEAR_SEAL = 58;
constexpr std::pair<int, std::string_view> MARKS[]{
    {Item::OPT_STAR, "o_1"}, {Item::OPT_MOON, "o_2"}, {Item::OPT_SUN, "o_3"}, {OPT_FLAME, "o_5"}, {OPT_RANK, "o_4"}};
/// By item type.
constexpr FixedTable<std::string_view, 5> GEAR_SEALS{"11706", "11707", "11708", "11709", "13418"};
constexpr FixedTable ACCESSORY_TYPES{11, 21, 23, 24, 72};

/// Loaded when first painted, and kept.
class Pictures {
public:
    const Ref<Image>& mark(std::string_view name) {
        return cached(text::concat("/mainImage/", name, ".png"), GameCanvas::loadImage);
    }
    const Ref<Image>& glow(std::string_view folder, std::string_view layer, int frame) {
        return cached(text::concat("/", folder, "/", layer, "/", frame), GameCanvas::loadEffect);
    }

private:
    const Ref<Image>& cached(const std::string& path, Ref<Image> (*load)(std::string_view)) {
        // One lookup both finds and inserts. A new entry is filled right away, and whatever the
        // loader returns is kept, null included, so a path is loaded only once. The returned
        // reference stays valid as the cache grows, because a std::map doesn't move its elements.
        const auto [entry, isNew] = byPath_.try_emplace(path);
        if (isNew)
            entry->second = load(path);
        return entry->second;
    }

    std::map<std::string, Ref<Image>> byPath_;
};

ColorId colorOfLevel(int level) {
    return COLOR_OF_LEVEL.has(level) ? COLOR_OF_LEVEL[level] : WHITE;
}

std::string_view markOf(int optionId) {
    for (const auto& [id, name] : MARKS) {
        if (id == optionId)
            return name;
    }
    return {};
}

void paintStarCount(mGraphics& g, int stars, Rect cell) {
    const Ref<Image>& star = Panel::shared().imgStar;
    const Point at{cell.right() - star->getWidth(), cell.bottom() - star->getHeight() - 20};
    const std::string count = std::to_string(stars);
    // The count, with the pixel its outline takes, stays inside the cell, whose left neighbour or the list's edge
    // would cut it; the star begins where the count ends: five pixels further left it would hide most of it.
    const int countEnd = std::max(at.x - 14, cell.x + 1 + mFont::tahoma_7b_white.getWidth(count));
    mFont::tahoma_7b_white.drawString(g, count, countEnd, at.y, mFont::RIGHT);
    if (stars >= 1)
        g.drawImage(star, std::max(at.x - 19, countEnd), at.y);
}

/// The ribbon that an option earns in the box; empty for none.
std::string_view ribbonOf(const ItemOption& option, int itemType) {
    // Tested as a range, so the ids from OPT_STAR to OPT_SUN have to stay contiguous in meaning;
    // an id between them without an entry in MARKS gets an empty name and thus no ribbon.
    if (option.id() >= Item::OPT_STAR && option.id() <= Item::OPT_SUN)
        return markOf(option.id());
    if (option.id() != Item::OPT_LVITEM)
        return {};
    if (itemType == Item::TYPE_TRAINSUIT)
        return "29505";
    if (itemType == Item::TYPE_HAIR)
        return "o_4";
    return ACCESSORY_TYPES.contains(itemType) ? "20606" : "";
}

/// `at` is the seal's bottom right corner; the level is written `label` away from its top left one.
void paintSeal(mGraphics& g, std::string_view name, int level, Point at, Point label) {
    const Ref<Image>& seal = perClient<Pictures>().mark(name);
    const Point corner = at - Point{seal->getWidth(), seal->getHeight()};
    g.drawImage(seal, corner.x, corner.y);
    // Right-aligned, so `label.x` is where the text ends, and a longer level grows to the left.
    mFont::tahoma_7b_dark.drawString(g, text::concat("lv", level), corner.x + label.x, corner.y + label.y,
                                     mFont::RIGHT);
}

void paintStarRow(mGraphics& g, int stars, Rect cell) {
    constexpr int PLAIN_STARS = ChatPopup::numSlot;
    constexpr int MOST_THAT_FIT = 64;
    const auto& pictures = Panel::shared();
    // At least one slot more than PLAIN_STARS is drawn even for a single star, with the unearned
    // ones as imgMaxStar. At most 64 are drawn, while the number below still tells the full count:
    // 70 stars show 64 pictures and the text 70. Slots are 3 pixels apart, so the last possible
    // one ends 208 pixels right of the cell.
    for (int slot = 0; slot < std::clamp(stars, PLAIN_STARS + 1, MOST_THAT_FIT); ++slot) {
        const auto& filled = slot < PLAIN_STARS ? pictures.imgStar : pictures.imgStar8;
        g.drawImage(slot < stars ? filled : pictures.imgMaxStar, cell.right() + 19 + 3 * slot, cell.bottom(),
                    StaticObj::BOTTOM_RIGHT);
    }
    const Size star = pictures.imgStar->size();
    mFont::tahoma_7b_dark.drawString(g, std::to_string(stars), cell.right() - star.w + 20, cell.bottom() - star.h - 1,
                                     mFont::RIGHT);
}

/// A point so far along the cell's border, clockwise from its top left corner.
Point onBorder(Rect cell, int distance, int side) {
    // `far` is where a square of this side touches the right and bottom edges, for the sides 1 and
    // 2 that TRAIN_SIDES holds. The distance has to lie within one lap. In a 24 by 24 cell with
    // side 2, distance 30 is on the right edge at {22, 6}, and distance 80 on the left edge at {0,
    // 14}.
    const int inset = side < 2 ? 1 : side / 2 + 1;
    const Point far{cell.w - inset, cell.h - inset};
    if (distance < cell.w)
        return {distance, 0};
    if (distance < cell.w + cell.h)
        return {far.x, distance - cell.w};
    if (distance < 2 * cell.w + cell.h)
        return {far.x - (distance - cell.w - cell.h), far.y};
    return {0, far.y - (distance - 2 * cell.w - cell.h)};
}

void paintUpgradeEffect(mGraphics& g, Rect cell, int trains, ColorId color) {
    const int border = 2 * (cell.w + cell.h);
    // From five trains on, each loses its third square.
    const int squares = trains >= 5 ? 2 : TRAIN_SIDES.size();
    // With no more trains than border pixels, each starts on a pixel of its own. Zero or a
    // negative count skips the loop, and with it the division by `trains`.
    trains = std::min(trains, border);
    for (int train = 0; train < trains; ++train) {
        for (int k = 0; k < squares; ++k) {
            // Trains are spread evenly and advance one pixel per tick, each square 4 pixels behind
            // the one before. Adding `border` keeps the value from going negative before the
            // remainder is taken: with a border of 96 at tick 0, the second square of train 0 is
            // at (0 - 4 + 96) % 96 = 92, just behind its head at 0.
            const int distance = (train * border / trains + GameCanvas::gI().gameTick - 4 * k + border) % border;
            const Point at = cell.origin() + onBorder(cell, distance, TRAIN_SIDES[k]);
            style::fill(g, {at.x, at.y, TRAIN_SIDES[k], TRAIN_SIDES[k]}, TRAIN_COLORS[color][k]);
        }
    }
}

} // namespace

void paintBackground(mGraphics& g, Rect row, int color, int corner) {
    style::fill(g, style::rightPart(row, row.h + 1), color, corner);
    style::fill(g, cellOf(row), CELL_COLOR, corner, 0.5F);
}

void paintGlow(mGraphics& g, const Item& item, Rect cell) {
    const ItemOption* upgrade = item.findOption(Item::OPT_LVITEM);
    if (!upgrade)
        return;
    // Anything outside 1 to 9 is treated as level 10, zero and negative values too, which keeps
    // the folder index within 0 to 4. Level 3 gives folder 1 and no rim; level 10 gives folder 4
    // with a rim.
    const int level = upgrade->param >= 1 && upgrade->param <= 9 ? upgrade->param : 10;
    const std::string_view folder = GLOW_FOLDERS[(level - 1) / 2];
    // Each frame stays for 4 ticks, so the seven frames repeat every 28.
    const int frame = GameCanvas::gI().gameTick / 4 % GLOW_FRAMES;
    auto& pictures = perClient<Pictures>();
    g.drawImage(pictures.glow(folder, "eff", frame), cell.x + 2, cell.y + 2);
    if (level % 2 == 0)
        g.drawImage(pictures.glow(folder, "bg", frame), cell.x - 1, cell.y - 1);
}

void paintTexts(mGraphics& g, const Item& item, Point at, std::string_view name, std::string_view options) {
    nameFont(item).drawString(g, name, at.x, at.y + 1, mFont::LEFT);
    optionFont(item).drawString(g, options, at.x, at.y + 11, mFont::LEFT);
}

void paintMaxStars(mGraphics& g, const Item& item, Rect row) {
    const ItemOption* slots = lastOption(item, Item::OPT_MAXSTARSLOT);
    if (!slots || slots->param < 1)
        return;
    g.drawImage(Panel::shared().imgMaxStar, row.x + 154, row.y);
    mFont::tahoma_7b_yellow.drawString(g, std::to_string(slots->param), row.x + 154, row.y, mFont::RIGHT,
                                       mFont::tahoma_7b_green2);
}

void paintIcon(mGraphics& g, const Item& item, Rect cell) {
    // Later calls paint over earlier ones: the quantity comes last so that neither marks nor
    // trains cover it.
    style::paintIcon(g, item.template_->iconID, cell.center());
    paintMarks(g, item, cell);
    paintTrains(g, item, cell);
    paintQuantity(g, item, cell);
}

void paintMarks(mGraphics& g, const Item& item, Rect cell) {
    auto& pictures = perClient<Pictures>();
    for (const ItemOption& option : item.itemOption) {
        if (const std::string_view mark = markOf(option.id()); !mark.empty()) {
            // The backing goes first, at the same corner, or it would cover the mark.
            g.drawImage(pictures.mark("o_0"), cell.x, cell.bottom(), StaticObj::BOTTOM_LEFT);
            g.drawImage(pictures.mark(mark), cell.x, cell.bottom(), StaticObj::BOTTOM_LEFT);
        } else if (option.id() == Item::OPT_STARSLOT) {
            paintStarCount(g, option.param, cell);
        }
    }
}

void paintBoxMarks(mGraphics& g, const Item& item, Rect cell) {
    auto& pictures = perClient<Pictures>();
    const int type = item.template_->type;
    const Point corner{cell.right(), cell.bottom()};
    for (const ItemOption& option : item.itemOption) {
        // The branches exclude each other, so an option yields one kind of mark at most. Ribbons
        // and seals are placed from the cell's bottom right corner but far to its right, so the
        // row needs that much room beside the cell.
        if (const std::string_view ribbon = ribbonOf(option, type); !ribbon.empty()) {
            g.drawImage(pictures.mark("o_00"), corner.x + 145, corner.y - 12, StaticObj::BOTTOM_RIGHT);
            g.drawImage(pictures.mark(ribbon), corner.x + 145, corner.y - 19, StaticObj::BOTTOM_RIGHT);
        } else if (option.id() == OPT_ACCESSORY_SEAL && ACCESSORY_TYPES.contains(type)) {
            // The seals depend on both option and item type: the accessory seal is one picture for
            // all its types, while the gear seal is picked by using the type as an index.
            paintSeal(g, "20613", option.param, corner + Point{128, 1}, {28, 1});
        } else if (option.id() == OPT_GEAR_SEAL && GEAR_SEALS.has(type)) {
            paintSeal(g, GEAR_SEALS[type], option.param, corner + Point{127, 1}, {26, -2});
        } else if (option.id() == Item::OPT_STARSLOT && option.param >= 1) {
            paintStarRow(g, option.param, cell);
        }
    }
}

void paintTrains(mGraphics& g, const Item& item, Rect cell) {
    for (const ItemOption& option : item.itemOption) {
        // Only stars beyond ChatPopup::numSlot become trains, but the colour follows the full star
        // count; from 10 stars on it is white.
        if (option.id() == Item::OPT_STARSLOT)
            paintUpgradeEffect(g, cell, option.param - ChatPopup::numSlot, colorOfLevel(option.param));
    }
}

void paintQuantity(mGraphics& g, const Item& item, Rect cell, mFont font) {
    if (item.quantity >= 2) {
        // The height is that of tahoma_7_yellow whichever font is passed, so a caller's font
        // doesn't shift the line.
        const int top = cell.bottom() - mFont::tahoma_7_yellow.getHeight();
        font.drawString(g, std::to_string(item.quantity), cell.right(), top, mFont::RIGHT);
    }
}

int upgradeColor(const Item& item, int plain) {
    int color = plain;
    for (const ItemOption& option : item.itemOption) {
        // White has to be left out because its cell colour is the placeholder -1. Level 5 gives
        // 0x6C0099, while 0 and 10 leave the colour as it was. With several upgrade options the
        // last one that has a colour wins.
        if (option.id() == Item::OPT_LVITEM && option.param >= 1 && colorOfLevel(option.param) != WHITE)
            color = CELL_COLORS[colorOfLevel(option.param)];
    }
    return color;
}

} // namespace kav::itemPainter
