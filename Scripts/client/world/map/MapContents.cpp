/*
 * Reads the body of a map message and fills the world with it: the player's place, exits,
 * monsters, NPCs, items on the ground and scenery. Nothing marks where a section ends, so each
 * reader has to consume exactly its own bytes, even for entries it then drops, or everything after
 * it is misread. Results go into lists shared through GameScr, TileMap and the effect managers.
 * keyValueAction applies the map's text settings.
 */
#include "client/world/map/MapContents.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/data/GameData.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/BgItem.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Bosses.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

/// Arriving this near to a side of the map, the character faces away from it.
constexpr int EDGE_ZONE = 100;
constexpr int ASK_TREE_STATE = 2;

void readOwnPlace(myReader& reader) {
    const Ref<Char> me = Char::myCharz();
    me->cx = me->cxSend = me->xSd = reader.readShort();
    me->cy = me->cySend = me->ySd = reader.readShort();

    const int mapWidth = TileMap::gI().tmw * TileMap::size;
    // On a map 1200 wide, x 0 to 100 sets 1 and x 1100 to 1200 sets -1; anywhere else the
    // direction stays as it was. Where the zones overlap on a narrow map, the first test wins.
    if (me->cx >= 0 && me->cx <= EDGE_ZONE)
        me->cdir = 1;
    else if (me->cx >= mapWidth - EDGE_ZONE && me->cx <= mapWidth)
        me->cdir = -1;

    const GameScr& screen = GameScr::gI();
    if (!screen.info1->isDone) {
        screen.info1->cmx = me->cx - screen.cmx;
        screen.info1->cmy = me->cy - screen.cmy;
    }
}

void readExits(myReader& reader) {
    for (int left = reader.readByte(); left > 0; --left) {
        // Read into locals one by one, because C++ does not fix the order in which a call's
        // arguments are evaluated. Below, the name is the only argument that still touches the
        // reader.
        const int minX = reader.readShort();
        const int minY = reader.readShort();
        const int maxX = reader.readShort();
        const int maxY = reader.readShort();
        const bool isEnter = reader.readBoolean();
        const bool isOffline = reader.readBoolean();
        Waypoint::add(makeRef<Waypoint>(minX, minY, maxX, maxY, isEnter, isOffline), reader.readUTF());
    }
}

// The statements follow the order of the stream and must not be rearranged: level sits between hp
// and maxHp. The monster's id is not sent; it is the position in the list.
MobSpawn readSpawn(Message& message, int index) {
    myReader& reader = message.reader();
    MobSpawn spawn{.mobId = index};
    spawn.isDisable = reader.readBoolean();
    spawn.isDontMove = reader.readBoolean();
    spawn.isFire = reader.readBoolean();
    spawn.isIce = reader.readBoolean();
    spawn.isWind = reader.readBoolean();
    spawn.templateId = reader.readByte();
    spawn.sys = reader.readByte();
    spawn.hp = message.readLong();
    spawn.level = reader.readByte();
    spawn.maxHp = message.readLong();
    spawn.x = reader.readShort();
    spawn.y = reader.readShort();
    spawn.status = reader.readByte();
    spawn.levelBoss = reader.readByte();
    return spawn;
}

/// A boss of its own kind, or none.
Ref<Mob> makeBoss(MobSpawn spawn, bool isBoss) {
    if (isBoss)
        return makeRef<NewBoss>(spawn);
    switch (spawn.templateId) {
    case Mob::BIG_BOSS_TEMPLATE:
        return makeRef<BigBoss>(spawn);
    case Mob::BACH_TUOC_TEMPLATE:
        return makeRef<BachTuoc>(spawn);
    case Mob::BIG_BOSS_2_TEMPLATE:
        spawn.sys = 3;
        return makeRef<BigBoss2>(spawn);
    }
    return nullptr;
}

Ref<Mob> makeMonster(const MobSpawn& spawn, bool isBoss) {
    const Ref<MobTemplate> kind = GameData::gI().arrMobTemplate.valueOr(spawn.templateId);
    // Spread out, so that the monsters of one spot do not move as one.
    const bool isSpread = kind && kind->type != Mob::TYPE_DUNG;
    // Runs from 10 down to -9 and repeats every twenty ids: id 0 gives 10, id 15 gives -5, id 19
    // gives -9 and id 20 gives 10 again. Monsters of TYPE_DUNG or of an unknown template stay
    // where they were sent.
    const int spread = isSpread ? 10 - spawn.mobId % 20 : 0;
    MobSpawn spreadSpawn = spawn;
    spreadSpawn.x += spread;
    if (Ref<Mob> boss = makeBoss(spreadSpawn, isBoss))
        return boss;

    const Ref<Mob> mob = makeRef<Mob>(spawn);
    if (isSpread) {
        mob->x += spread;
        mob->dir = spawn.mobId % 3 == 0 ? -1 : 1;
    }
    return mob;
}

void readMonsters(Message& message) {
    MyVector<Mob>& monsters = GameScr::gI().vMob;
    const int count = message.reader().readUnsignedByte();
    Mob::shared().newMob.clear();
    for (int index = 0; index < count; ++index) {
        const MobSpawn spawn = readSpawn(message, index);
        monsters.addElement(makeMonster(spawn, message.reader().readBoolean()));
    }

    const Ref<Char> me = Char::myCharz();
    // If the message did not bring the character's mobMe, it is put back, 40 above the character.
    // This needs the position that readOwnPlace has set.
    if (me->mobMe && !monsters.contains(me->mobMe)) {
        me->mobMe->getData();
        me->mobMe->x = me->cx;
        me->mobMe->y = me->cy - 40;
        monsters.addElement(me->mobMe);
    }
}

