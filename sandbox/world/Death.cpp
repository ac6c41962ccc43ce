/*
 * Takes characters down and brings them back. die empties the health and tells the victim and
 * those around it; the client then asks for one of two ways back, which both go through revive and
 * ignore a player who is not dead.
 */
#include "sandbox/world/Death.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"

namespace sandbox {
namespace {

void revive(Server& server, Player& player) {
    player.hp = player.maxHp;
    player.mp = player.maxMp;
    player.send(Packet(Cmd::ME_LIVE));
    server.sendAround(player, Packet(Cmd::RETURN_POINT_MAP).i32(player.id).point(player.at));
}

void returnHome(Server& server, Player& player, Reader&) {
    if (!player.isDead())
        return;
    // Revived before the move, while the player still stands in the place where it fell.
    revive(server, player);
    moveToMap(server, player, HOMES[player.race]);
}

void reviveInPlace(Server& server, Player& player, Reader&) {
    // Also keeps a repeated request from costing a second gem, since the first one restored the
    // health.
    if (!player.isDead())
        return;
    if (player.gems < 1)
        return player.tell("Bạn không đủ ngọc");
    --player.gems;
    // Sent after the gem is taken, so that it carries the new sum.
    player.send(moneyPacket(player));
    revive(server, player);
}

} // namespace

void installDeath(Server& server) {
    onChatWord(server, {"die", "", "ngã xuống, rồi chọn về nhà hoặc hồi sinh"},
               [&server](Player& player, const std::string&) { die(server, player); });
    server.on(Cmd::ME_BACK, std::bind_front(returnHome, std::ref(server)));
    server.on(Cmd::ME_LIVE, std::bind_front(reviveInPlace, std::ref(server)));
}

void die(Server& server, Player& player) {
    player.hp = 0;
    player.send(Packet(Cmd::ME_DIE).i8(0).point(player.at).i64(player.power));
    server.sendAround(player, Packet(Cmd::PLAYER_DIE).i32(player.id).i8(0).point(player.at));
}

} // namespace sandbox
