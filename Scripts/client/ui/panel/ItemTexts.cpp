/*
 * Builds the texts, fonts and comparison value with which an item is shown in rows and in its
 * detail box. The row helpers return plain strings and pick a font separately, whereas
 * itemDetailText joins lines that carry their colour code between bars at the start. Both draw on
 * the item's options, and levelColorCode maps rank and upgrade to a colour through LEVEL_BANDS.
 * Most functions only read the item; getCompare may rewrite its first option.
 */
#include "client/ui/panel/ItemTexts.h"

#include "client/Mod/ModFunc.h"
#include "client/platform/Text.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

// These numbers are written into the detail text as well as passed to GetFont, so they can't be
// renumbered freely.
enum ColorCode { PLAIN = 0, BLUE = 2, RED = 7, YELLOW = 8 };

// Both ends of a band are inclusive. Bands of one option must not overlap, since levelColorCode
// would let the later entry win.
struct LevelBand {
    int option, from, to, colorCode;
};
constexpr LevelBand LEVEL_BANDS[]{{OPT_RANK, 1, 2, PLAIN},        {OPT_RANK, 3, 4, BLUE},
                                  {OPT_RANK, 5, 6, YELLOW},       {OPT_RANK, 7, 10, RED},
                                  {Item::OPT_LVITEM, 1, 5, BLUE}, {Item::OPT_LVITEM, 6, 7, YELLOW},
                                  {Item::OPT_LVITEM, 8, 10, RED}};

/// Options that count in thousands, and their plain twins.
constexpr std::pair<int, int> IN_THOUSANDS[]{{22, 6}, {23, 7}};

constexpr FixedTable NOTABLE_OPTIONS{50, 77, 78, 79, 80, 81, 94, 95, 96, 97, 101, 103, 104};
constexpr std::pair<int, std::string_view> OPTION_SUFFIXES[]{
    {5, "% STCM"},    {50, "% DAME"},   {77, "% HP"},  {80, "% HP/30s"}, {81, "% KI/30s"}, {94, "% Giảm ST"},
    {95, "% Hút HP"}, {96, "% Hút KI"}, {97, "% PST"}, {101, "% EXP"},   {103, "% KI"}};

std::string raceLine(const ItemTemplate& kind) {
    constexpr FixedTable ORIGINS{mResources::from_earth, mResources::from_vorna, mResources::from_keldo};
    // Nothing is said for the player's own race, nor for a gender without an entry in ORIGINS.
    if (kind.gender == Char::myCharz()->cgender || !ORIGINS.has(kind.gender))
        return "";
    return text::concat("\n|7|1|", ORIGINS[kind.gender], "\n");
}

std::string nameLine(const Item& item) {
    // levelColorCode gives -1 when no band fits; the maximum turns that into PLAIN. An item whose
    // only level is upgrade 6 starts with |8|1| and its name, followed by [+6].
    std::string line = text::concat("|", std::max(0, levelColorCode(item, true)), "|1|", item.template_->name);
    for (const ItemOption& option : item.itemOption) {
        if (option.id() == Item::OPT_LVITEM || option.id() == OPT_RANK)
            line += text::concat(" [+", option.param, "]");
    }
    return line + style::idSuffix(item.template_->id) + getHSD(item);
}

std::string detailLine(const ItemOption& option) {
    if (!option.optionTemplate)
        return "";
    // For a template name starting with '$', the parameter is no amount but the colour code of the
    // line: 0 or 1 shows the text in that code, and any other value drops the line.
    if (option.optionTemplate->name.starts_with('$')) {
        const bool isSwitch = option.param == 0 || option.param == 1;
        return isSwitch ? text::concat("\n|", option.param, "|", option.getOptiongColor()) : "";
    }
    const std::string line = option.getOptionString();
    // The upgrade is left out here because nameLine already shows it.
    return line.empty() || option.id() == Item::OPT_LVITEM || isStarOption(option) ? "" : "\n|1|" + line;
}

std::string requirementLines(const ItemTemplate& kind) {
    const int64_t power = Char::myCharz()->cPower;
    // Even without a requirement to show, the line break and colour code are returned, so the line
    // stays, only empty.
    if (kind.strRequire < 2)
        return "\n|6|";
    const std::string requirement = text::concat(mResources::pow_request, ": ", kind.strRequire);
    if (power >= kind.strRequire)
        return "\n|6|" + requirement;
    return text::concat("\n|3|", requirement, "\n|3|", mResources::your_pow, ": ", power);
}

} // namespace

std::string itemRowName(const Item& item, std::string_view level) {
    const std::string id = ModFunc::GI().isShowID ? text::concat("[", item.template_->id, "] ") : "";
    return text::concat(id, item.template_->name, level, getHSD(item));
}

std::string upgradeSuffix(const Item& item) {
    const ItemOption* level = lastOption(item, Item::OPT_LVITEM);
    return level ? text::concat(" [+", level->param, "]") : "";
}

std::string getHSD(const Item& item) {
    const ItemOption* days = item.findOption(Item::OPT_DAYS_LEFT);
    // A name that already carries the tag doesn't get it a second time.
    if (!days || text::contains(item.template_->name, "[HSD "))
        return "";
    return text::concat(" [HSD ", days->param, "D]");
}

const ItemOption* lastOption(const Item& item, int id) {
    const ItemOption* last = nullptr;
    for (const ItemOption& option : item.itemOption) {
        if (option.id() == id)
            last = &option;
    }
    return last;
}

