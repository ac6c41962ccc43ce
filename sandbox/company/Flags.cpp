/*
 * Puts nine flags into the item catalog and answers requests to list them, wear one or fetch its
 * picture. A flag's position in the colour table is its number throughout: in packets, in the item
 * id and in the art name.
 */
#include "sandbox/company/Flags.h"

namespace sandbox {
namespace {

enum Request { LIST, WEAR, PICTURE };
constexpr int FIRST_FLAG_ITEM = 363;
// Position 0 stands for taking the flag off, so its name is made separately.
constexpr FixedTable COLOURS{"", "xanh", "đỏ", "tím", "vàng", "lục", "hồng", "cam", "đen"};

// A number outside the table gets the pennant, so a picture request is answered in any case.
int iconOf(const Server& server, int flag) {
    return server.art.icon(COLOURS.has(flag) ? text::concat("flag", flag) : "pennant");
}

void onRequest(Server& server, Player& player, Reader& reader) {
    const int request = reader.readByte();
    if (request == LIST) {
        Packet packet = Packet(Cmd::CHANGE_FLAG, LIST).i8(COLOURS.size());
        for (int flag = 0; flag < COLOURS.size(); ++flag)
            packet.i16(FIRST_FLAG_ITEM + flag).i8(0);
        return player.send(packet);
    }
    const int flag = reader.readByte();
    if (request == PICTURE) {
        player.send(Packet(Cmd::CHANGE_FLAG, PICTURE).i8(flag).i16(iconOf(server, flag)));
    } else if (COLOURS.has(flag)) {
        // Reached only for numbers 0 to 8; others leave the flag unchanged.
        player.flag = flag;
        server.broadcast(player.place, Packet(Cmd::CHANGE_FLAG, WEAR).i32(player.id).i8(flag));
    }
}

} // namespace

void installFlags(Server& server) {
    for (int flag = 0; flag < COLOURS.size(); ++flag) {
        const std::string name = flag == 0 ? "Tháo cờ" : text::concat("Cờ ", COLOURS[flag]);
        // The items run from 363 to 371, the same ids that LIST sends.
        server.catalog.items[FIRST_FLAG_ITEM + flag] = {name, "Khác màu cờ thì đánh được nhau", ItemKind::SUNDRY,
                                                        iconOf(server, flag)};
    }
    server.on(Cmd::CHANGE_FLAG, std::bind_front(onRequest, std::ref(server)));
}

} // namespace sandbox
