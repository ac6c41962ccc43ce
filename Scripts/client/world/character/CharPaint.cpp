/*
 * Draws a character with its name, gauges, effects, shots and shadow. paint fixes the order from
 * back to front and returns early at each state that hides the rest. The figure comes from
 * paintCharWithoutSkill, or from paintCharWithSkill while a skill is shown; paint does not call
 * the latter, so it tests visibility itself. Both end in paintCharBody, which layers bag, hat and
 * body parts. paintShadow stands apart and relies on xSd and ySd, which updateShadown must have
 * set.
 */
#include "client/Mod/VerifiedTicker.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/panel/Clan.h"
#include "client/ui/panel/ClanImage.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharSteps.h"
#include "client/world/character/PetFollow.h"
#include "client/world/combat/Arrow.h"
#include "client/world/combat/EffectPaint.h"
#include "client/world/combat/PlayerDart.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/effects/Effect.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

enum SmallImageId {
    HALO = 79,
    SHACKLES = 290,
    SPIRIT_BODY = 834,
    UNSEEN = 1195,
    UNSEEN_BLINKING = 1196,
};

constexpr int FIRST_SPIRIT_HEAD = 460, LAST_SPIRIT_HEAD = 466;
constexpr int SHADOWLESS_HEAD = 377, SHADOWLESS_LEG = 471;
constexpr int STADIUM_MAP = 113, STADIUM_STANDS_Y = 359;
constexpr int HOLD_LINE_COLOR = 0xFFF3B0;
constexpr int NAME_ABOVE_HEAD = 8, NAME_ABOVE_FLARE = 18;
constexpr Size GAUGE{9, 6};

bool isFighting(const Char& c) {
    return c.isAttacPlayerStatus() || c.cTypePk == Char::PK_TUDO;
}

mFont nameFont(const Char& c) {
    // The first match wins, so a fighting clan member gets the fighting colour and not the clan's
    // green.
    if (c.isPet)
        return mFont::tahoma_7_blue1Small;
    if (c.isMiniPet)
        return mFont::number_orange;
    if (isFighting(c))
        return c.cTypePk == Char::PK_LUYENTAP ? mFont::tahoma_7b_yellow : mFont::tahoma_7b_red;
    const auto clan = Char::myCharz()->clan;
    return clan && (c.me || c.clanID == clan->ID) ? mFont::tahoma_7b_green : mFont::tahoma_7b_white;
}

void paintHp(mGraphics& g, const Char& c, int x, int y) {
    // Multiplying before dividing keeps the whole-number result useful: 45 of 200 gives 22, where
    // dividing first would give 0. A full value of 0 counts as 0 percent and avoids a division by
    // zero.
    const int percent = c.cHPFull > 0 ? static_cast<int>(std::clamp<int64_t>(c.cHP * 100 / c.cHPFull, 0, 100)) : 0;
    if (!c.me) {
        // The rows run from full at the top to empty: 100 percent is row 0, 55 percent row 5, and
        // all below 20 percent row 9.
        const int row = 9 - std::max(percent / 10 - 1, 0);
        g.drawRegion(Mob::shared().imgHP, 0, row * GAUGE.h, GAUGE.w, GAUGE.h, mGraphics::TRANS_NONE, x, y,
                     StaticObj::VCENTER_HCENTER);
    }
    const GameScr& screen = GameScr::gI();
    // The long bar needs its pictures loaded, and a character that is in a fighting mode or under
    // a flag hostile to the own one.
    if (!screen.imgHP_tm_do || (c.cTypePk == Char::PK_NORMAL && !areFlagsHostile(c, *Char::myCharz())))
        return;
    const Size bar = screen.imgHP_tm_do->size();
    const int length = bar.w * percent / 100;
    g.drawImage(screen.imgHP_tm_xam, x - bar.w / 2, y - 1, StaticObj::TOP_LEFT);
    // A filling of 4 pixels or less blinks, shown for three ticks out of six, while the empty bar
    // behind it stays.
    if (length > 4 || gameTick() % 6 <= 2) {
        const auto& filling = percent < 30   ? screen.imgHP_tm_do
                              : percent < 60 ? screen.imgHP_tm_vang
                                             : screen.imgHP_tm_xanh;
        g.drawRegion(filling, 0, 0, length, bar.h, mGraphics::TRANS_NONE, x - bar.w / 2, y - 1, StaticObj::TOP_LEFT);
    }
}

