/*
 * Builds a crowded town for benchmarks and keeps it moving. The constructor fills the sandbox
 * server with monsters and players, brings every tab into the same town, sends the ground items
 * and then runs the crowd for a while. After that, queueMoves prepares the traffic of one step of
 * the rig, and paint draws whatever state the shown client has reached.
 */
#include "bench/BusyScene.h"

#include "client/frame/GameCanvas.h"
#include "engine/Graphics.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Monsters.h"
#include "sandbox/world/Presence.h"

namespace kav {
namespace {

constexpr int PLAYERS = 50;
constexpr int MONSTERS = 30;
constexpr int MONSTER_KINDS = 6;
constexpr int GROUND_ITEMS = 50;
// With 50 players, 50 / 25 = 2 of them move in each step, so a player's turn comes round every 25
// steps.
constexpr int STEPS_BETWEEN_MOVES = 25;
constexpr int SETTLING_STEPS = 200;
constexpr sandbox::Place TOWN{LocalSandbox::EMPTY_MAP, 0};
constexpr Point CENTRE{700, 408};
constexpr FixedTable<sandbox::Look, 3> LOOKS{{{30, 1, 2}, {29, 12, 13}, {27, 7, 8}}};

} // namespace

BusyScene::BusyScene(int scale) : scale(scale) {
    rig.recording = false;
    rig.start();
    sandbox::Server& server = world_.server;
    server.describingMap.listen(
        [](sandbox::Player&, sandbox::MapContents& map) { map.settings.push_back({"beff", "0"}); });
    for (int i = 0; i < MONSTERS * scale; ++i)
        addMonster(server, TOWN.map, {.kind = i % MONSTER_KINDS, .home = randomSpot()});
    for (int i = 0; i < PLAYERS * scale; ++i) {
        sandbox::Player& player = server.addPlayer(text::concat("Khách", i));
        player.look = LOOKS[i % LOOKS.size()];
        player.place = TOWN;
        player.at = randomSpot();
        enterPlace(server, player);
        playerIds_.push_back(player.id);
    }

    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        world_.enterGame(tab, [](sandbox::Player& player) {
            player.place = TOWN;
            player.at = CENTRE;
        });
        // Each tab has been looked at, so it has its pictures.
        rig.step(10);
    }
    for (int id = 0; id < GROUND_ITEMS * scale; ++id)
        send(sandbox::Packet(Cmd::ITEMMAP_ADD).i16(id).i16(sandbox::item::STONE_SHARD).point(randomSpot()).i32(-1));
    // At scale 1, 200 steps of 2 moves make 400, so each of the 50 players has walked 8 times
    // before the constructor returns.
    for (int step = 0; step < SETTLING_STEPS; ++step) {
        queueMoves();
        rig.step();
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        world_.stepBack(tab);
    rig.beforeStep = nullptr;
}

Point BusyScene::randomSpot() {
    return CENTRE + Point{world_.server.random(-230, 230), 0};
}

void BusyScene::send(const sandbox::Packet& packet) {
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        rig.network().server(tab).send(packet.command(), packet.bytes());
}

void BusyScene::queueMoves() {
    // The index runs on from call to call and wraps by the remainder, so the players take turns.
    for (std::size_t i = 0; i < playerIds_.size() / STEPS_BETWEEN_MOVES; ++i) {
        sandbox::Player& player = *world_.server.findPlayer(playerIds_[nextWalker_++ % playerIds_.size()]);
        // A walk covers at most 70: from 500 towards 900 the player gets to 570. The server's
        // player moves too, so the next walk starts where this one ended.
        player.at.x += std::clamp(randomSpot().x - player.at.x, -70, 70);
        send(sandbox::Packet(Cmd::PLAYER_MOVE).i32(player.id).point(player.at));
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        rig.network().server(tab).clear();
}

void BusyScene::paint() {
    engine::Graphics& graphics = rig.engine().graphics();
    graphics.clear();
    GameCanvas::gI().paint();
    graphics.flush();
}

} // namespace kav