/// Some NPCs appear only once the story has got to them.
bool isNpcShown(int templateId) {
    constexpr FixedTable FROM_TASK_7{7, 8, 9};
    constexpr int FROM_TASK_6 = 16;
    const Ref<Task> task = Char::myCharz()->taskMaint;
    // For templates 7, 8 and 9, task 7 at index 1 still hides them, while index 2 or any later
    // task shows them. Without a task neither rule applies, and they are shown.
    if (task && FROM_TASK_7.contains(templateId))
        return task->taskId > 7 || (task->taskId == 7 && task->index > 1);
    if (task && templateId == FROM_TASK_6)
        return task->taskId >= 6;
    return templateId != Npc::ZONE_SIGN;
}

void readNpcs(myReader& reader) {
    GameScr& screen = GameScr::gI();
    const int count = reader.readByte();
    // index also counts the NPCs left out below, so each one keeps its number from the message
    // whichever others are hidden.
    for (int index = 0; index < count; ++index) {
        const int status = reader.readByte();
        const int x = reader.readShort();
        const int y = reader.readShort();
        const int templateId = reader.readByte();
        const int avatar = reader.readShort();
        if (templateId == Npc::MAGIC_TREE) {
            screen.magicTree = makeRef<MagicTree>(index, status, x, y, templateId, avatar);
            Service::gI().magicTree(ASK_TREE_STATE);
            screen.vNpc.addElement(screen.magicTree);
        } else if (isNpcShown(templateId)) {
            screen.vNpc.addElement(makeRef<Npc>(index, status, x, y + 3, templateId, avatar));
        }
    }
}

void readGroundItems(myReader& reader) {
    for (int left = reader.readByte(); left > 0; --left) {
        const Ref<ItemMap> item = ItemMap::read(reader);
        // An item whose id is already on the ground keeps its present object. The new entry has
        // been read by then, so the stream stays in step.
        if (item && !ItemMap::find(item->itemMapID))
            GameScr::gI().vItemMap.addElement(item);
    }
}

void clearSceneryEffects() {
    BackgroudEffect::Shared& weather = BackgroudEffect::shared();
    weather.isFog = false;
    weather.nCloud = 0;
    weather.vBgEffect.removeAllElements();
    EffecMn::gI().vEff.removeAllElements();
    Effect::shared().newEff.clear();
}

void readScenery(myReader& reader) {
    TileMap& map = TileMap::gI();
    const bool needsScenery = map.isVoDaiMap() || (map.mapID >= 45 && map.mapID <= 48);
    const bool isShown = needsScenery || !GameCanvas::gI().lowGraphic;

    map.vCurrItem.removeAllElements();
    if (isShown) {
        BgItemMn::readPlacedItems(reader);
        // Has to run before the settings below are applied, since those add this map's effects.
        clearSceneryEffects();
    } else {
        constexpr int BYTES_PER_ITEM = 6;
        // Passes over the placed items without building them: three items take 18 bytes. A
        // negative count is treated as 0.
        reader.readBytes(std::max<int>(0, reader.readShort()) * BYTES_PER_ITEM);
    }

    for (int left = reader.readShort(); left > 0; --left) {
        const std::string key = reader.readUTF();
        const std::string value = reader.readUTF();
        if (isShown)
            keyValueAction(key, value);
    }
}

int parseNumber(std::string_view digits) {
    const auto number = text::parseInt(digits);
    if (!number)
        fail("a map setting is not a number");
    return *number;
}

/// id.layer.x.y[.loop.loopCount[.typeEff[.indexFrom.indexTo]]]
void addMapEffect(const std::string& value) {
    const Table<std::string> parts = text::split(value, ".");
    const auto part = [&](int index) { return parseNumber(parts[index]); };

    const bool hasLoop = parts.size() > 4;
    const Ref<Effect> effect =
        makeRef<Effect>(part(0), part(2), part(3), part(1), hasLoop ? part(4) : Effect::FOREVER, hasLoop ? part(5) : 1);
    if (parts.size() > 6)
        effect->typeEff = part(6);
    if (parts.size() > 7) {
        effect->indexFrom = part(7);
        effect->indexTo = part(8);
    }
    EffecMn::gI().addEff(effect);
}

} // namespace

void readMapContents(Message& message) {
    myReader& reader = message.reader();
    readOwnPlace(reader);
    readExits(reader);
    readMonsters(message);
    reader.readByte(); // A count that no entries follow.
    readNpcs(reader);
    readGroundItems(reader);
    readScenery(reader);
}

void keyValueAction(const std::string& key, const std::string& value) {
    // The level is -1 until the player has stored one.
    const int graphicsLevel = Panel::shared().graphics;
    // Levels -1 and 0 accept both keys, level 1 only "beff", and higher levels neither. Other keys
    // are ignored.
    if (key == "eff" && graphicsLevel <= 0)
        addMapEffect(value);
    else if (key == "beff" && graphicsLevel <= 1)
        BackgroudEffect::addEffect(parseNumber(value));
}

} // namespace kav
