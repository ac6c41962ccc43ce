/*
 * Works out what a stat is worth, what it gains and what raising it costs, and paints its row. A
 * Stat copies the figures it needs from the character when it is built, so it has to be built anew
 * to see a change. The tables here are indexed by Stat::Kind and must keep its order. The skillRow
 * functions draw the shared background, icon frame and icon.
 */
#include "client/ui/panel/Stats.h"

#include "client/platform/CorvidUtil.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

struct StatLook {
    std::string_view name;
    std::string_view question;
    int icon;
};
constexpr FixedTable<StatLook, Stat::COUNT> LOOKS{{{mResources::HP, mResources::for_HP, 567},
                                                   {mResources::KI, mResources::for_KI, 569},
                                                   {mResources::hit_point, mResources::for_hit_point, 568},
                                                   {mResources::armor, mResources::for_armor, 721},
                                                   {mResources::critical, mResources::for_crit, 719}}};

/// By the critical rate so far, in millions.
constexpr FixedTable CRITICAL_COSTS{50,     250,    1'250,  5'000,   15'000,  30'000,  45'000,
                                    60'000, 75'000, 90'000, 110'000, 130'000, 150'000, 170'000};

// The coloured part starts 30 pixels in, leaving the left for the icon, and the row's text starts
// 5 pixels further on.
constexpr int TEXT_PART_X = 30;

} // namespace

// The kind must lie between 0 and COUNT - 1, as it indexes the tables unchecked. Each pair holds
// the base value and the gain of a step.
Stat::Stat(const Char& owner, int kind) : kind_(kind), costPerPower_(owner.expForOneAdd) {
    const FixedTable<std::pair<int64_t, int>, COUNT> values{{{owner.cHPGoc, owner.hpFrom1000TiemNang},
                                                             {owner.cMPGoc, owner.mpFrom1000TiemNang},
                                                             {owner.cDamGoc, owner.damFrom1000TiemNang},
                                                             {owner.cDefGoc, owner.defFrom1000TiemNang},
                                                             {owner.cCriticalGoc, owner.criticalFrom1000Tiemnang}}};
    base_ = values[kind].first;
    gain_ = values[kind].second;
}

std::string_view Stat::name() const {
    return LOOKS[kind_].name;
}

std::string_view Stat::question() const {
    return LOOKS[kind_].question;
}

int64_t Stat::cost(int steps) const {
    // The base is taken to grow by 20 a step for HP and KI and by 1 otherwise, whatever the gain is.
    const int64_t growth = steps * (steps - 1) / 2;
    switch (kind_) {
    case POWER:
        // The sum of base, base + 1 and so on, times the character's own rate: from base 50, ten
        // steps cost (500 + 45) times costPerPower_.
        return (steps * base_ + growth) * costPerPower_;
    case ARMOR:
        // One step from armor 0 costs 5 * 100'000 = 500'000, and ten cost (50 + 45) * 100'000 =
        // 9'500'000.
        return (steps * (base_ + 5) + growth) * 100'000;
    case CRITICAL:
        // Gives the price of a single step whatever steps says. The clamp lets rates beyond the
        // table pay its last entry. The 64-bit factor is needed, since a rate of 3 already costs
        // 5'000 million.
        return int64_t{1'000'000} * CRITICAL_COSTS[std::clamp<int64_t>(base_, 0, CRITICAL_COSTS.size() - 1)];
    default:
        // From base 1000, one step costs 2000 and ten cost 10 * 2000 + 20 * 45 = 20'900.
        return steps * (base_ + 1000) + 20 * growth;
    }
}

void Stat::paintRow(mGraphics& g, Rect row, bool isSelected) const {
    using namespace mResources;
    // Critical is shown as a percentage, and its price goes through a different formatter from
    // that of the other stats.
    const bool isRate = kind_ == CRITICAL;
    const std::string value = isRate ? text::concat(base_, "%") : CorvidUtil::getMoneys(base_);
    const std::string price = isRate ? Res::formatNumber2(cost(1)) : CorvidUtil::getMoneys(cost(1));
    const Point first = skillRow::firstLine(row);
    const Point second = skillRow::secondLine(row);

    skillRow::paintFrame(g, row, isSelected);
    skillRow::paintIcon(g, row, LOOKS[kind_].icon);
    mFont::tahoma_7b_blue.drawString(g, text::concat(name(), " ", root, ": ", value), first.x, first.y, mFont::LEFT);
    mFont::tahoma_7_green2.drawString(g, text::concat(price, " ", potential, ": ", increase, " ", gain_), second.x,
                                      second.y, mFont::LEFT);
}

// Call this before paintIcon, whose icon lies on top of the frame image drawn here.
void skillRow::paintFrame(mGraphics& g, Rect row, bool isSelected) {
    style::fill(g, style::rightPart(row, TEXT_PART_X), style::rowColor(isSelected), style::CORNER);
    g.drawImage(GameScr::gI().imgSkill, row.x, row.y);
}

// Fills the text part alone; a caller that wants the icon frame draws it itself, as
// paintIntrinsicRow does.
void skillRow::paintWarmBackground(mGraphics& g, Rect row, bool isSelected) {
    style::fill(g, style::rightPart(row, TEXT_PART_X), isSelected ? 0xFFFB84 : 0xFFD084, style::CORNER);
}

void skillRow::paintIcon(mGraphics& g, Rect row, int iconId) {
    SmallImage::drawSmallImage(g, iconId, row.x + 4, row.y + 4, mGraphics::TRANS_NONE, StaticObj::TOP_LEFT);
}

} // namespace kav
