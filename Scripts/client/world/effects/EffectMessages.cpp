/*
 * Turns four server messages into effects and background templates; registerEffectMessages ties
 * each handler to its command. onEffectData completes the sets that Effect::loadEffData left
 * empty, while the others add map effects, attach or detach those of a character, and replace the
 * template list. Fields are read in the order they arrive, so moving or leaving out a read shifts
 * the values after it.
 */
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Image.h"
#include "client/world/character/Char.h"
#include "client/world/effects/BgItem.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/effects/EffectData.h"
#include "client/world/map/TileMap.h"

namespace kav {

namespace {

enum CharacterEffectAction { ATTACH = 0, DETACH = 1, DETACH_ALL = 2 };

/// The sets that a reply about this file fills: those still waiting, and the cached one of that id.
MyVector<EffectData> setsOfFile(int file) {
    MyVector<EffectData> sets;
    for (const Ref<EffectData> set : Effect::shared().awaited) {
        // Several sets may wait for one file: a reply for 106 fills every awaited spectator set,
        // ids 42 to 46.
        if (set && Effect::fileOf(set->ID) == file)
            sets.addElement(set);
    }
    // A cached set with this id is filled again even when it already has a sheet; contains keeps
    // it from being listed twice.
    if (const auto cached = Effect::getEffDataById(file); cached && !sets.contains(cached))
        sets.addElement(cached);
    return sets;
}

void onEffectData(Message& message) {
    auto& reader = message.reader();
    const auto sets = setsOfFile(reader.readShort());
    const auto frames = reader.readByteArray();
    const int format = reader.readByte();
    const auto picture = reader.readByteArray();
    if (sets.empty() || !frames || !picture)
        return;
    const auto sheet = Image::createImage(*picture);
    for (const Ref<EffectData> set : sets) {
        // Formats 0 and 1 both have narrow corners; any other has wide ones.
        if (format == 0)
            set->readData(*frames);
        else
            set->readDataNewBoss(*frames, format);
        // Effect::update holds back until img is set, so the frames go in first.
        set->img = sheet;
    }
}

void onMapEffect(Message& message) {
    auto& reader = message.reader();
    const int loop = reader.readByte();
    const int layer = reader.readByte();
    // Unsigned, so ids run to 255 here; loop and layer are signed and can hold FOREVER or a
    // negative background layer.
    const int id = reader.readUnsignedByte();
    const int x = reader.readShort();
    const int y = reader.readShort();
    const int loopCount = reader.readShort();
    EffecMn::gI().addEff(id, x, y, layer, loop, loopCount);
}

void onCharacterEffect(Message& message) {
    auto& reader = message.reader();
    const int action = reader.readByte();
    const auto character = Char::withId(reader.readInt());
    if (!character)
        return;
    if (action == ATTACH) {
        const int id = reader.readShort();
        const int layer = reader.readByte();
        const int loop = reader.readByte();
        const int loopCount = reader.readShort();
        const int isStand = reader.readByte();
        character->addEffChar(makeRef<Effect>(id, character, layer, loop, loopCount, isStand));
    } else if (action == DETACH) {
        character->removeEffChar(0, reader.readShort());
    } else if (action == DETACH_ALL) {
        character->removeEffChar(-1, 0);
    }
}

void onBackgroundTemplates(Message& message) {
    auto& reader = message.reader();
    auto& templates = TileMap::gI().vItemBg;
    templates.removeAllElements();
    const int count = reader.readShort();
    for (int id = 0; id < count; ++id) {
        const auto item = makeRef<BgItem>();
        // The id is the position in the message, and so the template's place in the list.
        item->id = id;
        item->idImage = reader.readShort();
        item->layer = reader.readByte();
        item->dx = reader.readShort();
        item->dy = reader.readShort();
        const int coveredTiles = reader.readByte();
        // The two bytes for each covered tile are not used, but must be passed to reach the next
        // template.
        reader.readBytes(2 * coveredTiles);
        templates.addElement(item);
    }
}

} // namespace

void registerEffectMessages(Controller& controller) {
    controller.on(Cmd::GET_EFFDATA, onEffectData);
    controller.on(Cmd::SERVER_EFFECT, onMapEffect);
    controller.on(Cmd::CHAR_EFFECT, onCharacterEffect);
    controller.on(Cmd::ITEM_BACKGROUND, onBackgroundTemplates);
}

} // namespace kav
