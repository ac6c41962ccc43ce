/*
 * Plays frame animations on the map or on a character, from frame sets cached by id and shared
 * between effects. A set absent from the resources is cached empty and requested from the server;
 * until its sheet arrives, update holds its effects back, spectators excepted. After that each
 * update moves t through the sequence, looks up currFrame and, at the end, lets finishPlay choose
 * between another round and removal. The caches sit in one Shared per client.
 */
#include "client/world/effects/Effect.h"

#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/EffectData.h"

#include <utility>

namespace kav {

namespace {

constexpr int CACHED_MAP_SETS = 21;
/// The five kinds of spectator share one file, with two frames each.
constexpr int SPECTATOR_FILE = 106;
constexpr int SPECTATOR_CYCLE = 10;
constexpr int PET_EFFECT = 78;
constexpr int FIRST_FIREWORK = 62;
constexpr int LAST_FIREWORK = 65;
constexpr int NEAR_DISTANCE = 50;

bool isSpectator(int id) {
    return id >= Effect::KHANGIA1 && id <= Effect::KHANGIA5;
}

// Only sets that a map effect had to load count towards the limit; one already cached is not
// listed. Dropping the oldest takes it out of the cache alone, since running effects hold their
// own Ref.
Ref<EffectData> loadForMap(int id) {
    if (const auto cached = Effect::getEffDataById(id))
        return cached;
    auto& loaded = Effect::shared().lastEff;
    if (loaded.size() >= CACHED_MAP_SETS) {
        Effect::removeEffData(loaded[0]);
        loaded.removeAt(0);
    }
    loaded.push_back(id);
    return Effect::loadEffData(id);
}

} // namespace

Effect::Shared& Effect::shared() {
    return perClient<Shared>();
}

Ref<EffectData> Effect::getEffDataById(int id) {
    return shared().vEffData.find([&](const EffectData& data) { return data.ID == id; });
}

void Effect::addEffData(Ref<EffectData> data) {
    shared().vEffData.addElement(std::move(data));
}

void Effect::removeEffData(int id) {
    shared().vEffData.removeElement(getEffDataById(id));
}

int Effect::fileOf(int id) {
    return isSpectator(id) ? SPECTATOR_FILE : id;
}

Ref<EffectData> Effect::loadEffData(int id) {
    if (const auto cached = getEffDataById(id))
        return cached;
    const auto data = makeRef<EffectData>(id);
    if (!data->load(text::concat("/effectdata/", fileOf(id)))) {
        // Entries that are gone or have their sheet are swept out before the new one joins. The
        // empty set is cached below as well, so further effects with this id don't repeat the
        // request.
        auto& awaited = shared().awaited;
        std::erase_if(awaited.items(), [](const Link<EffectData>& set) { return !set || set->img; });
        awaited.push_back(data);
        Service::gI().getEffData(fileOf(id));
    }
    addEffData(data);
    return data;
}

bool Effect::isExistNewEff(int id) {
    return shared().newEff.contains(id);
}

Effect::Effect(int id, int atX, int atY, int onLayer, int plays, int loopCount)
    : effId(id), typeEff(id == PET_EFFECT ? CHAR_PET_EFF : LOOP_NORMAL), frames(loadForMap(id)), x(atX), y(atY),
      loop(plays), tLoop(loopCount), layer(onLayer) {
    if (!isExistNewEff(id))
        shared().newEff.push_back(id);
}

Effect::Effect(int id, const Ref<Char>& wearer, int onLayer, int plays, int loopCount, int stand)
    : effId(id), typeEff(id == PET_EFFECT ? CHAR_PET_EFF : CHAR), c(wearer), frames(loadEffData(id)), x(wearer->cx),
      y(wearer->cy), loop(plays), tLoop(loopCount), layer(onLayer), isStand(stand), trans(EffectData::UNSHIFTED) {}

const Table<int>& Effect::sequence() const {
    return typeEff == CHAR_PET_EFF ? frames->get(c ? c->statusMe : 0) : frames->arrFrame;
}

void Effect::update() {
    if (isSpectator(effId)) {
        // Each spectator owns two frames, shown for five updates each: id 44 gives 4 + t / 5, so
        // frame 4 for t 0 to 4 and frame 5 for t 5 to 9.
        currFrame = 2 * (effId - KHANGIA1) + t / (SPECTATOR_CYCLE / 2);
        t = (t + 1) % SPECTATOR_CYCLE;
        return;
    }
    if (!frames->img)
        return;
    const Table<int>& data = sequence();
    const int length = data.size();
    // Runs once, on the first update that has a sheet, as the sequence may still be empty before
    // that.
    if (!std::exchange(isGetTime, true))
        start(length);
    advance(length);

    if (t == length / 2 && effId >= FIRST_FIREWORK && effId <= LAST_FIREWORK)
        SoundMn::gI().playSound(x, y, SoundMn::FIREWORK, SoundMn::volume);
    currFrame = data.valueOr(t, currFrame);
    if (t < length - 1)
        isPaint = true;
    else
        finishPlay();
}

void Effect::start(int length) {
    if (length >= 2 && typeEff != LOOP_NORMAL)
        t = Res::random(0, length - 1);
    if (typeEff == NEAR_PLAYER && indexFrom <= indexTo)
        t = Res::random(indexFrom, indexTo);
}

void Effect::advance(int length) {
    if (typeEff == NEAR_PLAYER) {
        advanceNearPlayer(length);
        return;
    }
    if (t < length)
        ++t;
    if (typeEff == LOOP_TRANS && tLoop >= 1 && countPlay())
        trans = Res::random(0, 2);
    if (c)
        followCharacter();
}

void Effect::advanceNearPlayer(int length) {
    const Rect near = Rect{x, y, 0, 0}.grown(NEAR_DISTANCE);
    // With an idle loop of 4 to 10, a player close by at t 7 moves it to 10 and on to 11, out of
    // the loop and through to the end; otherwise reaching 10 leads back to 4.
    if (indexFrom < t && t < indexTo && near.contains(Char::myCharz()->position())) {
        isNearPlayer = true;
        t = indexTo;
    }
    if (t < length)
        ++t;
    if (!isNearPlayer && t == indexTo)
        t = indexFrom;
}

void Effect::followCharacter() {
    const Ref<Char> wearer = c;
    if (typeEff == CHAR) {
        x = wearer->cx;
        y = wearer->cy;
    } else if (typeEff == CHAR_PET_EFF) {
        const bool facesRight = wearer->cdir == 1;
        trans = facesRight ? EffectData::PLAIN : EffectData::MIRRORED;
        x = wearer->cx + (facesRight ? -15 : 15);
        y = wearer->cy - (wearer->isMonkey ? 35 : 25);
    }
}

bool Effect::countPlay() {
    // A tLoop of 1 or less, ONE_SHOT included, is reached by every call.
    if (++tLoopCount < tLoop)
        return false;
    tLoopCount = 0;
    return true;
}

void Effect::finishPlay() {
    if (typeEff == NEAR_PLAYER || typeEff == BACKGROUND || (typeEff == LOOP_NORMAL && loop == 1))
        isPaint = false;
    bool leaves = tLoop == ONE_SHOT;
    if (typeEff == CHAR || typeEff == CHAR_PET_EFF) {
        finishPlayOnCharacter();
    } else {
        t = 0;
        isNearPlayer = false;
        // A loop of 2 with a tLoop of 3 makes six plays: every third one takes 1 from loop, and
        // the effect leaves at 0.
        if (typeEff != LOOP_TRANS && countPlay()) {
            if (loop != FOREVER)
                leaves |= --loop == 0;
            else if (tLoop >= 2)
                trans = Res::random(0, 2);
        }
    }
    if (leaves)
        EffecMn::gI().vEff.removeElement(this);
}

// Until it is reset, t stays at the end, so with a finite loop tLoop is the number of updates that
// the last frame is held: with 3, the third call starts the next play.
void Effect::finishPlayOnCharacter() {
    if (loop == FOREVER) {
        t = 0;
    } else if (countPlay()) {
        t = 0;
        if (--loop == 0 && c)
            c->removeEffChar(0, effId);
    }
}

void Effect::paintUnderBackground(mGraphics& g, int dx, int dy) const {
    if (isPaint)
        frames->paintFrame(g, currFrame, x + dx, y + dy, trans, layer);
}

} // namespace kav
