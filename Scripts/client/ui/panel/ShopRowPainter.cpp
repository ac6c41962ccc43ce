/*
 * Paints one row of a shop list: background, icon cell, name, options, prices and quantity.
 * `paintShopRow` draws the parts that all lists share and picks one of three price painters by
 * `ShopList`. Prices go through `paintPrice`, which knows two places at the right edge, so each
 * painter has to decide which price gets which corner. The option line is shortened beforehand to
 * leave room for them.
 */
#include "client/ui/panel/ShopRowPainter.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/ui/panel/Shop.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

// Serves both as a template id, to look up the icon, and as a value that `iconSpec` may hold
// itself.
constexpr int RUBY_TEMPLATE = 861;

/// At 9 above the row's foot, the bold figures would reach down onto its lower edge.
constexpr int BOTTOM_PRICE_RISE = 11;

enum class Corner { Top, Bottom };

void paintPrice(mGraphics& g, Rect row, Corner corner, const Ref<Image>& icon, const std::string& price, mFont font) {
    const bool isTop = corner == Corner::Top;
    g.drawImage(icon, row.right() - 7, isTop ? row.y + 7 : row.bottom() - 5, StaticObj::VCENTER_HCENTER);
    font.drawString(g, price, row.right() - (isTop ? 15 : 17), isTop ? row.y + 1 : row.bottom() - BOTTOM_PRICE_RISE,
                    mFont::RIGHT);
}

void paintSpecialPrice(mGraphics& g, const Item& item, Rect row) {
    const std::string price = Res::formatNumber(item.buySpec);
    if (isRubyIcon(item.iconSpec) || item.iconSpec == RUBY_TEMPLATE) {
        paintPrice(g, row, Corner::Bottom, Panel::shared().imgLuongKhoa, price, mFont::tahoma_7b_red);
    } else {
        style::paintIcon(g, item.iconSpec, {row.right() - 7, row.bottom() - 7});
        // The icon was already painted from its id, so `paintPrice` gets a null image and is used
        // for the figure.
        paintPrice(g, row, Corner::Bottom, nullptr, price, mFont::tahoma_7b_dark);
    }
}

void paintGoodsPrices(mGraphics& g, const Item& item, Rect row) {
    const auto& pictures = Panel::shared();
    if (item.buySpec >= 1)
        paintSpecialPrice(g, item, row);
    // An item that requires power shows neither a gold nor a gem price.
    if (item.powerRequire != 0)
        return;
    if (item.buyCoin != 0) {
        // Gold moves to the top only to make room for gems. With `buyCoin` 500 and `buyGold` 0 it
        // stands at the bottom; with `buyGold` 3 it goes to the top and the gems take the bottom.
        const Corner corner = item.buyGold != 0 ? Corner::Top : Corner::Bottom;
        paintPrice(g, row, corner, pictures.imgXu, Res::formatNumber(item.buyCoin), mFont::tahoma_7b_yellow);
    }
    if (item.buyGold != 0)
        paintPrice(g, row, Corner::Bottom, pictures.imgLuong, Res::formatNumber(item.buyGold), mFont::tahoma_7b_blue);
}

void paintMarketPrices(mGraphics& g, const Item& item, Rect row) {
    const auto& pictures = Panel::shared();
    const Char& me = *Char::myCharz();
    if (item.buyCoin > 0) {
        // Red tells that the character has less than the price. The gem price below follows the
        // same rule.
        const mFont font = me.xu < item.buyCoin ? mFont::tahoma_7b_red : mFont::tahoma_7b_yellow;
        paintPrice(g, row, Corner::Top, pictures.imgXu, Res::formatNumber2(item.buyCoin), font);
    }
    if (item.buyGold > 0) {
        const mFont font = me.luongKhoa < item.buyGold ? mFont::tahoma_7b_red : mFont::tahoma_7b_green;
        // Here a lone price goes to the top, unlike in `paintGoodsPrices`, which leaves the bottom
        // corner to the seller's name.
        const Corner corner = item.buyCoin > 0 ? Corner::Bottom : Corner::Top;
        paintPrice(g, row, corner, pictures.imgLuongKhoa, Res::formatNumber2(item.buyGold), font);
    }
    // With both prices set there is no room for the name, so it is left out.
    if (item.buyCoin <= 0 || item.buyGold <= 0) {
        const int top = row.y + 1 + mFont::tahoma_7b_red.getHeight();
        mFont::tahoma_7b_green.drawString(g, item.nameNguoiKyGui, row.right(), top, mFont::RIGHT);
    }
}

