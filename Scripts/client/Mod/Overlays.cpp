#include "client/Mod/ModFunc.h"

#include "client/Mod/BossNotices.h"
#include "client/Mod/Crystallisation.h"
#include "client/Mod/Overlay.h"
#include "client/Mod/Play.h"
#include "client/Mod/PlayerList.h"
#include "client/Mod/ScreenButtons.h"
#include "client/Mod/VerifiedTicker.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Image.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace kav {
namespace {

using Overlay::DrawTextBorder;
using Overlay::isPanelShown;

constexpr int BARS_X = 84;
constexpr int INFO_X = 90;
constexpr int LINE_PITCH = 10;
constexpr int HEALTH_BAR_Y = 70;
constexpr int HEALTH_BAR_WIDTH = 150;
constexpr int MAP_WITHOUT_BANNER = 130;
/// Clear of the menu button in its usual place.
constexpr int BANNER_MIN_X = 196;
constexpr std::string_view serverBannerContent = "Máy Chủ: Pellamor";

int infoY() {
    return GameScr::gI().cmdMenu->y - (hud::isDuelShown() ? 10 : 20);
}

void paintOwnVitals(mGraphics& g, const Char& me) {
    const auto& screen = GameScr::gI();
    const auto paint = [&](mFont font, int64_t value, const Ref<Image>& bar, int y) {
        // A pale plate, because each number has the colour of the bar that it lies on.
        const std::string number = Panel::formatLargeNumber(value);
        const int centre = bar->getWidth() / 2 + BARS_X;
        const int width = font.getWidth(number) + 8;
        g.setColor(0xFFF6E0, 0.9F);
        g.fillRect(centre - width / 2 - 1, y, width, 10, 4);
        font.drawString(g, number, centre, y, mFont::CENTER);
    };
    paint(mFont::tahoma_7_red, me.cHP, screen.imgHP, 4);
    paint(mFont::tahoma_7_blue, me.cMP, screen.imgMP, 17);
}

/// Like the info bar, the map line and the stats give way to the panel, which would cut them off at its edge.
bool isMapLineShown() {
    return !ModFunc::GI().showInfoMe && !isPanelShown();
}

bool areStatsShown() {
    return ModFunc::GI().showInfoMe && !isPanelShown();
}

std::string mapLine() {
    const auto& map = TileMap::gI();
    const char* pattern = ModFunc::GI().isShowID ? "Map: {0} [{1}] - Khu: {2}" : "Map: {0} - Khu: {2}";
    return text::format(pattern, map.mapName, map.mapID, map.zoneID);
}

void paintMapLine(mGraphics& g) {
    DrawTextBorder(g, mFont::tahoma_7_white, mapLine(), {INFO_X, infoY()});
}

/// The banner gives way to the duel panel, an invitation and a line of world chat.
bool isTaken(Rect area) {
    const auto& screen = GameScr::gI();
    const Rect notice = screen.popUpYesNo ? screen.popUpYesNo->bounds() : screen.info2->worldChatBounds();
    return hud::isDuelShown() || notice.overlaps(area);
}

constexpr mFont BANNER_FONT = mFont::tahoma_7b_yellow;
constexpr int BANNER_GLOW = 3;

/// The banner's plate, or an empty place while it is not painted.
Rect bannerPlate() {
    const auto& canvas = GameCanvas::gI();
    if (canvas.panel->isShow || TileMap::gI().mapID == MAP_WITHOUT_BANNER || canvas.w < 220)
        return {};
    const int width = BANNER_FONT.getWidth(serverBannerContent) + 16;
    const Rect plate{std::max(canvas.hw - width / 2, BANNER_MIN_X), 4, width, BANNER_FONT.getHeight() + 5};
    // On a narrow screen it would reach under the tab button or past the edge.
    const bool fits = plate.right() < canvas.w && !TabController::gI().buttonBounds().overlaps(plate);
    return fits && !isTaken(plate) ? plate : Rect{};
}

void PaintServerTitleBanner(mGraphics& g) {
    const Rect plate = bannerPlate();
    if (plate.empty())
        return;
    constexpr mFont FONT = BANNER_FONT;
    constexpr int GOLD = 0xFFC43D;
    constexpr int PULSE_MS = 2400;
    const float phase = static_cast<float>(mSystem::currentTimeMillis() % PULSE_MS) / PULSE_MS;

    const auto fill = [&](Rect area, int color, float alpha) {
        g.setColor(color, alpha);
        g.fillRect(area.x, area.y, area.w, area.h, area.h / 2);
    };
    fill(plate.grown(BANNER_GLOW), GOLD, 0.1F + 0.5F * std::abs(phase - 0.5F));
    fill(plate.grown(1), GOLD, 1);
    fill(plate, 0x33283B, 1);
    FONT.drawString(g, serverBannerContent, plate.center().x + 1, plate.y + 2, mFont::CENTER);
}

constexpr mFont WARNING_FONT = mFont::tahoma_7_white;
constexpr FixedTable WARNING_LINES{"Chơi quá 180 phút một ngày ", "sẽ ảnh hưởng xấu đến sức khỏe."};
constexpr int WARNING_HEIGHT = 26;

/// What the heads-up display keeps in its place, which the warning must leave whole.
std::vector<Rect> hudAreas() {
    const auto& screen = GameScr::gI();
    std::vector<Rect> areas{hud::barsArea(),      hud::menuKeyPicture(),    hud::clockArea(),
                            hud::ageNoticeArea(), Overlay::mapLineBounds(), TabController::gI().buttonBounds()};
    if (screen.isAnalog != 0)
        areas.push_back(screen.gamePad.restingArea());
    std::ranges::copy(hud::shownSkillKeys(), std::back_inserter(areas));
    std::ranges::copy(ScreenButtons::gI().areas(), std::back_inserter(areas));
    return areas;
}

void paintHealthWarning(mGraphics& g) {
    const Rect warning = Overlay::healthWarningBounds();
    if (warning.empty())
        return;
    const auto& canvas = GameCanvas::gI();
    const int bottom = warning.y + WARNING_HEIGHT / 2;
    g.drawImage(canvas.img18, warning.x, bottom - 1, mGraphics::LEFT | mGraphics::VCENTER);
    for (int y = bottom - 11; const char* line : WARNING_LINES) {
        WARNING_FONT.drawString(g, line, warning.x + canvas.img18->getWidth() + 3, y, mFont::LEFT,
                                mFont::tahoma_7_grey);
        y += LINE_PITCH;
    }
}

/// Returns the width of the block.
int DrawPlayerStats(mGraphics& g, Point at, const std::string& title, const Char& c) {
    const std::pair<std::string_view, int64_t> stats[] = {
        {"SM: ", c.cPower}, {"TN: ", c.cTiemNang}, {"SĐ: ", c.cDamFull},
        {"HP: ", c.cHP},    {"MP: ", c.cMP},       {"Giáp: ", c.cDefull},
    };
    int width = 0;
    const auto paintLine = [&](mFont font, const std::string& line) {
        DrawTextBorder(g, font, line, at);
        width = std::max(width, font.getWidth(line));
        at.y += LINE_PITCH;
    };
    paintLine(mFont::tahoma_7b_yellow, title + " :");
    for (const auto& [label, value] : stats)
        paintLine(mFont::tahoma_7_white, text::concat(label, CorvidUtil::getMoneys(value)));
    return width;
}

void paintStats(mGraphics& g, const Char& me) {
    const Point petAt{DrawPlayerStats(g, {INFO_X, infoY()}, "Sư Phụ", me) + 102, infoY()};
    if (const auto pet = Char::shared().myPet; me.havePet && pet && pet->cHP >= 1) {
        DrawPlayerStats(g, petAt, "Đệ Tử", *pet);
        return;
    }
    DrawTextBorder(g, mFont::tahoma_7b_yellow, "Đệ Tử :", petAt);
    DrawTextBorder(g, mFont::tahoma_7_white, "Không có đệ tử", petAt - Point{0, LINE_PITCH});
}

void DrawHealthBar(mGraphics& g, const Char& c) {
    const int centre = GameCanvas::gI().w / 2;
    const Rect bar{centre - HEALTH_BAR_WIDTH / 2, HEALTH_BAR_Y, HEALTH_BAR_WIDTH, 12};
    const int64_t filled = c.cHPFull > 0 ? std::clamp<int64_t>(bar.w * c.cHP / c.cHPFull, 0, bar.w) : 0;
    g.setColor(0x000000, 0.5F);
    g.fillRect(bar.grown(3));
    g.setColor(0x5B5870);
    g.fillRect(bar);
    g.setColor(0xFF0000);
    g.fillRect(bar.x, bar.y, static_cast<int>(filled), bar.h);
    const std::string amounts = CorvidUtil::getMoneys(c.cHP) + " / " + CorvidUtil::getMoneys(c.cHPFull);
    mFont::tahoma_7_white.drawString(g, amounts, centre, bar.y, mFont::CENTER);

    const auto& conditions = c.conditions;
    const std::pair<bool, std::string> states[] = {
        {conditions.protectEff, "Đang khiên năng lượng"},
        {c.isMonkey == 1, "Đang biến khỉ"},
        {conditions.sleepEff, "Bị thôi miên"},
        {conditions.holdEffID != 0, "Bị trói"},
        {conditions.isFreez, text::format("Bị BRNC: {0}", conditions.freezSeconds)},
        {conditions.blindEff, "Bị choáng"},
    };
    Point at{centre, bar.y + 17};
    for (const auto& [isActive, line] : states) {
        if (!isActive)
            continue;
        DrawTextBorder(g, mFont::tahoma_7_white, line, at, mFont::CENTER);
        at.y += LINE_PITCH;
    }
}

void paintLinesToBosses(mGraphics& g, const Char& me) {
    const auto& screen = GameScr::gI();
    g.setColor(0xFF0000);
    for (const auto& other : screen.vCharInMap) {
        if (Play::isBoss(*other))
            g.drawLine(me.cx - screen.cmx, me.cy - screen.cmy, other->cx - screen.cmx, other->cy - screen.cmy);
    }
}

} // namespace

