/*
 * Keeps and draws the characters that stand on a map to be talked to, along with objects such as
 * the chest, the zone sign and NPCs shown as one picture. An Npc is a Char with a template, and
 * the template's ID decides how it is updated, painted and labelled. update runs the character's
 * own step and then picks a task marker, which paint draws above the figure; names are painted by
 * a separate call. The break-up of the sealed boss runs on state in shared(), not in the NPC
 * itself.
 */
#include "client/world/monsters/Npc.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/panel/Panel.h"
#include "client/world/WorldView.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int CHEST_PICTURE = 265;
constexpr int ZONE_SIGN_PICTURE = 545;
/// The arena, whose NPCs are spectators.
constexpr int ARENA_MAP = 51;
constexpr int OTHER_NAMELESS_MAP = 113;

// Task markers, as indices of `GameData::efs`.
constexpr int MARK_NEW_TASK = 57;
constexpr int MARK_LAST_STEP = 62;
constexpr int MARK_TALK_TO = 98;
// Indexed by class ID, with an entry for 0 that matches no template: classes 3 and 4 both lead to
// template 10.
constexpr FixedTable MASTER_OF_CLASS{-1, 9, 9, 10, 10, 11, 11};

/// Where a figure's name and arrow stand, against those of a figure of the usual size.
Point labelOffset(int templateId) {
    // A negative y lifts the label, so the giant's stands 32 pixels higher.
    constexpr int GIANT = 47;
    constexpr FixedTable TALL{28, 41};
    if (templateId == GIANT)
        return {0, -32};
    return TALL.contains(templateId) ? Point{3, -12} : Point{};
}

bool isPictureNpc(int templateId) {
    return templateId == Npc::SEALED_BOSS || templateId == Npc::GROWING_PICTURE;
}

Ref<NpcTemplate> templateOf(int id) {
    if (const auto known = GameData::gI().arrNpcTemplate.valueOr(id))
        return known;
    // An unknown ID gets an empty template with no body parts, so template_ is never null and
    // needs no check elsewhere.
    const auto blank = makeRef<NpcTemplate>();
    blank->npcTemplateId = id;
    blank->headId = blank->bodyId = blank->legId = -1;
    return blank;
}

/// The marker that the own task puts on an NPC; -1 for none.
int taskMarkerOf(int templateId) {
    const auto me = Char::myCharz();
    const Ref<Task>& task = me->taskMaint;
    const int classId = me->nClass ? me->nClass->classId : 0;
    // During tasks 9 and 10 the master of the own class is judged by these rules alone and never
    // gets the talk marker.
    if ((me->ctaskId == 9 || me->ctaskId == 10) && classId >= 1 && MASTER_OF_CLASS.has(classId) &&
        MASTER_OF_CLASS[classId] == templateId) {
        if (!task)
            return MARK_NEW_TASK;
        // The index counts from 0: with three steps the marker appears at index 2.
        return task->index + 1 == task->subNames.size() ? MARK_LAST_STEP : -1;
    }
    return task && !task->subNames.empty() && GameScr::gI().getTaskNpcId() == templateId ? MARK_TALK_TO : -1;
}

} // namespace

Npc::Shared& Npc::shared() {
    return perClient<Shared>();
}

// Removing the markers is enough to refresh them, because update chooses again for an NPC that has
// none.
void Npc::clearEffTask() {
    for (const Ref<Npc> npc : GameScr::gI().vNpc) {
        npc->effTask = nullptr;
        npc->indexEffTask = -1;
    }
}

Npc::Npc(int id, int status, int x, int y, int kind, int portrait)
    : template_(templateOf(kind)), npcId(id), avatar(portrait) {
    statusMe = status;
    cx = xSd = x;
    cy = ySd = y;
}

int Npc::templateId() const {
    return template_->npcTemplateId;
}

void Npc::setStatus(int index, int countdown) {
    duaHauIndex = index;
    seconds = countdown;
    // Starting the clock now gives the first second its full length.
    lastSecond = mSystem::currentTimeMillis();
}

void Npc::hide() {
    statusMe = A_HIDE;
    Char::shared().chatPopup = nullptr;
}

void Npc::countDown() {
    if (Util::hasSecondPassed(lastSecond))
        seconds = std::max(seconds - 1, 0);
}

