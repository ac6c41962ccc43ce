/*
 * Paints the player's status at the top of the screen and reports the space it takes, so that
 * other things can be placed clear of it. paintInfoBar() picks one layout: two panels for a duel,
 * a compact frame on small screens in some maps, or the full panel with a name area. barsArea()
 * makes the same choice for its rectangle, and keepClearOfBars() turns that into a shift for a
 * box. Nothing is stored here: each call reads the game screen, the characters and the shared
 * pictures afresh.
 */
#include "client/Mod/ModFunc.h"
#include "client/Mod/Overlay.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/HudImages.h"
#include "client/world/screen/TouchControls.h"

namespace kav::hud {
namespace {

// The name area centres its text within this width and picks its font by it.
constexpr int imgScrW = 84;
constexpr int hpBarW = 66;
constexpr int mpBarW = 59;
constexpr int spBarW = 61;
// Bar positions are measured from the panel's left edge, also in a duel, where the part left of
// the bars isn't drawn.
constexpr int BARS_X = 83;
constexpr int HP_Y = 5;
constexpr int MP_Y = 20;
/// The part of the panel that holds the bars.
constexpr int BARS_PART_W = 95;
/// In a duel, each panel begins this far beyond the middle of the screen.
constexpr int DUEL_OVERLAP = 60;

// The two "lost" widths belong to the strips drawn underneath, which show only where they are
// wider than the bar on top.
struct BarWidths {
    int hpLost, hp, mpLost, mp;
};

// The player's own strips come from dHP and dMP of the game screen, another character's from its
// own dHP. Of another's mana only a percentage is used, so both mana widths are equal and no lost
// strip shows.
BarWidths widthsOf(const Char& c) {
    const GameScr& screen = GameScr::gI();
    const int hp = share(hpBarW, c.cHP, c.cHPFull);
    if (c.me)
        return {share(hpBarW, screen.dHP, c.cHPFull), hp, share(mpBarW, screen.dMP, c.cMPFull),
                share(mpBarW, c.cMP, c.cMPFull)};
    const int mp = share(mpBarW, c.perCentMp, 100);
    return {share(hpBarW, c.dHP, c.cHPFull), hp, mp, mp};
}

/// Draws pieces of the panel, whose left edge is at `origin`; or their mirror images, leftwards from there.
struct PanelPen {
    mGraphics& g;
    int origin = 0;
    bool isMirrored = false;

