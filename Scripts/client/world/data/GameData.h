#pragma once

#include "client/platform/MyHashTable.h"
#include "client/platform/Streams.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/data/Part.h"
#include "client/world/data/Skill.h"
#include "client/world/data/SkillPaint.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

/// The templates and drawing tables that the server supplies. An entry of a drawing table can be null.
class GameData {
public:
    static GameData& gI();

    // The kinds of item block
    static constexpr int ITEM_OPTIONS = 0;
    static constexpr int ITEMS = 1;
    static constexpr int MORE_ITEMS = 2;
    static constexpr int TWO_FRAME_HEADS = 100;

    /// The records of the data block's six arrays, in the block's order.
    static constexpr std::string_view ARRAY_RECORDS[] = {"JX_dart",  "JX_arrow", "JX_effect",
                                                         "JX_image", "JX_part",  "JX_skill"};
    using Arrays = std::map<std::string, Bytes, std::less<>>;

    // The map block
    Table<std::string> mapNames;
    Table<Ref<NpcTemplate>> arrNpcTemplate;
    Table<Ref<MobTemplate>> arrMobTemplate;

    // The skill block
    Table<Ref<SkillOptionTemplate>> sOptionTemplates;
    Table<Ref<NClass>> nClasss;
    MyHashTable<int, Skill> skills;

    // The item blocks
    Table<Ref<ItemOptionTemplate>> iOptionTemplates;
    MyHashTable<int, ItemTemplate> itemTemplates;
    /// Heads that animate: each entry lists the part ids of its frames, and is never empty.
    Table<Table<int>> Arr_Head_2Fr{Table<int>{542, 543}};

    // The drawing tables of the data block
    Table<Ref<Part>> parts;
    Table<Ref<EffectCharPaint>> efs;
    Table<Ref<Arrowpaint>> arrs;
    Table<Ref<DartInfo>> darts;
    Table<Ref<SkillPaint>> sks;

    /// The power at which each level begins.
    Table<int64_t> exps;

    /// The versions of the blocks in hand; -1 after a cached one failed to load.
    int vcData = 0;
    int vcMap = 0;
    int vcSkill = 0;
    int vcItem = 0;
    /// The versions that the server announced at the last login.
    int vsData = 0;
    int vsMap = 0;
    int vsSkill = 0;
    int vsItem = 0;
    /// The tables are in memory and current; set when the in-game screen is shown.
    bool isLoadAllData = false;

    // Each parses a whole block before it changes anything, and fails on a bad one.
    void createMap(myReader& d);
    void createSkill(myReader& d);
    void loadItemNew(myReader& d);

    // Each fills its table from its array, and keeps what it had read when the array ends early.
    void readPart();
    void readEfect();
    void readArrow();
    void readDart();
    /// Needs the skill block, which gives the table its size.
    void readSkill();
    /// Readies the parts and the icons, before characters are first drawn.
    void initSelectChar();

    /// One of the data block's six arrays ("JX_image" ...): the one accepted at login, else the stored record.
    std::optional<Bytes> loadArray(std::string_view record) const;
    /// Whether the array holds all that its counts announce.
    static bool isWholeArray(std::string_view record, const Bytes& array);
    /// The accepted arrays by record name. They stay here because another tab may replace the records.
    Arrays arrays;
};

} // namespace kav
