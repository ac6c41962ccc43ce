/*
 * Supplies the client's clock, short texts for numbers and countdowns, session events, picture
 * loading and the painting of fly texts. The session and hotline functions just pass the call on,
 * while the texts and the place of a fly text are worked out here. A fly text goes from its slot
 * in FlyTexts through a table that picks its fonts by colour, then through flyTextArea, which
 * keeps it inside the view, to the font that draws it.
 */
#include "client/platform/mSystem.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Controller.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/FrameImage.h"
#include "client/platform/ImgByName.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/world/screen/FlyTexts.h"
#include "client/world/screen/GameScr.h"
#include "engine/Engine.h"

#include <algorithm>
#include <optional>

namespace kav {
namespace {

/// A fly text's border reaches a pixel beyond its letters.
constexpr int EDGE_ROOM = 1;

// One row of the style table. Without a border font, the text is drawn by the overload of
// drawStringBorder that takes none.
struct FlyTextStyle {
    int color;
    mFont font;
    std::optional<mFont> border;
};

constexpr FlyTextStyle FLY_TEXT_STYLES[] = {
    {mFont::RED, mFont::bigNumber_red},
    {mFont::YELLOW, mFont::bigNumber_yellow},
    {mFont::GREEN, mFont::bigNumber_green},
    {mFont::ORANGE, mFont::bigNumber_orange},
    {mFont::FATAL, mFont::bigNumber_yellow, mFont::bigNumber_black},
    {mFont::ADDMONEY, mFont::bigNumber_yellow, mFont::bigNumber_black},
    {mFont::FATAL_ME, mFont::bigNumber_green, mFont::bigNumber_black},
    {mFont::HP, mFont::bigNumber_red, mFont::bigNumber_black},
    {mFont::MP, mFont::bigNumber_blue, mFont::bigNumber_black},
    {mFont::MISS, mFont::bigNumber_While, mFont::tahoma_7_grey},
    {mFont::MISS_ME, mFont::bigNumber_While, mFont::bigNumber_black},
};

// The result points into a constant table, so it stays valid. Null means that the colour has no
// row: paintInItsStyle then draws nothing, while flyTextArea still measures the text in a stand-by
// font.
const FlyTextStyle* styleOf(const FlyText& fly) {
    const auto style = std::ranges::find(FLY_TEXT_STYLES, fly.color, &FlyTextStyle::color);
    return style == std::end(FLY_TEXT_STYLES) ? nullptr : &*style;
}

void paintInItsStyle(mGraphics& g, const FlyText& fly) {
    const FlyTextStyle* style = styleOf(fly);
    if (!style)
        return;
    // The area is already centred and moved inside the view, so the text is drawn from its left
    // edge and not centred again.
    const Rect area = mSystem::flyTextArea(fly);
    if (style->border)
        style->font.drawStringBorder(g, fly.text, area.x, area.y, mFont::LEFT, *style->border);
    else
        style->font.drawStringBorder(g, fly.text, area.x, area.y, mFont::LEFT);
}

} // namespace

mSystem& mSystem::gI() {
    return perClient<mSystem>();
}

int64_t mSystem::currentTimeMillis() {
    return Client::current().engine().clock().unixMillis();
}

std::string mSystem::numberTostring(int64_t number) {
    const std::string sign = number < 0 ? "-" : "";
    // The sign is cut from the text rather than the number negated, because the lowest int64_t has
    // no positive counterpart.
    const std::string digits = std::to_string(number).substr(sign.size());
    // Counts the whole groups of three digits after the leading ones, at most 3 because "b" is the
    // last unit. 1500 gives 1, and 1000000000000 is held at 3 and reads "1000b".
    const std::size_t thousands = std::min<std::size_t>((digits.size() - 1) / 3, 3);
    if (thousands == 0)
        return sign + digits;

    const std::size_t wholeDigits = digits.size() - 3 * thousands;
    // Takes two decimals without rounding, then drops trailing zeros: 1500 gives "50", then "5",
    // so "1,5k"; 1999 gives "1,99k". With "00" the search finds nothing, its result plus 1 wraps
    // to 0, and the whole fraction goes.
    std::string fraction = digits.substr(wholeDigits, 2);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return text::concat(sign, digits.substr(0, wholeDigits), fraction.empty() ? "" : ",", fraction,
                        "kmb"[thousands - 1]);
}

std::string mSystem::getTimeCountDown(int64_t timeStart, int secondCount, bool isOnlySecond, bool isShortText) {
    // The multiplication is done in 64 bits, as a long span in milliseconds would overflow an int.
    // A started second is dropped, so 1999 ms left counts as 1.
    const int64_t left = (timeStart + int64_t{secondCount} * 1000 - currentTimeMillis()) / 1000;
    if (left < 1)
        return {};
    if (isOnlySecond)
        return std::to_string(left);

    const int64_t days = left / 86'400;
    const int64_t hours = left / 3'600 % 24;
    const int64_t minutes = left / 60 % 60;
    const std::string seconds = CorvidUtil::twoDigits(left % 60);
    // The smaller unit after the leading one, left out in short texts and when it is zero.
    const auto detail = [&](int64_t count, const char* unit) {
        return isShortText || count == 0 ? "" : CorvidUtil::twoDigits(count) + unit;
    };
    if (days > 0)
        return text::concat(days, "d", detail(hours, "h"));
    if (hours > 0)
        return text::concat(hours, "h", detail(minutes, "m"));
    // Unlike hours and minutes, the seconds here stay when they are zero, and they carry no unit.
    if (minutes > 0)
        return text::concat(minutes, "m", isShortText ? "" : seconds);
    return isShortText ? text::concat(left, "s") : seconds;
}

void mSystem::onConnectOK() {
    Controller::gI().onConnectOK(true);
}

void mSystem::onConnectionFail() {
    Controller::gI().onConnectionFail(true);
}

void mSystem::onDisconnected() {
    Controller::gI().onDisconnected(true);
}

void mSystem::gcc() {
    Client::current().engine().resources().unloadUnused();
}

void mSystem::callHotlinePC() {
    GameMidlet::platformRequest(ServerListScreen::linkweb);
}

Ref<Image> mSystem::loadImage(std::string_view path) {
    return GameCanvas::loadImage(path);
}

Ref<FrameImage> mSystem::getFraImage(std::string_view nameImg) {
    const Ref<MainImage> entry = ImgByName::getImagePath(std::string(nameImg));
    if (!entry->img)
        return nullptr;
    // A frame count below 1 would break the division below. The height is raised to 1 as well, for
    // a picture with fewer rows than frames.
    entry->nFrame = std::max(entry->nFrame, 1);
    const int frameHeight = std::max(entry->img->getHeight() / entry->nFrame, 1);
    return makeRef<FrameImage>(entry->img, entry->img->getWidth(), frameHeight);
}

Rect mSystem::flyTextArea(const FlyText& fly) {
    const FlyTextStyle* style = styleOf(fly);
    const mFont font = style ? style->font : mFont::bigNumber_While;
    const int width = font.getWidth(fly.text);
    // Centred on its point, unless that would cut it at a side of the screen: then it moves in just enough.
    const GameScr& game = GameScr::gI();
    const int least = game.cmx + EDGE_ROOM;
    // Never less than `least`, since std::clamp needs its bounds in order; a text wider than the
    // view therefore starts at the left edge. With cmx 100, gW 200 and width 40 the range is 101
    // to 259, so a text at x 105 moves from 85 to 101.
    const int most = std::max(least, game.cmx + game.gW - EDGE_ROOM - width);
    return {std::clamp(fly.x - width / 2, least, most), fly.y, width, font.getHeight()};
}

void mSystem::paintFlyText(mGraphics& g) {
    for (const FlyText& fly : FlyTexts::gI().slots) {
        if (fly.isBusy() && GameCanvas::isPaint(fly.x, fly.y))
            paintInItsStyle(g, fly);
    }
}

void mSystem::paintPopUp2(mGraphics& g, int x, int y, int w, int h) {
    // The box is 10 pixels wider than w. This fillRect is half opaque whatever its last argument
    // is, and it leaves black as the current colour.
    g.fillRect(x, y, w + 10, h, 0x000000, 90);
}

} // namespace kav
