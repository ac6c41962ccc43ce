/*
 * Holds the drawing steps that panel views share: filled boxes, rows, icons, marks and the
 * header's texts. The row helpers work from a rectangle the caller passes in, while the header
 * helpers place things from the panel's X at fixed heights. Header texts go through
 * `clearOfCloseButton`, so that a long one ends before the button. Blinking and shaking follow the
 * game tick and need no state of their own. The functions draw with the caller's translation, so
 * it must be set first.
 */
#include "client/ui/panel/PanelStyle.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/VerifiedTicker.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerList.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Image.h"
#include "client/platform/Rms.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Char.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav::style {
namespace {

constexpr int HEADER_TEXT_X = 60;
/// Between a header text and the close button, with the text's shadow.
constexpr int CLOSE_BUTTON_GAP = 3;

bool isBlinkOn() {
    // On for ticks 11 to 19 of every 20, thus for 9 ticks and off for 11.
    return GameCanvas::gI().gameTick % 20 >= 11;
}

bool isAccountKnown() {
    const auto form = GameCanvas::gI().loginScr;
    // Either a name in the login form or a saved one will do; a missing record counts as an empty
    // one.
    return (form && !form->tfUser->text.empty()) || !Rms::loadRMSString("acc").value_or("").empty();
}

/// The header text at y, or as much of it as ends left of the close button where its line meets that.
std::string clearOfCloseButton(const Panel& panel, mFont font, std::string_view text, int y) {
    const Command& close = *panel.cmdClose;
    const int x = panel.X + HEADER_TEXT_X;
    const Rect line{x, y, panel.W, font.getHeight() + 1};
    // Only the left panel is checked, and only a button with an image whose bounds meet this line
    // shortens the text. With X 0 and the button at 160, the room is 160 - 3 - 60 = 97 pixels.
    if (panel.position != Panel::LEFT || !close.img || !close.paintedBounds().overlaps(line))
        return std::string(text);
    return font.shorten(std::string(text), close.x - CLOSE_BUTTON_GAP - x);
}

} // namespace

void fill(mGraphics& g, Rect box, int color, int corner, float alpha) {
    g.setColor(color, alpha);
    if (corner > 0)
        g.fillRect(box.x, box.y, box.w, box.h, corner);
    else
        g.fillRect(box);
}

void clearClip(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    // The clip is given in translated coordinates, so the translation is taken back: at a shift of
    // -30 the clip starts at 30, which is the screen's left edge.
    g.setClip(-g.getTranslateX(), -g.getTranslateY(), canvas.w, canvas.h);
}