void paintOfferState(mGraphics& g, const Item& item, Rect row) {
    const auto& pictures = Panel::shared();
    if (item.buyType == Shop::ON_SALE)
        mFont::tahoma_7_green.drawString(g, mResources::dangban, row.right() - 5, row.y + 1, mFont::RIGHT);
    else if (item.buyType == Shop::SOLD)
        mFont::tahoma_7b_blue.drawString(g, mResources::daban, row.right() - 5, row.y + 1, mFont::RIGHT);
    else
        return;
    // Decides which of the two prices to show. Coin 0 with gold 20, or coin -1 with gold 20, shows
    // 20 gems; 0 and 0 shows a gold price of 0; -1 and -1 shows no price, as the branch below
    // needs `buyGold` of at least 0.
    const bool isForGold = item.buyCoin > 0 || (item.buyCoin == 0 && item.buyGold <= 0);
    if (isForGold) {
        paintPrice(g, row, Corner::Bottom, pictures.imgThoivang, Res::formatNumber2(item.buyCoin),
                   mFont::tahoma_7b_yellow);
    } else if (item.buyGold >= 0) {
        paintPrice(g, row, Corner::Bottom, pictures.imgLuongKhoa, Res::formatNumber2(item.buyGold),
                   mFont::tahoma_7b_red);
    }
}

std::string levelSuffix(const Item& item) {
    std::string suffix;
    for (const ItemOption& option : item.itemOption) {
        // The last matching option wins: parameters 3 and then 5 give " [+5]". Without a match the
        // suffix stays empty.
        if (option.id() == Item::OPT_LVITEM || option.id() == OPT_RANK)
            suffix = text::concat(" [+", option.param, "]");
    }
    return suffix;
}

/// The first two options that are spelled out, cut to the room left of the prices.
std::string shortOptionLine(const Item& item, int rowWidth) {
    Table<std::string> texts;
    for (const ItemOption& option : item.itemOption) {
        if (texts.size() < 2 && !isStarOption(option) && option.IsValidOption())
            texts.push_back(option.getOptionString());
    }
    int priceWidth = 0;
    // Finds the widest price and adds 22 for its icon and gaps. Values of 0 and -1 mean no price
    // and take no room.
    for (const int price : {item.buyCoin, item.buyGold, item.buySpec}) {
        if (price >= 1)
            priceWidth = std::max(priceWidth, mFont::tahoma_7b_dark.getWidth(Res::formatNumber(price)) + 22);
    }
    // In a row 180 wide whose widest figure takes 30, the price needs 52 and the text gets 180 -
    // 52 - 39 = 89.
    const int room = rowWidth - priceWidth - 39;
    const std::string line = text::join(texts, ",");
    // Below 21 the line is returned uncut instead of being shortened to almost nothing.
    return room >= 21 ? style::shorten(optionFont(item), line, room) : line;
}

void paintTexts(mGraphics& g, const Item& item, Rect row, ShopList list) {
    const int x = row.x + itemPainter::TEXT_X;
    const int colorCode = levelColorCode(item, true);
    const bool isOwn = list == ShopList::Market && item.isMe != 0;
    // A level colour takes precedence. Green marks an own offer only when the item has none.
    const mFont font = colorCode < 0 && isOwn ? mFont::tahoma_7_green : GetFont(colorCode);
    font.drawString(g, itemRowName(item, levelSuffix(item)), x, row.y + 1, mFont::LEFT);
    // Sold offers show their name without the options.
    if (list == ShopList::Goods || item.buyType != Shop::SOLD)
        optionFont(item).drawString(g, shortOptionLine(item, row.w), x, row.y + 10, mFont::LEFT);
}

} // namespace

bool isRubyIcon(int iconId) {
    const auto ruby = ItemTemplates::get(RUBY_TEMPLATE);
    // An unknown template counts as no match.
    return ruby && ruby->iconID == iconId;
}

void paintShopRow(mGraphics& g, const Ref<Item>& item, Rect row, bool isSelected, ShopList list) {
    const Rect cell = itemPainter::cellOf(row);
    style::fill(g, style::rightPart(row, 29), style::rowColor(isSelected));
    style::fill(g, cell, style::iconBoxColor(isSelected));
    // An empty row still gets its background and icon cell, so the list keeps its even look.
    if (!item)
        return;

    paintTexts(g, *item, row, list);
    if (list == ShopList::Goods)
        paintGoodsPrices(g, *item, row);
    else if (list == ShopList::Market)
        paintMarketPrices(g, *item, row);
    else
        paintOfferState(g, *item, row);

    style::paintIcon(g, item->template_->iconID, cell.center());
    itemPainter::paintQuantity(g, *item, cell);
    // Blinks by the game tick: hidden for ticks 0 to 5 of every ten, shown for 6 to 9.
    if (item->newItem && GameCanvas::gI().gameTick % 10 >= 6)
        g.drawImage(Panel::shared().imgNew, cell.center().x, row.y + 19, StaticObj::VCENTER_HCENTER);
}

} // namespace kav
