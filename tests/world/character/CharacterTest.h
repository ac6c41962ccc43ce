/*
 * Puts a character into a running game and gives the tests short ways to add players and monsters,
 * choose a skill and set a position. Other players come in through the client's own message
 * handling, while monsters are put straight into the screen's list.
 */
#pragma once

#include "client/net/Cmd.h"
#include "client/world/data/GameData.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/FlyTexts.h"
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {

using sandbox::Packet;

/// A tab in the game that never paints unless a test asks it to, as a hidden one.
class CharacterTest : public InGame {
protected:
    static constexpr int GROUND = 408;

    CharacterTest() { painting = false; }

    // Only builds the player and sends nothing, so a test can still change its name, flag or look
    // before handing it to add.
    static sandbox::Player stranger(int id, int x) {
        sandbox::Player player;
        player.id = id;
        player.name = "Khách";
        player.look = {64, 1, 2};
        player.at = {x, GROUND};
        return player;
    }

    Ref<Char> add(const sandbox::Player& player) {
        receive(sandbox::appearancePacket(player));
        return GameScr::gI().findCharInMap(player.id);
    }
    Ref<Char> addPlayer(int id, int x) { return add(stranger(id, x)); }

    /// A monster that stays where it is.
    static Ref<Mob> addMonster(int x, int y = GROUND) {
        MyVector<Mob>& monsters = GameScr::gI().vMob;
        // The id is the list's size before the monster joins, so it equals the monster's index:
        // the first is 0, the number by which messages then name it.
        monsters.addElement(makeRef<Mob>(MobSpawn{.mobId = monsters.size(),
                                                  .isDontMove = true,
                                                  .templateId = 1,
                                                  .hp = 1000,
                                                  .maxHp = 1000,
                                                  .x = x,
                                                  .y = y,
                                                  .status = Mob::MA_STANDWAIT}));
        return monsters.lastElement();
    }

    static Ref<Skill> select(int skillId) { return me().myskill = Skills::get(skillId); }

    static void place(int x, int y) {
        // The position last sent is moved along with the real one; otherwise the jump itself would
        // count as movement still to be reported.
        me().cx = me().cxSend = x;
        me().cy = me().cySend = y;
    }
};

} // namespace kav