void Npc::update() {
    if (templateId() == GROWING_PICTURE)
        countDown();
    if (templateId() == SEALED_BOSS && shared().gorboEff)
        updateSealedBoss();
    if (isShadown)
        updateShadown();
    // The frame is saved before Char::update, which may change it; the arena animation below has
    // to alternate from the frame shown last.
    const int lastFrame = cf;
    Char::update();
    // After the character's step, which drops a marker at its last frame: otherwise it would flicker.
    if (!effTask)
        chooseTaskMarker();
    if (TileMap::gI().mapID == ARENA_MAP) {
        cdir = cx <= myCharz()->cx ? 1 : -1;
        // Spectators with an even template ID switch between two poses on each update, while the
        // others keep the frame from Char::update.
        if (templateId() % 2 == 0)
            cf = lastFrame == Pose::STAND ? Pose::BREATHE : Pose::STAND;
    }
}

void Npc::chooseTaskMarker() {
    // For a marker of -1 the lookup yields no effect, so the NPC stays without one and is asked
    // again on the next update.
    effTask = GameData::gI().efs.valueOr(taskMarkerOf(templateId()));
    if (effTask)
        indexEffTask = 0;
}

void Npc::updateSealedBoss() {
    auto& effects = EffecMn::gI();
    if (gameTick() % 3 == 0)
        effects.playOnce(Effect::DUST, cx + Res::random(-50, 50), cy);
    if (gameTick() % 15 == 0) {
        const Point at{cx + Res::random(-5, 5), cy + Res::random(-90, 0)};
        effects.playOnce(Effect::EXPLOSION, at.x, at.y);
    }
    // The counter triggers the burst of power once, at 100, and ends the scene ten updates later.
    const int elapsed = ++shared().tGorboEff;
    if (elapsed == 100)
        GameScr::gI().activeSuperPower(cx, cy);
    if (elapsed >= 110) {
        // Clearing the shared state stops the scene and resets the counter to 0 for a later one.
        shared() = {};
        // The tree's template has no figure, and this one's is shared with other NPCs.
        template_ = makeRef<NpcTemplate>(*template_);
        template_->npcTemplateId = MAGIC_TREE;
    }
}

bool Npc::isFocused() const {
    return myCharz()->npcFocus == this;
}

bool Npc::isDrawn() const {
    return !Char::shared().isLoadingMap && !isHide && isPaint() && statusMe != A_HIDE;
}

void Npc::paint(mGraphics& g) {
    if (!isDrawn())
        return;
    // An NPC that can be fought is drawn like any other character, without the NPC's shadow, arrow
    // or task marker.
    if (cTypePk != PK_NORMAL) {
        Char::paint(g);
        return;
    }
    const int kind = templateId();
    // The magic tree has nothing to draw here, not even a shadow or marker.
    if (kind == MAGIC_TREE)
        return;
    if (isPictureNpc(kind)) {
        paintPicture(g);
        paintTaskMarker(g, cx, cy);
        return;
    }
    g.drawImage(TileMap::gI().bong, cx, cy, StaticObj::VCENTER_HCENTER);
    if (kind == CHEST) {
        SmallImage::drawSmallImage(g, CHEST_PICTURE, cx, cy, 0, StaticObj::BOTTOM_HCENTER);
        if (isFocused())
            Mob::paintFocusArrow(g, cx, cy - ch + 4);
    } else if (kind == ZONE_SIGN) {
        const mFont font = mFont::tahoma_7b_white;
        SmallImage::drawSmallImage(g, ZONE_SIGN_PICTURE, cx, cy + 5, 0, StaticObj::BOTTOM_HCENTER);
        if (isFocused())
            Mob::paintFocusArrow(g, cx, cy - ch - 9);
        font.drawString(g, std::to_string(TileMap::gI().zoneID), cx, cy - ch - font.getHeight() + 19, mFont::CENTER);
    } else {
        paintFigure(g);
    }
    paintTaskMarker(g, cx, cy - (kind == CHEST ? 60 : 65));
}

