/*
 * Gives monster tests a running client and the means to fill its map. Monsters go straight into
 * the client's list, while their frames and other players arrive as packets, through the client's
 * own handlers. A test that needs drawing has to turn painting on itself.
 */
#pragma once

#include "client/world/monsters/Bosses.h"
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {

/// The empty map, on which a test places monsters of the sandbox's templates. Nothing is painted.
class MonsterField : public InGame {
protected:
    using Packet = sandbox::Packet;

    static constexpr int GROUND = 408;
    static constexpr int STANDING_KIND = 0, WALKING_KIND = 1, FLYING_KIND = 4, NEW_BOSS_KIND = 77;

    MonsterField() { painting = false; }

    static GameScr& screen() { return GameScr::gI(); }

    // The id is the list's size before the monster is added, so it equals the index: 0, 1, 2.
    // After a removal from the middle, a new id could repeat one still in use.
    template <class Kind = Mob>
    static Ref<Kind> spawnWithoutFrames(int templateId, int x) {
        const auto mob = makeRef<Kind>(MobSpawn{.mobId = screen().vMob.size(),
                                                .templateId = templateId,
                                                .hp = 100,
                                                .maxHp = 100,
                                                .x = x,
                                                .y = GROUND,
                                                .status = Mob::MA_WALK});
        screen().vMob.addElement(mob);
        return mob;
    }

    template <class Kind = Mob>
    Ref<Kind> spawn(int templateId, int x) {
        const auto mob = spawnWithoutFrames<Kind>(templateId, x);
        deliverFrames(templateId);
        return mob;
    }

    void deliverFrames(int templateId) {
        const sandbox::Art& art = world.server.art;
        const std::string name = "sets/monster_" + std::to_string(templateId);
        // The table is optional: without one the flag goes out false with no bytes after it. A
        // missing data file or picture throws at value() and fails the test.
        const auto table = art.file(name + ".table");
        Packet packet = Packet(Cmd::REQUEST_NPCTEMPLATE).i8(templateId).i8(2).array(art.file(name + ".data").value());
        receive(packet.array(art.picture(name, 1).value()).flag(table.has_value()).raw(table.value_or(Bytes{})));
    }

    /// Another character, with 100 HP.
    Ref<Char> addPlayer(int id, int x, int clanId = Char::CLAN_NONE) {
        sandbox::Player player;
        player.id = id;
        player.clanId = clanId;
        player.look = {64, 1, 2};
        player.hp = player.maxHp = 100;
        player.at = {x, GROUND};
        // The client builds the character from the packet; the lookup by id then fetches what it
        // built.
        receive(sandbox::appearancePacket(player));
        return screen().findCharInMap(id);
    }

    void removePlayer(int id) { receive(Packet(Cmd::PLAYER_REMOVE).i32(id)); }

    // Gives false when the status has not come within maxSteps, so the result has to be checked.
    bool waitFor(const Ref<Mob>& mob, Mob::Status status, int maxSteps = 200) {
        return stepUntil([&] { return mob->status == status; }, maxSteps);
    }
};

} // namespace kav
