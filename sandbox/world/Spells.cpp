/*
 * Registers two timed items and three chat words that make clients show countdowns, a visitor or
 * an effect. The work happens later, in callbacks that hold the server by reference, so it must
 * outlive them. Depending on the spell, packets go to one player, to its place or to everybody.
 */
#include "sandbox/world/Spells.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Items.h"

namespace sandbox {
namespace {

constexpr int GINGER_TEA = 381;
constexpr int HOURGLASS = 521;
constexpr int ITEM_SECONDS = 150;
constexpr int VISIT_MILLIS = 10'000;

// Enters the item, gives five to each new character and handles its use. The client is told of the
// countdown by icon, not by item kind.
void addTimedItem(Server& server, int kind, std::string name, std::string description, int icon) {
    server.catalog.items[kind] = {std::move(name), std::move(description), ItemKind::TIMED, icon, -1, true};
    server.characterCreated.listen([&server, kind](Player& player) { store(player.bag, {kind, 5}, server.catalog); });
    onItemUsed(server, kind, [icon](Player& player, int slot) {
        // Taken before the bag is sent, so that the client sees what is left.
        take(player.bag, slot);
        player.send(bagPacket(player));
        player.send(Packet(Cmd::ITEM_TIME).i16(icon).i16(ITEM_SECONDS));
    });
}

void showCountdowns(const Server& server, const Player& player) {
    constexpr int COOL_DOWN_BAR = 14;
    // Sample countdowns, started without using an item. The tea must already be in the catalog,
    // since at() throws for a missing key.
    player.send(Packet(Cmd::ITEM_TIME).i16(server.catalog.items.at(GINGER_TEA).icon).i16(75));
    player.send(Packet(Cmd::MESSAGE_TIME).i8(1).utf("Giờ vàng").i16(30));
    player.send(Packet(Cmd::MESSAGE_TIME).i8(COOL_DOWN_BAR).utf("").i16(10));
}

void callZerath(Server& server, const Player& caller, bool isGreen) {
    constexpr int ARRIVES = 0, LEAVES = 1;
    // Asks for the players at each call, so the departure also reaches those who joined after the
    // arrival.
    const auto tellEverybody = [&server](const Packet& packet) {
        for (const Player& player : server.players())
            player.send(packet);
    };
    Packet arrival = Packet(Cmd::CALL_ZERATH).i8(ARRIVES).i16(caller.place.map).i16(0).i8(caller.place.zone);
    tellEverybody(arrival.i32(caller.id).utf(caller.name).point(caller.at).flag(isGreen));
    // The timer holds its own copy of the lambda and nothing of the caller, who may be gone by
    // then.
    server.after(VISIT_MILLIS, [tellEverybody] { tellEverybody(Packet(Cmd::CALL_ZERATH).i8(LEAVES)); });
}

} // namespace

void installSpells(Server& server) {
    addTimedItem(server, GINGER_TEA, "Trà gừng", "Ấm bụng trong một lúc", server.art.icon("gingerTea"));
    addTimedItem(server, HOURGLASS, "Tự động luyện tập", "Có tác dụng trong một lúc", server.art.icon("4387"));
    onChatWord(server, {"timed", "", "hiện các đồng hồ đếm ngược"},
               [&server](Player& player, const std::string&) { showCountdowns(server, player); });
    onChatWord(server, {"zerath", "[green]", "gọi cá voi thần tới chỗ mình, green là cá xanh"},
               [&server](Player& player, const std::string& look) {
                   // No argument is valid and means the look that isn't green; any other word
                   // brings up the explanation.
                   if (!look.empty() && look != "green")
                       return explainWord(server, player, "zerath");
                   callZerath(server, player, look == "green");
               });
    onChatWord(server, {"effect", "[0 - 255]", "chơi hiệu ứng số đó bên cạnh mình"},
               [&server](Player& player, const std::string& id) {
                   constexpr int PLAYS = 3, LAYER = 2, SPECTATOR = 44;
                   // Without an argument effect 44 plays. The upper limit is what fits in the
                   // single byte sent below.
                   const auto chosen = id.empty() ? SPECTATOR : numberIn(id, 0, UINT8_MAX);
                   if (!chosen)
                       return explainWord(server, player, "effect");
                   Packet effect = Packet(Cmd::SERVER_EFFECT).i8(PLAYS).i8(LAYER).i8(*chosen);
                   server.broadcast(player.place, effect.point(player.at + Point{40, 0}).i16(1));
               });
}

} // namespace sandbox
