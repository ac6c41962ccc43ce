// The six arrays of the data block.
#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/Rms.h"
#include "client/platform/SmallImage.h"
#include "client/world/data/GameData.h"

namespace kav {
namespace {

// A part stores no frame count; its type, 0 to 3, decides it. Type 1 has 17 frames of four bytes,
// so the entry takes 69 bytes with its type byte.
Part readPartEntry(myReader& d) {
    constexpr FixedTable FRAMES_BY_TYPE{3, 17, 14, 2};
    Part part;
    part.type = d.readByte();
    part.pi.resize(FRAMES_BY_TYPE[part.type]);
    for (PartImage& frame : part.pi) {
        frame.id = d.readShort();
        frame.dx = d.readByte();
        frame.dy = d.readByte();
    }
    return part;
}

EffectCharPaint readEffectEntry(myReader& d) {
    EffectCharPaint effect;
    effect.idEf = d.readShort();
    // Zero frames is a valid entry; findCharEffect treats such an effect as missing.
    effect.arrEfInfo.resize(d.readByte());
    for (EffectInfoPaint& frame : effect.arrEfInfo) {
        frame.idImg = d.readShort();
        frame.dx = d.readByte();
        frame.dy = d.readByte();
    }
    return effect;
}

Arrowpaint readArrowEntry(myReader& d) {
    Arrowpaint arrow;
    arrow.id = d.readShort();
    for (int& image : arrow.imgId)
        image = d.readShort();
    return arrow;
}

Table<int> readShorts(myReader& d) {
    // Two is the size in bytes of one value, against which the announced count is checked.
    Table<int> values(d.checkedCount(d.readShort(), 2));
    for (int& value : values)
        value = d.readShort();
    return values;
}

Table<Table<int>> readFrameLists(myReader& d) {
    // Even an empty inner list takes the two bytes of its own length.
    Table<Table<int>> lists(d.checkedCount(d.readShort(), 2));
    for (Table<int>& list : lists)
        list = readShorts(d);
    return lists;
}

DartInfo readDartEntry(myReader& d) {
    DartInfo dart;
    dart.id = d.readShort();
    dart.nUpdate = d.readShort();
    // Kept at 256 times the stored value, so 10 becomes 2560.
    dart.va = d.readShort() * 256;
    dart.xdPercent = d.readShort();
    dart.tail = readShorts(d);
    dart.tailBorder = readShorts(d);
    dart.xd1 = readShorts(d);
    dart.xd2 = readShorts(d);
    dart.head = readFrameLists(d);
    dart.headBorder = readFrameLists(d);
    return dart;
}

Table<SkillInfoPaint> readSteps(myReader& d) {
    Table<SkillInfoPaint> steps(d.readByte());
    for (SkillInfoPaint& step : steps) {
        step.status = d.readByte();
        // The order of this list is the order in the record. With the status byte, a step takes 1
        // + 12 * 2 = 25 bytes.
        for (int* field : {&step.effS0Id, &step.e0dx, &step.e0dy, &step.effS1Id, &step.e1dx, &step.e1dy, &step.effS2Id,
                           &step.e2dx, &step.e2dy, &step.arrowId, &step.adx, &step.ady})
            *field = d.readShort();
    }
    return steps;
}

SkillPaint readSkillPaintEntry(myReader& d) {
    constexpr int DEFAULT_HIT_EFFECT = 80;
    SkillPaint paint;
    paint.id = d.readShort();
    paint.effectHappenOnMob = d.readShort();
    // Zero and negative ids mean that the record names no hit effect of its own.
    if (paint.effectHappenOnMob <= 0)
        paint.effectHappenOnMob = DEFAULT_HIT_EFFECT;
    paint.numEff = d.readByte();
    // Standing steps come first in the record, flying ones second.
    paint.skillStand = readSteps(d);
    paint.skillfly = readSteps(d);
    return paint;
}

/// Entries that the array does not reach stay null.
template <class T>
void readEntries(myReader& d, Table<Ref<T>>& table, T (*readEntry)(myReader&)) {
    table = Table<Ref<T>>(d.readShort());
    for (Ref<T>& entry : table)
        entry = makeRef<T>(readEntry(d));
}

/// Tells whether the record was read to its end; a missing one leaves the table as it is.
template <class T>
bool fill(Table<Ref<T>>& table, std::string_view record, T (*readEntry)(myReader&)) {
    auto array = GameData::gI().loadArray(record);
    if (!array)
        return false;
    myReader d(std::move(*array));
    // If reading breaks off, the entries read so far remain in the table.
    return guarded(record, [&] { readEntries(d, table, readEntry); });
}

template <auto readEntry>
void skipEntries(myReader& d) {
    // Entries are parsed by the same functions that load them and then dropped, so the check and
    // the loading cannot disagree about the format.
    for (int left = d.checkedCount(d.readShort()); left > 0; --left)
        readEntry(d);
}

void skipAtlasRows(myReader& d) {
    constexpr int ROW_BYTES = 9;
    // Only the count is read, with a negative one taken as zero; the rows themselves are left
    // unread. A count of 100 is checked against 900 bytes.
    d.checkedCount(std::max<int>(d.readShort(), 0), ROW_BYTES);
}

struct Layout {
    std::string_view record;
    void (*skip)(myReader&);
};

constexpr Layout LAYOUTS[] = {
    {"JX_dart", skipEntries<readDartEntry>},     {"JX_arrow", skipEntries<readArrowEntry>},
    {"JX_effect", skipEntries<readEffectEntry>}, {"JX_image", skipAtlasRows},
    {"JX_part", skipEntries<readPartEntry>},     {"JX_skill", skipEntries<readSkillPaintEntry>},
};

const std::string& lastFailure() {
    return Client::current().failures().last();
}

} // namespace

std::optional<Bytes> GameData::loadArray(std::string_view record) const {
    // An array held in memory takes precedence over the one stored under the same name.
    const auto accepted = arrays.find(record);
    return accepted != arrays.end() ? accepted->second : Rms::loadRMS(record);
}

bool GameData::isWholeArray(std::string_view record, const Bytes& array) {
    const auto layout = std::ranges::find(LAYOUTS, record, &Layout::record);
    myReader d(array);
    // An unknown record name is refused before layout is used, as it would then point past the end
    // of the table.
    return layout != std::end(LAYOUTS) && guarded(record, [&] { layout->skip(d); });
}

void GameData::readPart() {
    if (!fill(parts, "JX_part", readPartEntry))
        Cout::LogError("LOI TAI readPart " + lastFailure());
}

void GameData::readEfect() {
    // Unlike parts and darts, a failure here is not logged by this method.
    fill(efs, "JX_effect", readEffectEntry);
}

void GameData::readArrow() {
    fill(arrs, "JX_arrow", readArrowEntry);
}

void GameData::readDart() {
    if (!fill(darts, "JX_dart", readDartEntry))
        Cout::LogError("Loi ham ReadDart: " + lastFailure());
}

void GameData::readSkill() {
    constexpr int LAST_OF_THE_ARRAY = 1111;
    Table<Ref<SkillPaint>> paints;
    fill(paints, "JX_skill", readSkillPaintEntry);

    // Sized by skills, so those must be loaded before this runs. Slots that no paint claims stay
    // null.
    sks = Table<Ref<SkillPaint>>(skills.size());
    for (const Ref<SkillPaint>& paint : paints) {
        // The entry with this id is moved to the array's last index: among 200 paints it becomes
        // 199.
        if (paint && paint->id == LAST_OF_THE_ARRAY)
            paint->id = paints.size() - 1;
        // The first null entry, or an id outside the table, ends the indexing; paints after it are
        // not entered.
        if (!paint || !sks.has(paint->id))
            return;
        // Filed under its id rather than its position in the array, which is what lets
        // findSkillPaint look it up directly.
        sks[paint->id] = paint;
    }
}

void GameData::initSelectChar() {
    readPart();
    SmallImage::init();
}

} // namespace kav
