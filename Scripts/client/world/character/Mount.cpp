/*
 * Moves and draws the mount that carries a flying character. choose turns a number into a kind,
 * and setMountIsStart calls the mount once the rider is high and far enough from where it left the
 * ground. From then on update takes it through flying in, being ridden and flying off, using three
 * flags as its state. Painting is split in two so that the rider can be drawn between the back and
 * the front layer.
 */
#include "client/world/character/Mount.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/FrameImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/EffectData.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {

namespace {

// Picture rows by step, running from 0 up to 2 and back so that the wings do not jump when the
// cycle repeats.
constexpr FixedTable WING_BEAT{0, 0, 1, 1, 2, 2, 1, 1};
constexpr FixedTable SPECIAL_FRAMES{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2};
constexpr int FIRST_VIP = 349, LAST_VIP = 351, EVENT = 396, SPECIAL = 532;
constexpr int ARRIVAL_SPEED = 30;
constexpr int DEPARTURE_SPEED = 20;
constexpr Size RACE_FRAME{50, 40};
constexpr Size EVENT_FRAME{60, 60};

enum Layer { BEHIND, FRONT };

/// Every picture faces left; a null one is a layer that the mount does not have.
struct MountPictures {
    using Layers = FixedTable<Ref<Image>, 2>;

    static Ref<Image> load(const char* name) {
        return GameCanvas::loadImage(text::concat("/mainImage/myTexture2d", name, ".png"));
    }

    FixedTable<Layers, 3> ofRace{
        {{{nullptr, load("thucuoi10")}}, {{load("thucuoi20"), load("thucuoi21")}}, {{load("thucuoi30"), nullptr}}}};
    FixedTable<Layers, 3> vip{
        {{{nullptr, load("thucuoi11")}}, {{load("thucuoi22"), load("thucuoi23")}}, {{load("thucuoi31"), nullptr}}}};
    Layers event{{load("canhrong"), load("rong")}};
};

// This and rightOfView lie outside the screen, so a mount placed there enters from beyond the
// edge. With the view at 200 and a width of 320 they are 100 and 570.
int leftOfView() {
    return GameScr::gI().cmx - 100;
}

int rightOfView() {
    return GameScr::gI().cmx + GameCanvas::gI().w + 50;
}

} // namespace

// Numbers from ID_NEW_MOUNT up are sheets and are kept in idMount; for the others idMount is -1
// and the kind says enough. The number -1 ends up as OfRace, so test isHaveMount before relying on
// the kind.
void Mount::choose(int number) {
    isHaveMount = number != -1;
    idMount = number >= ID_NEW_MOUNT ? number : -1;
    if (number >= ID_NEW_MOUNT)
        kind = Kind::Sheet;
    else if (number >= FIRST_VIP && number <= LAST_VIP)
        kind = Kind::Vip;
    else
        kind = number == EVENT ? Kind::Event : number == SPECIAL ? Kind::Special : Kind::OfRace;
}

bool Mount::checkHaveMount(const Char& rider) {
    for (const Ref<Item>& item : rider.arrItemBody) {
        if (!item)
            continue;
        const ItemTemplate& worn = *item->template_;
        if (worn.type == Item::TYPE_MOUNT || worn.type == Item::TYPE_MOUNT_VIP) {
            // The first mount among the worn items decides. One with a part number is drawn from
            // sheets, so part 7 becomes 30007; one without is known by its item id.
            choose(worn.part >= 0 ? ID_NEW_MOUNT + worn.part : worn.id);
            return true;
        }
    }
    choose(-1);
    return false;
}

// Worn items are checked for the own character only; for others isHaveMount stays as it was set
// before.
void Mount::setMountIsStart(const Char& rider) {
    if (rider.me)
        isHaveMount = checkHaveMount(rider) && !TileMap::gI().isVoDaiMap();
    if (!isHaveMount)
        return;
    // Map y grows downwards, so this is the height above the ground point. Up to 20 the start
    // point moves along with the rider.
    const int height = rider.ySd - rider.cy;
    if (height <= 20)
        xChar = rider.cx;
    // The distance stops being measured once it reaches 100, so turning back in the air does not
    // reduce it again.
    if (xdis <= 99)
        xdis = std::abs(xChar - rider.cx);
    // A rider who left the ground at x 100 gets the mount at x 170 if the height is at least 31.
    // The flags prevent a second call while one is under way.
    if (xdis >= 70 && height >= 31 && !isStartMount && !isEndMount)
        setMount(rider);
}

void Mount::setMount(const Char& rider) {
    gender_ = rider.cgender;
    dir_ = rider.cdir;
    // The mount starts behind the rider and catches up in the direction it faces.
    xMount = dir_ == 1 ? leftOfView() : rightOfView();
    yMount = rider.cy;
    dxMount = dir_ == 1 ? -33 : -19;
    dyMount = -17;
    frameMount = frameNewMount = 0;
    isStartMount = true;
    isMount = isEndMount = false;
}