bool isStarOption(const ItemOption& option) {
    return option.id() == Item::OPT_STARSLOT || option.id() == Item::OPT_MAXSTARSLOT;
}

std::string optionLine(const Item& item, int count) {
    Table<std::string> texts;
    // `count` limits the options looked at, not the texts produced: with a count of 3 and a star
    // option among the first three, two texts come out.
    for (int i = 0; i < std::min(count, item.itemOption.size()); ++i) {
        if (!isStarOption(item.itemOption[i]))
            texts.push_back(item.itemOption[i].getOptionString());
    }
    return text::join(texts, ",");
}

mFont optionFont(const Item& item) {
    // Hair keeps the blue font even when it compares worse.
    return item.compare < 0 && item.template_->type != Item::TYPE_HAIR ? mFont::tahoma_7_red : mFont::tahoma_7_blue;
}

int levelColorCode(const Item& item, bool countsUpgrade) {
    int code = -1;
    for (const ItemOption& option : item.itemOption) {
        for (const LevelBand& band : LEVEL_BANDS) {
            // Without `countsUpgrade` only the rank decides. Options are taken in the item's order
            // and the last match wins, so a rank listed after an upgrade overrides its colour; -1
            // is left when nothing matches.
            const bool counts = band.option == option.id() && (countsUpgrade || band.option == OPT_RANK);
            if (counts && option.param >= band.from && option.param <= band.to)
                code = band.colorCode;
        }
    }
    return code;
}

mFont GetFont(int colorCode) {
    if (colorCode == 1)
        return mFont::tahoma_7_green;
    if (colorCode >= BLUE && colorCode <= 5)
        return mFont::tahoma_7_blue;
    if (colorCode == RED)
        return mFont::tahoma_7_red;
    return colorCode == YELLOW ? mFont::tahoma_7_yellow : mFont::tahoma_7;
}

mFont nameFont(const Item& item) {
    // Indexed by the option's parameter: 3 gives YELLOW and so the yellow font. A missing option
    // or a parameter outside the table means PLAIN.
    constexpr FixedTable CODES{PLAIN, PLAIN, BLUE, YELLOW, RED};
    const ItemOption* color = lastOption(item, Item::OPT_COLORNAME);
    return GetFont(color && CODES.has(color->param) ? CODES[color->param] : PLAIN);
}

std::string itemDetailText(const Item& item) {
    const ItemTemplate& kind = *item.template_;
    std::string lines = raceLine(kind) + nameLine(item);
    for (const ItemOption& option : item.itemOption)
        lines += detailLine(option);
    lines += requirementLines(kind) + "\n--\n|6|" + kind.description;
    // The text already ends with a separator before the description, so a second one is added only
    // if a description stands between.
    if (!item.reason.empty())
        lines += text::concat(kind.description.empty() ? "" : "\n--", "\n|2|", item.reason);
    if (const ItemOption* slots = lastOption(item, Item::OPT_MAXSTARSLOT); slots && slots->param >= 1)
        lines += "\n\n";
    return lines;
}

std::string getOptionInfo(const Item& item) {
    const int type = item.template_->type;
    const bool isGear = (type >= Item::TYPE_AO && type <= Item::TYPE_RADA) || type == Item::TYPE_TRAINSUIT;
    // One notable option is needed to get any text, but the text comes from the first option that
    // has a suffix. Option 5 isn't notable: alone it gives nothing, yet listed with 10 ahead of
    // option 50 it gives "10% STCM".
    if (!isGear || std::ranges::none_of(NOTABLE_OPTIONS, [&](int id) { return item.isHaveOption(id); }))
        return "";
    for (const ItemOption& option : item.itemOption) {
        for (const auto& [id, suffix] : OPTION_SUFFIXES) {
            if (option.id() == id)
                return text::concat(option.param, suffix);
        }
    }
    return "";
}

int Panel::getCompare(Item& item) {
    if (!item.template_ || !item.isTypeBody())
        return 0;
    if (item.itemOption.empty())
        return -1;
    // A reference, so the conversion changes the item itself: option 22 with 3 becomes option 6
    // with 3000. A second call finds the plain id and doesn't multiply again.
    ItemOption& first = item.itemOption[0];
    for (const auto& [thousands, plain] : IN_THOUSANDS) {
        if (first.id() == thousands)
            first = ItemOption(plain, first.param * 1000);
    }
    // Compares with the first worn item of the same type that has options. If there is none, the
    // item's own value is the result, as if compared with zero.
    for (const Ref<Item>& worn : Char::myCharz()->arrItemBody) {
        if (worn && worn->template_->type == item.template_->type && !worn->itemOption.empty())
            return first.param - worn->itemOption[0].param;
    }
    return first.param;
}

std::string Panel::formatLargeNumber(int64_t value) {
    constexpr std::pair<int64_t, std::string_view> UNITS[]{
        {1'000'000'000'000'000'000, " B Tỷ"}, {1'000'000'000'000'000, " M Tỷ"}, {1'000'000'000'000, " K Tỷ"}};
    // The largest unit has to come first, as the first that fits is used. The division drops the
    // remainder: 2'500'000'000'000 becomes "2 K Tỷ". Smaller and negative values are written out
    // in full.
    for (const auto& [unit, name] : UNITS) {
        if (value >= unit)
            return text::concat(value / unit, name);
    }
    return std::to_string(value);
}

} // namespace kav