    /// The picture's columns from `first` on, `width` of them, for a picture that begins at `at`.
    void draw(const Ref<Image>& image, Point at, int width, int first = 0) const {
        if (!image || width <= 0)
            return;
        // A mirrored piece must also subtract its own width, so that its right edge stays fixed
        // while a bar shrinks. With origin 300, a bar at 83 that is 40 wide starts at 177 and ends
        // at 217; at a width of 10 it starts at 207 and still ends at 217.
        const int x = isMirrored ? origin - at.x - first - width : origin + at.x + first;
        g.drawRegion(image, first, 0, width, image->getHeight(),
                     isMirrored ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE, x, at.y, StaticObj::TOP_LEFT);
    }
};

void paintSecondPower(const PanelPen& pen, const Char& me) {
    const HudImages& images = HudImages::gI();
    pen.draw(images.imgPanel2, {58, 29}, images.imgPanel2->getWidth());
    pen.draw(images.imgSP, {BARS_X, 31}, share(spBarW, me.powerPoint, me.maxPowerPoint));
    // The text is placed from the origin without mirroring, which fits the player's own duel,
    // where the player has the unmirrored panel on the right.
    mFont::tahoma_7_white.drawString(pen.g, text::concat(me.strInfo, ":", me.powerPoint, "/", me.maxPowerPoint),
                                     pen.origin + 115, 29, mFont::CENTER);
}

void paintImageBar(const PanelPen& pen, const Char& c, bool withNameArea) {
    const GameScr& screen = GameScr::gI();
    // This goes first, so that the main panel lies on top wherever the two pictures overlap.
    if (c.me && c.secondPower > 0)
        paintSecondPower(pen, c);

    const Ref<Image>& panel = HudImages::gI().imgPanel;
    // Without the name area only the last 95 columns are drawn, at the place they have in the
    // whole picture, so the bar positions hold for both forms. Of a panel 160 wide, these are
    // columns 65 to 159.
    const int first = withNameArea ? 0 : panel->getWidth() - BARS_PART_W;
    pen.draw(panel, {}, panel->getWidth() - first, first);

    const BarWidths widths = widthsOf(c);
    // Each lost strip must be drawn before its bar; in the other order it would cover the current
    // value.
    pen.draw(screen.imgHPLost, {BARS_X, HP_Y}, widths.hpLost);
    pen.draw(screen.imgHP, {BARS_X, HP_Y}, widths.hp);
    pen.draw(screen.imgMPLost, {BARS_X, MP_Y}, widths.mpLost);
    pen.draw(screen.imgMP, {BARS_X, MP_Y}, widths.mp);
    // At zero mana the bar itself has no width, so a stub of two pixels blinks in its place.
    if (c.me && c.cMP == 0 && isBlinkOn())
        pen.draw(screen.imgMPLost, {BARS_X, MP_Y}, 2);
}

/// Two panels back to back at the top of the screen, each with its fighter's head beside it.
void paintDuel(mGraphics& g, const Char& onLeft, const Char& onRight) {
    const GameCanvas& canvas = GameCanvas::gI();
    // The origins lie across the middle because the name areas are left out. With the middle at
    // 240, the right panel starts from 178 and its bars at 261, while the mirrored one starts from
    // 300 and its bars end at 217.
    paintImageBar({g, canvas.hw - DUEL_OVERLAP - 2}, onRight, false);
    paintImageBar({g, canvas.hw + DUEL_OVERLAP, true}, onLeft, false);
    const int headX = std::min(137, canvas.hw - 119); // On a narrow screen the panels reach farther out.
    onLeft.paintHeadWithXY(g, headX, 25, mGraphics::TRANS_NONE);
    onRight.paintHeadWithXY(g, canvas.w - headX, 25, mGraphics::TRANS_MIRROR);
}

// Either text may be empty, for instance the value of an NPC that isn't a magic tree.
struct FocusLine {
    std::string name;
    std::string value;
};

// If several focuses are set, a monster wins over an NPC, and an NPC over a player. With none, the
// result is empty: the name area then shows the player's own name and power, the compact frame no
// line at all.
std::optional<FocusLine> describeFocus(const Char& me) {
    if (const Ref<Mob> mob = me.mobFocus) {
        const Ref<MobTemplate> kind = mob->getTemplate();
        return FocusLine{kind ? kind->name : "", mob->templateId != 0 ? CorvidUtil::getMoneys(mob->hp) : ""};
    }
    if (const Ref<Npc> npc = me.npcFocus) {
        const NpcTemplate& kind = *npc->template_;
        const Ref<MagicTree> tree = npc.as<MagicTree>();
        return FocusLine{ModFunc::GI().isShowID ? text::concat("[", kind.npcTemplateId, "] ", kind.name) : kind.name,
                         tree ? text::concat(tree->currPeas, "/", tree->maxPeas) : ""};
    }
    if (const Ref<Char> other = me.charFocus)
        return FocusLine{other->cName, CorvidUtil::getMoneys(other->cHP)};
    return std::nullopt;
}

void paintHPBar_NEW(mGraphics& g, Point at, const Char& me) {
    const HudImages& images = HudImages::gI();
    g.drawImage(images.imgKhung, at.x, at.y);
    // The picture holds two bars, one above the other: row 0 is health, row 1 mana.
    const int half = images.imgHP_NEW->getHeight() / 2;
    const auto paintHalf = [&](int row, int y, int64_t value, int64_t full) {
        // A value above zero gets at least one pixel, so that a nearly empty bar still differs
        // from an empty one.
        if (value > 0 && full > 0)
            g.drawRegion(images.imgHP_NEW, 0, row * half, std::max(1, share(images.imgHP_NEW->getWidth(), value, full)),
                         half, mGraphics::TRANS_NONE, at.x + 3, at.y + y, StaticObj::TOP_LEFT);
    };
    paintHalf(0, 19, me.cHP, me.cHPFull);
    paintHalf(1, 25, me.cMP, me.cMPFull);

    const int middle = at.x + images.imgKhung->getWidth() / 2;
    mFont::tahoma_7_green.drawString(g, me.cName, middle, at.y + 4, mFont::CENTER);
    if (const auto focus = describeFocus(me))
        mFont::tahoma_7_white.drawString(g, focus->name, middle, at.y + 32, mFont::CENTER, mFont::tahoma_7b_dark);
}

void paintNameArea(mGraphics& g, const Char& me) {
    const int raise = mGraphics::keyboardShift();
    if (me.isInEnterOfflinePoint() || me.isInEnterOnlinePoint()) {
        mFont::tahoma_7b_green.drawString(g, mResources::enter, imgScrW / 2, 8 + raise, mFont::CENTER);
        return;
    }
    const FocusLine line = describeFocus(me).value_or(FocusLine{me.cName, CorvidUtil::getMoneys(me.cPower)});
    // Bold is used up to 78 pixels, the narrow font beyond that. The left edge never falls below
    // 2, so a text that is still too long loses its end, not its beginning: one 60 wide starts at
    // 12, one 90 wide at 2.
    const auto paintFitted = [&](std::string_view words, int y, mFont bold, mFont narrow) {
        const mFont font = bold.getWidth(words) <= imgScrW - 6 ? bold : narrow;
        font.drawString(g, words, std::max(2, (imgScrW - font.getWidth(words)) / 2), y + raise, mFont::LEFT);
    };
    // The clip keeps long names off the bars. It is set only after the early return above, which
    // leaves without g.reset().
    g.setClip(0, 0, BARS_X - 1, GameCanvas::gI().h);
    paintFitted(line.name, 9, mFont::tahoma_7b_white, mFont::tahoma_7_white);
    paintFitted(line.value, 22, mFont::tahoma_7b_yellow, mFont::tahoma_7_yellow);
    g.reset();
}

} // namespace

bool isInfoBarShown() {
    const GameScr& screen = GameScr::gI();
    return !screen.isPaintOther && screen.isPaintRada == 1 && !GameCanvas::gI().panel->isShow;
}

// paintInfoBar() dereferences the focused character on the strength of this test, so the focus
// check must stay part of it.
bool isDuelShown() {
    const GameScr& screen = GameScr::gI();
    return screen.isWatchingDuel() || (screen.isVS() && Char::myCharz()->charFocus);
}

Rect duelPanel() {
    const Ref<Image>& panel = HudImages::gI().imgPanel;
    // With a panel 160 wide, reach is 100, and the area runs from 100 left of the middle to 100
    // right of it.
    const int reach = panel->getWidth() - DUEL_OVERLAP;
    return {GameCanvas::gI().hw - reach, 0, 2 * reach, panel->getHeight()};
}

// Empty while the bars aren't on screen. The order of the cases must match paintInfoBar(), or
// boxes will avoid a layout that isn't the one drawn.
Rect barsArea() {
    if (!GameCanvas::gI().isCurrent<GameScr>() || !isInfoBarShown())
        return {};
    const HudImages& images = HudImages::gI();
    const auto placed = [](const Ref<Image>& image, Point at) {
        return Rect{at.x, at.y, image->getWidth(), image->getHeight()};
    };
    const Char& me = *Char::myCharz();
    Rect bars = placed(images.imgPanel, {});
    if (isDuelShown())
        bars = duelPanel();
    else if (GameScr::gI().isSmallScr() && TileMap::gI().mapPhuBang())
        bars = placed(images.imgKhung, {1, 1});
    else if (me.secondPower > 0)
        bars = bars.united(placed(images.imgPanel2, {58, 29}));
    return bars.united(Overlay::mapLineBounds());
}

Rect menuKeyPicture() {
    const Ref<Command>& menu = GameScr::gI().cmdMenu;
    return menu && menu->img ? Rect{menu->x, menu->y, menu->img->getWidth(), menu->img->getHeight()} : Rect{};
}

// Returns how far to move the box, not its new position.
Point keepClearOfBars(Rect box) {
    const GameCanvas& canvas = GameCanvas::gI();
    const GameScr& screen = GameScr::gI();
    // A box at x 300, 60 wide, on a screen of 320 moves by -40. One wider than the screen is put
    // at 0, since the upper limit is kept from going negative.
    Point shift{std::clamp(box.x, 0, std::max(0, canvas.w - box.w)) - box.x, std::max(0, -box.y)};
    if (const Rect bars = barsArea(); bars.overlaps(box.moved(shift)))
        shift.y = bars.bottom() + 1 - box.y;
    const Rect menuButton = screen.left == screen.cmdMenu ? menuKeyPicture() : Rect{};
    // Each item is tested against the box as shifted so far, but `aside` counts from its first
    // position, hence the maximum instead of a sum. If the box wouldn't fit to the right of the
    // item, it stays where it is.
    for (const Rect item : {clockArea(), menuButton}) {
        const int aside = item.right() + 1 - box.x;
        if (item.overlaps(box.moved(shift)) && box.right() + aside <= canvas.w)
            shift.x = std::max(shift.x, aside);
    }
    return shift;
}

void paintInfoBar(mGraphics& g) {
    const GameScr& screen = GameScr::gI();
    const Ref<Char> me = Char::myCharz();
    // This case must come first: isDuelShown() is also true for a watched duel, and the next
    // branch needs a focused character, which an onlooker may not have.
    if (screen.isWatchingDuel()) {
        paintDuel(g, *screen.findCharVS2(), *screen.findCharVS1());
    } else if (isDuelShown()) {
        paintDuel(g, *me->charFocus.lock(), *me);
    } else if (screen.isSmallScr() && TileMap::gI().mapPhuBang()) {
        paintHPBar_NEW(g, {1, 1}, *me);
    } else {
        paintImageBar({g}, *me, true);
        paintNameArea(g, *me);
    }

    paintModFucButton(g);
    if (screen.secondVS > 0 && screen.isVS())
        mFont::tahoma_7b_white.drawStringBorder(g, text::concat(screen.secondVS), GameCanvas::gI().hw, 40,
                                                mFont::CENTER, mFont::tahoma_7b_dark);
}

} // namespace kav::hud
