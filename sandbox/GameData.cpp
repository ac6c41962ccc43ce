/*
 * Writes the catalog out as four groups of ready messages and sends one group to a session that
 * asks for it. The first call of `downloads` builds all the groups and keeps them in the server's
 * state, where the request handlers and `versionsPacket` both find them. A catalog entry added
 * later is therefore missing from them. The version byte in the messages and the one announced at
 * login come from the same `Download`, so the two agree.
 */
#include "sandbox/GameData.h"

namespace sandbox {
namespace {

constexpr int MASCOT_SIZE = 24;
enum ItemBlock { OPTIONS = 0, FIRST_ITEMS = 1, MORE_ITEMS = 2, TWO_FRAME_HEADS = 100 };

/// Entries from id `first` to the highest, with a blank in each gap.
template <class Entry>
Table<std::pair<int, Entry>> withoutGaps(const std::map<int, Entry>& entries, int first = 0) {
    Table<std::pair<int, Entry>> table;
    // The map must not be empty when `rbegin` is read. Ids 0 and 3 give four rows, with 1 and 2
    // blank: some writers below send no id, so only a row's position tells it.
    for (int id = first; !entries.empty() && id <= entries.rbegin()->first; ++id)
        table.push_back({id, entries.contains(id) ? entries.at(id) : Entry{}});
    return table;
}

void writeIds(Packet& out, const Table<int>& ids) {
    out.list16(ids, &Packet::i16);
}

void writePlacedIcon(Packet& out, const PlacedIcon& picture) {
    out.i16(picture.icon).i8(picture.offset.x).i8(picture.offset.y);
}

void writeSkillStep(Packet& out, const SkillStep& step) {
    out.i8(step.bodyFrame);
    // No count goes before these four, so unused ones must be written too: a step is 25 bytes, one
    // for the frame and six for each launch.
    for (const Launch& launch : {step.effects[0], step.effects[1], step.effects[2], step.projectile})
        out.i16(launch.id).point(launch.offset);
}

Packet dataBlock(const Catalog& catalog) {
    Packet darts, arrows, effects, atlas, parts, paints;
    darts.list16(withoutGaps(catalog.darts), [](Packet& out, const auto& entry) {
        const auto& [id, dart] = entry;
        out.i16(id).i16(dart.updatesPerStep).i16(dart.speed).i16(dart.sparkPercent);
        out.each(std::array{dart.tail, dart.tailBorder, dart.spark1, dart.spark2}, writeIds);
        out.list16(dart.head, writeIds).list16(dart.headBorder, writeIds);
    });
    arrows.list16(withoutGaps(catalog.arrows),
                  [](Packet& out, const auto& entry) { out.i16(entry.first).each(entry.second, &Packet::i16); });
    // Starts at 1, so an entry with id 0 would not be sent.
    effects.list16(withoutGaps(catalog.effects, 1),
                   [](Packet& out, const auto& entry) { out.i16(entry.first).list8(entry.second, writePlacedIcon); });
    atlas.i16(1).i8(0).point({0, 0}).i16(MASCOT_SIZE).i16(MASCOT_SIZE); // Only icon 0 lies in an atlas.
    parts.list16(withoutGaps(catalog.parts), [](Packet& out, const auto& entry) {
        out.i8(entry.second.type).each(entry.second.pictures, writePlacedIcon);
    });
    paints.list16(catalog.skillPaints, [](Packet& out, const auto& entry) {
        const auto& [id, paint] = entry;
        out.i16(id).i16(paint.hitEffect).i8(paint.hitEffectCount);
        out.list8(paint.standing, writeSkillStep).list8(paint.flying, writeSkillStep);
    });
    // Each array was written apart because its length in bytes goes before it. Nothing names the
    // arrays, so their order tells them apart.
    return Packet().each(std::array{darts, arrows, effects, atlas, parts, paints},
                         [](Packet& out, const Packet& array) { out.array(array.bytes()); });
}

Packet mapBlock(const Catalog& catalog) {
    Packet block;
    // These counts take one byte, so a table may have at most 255 rows, its filled gaps included.
    block.list8(withoutGaps(catalog.mapNames), [](Packet& out, const auto& entry) { out.utf(entry.second); });
    block.list8(withoutGaps(catalog.npcs), [](Packet& out, const auto& entry) {
        const NpcKind& npc = entry.second;
        out.utf(npc.name).i16(npc.look.head).i16(npc.look.body).i16(npc.look.leg);
        out.list8(npc.menu, [](Packet& rows, const auto& row) { rows.list8(row, &Packet::utf); });
    });
    return block.list8(withoutGaps(catalog.monsters), [](Packet& out, const auto& entry) {
        const MonsterKind& monster = entry.second;
        out.i8(monster.moveType).utf(monster.name).i32(monster.hp).i8(monster.range).i8(monster.speed).i8(monster.dart);
    });
}

void writeSkill(Packet& out, const SkillKind& skill) {
    out.i8(skill.id).utf(skill.name).i8(skill.levels.size()).i8(skill.manaUseType).i8(skill.type).i16(skill.icon);
    // The level count is written twice: among the fields above, and again here as the count of the
    // rows that follow.
    out.utf(skill.damageText).utf(skill.description).i8(skill.levels.size());
    for (int point = 1; const SkillLevel& level : skill.levels) {
        out.i16(level.id).i8(point++).i64(level.powerNeeded).i16(level.mana).i32(level.coolDownMillis);
        out.point(level.reach).i8(level.targets).i16(level.damagePercent).i16(level.price).utf(level.note);
    }
}

Packet skillBlock(const Catalog& catalog) {
    return Packet().i8(0).list8(
        catalog.races, [](Packet& out, const Race& race) { out.utf(race.name).list8(race.skills, writeSkill); });
}

void writeItemKind(Packet& out, const std::pair<int, ItemKind>& entry) {
    const ItemKind& item = entry.second;
    out.i8(item.type).i8(item.race).utf(item.name).utf(item.description).i8(item.level).i32(item.powerNeeded);
    out.i16(item.icon).i16(item.part).flag(item.stacks);
}

/// In the order of sending: the last one completes the download.
Table<Packet> itemBlocks(const Catalog& catalog) {
    const auto items = withoutGaps(catalog.items);
    const std::span all(items.items());
    // Positions in `all` are item ids. With 5 items `half` is 2: the first block has ids 0 and 1,
    // the other names the range from 2 up to 5 and has ids 2 to 4.
    const std::size_t half = all.size() / 2;
    const auto writeOption = [](Packet& out, const auto& entry) { out.utf(entry.second.text).i8(entry.second.type); };
    return {
        Packet().i8(OPTIONS).list8(withoutGaps(catalog.options), writeOption),
        Packet().i8(FIRST_ITEMS).list16(all.first(half), writeItemKind),
        Packet().i8(TWO_FRAME_HEADS).i16(1).i8(2).i16(542).i16(543),
        Packet().i8(MORE_ITEMS).i16(static_cast<int>(half)).i16(items.size()).each(all.subspan(half), writeItemKind),
    };
}

/// The messages that answer one request for game data.
struct Download {
    Download() = default;
    Download(const Packet& head, const Table<Packet>& blocks) {
        // Unsigned, so that overflow wraps and the same bytes give the same version in every run.
        uint32_t hash = 0;
        for (const Packet& block : blocks) {
            for (const uint8_t byte : block.bytes())
                hash = hash * 31 + byte;
        }
        // Between 1 and 127, so it stays positive in a signed byte and 0 remains free to mean not
        // yet built. Bytes 1 and 2 give the hash 1 * 31 + 2 = 33 and the version 34.
        version = static_cast<int>(hash % 127) + 1;
        // A second pass, because the version depends on all the blocks and yet stands in front of
        // each one.
        for (const Packet& block : blocks)
            messages.push_back(Packet(head).i8(version).raw(block));
    }

