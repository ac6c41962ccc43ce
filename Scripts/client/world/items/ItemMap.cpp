/*
 * Moves and draws the items on the ground and removes them once they are picked up. A dropped item
 * hops, falls to its end point and rests, while one read from the server rests at once. Later
 * setPoint turns the item towards its picker, and update takes it out of `GameScr`'s vItemMap
 * after it has arrived. The one number `status` steers this course and also gives paint the height
 * of the hop.
 */
#include "client/world/items/ItemMap.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Streams.h"
#include "client/platform/mGraphics.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int FALL_SPEED = 5;
constexpr int HOP_HEIGHT = 12;
constexpr int RING_POINTS = 120;
constexpr int AURA_CYCLE = 40;
constexpr int AURA_SPARK_EFFECT = 114;
constexpr int FOCUS_MARKER_Y = 24; ///< In `Mob::Shared::imgHP`.

/// One step along an axis. A step of 0 goes the whole way.
int stepTowards(int from, int to, int step) {
    // The shift in setPoint yields 0 for distances of 0 to 3, so without this jump an item that
    // close would never arrive and never be removed.
    if (step == 0)
        return to;
    // The clamp stops uneven distances from overshooting: from 100 to 111 the step is 2, and the
    // sixth step ends at 111 instead of 112.
    return step > 0 ? std::min(from + step, to) : std::max(from + step, to);
}

} // namespace

ItemMap::Shared::Shared()
    : imageFlare(GameCanvas::loadImage("/mainImage/flare.png")),
      imageAuraItem1(GameCanvas::loadImage("/mainImage/auraItem1.png")),
      imageAuraItem2(GameCanvas::loadImage("/mainImage/auraItem2.png")),
      imageAuraItem3(GameCanvas::loadImage("/mainImage/auraItem3.png")) {}

ItemMap::Shared& ItemMap::shared() {
    return perClient<Shared>();
}

// `status` stays DROPPED, so update plays the hop before vy lets the item fall. The template must
// be known, because isAuraItem and paint use it unchecked; read and drop test for that first.
ItemMap::ItemMap(int id, int itemTemplateID, int fromY, Point to)
    : template_(ItemTemplates::get(itemTemplateID)), itemMapID(id), x(to.x), y(fromY), xEnd(to.x), yEnd(to.y),
      vy(FALL_SPEED), ringCentre(to) {}

ItemMap::ItemMap(int owner, int id, int itemTemplateID, Point at, int ringRadius)
    : template_(ItemTemplates::get(itemTemplateID)), itemMapID(id), playerId(owner), x(at.x), y(at.y), xEnd(at.x),
      yEnd(at.y), status(RESTING), ringCentre(at), rO(ringRadius) {}

Ref<ItemMap> ItemMap::read(myReader& reader) {
    const int id = reader.readShort();
    const int templateId = reader.readShort();
    // Braces evaluate from left to right, so x is read before y. Arguments of a plain function
    // call would have no such order.
    const Point at{reader.readShort(), reader.readShort()};
    const int owner = reader.readInt();
    const int radius = owner == OWNER_WITH_RING ? reader.readShort() : 0;
    return ItemTemplates::get(templateId) ? makeRef<ItemMap>(owner, id, templateId, at, radius) : nullptr;
}

void ItemMap::drop(int id, int itemTemplateID, int fromY, Point to, int owner) {
    if (!ItemTemplates::get(itemTemplateID))
        return;
    const auto item = makeRef<ItemMap>(id, itemTemplateID, fromY, to);
    item->playerId = owner;
    GameScr::gI().vItemMap.addElement(item);
}

Ref<ItemMap> ItemMap::find(int id) {
    return GameScr::gI().vItemMap.find([&](const ItemMap& item) { return item.itemMapID == id; });
}

bool ItemMap::isAuraItem() const {
    return template_->type == Item::TYPE_AURA;
}

// Aims from the current position, so a hop or fall still under way is cut short. A distance of 40
// gives steps of 10: four updates of flight, then removal on the fifth.
void ItemMap::setPoint(int toX, int toY) {
    xEnd = toX;
    yEnd = toY;
    vx = (xEnd - x) >> 2;
    vy = (yEnd - y) >> 2;
    status = PICKED;
}

void ItemMap::update() {
    if (status == PICKED && x == xEnd && y == yEnd) {
        const auto me = Char::myCharz();
        // Without this the focus would stay on an item that is no longer on the map.
        if (me->itemFocus == this)
            me->itemFocus = nullptr;
        GameScr::gI().vItemMap.removeElement(this);
        return;
    }
    if (status >= RESTING) {
        x = stepTowards(x, xEnd, vx);
        y = stepTowards(y, yEnd, vy);
    } else {
        // `status` runs through -4, -8 and -12 while paint lifts the picture by that much. At -16
        // the hop ends: y itself takes over the 12 pixels, and the fall starts from there.
        status -= 4;
        if (status < -HOP_HEIGHT) {
            status = RESTING;
            y -= HOP_HEIGHT;
        }
    }
    if (isAuraItem())
        updateAura();
}

void ItemMap::updateAura() {
    count = (count + 1) % RING_POINTS;
    countAura = (countAura + 1) % AURA_CYCLE;
    // Sparks come at every tenth point of the ring, twelve in a full turn.
    if (count % 10 == 0 && !GameCanvas::gI().lowGraphic)
        ServerEffect::addServerEffect(AURA_SPARK_EFFECT, x - 5, y - 30, 1);
}

void ItemMap::paintAuraItemEff(mGraphics& g) const {
    if (!isAuraItem() || GameCanvas::gI().lowGraphic)
        return;
    // Each of the 120 points stands for 3 degrees, and sine and cosine are scaled by 1024. At
    // count 30 the angle is 90, which puts the dot rO - 3 pixels above the centre.
    const int angle = count * (360 / RING_POINTS);
    const Point dot = ringCentre + Point{rO * Res::cos(angle) / 1024, 3 - rO * Res::sin(angle) / 1024};
    if (countAura > AURA_CYCLE / 2)
        SmallImage::drawSmallImage(g, template_->iconID, dot.x, dot.y, 0, StaticObj::BOTTOM_HCENTER);
    else
        g.drawImage(shared().imageAuraItem3, dot.x, dot.y, StaticObj::BOTTOM_HCENTER);
}

void ItemMap::paint(mGraphics& g) const {
    const Shared& images = shared();
    // RESTING and PICKED are positive, so min keeps them from shifting the picture.
    const int bottom = y + 3 + std::min(status, 0);
    if (isAuraItem()) {
        g.drawImage(TileMap::gI().bong, x + 3, y, StaticObj::VCENTER_HCENTER);
        g.drawImage(countAura > 9 ? images.imageAuraItem2 : images.imageAuraItem1, x, bottom,
                    StaticObj::BOTTOM_HCENTER);
    } else {
        if (gameTick() % 4 == 0)
            g.drawImage(images.imageFlare, x, y + status + 13, StaticObj::BOTTOM_HCENTER);
        SmallImage::drawSmallImage(g, template_->iconID, x, bottom, 0, StaticObj::BOTTOM_HCENTER);
    }
    if (status != PICKED && Char::myCharz()->itemFocus == this)
        g.drawRegion(Mob::shared().imgHP, 0, FOCUS_MARKER_Y, 9, 6, 0, x, y - 17, StaticObj::VCENTER_HCENTER);
}

} // namespace kav