void paintTitleBanner(mGraphics& g, const Char& c, int y) {
    if (!c.conditions.eDanhHieu)
        return;
    const auto banner = mSystem::getFraImage(text::concat("banner_", c.conditions.eDanhHieu->effId));
    // The frame count is a divisor below, so a banner without frames must be left out. Each frame
    // lasts 5 ticks.
    if (banner && banner->nFrame > 0) {
        banner->drawFrame(gameTick() / 5 % banner->nFrame, c.cx, y, mGraphics::TRANS_NONE, StaticObj::BOTTOM_HCENTER,
                          g);
    }
}

void PaintCharName_HP_MP_Overhead(mGraphics& g, const Char& c) {
    if ((TileMap::gI().mapID == STADIUM_MAP && c.cy > STADIUM_STANDS_Y) || (c.isInvisiblez && !c.me))
        return;
    const mFont font = nameFont(c);
    // The dead get 18 pixels instead of 8 to leave room for the flare that paintCharBody draws
    // over them.
    const int top = c.cy - c.ch - font.getHeight() - (c.statusMe == Char::A_DEAD ? NAME_ABOVE_FLARE : NAME_ABOVE_HEAD);
    if (c.paintName || isFighting(c)) {
        font.drawStringBorder(g, c.cName, c.cx, top, mFont::CENTER, mFont::tahoma_7_greySmall);
        if (c.isTichXanh)
            VerifiedTicker::gI().PaintTicks(g, c.cx + font.getWidth(c.cName) / 2, top);
    }
    if (c.me || Char::myCharz()->charFocus == &c)
        paintHp(g, c, c.cx, top - 7);
    if (c.me)
        paintTitleBanner(g, c, top - 9);
}

void paintHoldLines(mGraphics& g, const Char& c) {
    // Only the holder draws the lines, so a pair does not draw them twice, and they flicker with
    // every(2).
    if (!c.conditions.holder || !every(2))
        return;
    g.setColor(HOLD_LINE_COLOR);
    // Victims are held weakly: once one is gone, lock gives nothing and its line is left out.
    if (const auto victim = c.conditions.charHold.lock())
        g.drawLine(c.cx, c.cy - c.ch / 2, victim->cx, victim->cy - victim->ch / 2);
    if (const auto victim = c.conditions.mobHold.lock())
        g.drawLine(c.cx, c.cy - c.ch / 2, victim->x, victim->y - victim->h / 2);
}

void paintGhost(mGraphics& g, Char& c) {
    // While shadowLife is 6 or more, the ghost and jump poses alternate. From 5 down to 1 only the
    // ghost pose is drawn, with gaps between, so the figure seems to fade.
    if (c.shadowLife >= (every(2) ? 1 : 6))
        c.paintCharBody(g, c.shadowX, c.shadowY, c.cdir, every(2) ? Pose::GHOST : Pose::JUMP, true);
}

void paintEffect(mGraphics& g, const Char& c) {
    for (const Ref<EffectPaint> hit : c.effPaints)
        hit->paint(g);
    // An index past the last frame draws nothing.
    if (c.effTask && c.effTask->arrEfInfo.has(c.indexEffTask)) {
        const EffectInfoPaint& frame = c.effTask->arrEfInfo[c.indexEffTask];
        SmallImage::drawSmallImage(g, frame.idImg, c.cx + frame.dx, c.cy + frame.dy, mGraphics::TRANS_NONE,
                                   StaticObj::VCENTER_HCENTER);
    }
}

/// The dead are a floating head under a halo.
void paintDeadHead(mGraphics& g, const Char& c, Point feet, int dir, int cf) {
    const PartPlacement placement = CharInfo[cf].head;
    // These heads also get a body and a halo. Facing left, the mirrored body hangs by its right
    // corner, so that it stays on the same point. The head is drawn last and lies on top.
    if (c.head >= FIRST_SPIRIT_HEAD && c.head <= LAST_SPIRIT_HEAD) {
        const Point corner = partCorner(c.head, placement, feet.x, feet.y, dir);
        SmallImage::drawSmallImage(g, SPIRIT_BODY, corner.x, corner.y, facingTransform(dir),
                                   dir == 1 ? StaticObj::TOP_LEFT : StaticObj::TOP_RIGHT);
        SmallImage::drawSmallImage(g, HALO, feet.x, feet.y - c.ch - 8, mGraphics::TRANS_NONE,
                                   StaticObj::BOTTOM_HCENTER);
    }
    paintPart(g, c.getFHead(), placement, feet.x, feet.y, dir);
}

