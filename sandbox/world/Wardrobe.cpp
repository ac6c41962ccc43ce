/*
 * Registers the chat words that change what a character wears or shows, and tells clients of worn
 * items that have changed. The lasting choices are kept in fields of the Player, while the
 * follower and the title are just messages. Two more pieces of state hang on the player and the
 * server: the items that others were last told of, and the figures of the parade. The first is
 * filled when a character enters the game and then compared and renewed by showWornParts, so a
 * message goes out only for a real change.
 */
#include "sandbox/world/Wardrobe.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"

namespace sandbox {
namespace {

constexpr int MOUNT_SLOT = 9;
constexpr int NO_BAG = 255, SATCHEL = 3;
/// Hats count from 1.
constexpr int NO_HAT = -1, HATS = 2;
constexpr int PENNANT = 9;
constexpr int TITLE = 50, TITLE_SECONDS = 20;
constexpr int SHEET_MOUNTS = 30'000;
constexpr int FOLLOWER_SIZE = 20;
constexpr int PARADE_SPACING = 56;

/// A worn slot that others see on the figure, and the message that tells them of it.
struct ShownSlot {
    // The item kind doubles as the index into the player's worn slots.
    int slot;
    int8_t command;
    /// The part of the bare figure; none for the weapon, whose bare hand is -1.
    int Look::* bare;
};
// The position of a slot in this table is also its index in ShownItems, so the loops over both
// must advance together.
constexpr ShownSlot SHOWN_SLOTS[] = {
    {ItemKind::GLOVES, Cmd::PLAYER_LOAD_VUKHI, nullptr},
    {ItemKind::SHIRT, Cmd::PLAYER_LOAD_AO, &Look::body},
    {ItemKind::TROUSERS, Cmd::PLAYER_LOAD_QUAN, &Look::leg},
};
/// The items in the shown slots, as those around were last told of them.
struct ShownItems {
    FixedTable<std::optional<Item>, std::size(SHOWN_SLOTS)> items;
};

// Sets the starting point for showWornParts. Without it the stored items would be empty at first,
// and the first change of one slot would announce the other worn ones too.
void rememberShownItems(Player& player) {
    auto& shown = player.state<ShownItems>().items;
    for (int i = 0; const ShownSlot& slot : SHOWN_SLOTS)
        shown[i++] = player.worn.valueOr(slot.slot);
}

// Without a part of its own, a mount is known to clients by its item id. The last one in MOUNTS
// has part 1 and goes by 30000 + 1 = 30001 instead.
struct MountItem {
    int id;
    const char* name;
    int part = -1;
};
constexpr FixedTable<MountItem, 5> MOUNTS{
    {{346, "Thú cưỡi"}, {349, "Thú cưỡi quý"}, {396, "Rồng đèn lồng"}, {532, "Thú cưỡi lạ"}, {533, "Diều giấy", 1}}};

// One figure of the parade; dress runs once, when the figure is created, on top of the look of its
// race.
struct Model {
    const char* name;
    void (*dress)(Player&);
};
constexpr Model MODELS[] = {
    {"Cấp13", [](Player& figure) { figure.level = 13; }},
    {"Cấp20", [](Player& figure) { figure.level = 20; }},
    {"Hào", [](Player& figure) { figure.aura = 1; }},
    {"Vòng", [](Player& figure) { figure.setGlow = 1; }},
    {"Mây", [](Player& figure) { figure.hat = 1, figure.backItem = SATCHEL; }},
    {"Cờ", [](Player& figure) { figure.flag = PENNANT; }},
    {"Mắt", [](Player& figure) { figure.look.head = 934; }},
};

// The figures made by the first parade, in the order of MODELS. Later parades move these same
// players, so the pointers must stay valid as long as the server keeps this state.
struct Parade {
    Table<Player*> figures;
};

void lineUp(Server& server, Player& viewer) {
    constexpr FixedTable<Look, RACE_COUNT> LOOKS{{dressed(0, 64), dressed(1, 29), dressed(2, 6)}};
    Table<Player*>& figures = server.state<Parade>().figures;
    server.broadcast(viewer.place, Packet(Cmd::CHANGE_FLAG).i8(2).i8(PENNANT).i16(server.art.icon("pennant")));
    for (int i = 0; const Model& model : MODELS) {
        // True only while the row is first being built. Each new figure is appended, so its index
        // matches that of its model.
        if (!figures.has(i)) {
            Player& figure = server.addPlayer(model.name);
            figure.race = i % RACE_COUNT;
            // Must come before dress: the last model changes just the head of this look, and a
            // later assignment would undo that.
            figure.look = LOOKS[figure.race];
            model.dress(figure);
            figures.push_back(&figure);
        }
        Player& figure = *figures[i];
        // Called while figure.place still names the old place; the new place and position must be
        // set before enterPlace.
        leavePlace(server, figure);
        figure.place = viewer.place;
        // The row starts 150 to the left of the viewer, but not before 56. A viewer at 1000 gets
        // figures at 850, 906 and so on to 1186; one at 100 gets them from 56 to 392. Past the
        // right wall groundAt moves them back, so the last ones may share a spot.
        const int x = std::max(viewer.at.x - 150, PARADE_SPACING) + PARADE_SPACING * i++;
        figure.at = mapOf(server, viewer.place.map).terrain.groundAt(x);
        enterPlace(server, figure);
    }
}

/// 1 to 5 name a mount; 0 takes it off.
void wearMount(Server& server, Player& player, int number) {
    player.worn[MOUNT_SLOT].reset();
    player.mount = -1;
    // Number 0 asks for index -1, which is not in the table, so the slot and the mount stay
    // cleared as set above.
    if (MOUNTS.has(number - 1)) {
        const MountItem& mount = MOUNTS[number - 1];
        player.worn[MOUNT_SLOT] = Item{mount.id};
        player.mount = mount.part >= 0 ? SHEET_MOUNTS + mount.part : mount.id;
        // It comes only once its rider has flown high and far enough.
        player.tell(text::concat("Đã cưỡi ", mount.name, ": bay lên cao và xa một đoạn, nó sẽ tới chở bạn"));
    } else {
        player.tell("Đã xuống thú cưỡi");
    }
    player.send(wornPacket(player));
    // Others learn of a mount only when its rider appears.
    server.sendAround(player, Packet(Cmd::PLAYER_REMOVE).i32(player.id));
    server.sendAround(player, appearancePacket(player));
}

// Answers a client that asks for the pictures of a back item. A request for any other number than
// SATCHEL gets no reply.
void sendBagPictures(const Art& art, Player& player, Reader& reader) {
    if (reader.readUnsignedByte() == SATCHEL)
        player.send(Packet(Cmd::GET_BAG).i8(SATCHEL).list8(art.iconFrames("satchel"), &Packet::i16).i16(0));
}

} // namespace

void installWardrobe(Server& server) {
    server.enteredGame.listen(rememberShownItems);
    // The mounts must be in the catalogue because wearMount puts them into a worn slot as ordinary
    // items.
    for (const MountItem& mount : MOUNTS)
        server.catalog.items[mount.id] = {mount.name, "Chở bạn khi bay", ItemKind::MOUNT, server.art.icon("saddle"),
                                          mount.part};
    server.on(Cmd::GET_BAG, std::bind_front(sendBagPictures, std::cref(server.art)));

    onChatWord(server, {"parade", "", "bảy người mẫu xếp hàng khoe đồ"},
               [&server](Player& player, const std::string&) { lineUp(server, player); });
    onChatWord(server,
               {"mount", text::concat("[0 - ", MOUNTS.size(), "]"), "cưỡi thú số đó (nó tới khi bay xa), 0 để xuống"},
               [&server](Player& player, const std::string& number) {
                   // The word alone means mount 1. A number outside the range leaves chosen empty,
                   // and the speaker gets the explanation instead.
                   const auto chosen = number.empty() ? 1 : numberIn(number, 0, MOUNTS.size());
                   if (!chosen)
                       return explainWord(server, player, "mount");
                   wearMount(server, player, *chosen);
               });
    onChatWord(server,
               {"hat", text::concat("[0 - ", HATS, "]"), "đội mũ số đó, 0 để bỏ; không số: đội mũ mây hay bỏ mũ"},
               [&server](Player& player, const std::string& number) {
                   // Without a number the word is a switch: a bare head gets hat 1, and any hat
                   // comes off.
                   const auto chosen = number.empty() ? (player.hat == NO_HAT ? 1 : 0) : numberIn(number, 0, HATS);
                   if (!chosen)
                       return explainWord(server, player, "hat");
                   // On the wire and in the player no hat is -1, while the speaker types 0 for it.
                   player.hat = *chosen == 0 ? NO_HAT : *chosen;
                   player.send(Packet(Cmd::OPTION_HAT).i8(0).i16(player.hat));
               });
    onChatWord(server, {"satchel", "", "đeo, bỏ túi sau lưng"}, [&server](Player& player, const std::string&) {
        // Any back item other than the satchel is replaced by it, so a second use of the word
        // always leaves the back bare.
        player.backItem = player.backItem == SATCHEL ? NO_BAG : SATCHEL;
        server.broadcast(player.place, Packet(Cmd::UPDATE_BAG).i32(player.id).i8(player.backItem));
    });
    onChatWord(server, {"follower", "", "một chú chim bay theo mình"}, [&server](Player& player, const std::string&) {
        // Nothing is stored in the player, so this message reaches just those who are in the place
        // now.
        Packet packet = Packet(Cmd::STATUS_PET).i32(player.id).i8(1).i16(server.art.icon("follower")).flag(true);
        server.broadcast(player.place,
                         packet.list8(FixedTable{0, 1, 2, 3}, &Packet::i8).i16(FOLLOWER_SIZE).i16(FOLLOWER_SIZE));
    });
    onChatWord(server, {"title", "", text::concat("mang danh hiệu trong ", TITLE_SECONDS, " giây")},
               [&server](Player& player, const std::string&) {
                   // The duration travels in the message; no timer runs here and the player is
                   // left unchanged.
                   server.broadcast(player.place,
                                    Packet(Cmd::OPTION_HAT).i8(2).i32(player.id).i8(TITLE_SECONDS).i16(TITLE));
               });
}

// The call to dress comes first because the shirt and trousers parts sent below are read from the
// look that it updates.
void showWornParts(Server& server, Player& player) {
    dress(server.catalog, player);
    auto& shown = player.state<ShownItems>().items;
    for (int i = 0; const ShownSlot& slot : SHOWN_SLOTS) {
        auto item = player.worn.valueOr(slot.slot);
        // Stores the new item and compares the old one in a single step. The index advances even
        // when the slot is skipped, which keeps it in line with SHOWN_SLOTS. After a change of
        // shirt, just the shirt's message is sent.
        if (std::exchange(shown[i++], item) == item)
            continue;
        // The weapon has no field in the look, so its part is worked out from the worn slot.
        const int part = slot.bare ? player.look.*slot.bare : wornPart(server.catalog, player, slot.slot);
        Packet packet(Cmd::SUB_COMMAND, slot.command);
        packet.i32(player.id).i32(player.hp).i32(player.maxHp).i16(0).i16(0).i16(part); // No recovery pulse.
        server.broadcast(player.place, packet);
    }
}

} // namespace sandbox
