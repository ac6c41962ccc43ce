#include "sandbox/belongings/Workshop.h"

#include "sandbox/belongings/Inventory.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"

#include <algorithm>

namespace sandbox {
namespace {

enum Step { OPENED, LISTED, UPGRADED, UPGRADE_FAILED, MERGED, GATHERED, CHANGED, CRAFTED, CRAFT_FAILED };
constexpr int SMITH = 21;
constexpr int WORKSHOP_MAP = 5;
constexpr int SMITH_X = 480;
constexpr int STAR_PRICE = 5'000'000;
constexpr int MOST_STARS = 9;

struct Work {
    /// Empty while she adds stars.
    std::optional<Step> shownOutcome;
};

Packet atSmith(Server& server, Packet packet) {
    return packet.i16(SMITH).point(mapOf(server, WORKSHOP_MAP).terrain.groundAt(SMITH_X));
}

void open(Server& server, Player& player, std::optional<Step> outcome) {
    player.state<Work>().shownOutcome = outcome;
    const char* title = outcome ? "Ta sẽ phù phép\ncho đồ của con" : "Pha lê hóa\ntrang bị của con";
    player.send(atSmith(
        server, Packet(Cmd::COMBINNE, OPENED).utf("Vào hành trang\nChọn trang bị\nRồi chọn 'Nâng cấp'").utf(title)));
}

int& starsOf(Item& item) {
    if (std::ranges::count(item.options, option::STAR_SLOTS, &Option::id) == 0)
        item.options.push_back({option::STAR_SLOTS, 0});
    return std::ranges::find(item.options, option::STAR_SLOTS, &Option::id)->value;
}

void addStar(Server& server, int slot, Player& player) {
    if (!player.bag.valueOr(slot) || !charge(player, STAR_PRICE, 1))
        return;
    ++starsOf(*player.bag[slot]);
    player.send(bagPacket(player));
    player.send(atSmith(server, Packet(Cmd::COMBINNE, LISTED).i8(1).i8(slot)));
    player.send(atSmith(server, Packet(Cmd::COMBINNE, UPGRADED)));
}

void showOutcome(Server& server, Player& player, Step outcome) {
    Packet packet(Cmd::COMBINNE, static_cast<int8_t>(outcome));
    if (outcome == CHANGED)
        packet.i16(server.art.icon("gloves"));
    if (outcome >= MERGED && outcome <= CRAFTED)
        packet.i16(server.art.icon("ruby"));
    player.send(atSmith(server, packet));
}

void onCombine(Server& server, Player& player, Reader& reader) {
    if (reader.readByte() != LISTED)
        return;
    if (const auto outcome = player.state<Work>().shownOutcome)
        return showOutcome(server, player, *outcome);
    const int slot = reader.readByte() == 1 ? reader.readByte() : -1;
    auto item = player.bag.valueOr(slot);
    if (!item || server.catalog.items.at(item->kind).type > ItemKind::RADAR)
        return offer(server, player, SMITH, {"Ta cần đúng một trang bị.", {{"Đóng"}}});
    if (starsOf(*item) >= MOST_STARS)
        return offer(server, player, SMITH, {"Trang bị đã đạt số sao tối đa.", {{"Đóng"}}});
    offer(server, player, SMITH,
          {"Thêm một sao với giá 5 Tr vàng và 1 ngọc?",
           {{"Nâng cấp", std::bind_front(addStar, std::ref(server), slot)}, {"Từ chối"}}});
}

} // namespace

void installWorkshop(Server& server) {
    server.on(Cmd::COMBINNE, std::bind_front(onCombine, std::ref(server)));
    Menu& menu = addNpc(server, SMITH, {"Bà Quessel", {58, 59, 60}}, "Con cần ta giúp gì nào?");
    const std::pair<const char*, std::optional<Step>> works[] = {
        {"Pha lê hóa", {}},     {"Nâng cấp", UPGRADED},  {"Thử vận", UPGRADE_FAILED}, {"Nhập đá", MERGED},
        {"Gom ngọc", GATHERED}, {"Chuyển hóa", CHANGED}, {"Chế tạo", CRAFTED},        {"Chế thử", CRAFT_FAILED}};
    for (const auto& work : works)
        menu.rows.push_back(
            {work.first, [&server, outcome = work.second](Player& player) { open(server, player, outcome); }});
    placeNpc(server, SMITH, WORKSHOP_MAP, SMITH_X);
    answerChatWord(server, "smith", SMITH);
}

} // namespace sandbox
