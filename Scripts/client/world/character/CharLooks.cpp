/*
 * Decides which head, body, leg and bag a character is drawn with, and keeps its attached effects
 * and the place of its shadow. Defaults by race come first, and worn items then replace them.
 * Another look can be tried on over the real one: setPartOld remembers the four parts, setPartTemp
 * swaps in others and resetPartTemp restores them, in that order. A part number of -1 means no
 * change.
 */
#include "client/login/CreateCharScr.h"
#include "client/net/Service.h"
#include "client/ui/panel/ClanImage.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharSteps.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/Effect.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"

namespace kav {

namespace {

constexpr int STEPS_PER_HEAD_FRAME = 4;
constexpr int SHADOW_PROBES = 30;

/// A pet's race is never sent, so it goes by its hair.
int raceOfLooks(const Char& c) {
    const Char::Shared& all = Char::shared();
    // A race without a default body counts as 0. The result also indexes defaultLeg, so both
    // tables must cover the same races.
    if (all.myPet != &c && all.myPet2 != &c)
        return CreateCharScr::defaultBody.has(c.cgender) ? c.cgender : 0;
    for (int race = 0; race < CreateCharScr::hairID.size(); ++race) {
        if (CreateCharScr::hairID[race].contains(c.head))
            return race;
    }
    return 0;
}

void tryOn(int& part, int other) {
    if (other != -1)
        part = other;
}

} // namespace

void Char::setDefaultPart() {
    setDefaultWeapon();
    setDefaultBody();
    setDefaultLeg();
}

void Char::setDefaultBody() {
    body = CreateCharScr::defaultBody[raceOfLooks(*this)];
}

void Char::setDefaultLeg() {
    leg = CreateCharScr::defaultLeg[raceOfLooks(*this)];
}

void Char::wearItems(Table<Ref<Item>> items) {
    arrItemBody = std::move(items);
    // Starting from the defaults makes a slot without an item fall back to the race's look instead
    // of keeping the part worn before. Null entries are skipped, and of two items of one type the
    // later wins.
    setDefaultPart();
    for (const Ref<Item>& item : arrItemBody) {
        if (item && item->template_->type == Item::TYPE_AO)
            body = item->template_->part;
        else if (item && item->template_->type == Item::TYPE_QUAN)
            leg = item->template_->part;
    }
}

void Char::setPartOld() {
    headTemp = head;
    bodyTemp = body;
    legTemp = leg;
    bagTemp = bag;
}

void Char::setPartTemp(int newHead, int newBody, int newLeg, int newBag) {
    tryOn(head, newHead);
    tryOn(body, newBody);
    tryOn(leg, newLeg);
    tryOn(bag, newBag);
}

void Char::resetPartTemp() {
    // A remembered look without a bag has -1 there too, and a bag that was only tried on must go.
    if (headTemp != -1)
        bag = bagTemp;
    setPartTemp(headTemp, bodyTemp, legTemp, bagTemp);
    // With all four at -1 a second call changes nothing, the bag included.
    headTemp = bodyTemp = legTemp = bagTemp = -1;
}

void Char::wearBag(int id) {
    const auto isBackEffect = [](int effectId) {
        return effectId >= Effect::FIRST_BACK_ITEM && effectId <= Effect::LAST_BACK_ITEM;
    };
    bag = id;
    // Done before the early return, so that changing to a bag without an effect also takes away
    // the former bag's effect.
    vEffChar.removeIf([&](const Effect& effect) { return isBackEffect(effect.effId); });
    if (!isBackEffect(id))
        return;
    auto effect = makeRef<Effect>(id, refOf(this), 2, Effect::FOREVER, 10, 1);
    effect->typeEff = Effect::CHAR_PET_EFF;
    addEffChar(effect);
}

void Char::requestBagImages() const {
    if (bag < 0 || statusMe == A_DEAD)
        return;
    auto& known = ClanImage::shared().idImages;
    if (known.containsKey(bag))
        return;
    // The empty entry goes in before the request. paintCharBody calls this at each drawing, and
    // the known key keeps it from asking again while the answer is on its way.
    known.put(bag, makeRef<ClanImage>());
    Service::gI().requestBagImage(bag);
}

int Char::getAvatar(int headId) {
    const Shared& all = shared();
    for (int i = 0; i < all.idHead.size(); ++i) {
        // idHead and idAvatar run in parallel; a head whose row has no avatar gives -1, like an
        // unknown head.
        if (all.idHead[i] == headId)
            return all.idAvatar.valueOr(i, -1);
    }
    return -1;
}

int Char::getFHead() const {
    for (const Table<int>& frames : GameData::gI().Arr_Head_2Fr) {
        // The first picture of a row is the head number itself. With two pictures, fHead 0 to 3
        // shows the first, 4 to 7 the second, and 8 the first again.
        if (frames[0] == head)
            return frames[fHead / STEPS_PER_HEAD_FRAME % frames.size()];
    }
    return head;
}

bool Char::isCharBodyImageID(int id) const {
    // paintHead takes a negative image number as no image, so a negative id is refused before it
    // could match such a part.
    return id >= 0 && std::any_of(CharInfo.begin(), CharInfo.end(), [&](const BodyFrame& frame) {
               return partImageId(head, frame.head.index) == id || partImageId(leg, frame.leg.index) == id ||
                      partImageId(body, frame.body.index) == id;
           });
}

void Char::createShadow(int x, int y, int life) {
    shadowX = x;
    shadowY = y;
    shadowLife = life;
}

void Char::updateShadown() {
    xSd = cx;
    ySd = cy;
    if (isOnGround())
        return;
    // Looks down one tile at a time and snaps to the edge of the first ground tile. When 30 tiles
    // hold no ground, the shadow stays 30 tiles below the character.
    for (int probe = 0; probe < SHADOW_PROBES; ++probe) {
        ySd += TileMap::size;
        if (isGround(xSd, ySd)) {
            ySd = TileMap::tileYofPixel(ySd);
            return;
        }
    }
}

void Char::addEffChar(Ref<Effect> effect) {
    // Adding an id that is already there replaces the effect instead of doubling it.
    removeEffChar(0, effect->effId);
    vEffChar.addElement(std::move(effect));
}

void Char::removeEffChar(int kind, int id) {
    // Kind -1 empties the whole list and ignores the id.
    if (kind == -1)
        vEffChar.removeAllElements();
    else
        vEffChar.removeElement(getEffById(id));
}

Ref<Effect> Char::getEffById(int id) const {
    return vEffChar.find([&](const Effect& effect) { return effect.effId == id; });
}

} // namespace kav