void paintIcon(mGraphics& g, int iconId, Point center) {
    // A negative id means no picture, so callers can pass -1 without a check.
    if (iconId >= 0)
        SmallImage::drawSmallImage(g, iconId, center.x, center.y, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
}

void paintArrow(mGraphics& g, int transform, int x, int y, int anchor) {
    g.drawRegion(Mob::shared().imgHP, 0, 0, ARROW_SIZE.w, ARROW_SIZE.h, transform, x, y, anchor);
}

void paintTextRow(mGraphics& g, Rect row, std::string_view text, bool isSelected) {
    fill(g, row, rowColor(isSelected));
    mFont::tahoma_7b_dark.drawString(g, text, row.center().x, row.y + 6, mFont::CENTER);
}

void paintRowButton(mGraphics& g, Rect row, std::string_view caption, bool isFocused) {
    const auto& screen = GameScr::gI();
    // The button hangs from the row's right edge, and the caption is centred 22 pixels in from it,
    // so both follow the row's width.
    g.drawImage(isFocused ? screen.imgLbtnFocus2 : screen.imgLbtn2, row.right() - 5, row.y + 2, StaticObj::TOP_RIGHT);
    const mFont font = isFocused ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
    font.drawString(g, caption, row.right() - 22, row.y + 7, mFont::CENTER);
}

// Returns the left box so that the caller can put a picture in it. Only the right part gets the
// rounded corner.
Rect paintBoxedRow(mGraphics& g, Rect row, bool isSelected, int boxWidth, int corner) {
    const Rect box = leftPart(row, boxWidth);
    fill(g, rightPart(row, boxWidth), rowColor(isSelected), corner);
    fill(g, box, iconBoxColor(isSelected));
    return box;
}

void paintPlayerRow(mGraphics& g, Rect row, int headIcon, int head, bool isSelected, int boxWidth, int corner) {
    const Rect box = paintBoxedRow(g, row, isSelected, boxWidth, corner);
    // Without a head icon of its own, the character's head part from the standing pose is used, 3
    // pixels lower.
    if (headIcon != -1)
        paintIcon(g, headIcon, box.center());
    else
        paintIcon(g, partImageId(head, CharInfo[Pose::STAND].head.index), box.center() + Point{0, 3});
}

std::string shorten(mFont font, std::string line, int width) {
    return font.shorten(std::move(line), width);
}

void paintNewMark(mGraphics& g, Rect row) {
    if (isBlinkOn())
        g.drawImage(Panel::shared().imgNew, row.x + 10, row.y + 10, StaticObj::VCENTER_HCENTER);
}

int shake() {
    // Moves by 0 or 1 pixel while the blink is on: ticks 12 to 15 give 0, 0, 1, 1. While it is off
    // the result stays 0.
    return isBlinkOn() ? GameCanvas::gI().gameTick % 4 / 2 : 0;
}

std::string idSuffix(int id) {
    // Empty unless the setting that shows ids is on, so callers can append it without a condition.
    return ModFunc::GI().isShowID ? text::concat(" [", id, "]") : "";
}

void paintAvatar(mGraphics& g, const Panel& panel, int iconId) {
    // Anchored by its bottom centre, so avatars of different heights stand on the same line.
    if (iconId >= 0)
        SmallImage::drawSmallImage(g, iconId, panel.X + 25, 50, mGraphics::TRANS_NONE, StaticObj::BOTTOM_HCENTER);
}

void paintOwnAvatar(mGraphics& g, const Panel& panel) {
    paintAvatar(g, panel, Char::myCharz()->avatarz());
}

void paintHeaderTitle(mGraphics& g, const Panel& panel, std::string_view text, int y) {
    constexpr mFont font = mFont::tahoma_7b_white;
    font.drawString(g, clearOfCloseButton(panel, font, text, y), panel.X + HEADER_TEXT_X, y, mFont::LEFT,
                    mFont::tahoma_7b_dark);
}

void paintHeaderLine(mGraphics& g, const Panel& panel, std::string_view text, int y) {
    constexpr mFont font = mFont::tahoma_7_yellow;
    font.drawString(g, clearOfCloseButton(panel, font, text, y), panel.X + HEADER_TEXT_X, y, mFont::LEFT,
                    mFont::tahoma_7_grey);
}

void paintStamina(mGraphics& g, const Panel& panel, const Char& c, int y, int barX) {
    const auto& screen = GameScr::gI();
    // Leaves early when there is no maximum, which also keeps the division below from dividing by
    // zero.
    if (c.cMaxStamina < 1)
        return;
    paintHeaderLine(g, panel, mResources::vitality, y);
    g.drawImage(screen.imgMPLost, panel.X + barX, y + 3);
    const Size bar = screen.imgMP->size();
    // Multiplied before dividing, since whole numbers would lose the fraction: a bar of 50 at 30
    // of 120 gives 1500 / 120 = 12. Stamina above the maximum is cut to the full width.
    const int filled = std::min(bar.w, bar.w * c.cStamina / c.cMaxStamina);
    if (filled > 0)
        g.drawRegion(screen.imgMP, 0, 0, filled, bar.h, 0, panel.X + barX, y + 3, StaticObj::TOP_LEFT);
}

std::string rankText(Char& c) {
    if (c.cPower < 1)
        return "";
    // The player's own level text is worked out on the spot; for others the text stored with the
    // character is used.
    return c.me ? c.getStrLevel() : c.currStrLevel;
}

std::string powerText(const Char& c) {
    return text::concat(mResources::power, ": ", CorvidUtil::getMoneys(c.cPower));
}

void paintCharHeader(mGraphics& g, const Panel& panel, Char& c) {
    paintAvatar(g, panel, c.avatarz());
    // `markedName` paints the tick while the argument is evaluated, so the tick comes before the
    // title. It gets the same x as the text and sits one pixel lower.
    paintHeaderTitle(g, panel, markedName(g, c, panel.X + HEADER_TEXT_X, 5), 4);
    paintStamina(g, panel, c, 16, 95);
    paintHeaderLine(g, panel, rankText(c), 27);
    paintHeaderLine(g, panel, powerText(c), 38);
}

void paintToolHeader(mGraphics& g, const Panel& panel) {
    paintOwnAvatar(g, panel);
    paintHeaderTitle(g, panel, text::concat(mResources::quillon, " ", GameMidlet::VERSION), 4);
    paintHeaderLine(g, panel, markedName(g, *Char::myCharz(), panel.X + HEADER_TEXT_X, 17), 16);
    paintHeaderLine(g, panel, text::concat(mResources::account_server, ": ", ServerList::gI().selectedName()), 27);
    // Says only that an account is known; the name itself is not painted.
    if (isAccountKnown())
        paintHeaderLine(g, panel, "Tài khoản: *******", 38);
}

void paintBagHeader(mGraphics& g, const Panel& panel) {
    using namespace mResources;
    const Char& me = *Char::myCharz();
    paintOwnAvatar(g, panel);
    // Four lines, 12 pixels apart, fill the header from 2 to 38, which leaves no room for a title.
    paintHeaderLine(g, panel, text::concat(HP, ": ", me.cHP, " / ", me.cHPFull), 2);
    paintHeaderLine(g, panel, text::concat(KI, ": ", me.cMP, " / ", me.cMPFull), 14);
    paintHeaderLine(g, panel, text::concat(hit_point, ": ", me.cDamFull), 26);
    paintHeaderLine(g, panel, text::concat(armor, ": ", me.cDefull, ", ", critical, ": ", me.cCriticalFull, "%"), 38);
}

std::string markedName(mGraphics& g, const Char& c, int x, int y) {
    if (!c.isTichXanh)
        return c.cName;
    // Not a plain getter: for a marked character it draws the tick at once, so it must be called
    // while painting, with the place where the name will start.
    VerifiedTicker::gI().PaintTicks(g, x, y);
    // The blanks push the name to the right, clear of the tick painted at the same x.
    return "     " + c.cName;
}

} // namespace kav::style