    int version = 0;
    Table<Packet> messages;
};

struct Downloads {
    Download data, maps, skills, items;
};

/// Written out on first use, when every topic has added to the catalog.
const Downloads& downloads(Server& server) {
    auto& all = server.state<Downloads>();
    if (all.data.version == 0) {
        const Catalog& catalog = server.catalog;
        all.data = {Packet(Cmd::UPDATE_DATA), {dataBlock(catalog)}};
        all.maps = {Packet(Cmd::NOT_MAP, Cmd::UPDATE_MAP), {mapBlock(catalog)}};
        all.skills = {Packet(Cmd::NOT_MAP, Cmd::UPDATE_SKILL), {skillBlock(catalog)}};
        all.items = {Packet(Cmd::NOT_MAP, Cmd::UPDATE_ITEM), itemBlocks(catalog)};
    }
    return all;
}

} // namespace

void installGameData(Server& server) {
    const auto serve = [&server](Server::Request request, Download Downloads::* which) {
        // The blocks are looked up per request and not here, because other topics may still have
        // entries to add to the catalog.
        server.onSession(request, [&server, which](Session& session, Reader&) {
            for (const Packet& message : (downloads(server).*which).messages)
                session.send(message);
        });
    };
    serve(Cmd::UPDATE_DATA, &Downloads::data);
    serve({Cmd::NOT_MAP, Cmd::UPDATE_MAP}, &Downloads::maps);
    serve({Cmd::NOT_MAP, Cmd::UPDATE_SKILL}, &Downloads::skills);
    serve({Cmd::NOT_MAP, Cmd::UPDATE_ITEM}, &Downloads::items);
}

// Builds the blocks if nobody has asked for them yet, so it must not be called before the catalog
// is complete.
Packet versionsPacket(Server& server) {
    const Downloads& all = downloads(server);
    Packet packet(Cmd::NOT_MAP, Cmd::UPDATE_VERSION);
    packet.i8(all.data.version).i8(all.maps.version).i8(all.skills.version).i8(all.items.version).i8(0);
    return packet.list8(server.catalog.levels, &Packet::i64);
}

} // namespace sandbox