void Npc::paintPicture(mGraphics& g) const {
    if (pictureId() < 0)
        return;
    const mFont font = mFont::tahoma_7b_white;
    // The top lies ch above the picture's upper edge; the arrow and the countdown are placed from
    // it.
    const int top = cy - smallImageSize(pictureId()).h - ch;
    // A random shift of up to one pixel to either side makes the picture tremble, while its label
    // stays still.
    SmallImage::drawSmallImage(g, pictureId(), cx + Res::paintRandom(-1, 1), cy, 0, StaticObj::BOTTOM_HCENTER);
    if (isFocused())
        Mob::paintFocusArrow(g, cx, top + 7);
    font.drawString(g, CorvidUtil::getTime(seconds), cx, top - font.getHeight() - (isFocused() ? 20 : 12),
                    mFont::CENTER, mFont::tahoma_7b_dark);
}

void Npc::paintFigure(mGraphics& g) const {
    paintAura(g, false);
    paintAura(g, true);
    // The namespace must be written out, because the member function of the same name hides the
    // free one.
    kav::paintFigure(g, template_->headId, template_->bodyId, template_->legId, cx, cy, cdir, cf);
    // The arrow gives way to an open chat popup and isn't shown on spectators in the arena.
    if (isFocused() && TileMap::gI().mapID != ARENA_MAP && !ChatPopup::shared().currChatPopup) {
        const Point offset = labelOffset(templateId());
        Mob::paintFocusArrow(g, cx + offset.x, cy - ch - 7 + offset.y);
    }
}

void Npc::paintAura(mGraphics& g, bool inFront) const {
    const auto& canvas = GameCanvas::gI();
    // Low graphics drops only the layer with inFront set; an open panel hides both.
    if (!Char::shared().isPaintAura || idAura < 0 || canvas.panel->isShow || (inFront && canvas.lowGraphic))
        return;
    const auto aura = mSystem::getFraImage(text::concat("aura_", idAura, inFront ? "_1" : "_0"));
    if (aura && aura->nFrame > 0) {
        // Each frame lasts four ticks, so an aura of 6 frames repeats after 24.
        aura->drawFrame(canvas.gameTick / 4 % aura->nFrame, cx, cy + (inFront ? 2 : 0),
                        cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, StaticObj::BOTTOM_HCENTER, g);
    }
}

void Npc::paintTaskMarker(mGraphics& g, int x, int y) const {
    if (!effTask || effTask->arrEfInfo.empty())
        return;
    // An index outside the effect falls back to its first step; the check for an empty effect
    // above makes sure that there is one.
    const EffectInfoPaint& step = effTask->arrEfInfo[effTask->arrEfInfo.has(indexEffTask) ? indexEffTask : 0];
    SmallImage::drawSmallImage(g, step.idImg, x + step.dx, y + step.dy, 0, StaticObj::VCENTER_HCENTER);
}

// Focus usually raises the name to make room for the arrow. The label offset is subtracted because
// it is negative for tall figures: an unfocused giant's name stands at ch + 8 + 32.
int Npc::nameHeight() const {
    const bool focused = isFocused();
    if (templateId() == CHEST)
        return ch + (focused ? 5 : 3);
    if (templateId() == ZONE_SIGN)
        return ch + (focused ? 16 : 8);
    if (isPictureNpc(templateId()))
        return smallImageSize(pictureId()).h + ch - (focused ? 0 : 8);
    return ch + (focused ? 15 : 8) - labelOffset(templateId()).y;
}

void Npc::paintName(mGraphics& g) const {
    const int kind = templateId();
    const int map = TileMap::gI().mapID;
    const bool isFigure = kind != CHEST && kind != ZONE_SIGN && !isPictureNpc(kind);
    // On the two nameless maps only figures lose their names; the chest, the sign and the picture
    // NPCs keep theirs.
    if (!isDrawn() || kind == MAGIC_TREE || (isFigure && (map == ARENA_MAP || map == OTHER_NAMELESS_MAP)))
        return;
    const mFont font = mFont::tahoma_7b_yellow;
    const std::string name = ModFunc::GI().isShowID ? text::concat("[", kind, "] ", template_->name) : template_->name;
    font.drawString(g, name, cx + labelOffset(kind).x, cy - nameHeight() - font.getHeight(), mFont::CENTER,
                    mFont::tahoma_7_grey);
}

void Npc::paintHead(mGraphics& g, int x, int y) const {
    const int transform = cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
    // A template without a head gives a negative picture ID, and then nothing is drawn.
    if (const int picture = partImageId(template_->headId, CharInfo[Pose::STAND].head.index); picture >= 0)
        SmallImage::drawSmallImage(g, picture, x, y, transform, StaticObj::BOTTOM_HCENTER);
}

} // namespace kav