void Mount::update(Char& rider) {
    frameMount = (frameMount + 1) % WING_BEAT.size();
    frameNewMount = (frameNewMount + 1) % 1001;
    // The kind can change in mid-flight.
    if (isStartMount && kind == Kind::Special)
        Mob::loadFrameData(Mob::MOUNT_TEMPLATE);
    // isStartMount stays set during the ride, so isMount has to be tested first or the mount would
    // keep flying in.
    if (isMount) {
        carry(rider);
    } else if (isStartMount) {
        flyIn(rider);
    } else if (isEndMount) {
        flyOff();
    } else {
        xMount = leftOfView();
        yMount = GameScr::gI().cmy - 100;
    }
}

void Mount::flyIn(const Char& rider) {
    yMount = rider.cy;
    // Multiplying by the direction makes the gap positive on either side: facing left with the
    // mount at 600 and the rider at 500 it is 100, so the mount moves to 570. A gap below 30, or a
    // rider already passed, lets it arrive at once.
    if ((rider.cx - xMount) * dir_ >= ARRIVAL_SPEED) {
        xMount += dir_ * ARRIVAL_SPEED;
        return;
    }
    xMount = rider.cx;
    isMount = true;
}

void Mount::carry(Char& rider) {
    // Near the ground the ride ends. Clearing xdis means a new distance must be flown before the
    // next call.
    if (rider.ySd - rider.cy <= 23) {
        isStartMount = isMount = false;
        isEndMount = true;
        xdis = 0;
    }
    rider.cf = rider.cp1 % 15 > 4 ? Pose::BREATHE : Pose::STAND;
    dir_ = rider.cdir;
    dxMount = dir_ != 1 ? -19 : kind == Kind::Event ? -38 : -31;
    Adornments::updateSuperEff(rider);
    dyMount = rider.skillInfoPaint() ? -15 : -17;
    xMount = rider.cx;
    yMount = rider.cy;
}

// dir_ keeps the last riding direction, so the mount leaves ahead of the rider and stays in this
// state until it is past the edge.
void Mount::flyOff() {
    xMount += dir_ * DEPARTURE_SPEED;
    if (dir_ == 1 ? xMount > rightOfView() : xMount < leftOfView())
        isEndMount = false;
}

bool Mount::isShown() const {
    const int left = GameScr::gI().cmx;
    return (isStartMount || isEndMount) && xMount > left && xMount < left + GameCanvas::gI().w;
}

// A special mount has no back layer; paintFront draws it whole.
void Mount::paintBehind(mGraphics& g, const Char& rider) const {
    if (isShown() && kind != Kind::Special)
        paintLayer(g, rider, BEHIND);
}

void Mount::paintFront(mGraphics& g, const Char& rider) {
    if (!isShown())
        return;
    if (kind == Kind::Special)
        paintSpecial(g, rider);
    else
        paintLayer(g, rider, FRONT);
}

void Mount::paintLayer(mGraphics& g, const Char& rider, int layer) const {
    // The direction is negated because the pictures face left.
    const int transform = facingTransform(-dir_);
    if (kind == Kind::Sheet) {
        // The id 30005 with the front layer gives "mount_5_1".
        const auto sheet = mSystem::getFraImage(text::concat("mount_", idMount - ID_NEW_MOUNT, "_", layer));
        // A sheet that is missing or has no frames draws nothing, which also avoids a division by
        // zero below.
        if (sheet && sheet->nFrame > 0) {
            sheet->drawFrame(frameNewMount / 2 % sheet->nFrame, xMount, yMount + rider.fy, transform,
                             StaticObj::VCENTER_HCENTER, g);
        }
        return;
    }
    const auto& pictures = perClient<MountPictures>();
    const bool isEvent = kind == Kind::Event;
    // The event mount looks the same for everyone; the other two sets are chosen by gender_, which
    // may have no pictures.
    if (!isEvent && !pictures.ofRace.has(gender_))
        return;
    const auto& layers = isEvent ? pictures.event : (kind == Kind::Vip ? pictures.vip : pictures.ofRace)[gender_];
    const Size size = isEvent ? EVENT_FRAME : RACE_FRAME;
    g.drawRegion(layers[layer], 0, WING_BEAT[frameMount] * size.h, size.w, size.h, transform, xMount + dxMount,
                 yMount + dyMount + rider.fy, 0);
}

// The step advances with each painting, not in update, which is why this method is not const.
// Nothing is drawn until the monster's data is there; update asks for it while the mount is
// called.
void Mount::paintSpecial(mGraphics& g, const Char& rider) {
    specialStep_ = (specialStep_ + 1) % SPECIAL_FRAMES.size();
    const auto kindOfMonster = GameData::gI().arrMobTemplate.valueOr(Mob::MOUNT_TEMPLATE);
    if (kindOfMonster && kindOfMonster->data) {
        kindOfMonster->data->paintFrame(g, SPECIAL_FRAMES[specialStep_], xMount - 8 * rider.cdir, yMount + 35,
                                        rider.cdir == 1 ? EffectData::PLAIN : EffectData::MIRRORED, 0);
    }
}

} // namespace kav