bool hangsShadowsOverDrops(int mapId) {
    // On these maps paintShadow does not trim the shadow at the edge of the ground.
    return (mapId >= 114 && mapId <= 120) || mapId == 127 || mapId == 128;
}

/// Whether nothing of the character is to be seen, its skill included.
bool isWithdrawn(const Char& c) {
    return c.isHide || c.isGorboHold || c.isTeleport;
}

} // namespace

bool Char::isOutX() const {
    const GameScr& screen = GameScr::gI();
    return cx < screen.cmx || cx > screen.cmx + screen.gW;
}

bool Char::isPaint() const {
    const GameScr& screen = GameScr::gI();
    // cy is at the feet, so a character standing a little below the screen still shows its upper
    // part. Two body heights are allowed for that.
    return !isOutX() && cy >= screen.cmy && cy <= screen.cmy + screen.gH + 2 * ch;
}

bool Char::isCharInScreen(const Char& c) {
    const GameScr& screen = GameScr::gI();
    // Stricter than isPaint: hidden and invisible characters do not count, nor do feet less than
    // 10 pixels from the top or below the screen.
    return c.statusMe != A_HIDE && !c.isInvisiblez && isColumnInView(c.cx) && c.cy >= screen.cmy + 10 &&
           c.cy <= screen.cmy + screen.gH;
}

void Char::paint(mGraphics& g) {
    // Comes before the test for the screen, because this figure is drawn at xVBR and yVBR and not
    // at cx and cy.
    if (isVelbor && !isHide) {
        paintCharWithoutSkill(g);
        return;
    }
    if (isHide || isGorboHold || !isPaint() || (!me && GameScr::gI().notPaint))
        return;
    if (petFollow)
        petFollow->paint(g);
    paintMount1(g);
    const TileMap& map = TileMap::gI();
    // The pet and the first part of the mount are already drawn by now. The character itself is
    // left out while it teleports or is in the strip that isInWaypoint takes as an exit.
    if (isTeleport || (map.isInAirMap() && cy >= map.pxh - 48))
        return;
    paintHoldLines(g, *this);
    adornments.paintBehind(g, *this);
    paintGhost(g, *this);
    // The ghost is drawn before this test and so outlasts its character. Between the two flashes
    // of updateFastMove the character is not drawn.
    if (statusMe == A_HIDE || (moveFast && moveFast->steps > 0))
        return;
    PaintCharName_HP_MP_Overhead(g, *this);
    if (!isShowingSkill())
        guarded("Loi paint char without skill", [&] { paintCharWithoutSkill(g); });
    if (arr)
        arr->paint(g);
    if (dart)
        dart->paint(g);
    paintEffect(g, *this);
    paintMount2(g);
    adornments.paintFront(g, *this);
}

