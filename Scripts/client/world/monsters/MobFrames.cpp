/*
 * Decides which frame a monster shows and keeps the frame data behind it in memory. sequence takes
 * a row from the server's table where the template has one, and otherwise a fixed set chosen by
 * template number. The data hangs on the template and is shared by its monsters: loadFrameData
 * fetches it on first need, and dropIdleFrameData lets go of the oldest idle ones as lastMob
 * fills. The data may exist before its picture does, so drawing code asks frameData, which stays
 * null until then.
 */
#include "client/world/monsters/Mob.h"

#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/world/character/Char.h"
#include "client/world/character/Mount.h"
#include "client/world/data/GameData.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/effects/EffectData.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

/// With this many templates loaded, a new monster drops all that are idle.
constexpr int TEMPLATES_BEFORE_SWEEP = 10;
// Not a hard limit: templates in use are kept even beyond it.
constexpr int MOST_TEMPLATES = 16;

/// A family of templates that number their frames alike.
struct FrameSet {
    // These are views, not copies, so the arrays behind them must live as long as the program.
    FrameSequence stand, move, moveFast, attack1, attack2;
    int hurt;
    int helpless;
};

// One entry per update: frame 0 for eight ticks, then frame 1 for four.
constexpr int STAND_FRAMES[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

constexpr int CLASSIC_MOVE[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2};
constexpr int CLASSIC_FAST[] = {1, 1, 2, 2, 3, 3, 2};
// The length of an attack row also times the blow, which falls with the last entry: the third tick
// here, the eleventh for NEWER_CLOSE.
constexpr int CLASSIC_CLOSE[] = {4, 5, 6};
constexpr int CLASSIC_RANGED[] = {7, 8, 9};
constexpr FrameSet CLASSIC{STAND_FRAMES, CLASSIC_MOVE, CLASSIC_FAST, CLASSIC_CLOSE, CLASSIC_RANGED, 10, 11};

constexpr int FIGHTER_MOVE[] = {2, 2, 3, 3, 2, 2, 4, 4, 2, 2, 3, 3, 2, 2, 4, 4};
constexpr int FIGHTER_FAST[] = {2, 2, 3, 3, 2, 2, 4, 4};
constexpr int FIGHTER_CLOSE[] = {5, 6, 7, 8, 9, 10, 11, 12};
constexpr int FIGHTER_RANGED[] = {5, 12, 13, 14};
constexpr FrameSet FIGHTER{STAND_FRAMES, FIGHTER_MOVE, FIGHTER_FAST, FIGHTER_CLOSE, FIGHTER_RANGED, 15, 15};

constexpr int NEWER_MOVE[] = {1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3};
constexpr int NEWER_FAST[] = {1, 1, 2, 2, 1, 1, 3, 3};
constexpr int NEWER_CLOSE[] = {4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6};
constexpr int NEWER_RANGED[] = {7, 7, 7, 8, 8, 8, 9, 9, 9, 9, 9};
constexpr FrameSet NEWER{STAND_FRAMES, NEWER_MOVE, NEWER_FAST, NEWER_CLOSE, NEWER_RANGED, 10, 11};

constexpr int ROOTED_IDLE[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
constexpr int ROOTED_ATTACK[] = {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
// Its two single hurt frames are not shown, because showHurtFrame plays a sequence for this
// template.
constexpr FrameSet ROOTED{ROOTED_IDLE, ROOTED_IDLE, ROOTED_IDLE, ROOTED_ATTACK, ROOTED_ATTACK, 0, 0};

/// For a row that the server's frame table lacks.
constexpr int PLAIN_ROW[] = {0, 0, 0, 0, 1, 1, 1, 1};

const FrameSet& frameSetOf(int templateId) {
    constexpr FixedTable FIGHTERS{58, 59, 60, 61, 62, 63, 64, 65, 67, 68};
    // Tested first, since 76 would also pass the newer-template test below.
    if (templateId == Mob::ROOTED_TEMPLATE)
        return ROOTED;
    if (templateId >= Mob::FIRST_NEWER_TEMPLATE)
        return NEWER;
    return FIGHTERS.contains(templateId) ? FIGHTER : CLASSIC;
}

bool ridesSpecialMount(const Char& rider) {
    return rider.mount.isHaveMount && rider.mount.kind == Mount::Kind::Special;
}

// The mount template counts as used while someone rides the special mount, even with no such
// monster on the map; otherwise the mount would lose its picture.
bool isInUse(int templateId) {
    const auto& screen = GameScr::gI();
    if (screen.vMob.find([&](const Mob& mob) { return mob.templateId == templateId; }))
        return true;
    return templateId == Mob::MOUNT_TEMPLATE &&
           (ridesSpecialMount(*Char::myCharz()) || screen.vCharInMap.find(ridesSpecialMount));
}

/// Drops the frame data of the oldest templates that nothing uses, until no more than `keep` are left.
void dropIdleFrameData(int keep, int spared) {
    auto& loaded = Mob::shared().lastMob;
    // The index moves on only past entries that stay, because removing one shifts the next into
    // its place.
    for (int i = 0; i < loaded.size() && loaded.size() > keep;) {
        // The spared template may have no monster in vMob yet, as getData runs in the monster's
        // constructor.
        if (loaded[i] == spared || isInUse(loaded[i])) {
            ++i;
            continue;
        }
        if (const auto kind = GameData::gI().arrMobTemplate.valueOr(loaded[i]))
            kind->data = nullptr;
        loaded.removeAt(i);
    }
}

} // namespace

Ref<EffectData> Mob::loadFrameData(int templateId) {
    const auto kind = GameData::gI().arrMobTemplate.valueOr(templateId);
    if (!kind)
        return nullptr;
    if (!kind->data) {
        // Stored before loading, so when the resources have nothing, the empty data stays in place
        // and later calls do not ask the server again.
        kind->data = makeRef<EffectData>(templateId);
        if (!kind->data->load(text::concat("/Mob/", templateId)))
            Service::gI().requestModTemplate(templateId);
        // Makes room for one: down to 15 where possible, then the new template is the 16th.
        dropIdleFrameData(MOST_TEMPLATES - 1, templateId);
        if (auto& loaded = shared().lastMob; !loaded.contains(templateId))
            loaded.push_back(templateId);
    }
    return kind->data;
}

void Mob::getData() {
    // A keep of 0 drops every idle template, not just enough to get below ten.
    if (shared().lastMob.size() >= TEMPLATES_BEFORE_SWEEP)
        dropIdleFrameData(0, templateId);
    if (const auto data = loadFrameData(templateId)) {
        w = data->width;
        h = data->height;
    }
}

Ref<EffectData> Mob::frameData() const {
    const auto kind = getTemplate();
    return kind && kind->data && kind->data->img ? kind->data : nullptr;
}

bool Mob::hasFrameTable() const {
    const auto data = frameData();
    return data && (data->typeData == 1 || data->typeData == 2);
}

// The result points into the shared table, so it should be used at once and not held while that
// table may change.
FrameSequence Mob::serverFrames(int row) const {
    const auto& tables = shared().frameHT_NEWBOSS;
    const auto table = tables.find(templateId);
    if (table == tables.end() || !table->second.has(row))
        return {};
    return table->second[row].items();
}

FrameSequence Mob::sequence(Pose pose) const {
    if (hasFrameTable()) {
        // Except for HURT, the pose's own value is the row number, from 0 for STAND to 4 for
        // ATTACK_RANGED. An empty row is replaced, so an attack has at least one frame to time its
        // blow by.
        const FrameSequence row = serverFrames(pose == HURT ? hurtRow : pose);
        return row.empty() ? PLAIN_ROW : row;
    }
    const FrameSet& set = frameSetOf(templateId);
    // The order must match Pose. The sets have no hurt sequence, so HURT falls back on the close
    // attack, which showHurtFrame uses for the rooted template.
    return FixedTable{set.stand, set.move, set.moveFast, set.attack1, set.attack2, set.attack1}[pose];
}

void Mob::showHurtFrame(bool helpless) {
    const FrameSet& set = frameSetOf(templateId);
    if (hasFrameTable() || templateId == ROOTED_TEMPLATE)
        checkFrameTick(sequence(HURT));
    else
        frame = helpless ? set.helpless : set.hurt;
}

void Mob::checkFrameTick(FrameSequence frames) {
    if (frames.empty())
        return;
    // Moves on before reading, so from tick 0 the second entry shows first. A tick left over from
    // a longer sequence wraps too: 14 in a row of 7 becomes 0.
    tick = tick + 1 < std::ssize(frames) ? tick + 1 : 0;
    frame = frames[tick];
}

} // namespace kav
