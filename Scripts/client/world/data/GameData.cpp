// The map, skill and item blocks.
#include "client/world/data/GameData.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/mFont.h"

namespace kav {
namespace {

/// Reads `count` templates, of which each knows its index.
template <class T>
Table<Ref<T>> readTemplates(myReader& d, int count, Ref<T> (*readOne)(myReader&, int index)) {
    // The table has its full size before the first record is read, and record i goes into slot i,
    // so kinds numbered by position need no id in the stream.
    Table<Ref<T>> table(d.checkedCount(count));
    for (int i = 0; i < count; ++i)
        table[i] = readOne(d, i);
    return table;
}

Table<std::string> readTexts(myReader& d, int count) {
    Table<std::string> texts(d.checkedCount(count, 2));
    for (std::string& text : texts)
        text = d.readUTF();
    return texts;
}

Ref<NpcTemplate> readNpc(myReader& d, int id) {
    auto npc = makeRef<NpcTemplate>();
    npc->npcTemplateId = id;
    npc->name = d.readUTF();
    npc->headId = d.readShort();
    npc->bodyId = d.readShort();
    npc->legId = d.readShort();
    // A byte gives the number of entries, and each entry starts with a byte that counts its lines:
    // 2, then 3 and three texts, then 1 and one text, make a menu of two entries.
    npc->menu.resize(d.readByte());
    for (auto& entry : npc->menu)
        entry = readTexts(d, d.readByte());
    return npc;
}

Ref<MobTemplate> readMob(myReader& d, int id) {
    auto mob = makeRef<MobTemplate>();
    mob->mobTemplateId = id;
    mob->type = d.readByte();
    mob->name = d.readUTF();
    mob->hp = d.readInt();
    mob->rangeMove = d.readByte();
    mob->speed = d.readByte();
    mob->dartType = d.readByte();
    return mob;
}

Ref<SkillOptionTemplate> readSkillOption(myReader& d, int id) {
    return makeRef<SkillOptionTemplate>(SkillOptionTemplate{id, d.readUTF()});
}

// The position is ignored because the record carries its own `skillId`, under which `createSkill`
// files the level once it has set `template_`.
Ref<Skill> readSkillLevel(myReader& d, int /*index*/) {
    auto skill = makeRef<Skill>();
    skill->skillId = d.readShort();
    skill->point = d.readByte();
    skill->powRequire = d.readLong();
    skill->manaUse = d.readShort();
    skill->coolDown = d.readInt();
    skill->dx = d.readShort();
    skill->dy = d.readShort();
    skill->maxFight = d.readByte();
    skill->damage = d.readShort();
    skill->price = d.readShort();
    skill->moreInfo = d.readUTF();
    return skill;
}

int descriptionWidth() {
    const auto& canvas = GameCanvas::gI();
    // A canvas 128 wide or at most 208 high wraps at 100, one of 320 by 240 at 130. The width
    // matters only while the block is read, since the template keeps the finished lines.
    const bool isTinyScreen = canvas.w == 128 || canvas.h <= 208;
    return isTinyScreen ? 100 : 130;
}

Ref<SkillTemplate> readSkillTemplate(myReader& d, int /*index*/) {
    auto skill = makeRef<SkillTemplate>();
    // The assignments follow the order of the fields in the stream, so moving one shifts what the
    // later ones read. `classId` is not among them; `createSkill` copies it from the class.
    skill->id = d.readByte();
    skill->name = d.readUTF();
    skill->maxPoint = d.readByte();
    skill->manaUseType = d.readByte();
    skill->type = d.readByte();
    skill->iconId = d.readShort();
    skill->damInfo = d.readUTF();
    skill->description = mFont::tahoma_7_green2.splitFontArray(d.readUTF(), descriptionWidth());
    skill->skills = readTemplates(d, d.readByte(), readSkillLevel);
    return skill;
}

Ref<NClass> readClass(myReader& d, int id) {
    auto nClass = makeRef<NClass>();
    nClass->classId = id;
    nClass->name = d.readUTF();
    nClass->skillTemplates = readTemplates(d, d.readByte(), readSkillTemplate);
    return nClass;
}

Ref<ItemOptionTemplate> readItemOption(myReader& d, int id) {
    auto option = makeRef<ItemOptionTemplate>();
    option->id = id;
    option->name = d.readUTF();
    option->type = d.readByte();
    return option;
}

Ref<ItemTemplate> readItem(myReader& d, int id) {
    auto item = makeRef<ItemTemplate>();
    item->id = id;
    item->type = d.readByte();
    item->gender = d.readByte();
    item->name = Res::changeString(d.readUTF());
    item->description = Res::changeString(d.readUTF());
    item->level = d.readByte();
    item->strRequire = d.readInt();
    item->iconID = d.readShort();
    item->part = d.readShort();
    item->isUpToUp = d.readBoolean();
    return item;
}

using Items = MyHashTable<int, ItemTemplate>;

/// `items` with the templates first..end-1 added.
Items readItems(myReader& d, int first, int end, Items items = {}) {
    // The end is exclusive: first 500 and end 503 read templates 500, 501 and 502, and an end at
    // or below first reads nothing.
    for (int id = first; id < end; ++id)
        items.put(id, readItem(d, id));
    return items;
}

/// Keeps the whole, non-empty entries of a list that may end early.
Table<Table<int>> readArrHead(myReader& d) {
    const int count = d.available() < 2 ? -1 : d.readShort();
    // A block too short for the count, or a negative count, yields the table that a new GameData
    // starts with; a count of 0 yields an empty one.
    if (count < 0)
        return GameData().Arr_Head_2Fr;

    Table<Table<int>> heads;
    for (int i = 0; i < count && d.available() > 0; ++i) {
        const int frameCount = d.readByte();
        // An id takes two bytes, so 3 frames with 5 bytes left fail the test, as 6 exceeds 5.
        // Reading stops there and the heads before it are kept.
        if (frameCount < 0 || 2 * frameCount > d.available())
            break;
        Table<int> frames(frameCount);
        for (int& partId : frames)
            partId = d.readShort();
        if (!frames.empty())
            heads.push_back(std::move(frames));
    }
    return heads;
}

} // namespace

GameData& GameData::gI() {
    return perClient<GameData>();
}

void GameData::createMap(myReader& d) {
    const int version = d.readByte();
    auto names = readTexts(d, d.readUnsignedByte());
    auto npcs = readTemplates(d, d.readByte(), readNpc);
    auto mobs = readTemplates(d, d.readByte(), readMob);

    // Members change only from here on, so a read that throws above leaves the old version beside
    // the old tables.
    vcMap = version;
    mapNames = std::move(names);
    arrNpcTemplate = std::move(npcs);
    arrMobTemplate = std::move(mobs);
}

void GameData::createSkill(myReader& d) {
    const int version = d.readByte();
    auto options = readTemplates(d, d.readByte(), readSkillOption);
    auto classes = readTemplates(d, d.readByte(), readClass);

    vcSkill = version;
    sOptionTemplates = std::move(options);
    nClasss = std::move(classes);
    // The index is rebuilt from nothing, so a skill id absent from the new block is no longer
    // found.
    skills.clear();
    for (const Ref<NClass>& nClass : nClasss) {
        for (const Ref<SkillTemplate>& skillTemplate : nClass->skillTemplates) {
            skillTemplate->classId = nClass->classId;
            for (const Ref<Skill>& level : skillTemplate->skills) {
                // This closes a ring of references between template and level, which `~NClass`
                // opens again; otherwise neither would be released.
                level->template_ = skillTemplate;
                skills.put(level->skillId, level);
            }
        }
    }
}

void GameData::loadItemNew(myReader& d) {
    const int version = d.readByte();
    const int kind = d.readByte();
    if (kind == ITEM_OPTIONS) {
        iOptionTemplates = readTemplates(d, d.readUnsignedByte(), readItemOption);
    } else if (kind == ITEMS) {
        // A full list starts from an empty table, so the templates of an earlier list, and those
        // filed by `ItemTemplates::add`, go.
        itemTemplates = readItems(d, 0, d.readShort());
    } else if (kind == MORE_ITEMS) {
        // Two statements fix the order of the reads. C++ leaves the evaluation order of function
        // arguments open, so reading both inside the call could swap first and end.
        const int first = d.readShort();
        const int end = d.readShort();
        itemTemplates = readItems(d, first, end, itemTemplates);
    } else if (kind == TWO_FRAME_HEADS) {
        Arr_Head_2Fr = readArrHead(d);
    }
    vcItem = version;
}

void ItemTemplates::add(const Ref<ItemTemplate>& itemTemplate) {
    GameData::gI().itemTemplates.put(itemTemplate->id, itemTemplate);
}

Ref<ItemTemplate> ItemTemplates::get(int id) {
    return GameData::gI().itemTemplates.get(id);
}

} // namespace kav