Rect Overlay::bannerBounds() {
    const Rect plate = bannerPlate();
    return plate.empty() ? plate : plate.grown(BANNER_GLOW);
}

/// Where the warning stands, or an empty place where it would lie on the heads-up display. On a short phone the
/// place above the stick is under the info bar, and nowhere else has room.
Rect Overlay::healthWarningBounds() {
    const auto& canvas = GameCanvas::gI();
    const auto& screen = GameScr::gI();
    // The captcha's keys and a side screen's soft keys lie where the warning would; a panel, the chat bar or a
    // dialog would cut it off and a menu's cells would show pieces of it between them.
    if (screen.mobCapcha || Overlay::isWorldCovered())
        return {};
    const bool hasStick = screen.isAnalog != 0;
    // In the corner, unless the skill bar is there; above the stick where it is.
    const int left = hasStick ? 2 : hud::skillBarRight() + 4;
    int bottom =
        hasStick ? screen.gamePad.restingArea().y - canvas.img18->getHeight() / 2 - 2 : canvas.h - Paint::shared().hTab;
    const auto warningAbove = [&](int lineBottom) {
        const int width = canvas.img18->getWidth() + 3 + WARNING_FONT.getWidth(WARNING_LINES[1]);
        return Rect{left, lineBottom - WARNING_HEIGHT / 2, width, WARNING_HEIGHT};
    };
    // A soft key at the bottom edge, such as the one of the dead, keeps it above.
    const std::pair<const Ref<Command>&, int> keys[] = {{screen.left, mScreen::TOUCH_LEFT},
                                                        {screen.center, mScreen::TOUCH_CENTER},
                                                        {screen.right, mScreen::TOUCH_RIGHT}};
    for (const auto& [command, touchIndex] : keys) {
        if (const Rect key = Paint::cmdBarKey(command, touchIndex); key.overlaps(warningAbove(bottom)))
            bottom = key.y - 14;
    }
    const Rect warning = warningAbove(bottom);
    const bool isOnScreen = Rect{0, 0, canvas.w, canvas.h}.intersection(warning) == warning;
    const auto isTaken = [&](Rect area) { return area.overlaps(warning); };
    return isOnScreen && std::ranges::none_of(hudAreas(), isTaken) ? warning : Rect{};
}