void Char::paintCharWithoutSkill(mGraphics& g) {
    if (isVelbor) {
        paintCharBody(g, xVBR, yVBR, cdir, cf, false);
        return;
    }
    if (!isInvisiblez) {
        paintCharBody(g, cx, cy + fy, cdir, cf, true);
    } else if (me) {
        // An invisible character is drawn for its own player only, as a small mark whose picture
        // changes for one tick in 50.
        SmallImage::drawSmallImage(g, gameTick() % 50 == 48 ? UNSEEN_BLINKING : UNSEEN, cx, cy - 18,
                                   mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
    }
    if (isLockAttack)
        SmallImage::drawSmallImage(g, SHACKLES, cx, cy, mGraphics::TRANS_NONE, StaticObj::BOTTOM_HCENTER);
}

void Char::paintCharWithSkill(mGraphics& g) {
    if (!isShowingSkill() || isVelbor || isWithdrawn(*this) || !isPaint())
        return;
    // The list is read unchecked, so the test of isShowingSkill above has to come first.
    const Table<SkillInfoPaint>& steps = *skillInfoPaint();
    // Shows the step before indexSkill. The clamp gives the first step for 0 and the last one for
    // an index past the end, and needs at least one step in the list.
    paintCharBody(g, cx, cy + fy, cdir, steps[std::clamp(indexSkill - 1, 0, steps.size() - 1)].status, true);
    for (const StepEffect& running : stepEffects) {
        if (!running.effect)
            continue;
        const EffectInfoPaint& frame = running.effect->arrEfInfo[running.frame];
        // Offsets count forward from the character, so cdir turns them to the left along with the
        // mirrored picture.
        SmallImage::drawSmallImage(g, frame.idImg, cx + cdir * (running.offset.x + frame.dx),
                                   cy + running.offset.y + frame.dy, facingTransform(cdir), StaticObj::VCENTER_HCENTER);
    }
}

void Char::paintCharBody(mGraphics& g, int x, int y, int dir, int frame, bool isPaintBag) {
    // An unknown pose becomes standing here, since the frame indexes CharInfo below.
    if (!CharInfo.has(frame))
        frame = Pose::STAND;
    const bool isDead = statusMe == A_DEAD;
    if (isPaintBag && !isDead) {
        // A figure that is only shown, as in a list, has no step to ask.
        requestBagImages();
        // For a bag not seen before, the entry has only just been made and may still be waiting
        // for its pictures.
        if (const auto pictures = ClanImage::shared().idImages.get(bag))
            paintBag(g, pictures->idImage, x, y, dir, true);
    }
    // The flare flickers, dropping out whenever every(4) holds.
    if (isDead && !every(4))
        g.drawImage(ItemMap::shared().imageFlare, x, y - ch - 11, StaticObj::VCENTER_HCENTER);
    const Point headCorner = partCorner(head, CharInfo[frame].head, x, y, dir);
    // The hat has a part behind the figure and one in front, so the figure has to be drawn between
    // the two calls. Its height follows the head of the pose, but its x stays that of the body.
    Adornments::paintHat_behind(g, *this, frame, {x, headCorner.y}, dir);
    if (isDead)
        paintDeadHead(g, *this, {x, y}, dir, frame);
    else
        paintFigure(g, getFHead(), body, leg, x, y, dir, frame);
    Adornments::paintHat_front(g, *this, frame, {x, headCorner.y}, dir);
    adornments.paintRedEye(g, *this, headCorner, dir);
    Adornments::paintPKFlag(g, *this, {x, y});
    for (const Ref<Effect>& effect : {conditions.eProtect, conditions.eDanhHieu}) {
        if (effect)
            effect->paint(g);
    }
}

void Char::paintBag(mGraphics& g, const Table<int>& pictures, int x, int y, int dir, bool isPaintChar) {
    adornments.paintBag(g, *this, pictures, x, y, dir, isPaintChar);
}

void Char::paintHead(mGraphics& g, int x, int y, int look) const {
    // Uses the head of the standing pose without the blinking frames of getFHead. A look of 0
    // faces right, other values left.
    const int image = partImageId(head, CharInfo[Pose::STAND].head.index);
    if (image >= 0)
        SmallImage::drawSmallImage(g, image, x, y, facingTransform(look == 0 ? 1 : -1), StaticObj::VCENTER_HCENTER);
}

void Char::paintShadow(mGraphics& g) const {
    const TileMap& map = TileMap::gI();
    if (isWithdrawn(*this) || isFlyUp || head == SHADOWLESS_HEAD || leg == SHADOWLESS_LEG || !map.bong)
        return;
    const Size size = map.bong->size();
    const int left = xSd - size.w / 2;
    int from = left;
    int to = left + size.w;
    if (!hangsShadowsOverDrops(map.mapID)) {
        // The shadow is cut where the neighbouring tile has no ground. With tiles of 24 and a
        // shadow 20 wide at xSd 50, the tile starts at 48 and the shadow at 40; without ground on
        // the left, only the 12 pixels from 48 on remain.
        const int tile = TileMap::tileXofPixel(xSd);
        if (!isGround(tile - 1, ySd + 1))
            from = std::max(from, tile);
        if (!isGround(tile + TileMap::size, ySd + 1))
            to = std::min(to, tile + TileMap::size);
    }
    // The source starts at the cut as well, so the remaining part keeps its place instead of
    // sliding sideways.
    g.drawRegion(map.bong, from - left, 0, to - from, size.h, mGraphics::TRANS_NONE, from, ySd,
                 mGraphics::LEFT | mGraphics::VCENTER);
}

} // namespace kav