Rect Overlay::mapLineBounds() {
    constexpr mFont FONT = mFont::tahoma_7_white;
    return isMapLineShown() ? Rect{INFO_X, infoY(), FONT.getWidth(mapLine()), FONT.getHeight()} : Rect{};
}

int Overlay::statsBlockBottom() {
    constexpr int LINES = 7;
    return areStatsShown() ? infoY() + LINES * LINE_PITCH : 0;
}

void ModFunc::Paint(mGraphics& g) {
    const auto me = Char::myCharz();
    if (!hud::isDuelShown())
        paintOwnVitals(g, *me);
    if (isMapLineShown())
        paintMapLine(g);
    PaintServerTitleBanner(g);
    paintHealthWarning(g);
    Crystallisation::gI().paintPanel(g);
    if (areStatsShown())
        paintStats(g, *me);
    BossNotices::gI().DrawBossNotificationsIfAny(g);
    PlayerList::DrawCharList(g);
    if (const Ref<Char> focus = me->charFocus; focus && me->isMeCanAttackOtherPlayer(focus))
        DrawHealthBar(g, *focus);
    if (lineToBoss)
        paintLinesToBosses(g, *me);
    VerifiedTicker::gI().PaintPlayerTichXanh(g);
    if (isEditButton)
        ScreenButtons::gI().PaintEditButton(g);
}

} // namespace kav
