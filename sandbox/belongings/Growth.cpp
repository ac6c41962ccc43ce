/*
 * Turns potential into base figures, rolls a random intrinsic for gold and pays out gems for
 * achievements. The intrinsic and the claimed achievements live in the player's Growth state,
 * while the tables of what can be rolled or reached are constants shared by all players. The
 * master's menu leads to these lists, the roll and the lessons; raising a figure and claiming a
 * reward arrive as packets of their own. Installation also writes the teacher's name and the skill
 * books into the catalog.
 */
#include "sandbox/belongings/Growth.h"

#include "sandbox/belongings/Inventory.h"
#include "sandbox/belongings/Lessons.h"
#include "sandbox/belongings/Pets.h"
#include "sandbox/belongings/Shops.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"

namespace sandbox {
namespace {

// The values are the stat bytes that the client sends.
enum Stat { HP, MP, DAMAGE, ARMOUR, CRITICAL };
enum IntrinsicEvent { CURRENT, LIST };
constexpr int HP_PER_STEP = 20;
constexpr int ROLL_PRICE = 10'000;
constexpr int REWARD_GEMS = 20;

struct IntrinsicKind {
    const char* name;
    int icon;
    int low, high;
};
constexpr FixedTable<IntrinsicKind, 3> INTRINSICS{
    {{"Chí mạng", 719, 5, 10}, {"Sức đánh", 568, 5, 25}, {"Hồi phục", 567, 10, 30}}};

struct Achievement {
    const char* title;
    const char* goal;
    bool isReached;
};
constexpr FixedTable<Achievement, 3> ACHIEVEMENTS{{{"Bước đầu tiên", "Rời khỏi nhà", true},
                                                   {"Chăm chỉ", "Luyện tập 10 giờ", true},
                                                   {"Đi khắp nơi", "Ghé thăm cả ba hành tinh", false}}};

// The start values name row 1 of the intrinsics at the low end of its range, 5 percent, so there
// is something valid to show before the first roll.
struct Growth {
    int intrinsic = 1;
    int percent = 5;
    FixedTable<bool, ACHIEVEMENTS.size()> isClaimed{};
};

// The price depends on the present base figure, so it climbs with each step bought. Armour 0 costs
// 500,000 for the next point, armour 1 costs 600,000. The long long factors keep the products from
// overflowing an int. A stat outside the named ones is priced as critical, at a flat rate.
int64_t costOfStep(const Player& who, int stat) {
    switch (stat) {
    case HP:
        return who.baseHp + 1000;
    case MP:
        return who.baseMp + 1000;
    case DAMAGE:
        return who.baseDamage * 100LL;
    case ARMOUR:
        return (who.baseArmour + 5) * 100'000LL;
    default:
        return 50'000'000;
    }
}

/// All the steps or none.
bool raise(Player& who, int stat, int steps) {
    // The steps are bought on a copy, so running short halfway leaves the real character
    // untouched. Two HP steps from a base of 100 cost 1100 and then 1120, so a potential of 2000
    // fails on the second and buys neither.
    Player after = who;
    for (int step = 0; step < steps; ++step) {
        if ((after.potential -= costOfStep(after, stat)) < 0)
            return false;
        switch (stat) {
        case HP:
            after.baseHp += HP_PER_STEP;
            break;
        case MP:
            after.baseMp += HP_PER_STEP;
            break;
        case DAMAGE:
            ++after.baseDamage;
            break;
        case ARMOUR:
            ++after.baseArmour;
            break;
        default:
            ++after.baseCritical;
        }
    }
    // The totals that include worn items rest on the base figures, so they are counted again
    // before the copy replaces the original.
    countWornItems(after);
    who = after;
    return true;
}

void onPotential(Server& server, bool isForPet, Player& player, Reader& reader) {
    // Read in a statement of its own: the stat comes before the step count in the packet, and C++
    // does not fix the order in which arguments are evaluated.
    const int stat = reader.readByte();
    const bool isRaised = raise(isForPet ? petOf(player, 0) : player, stat, reader.readShort());
    if (!isRaised)
        player.tell("Bạn không đủ tiềm năng");
    // The figures go out after a refusal as well, which puts the client back in step with the
    // server. The event for spent potential is raised for the player's own figures, not for the
    // pet's.
    if (isForPet)
        return sendPet(player, 0);
    player.send(pointsPacket(player));
    if (isRaised)
        server.spentPotential(player);
}

void sendIntrinsic(Player& player) {
    const auto& growth = player.state<Growth>();
    const IntrinsicKind& kind = INTRINSICS[growth.intrinsic];
    player.send(
        Packet(Cmd::SPEACIAL_SKILL, CURRENT).i16(kind.icon).utf(text::concat(kind.name, " +", growth.percent, '%')));
}

void listIntrinsics(Player& player) {
    player.send(Packet(Cmd::SPEACIAL_SKILL, LIST)
                    .i8(1)
                    .utf("Nội\ntại")
                    .list8(INTRINSICS, [](Packet& out, const IntrinsicKind& kind) {
                        out.i16(kind.icon).utf(text::concat(kind.name, " +", kind.low, "% đến ", kind.high, '%'));
                    }));
}

void roll(Server& server, Player& player) {
    if (!charge(player, ROLL_PRICE))
        return;
    auto& growth = player.state<Growth>();
    // The row has to be drawn first, because the bounds of the percentage are read from the new
    // row.
    growth.intrinsic = server.random(0, INTRINSICS.size() - 1);
    growth.percent = server.random(INTRINSICS[growth.intrinsic].low, INTRINSICS[growth.intrinsic].high);
    // Told first, so that the automation's verdict on the new one comes last.
    player.tell(text::concat("Nội tại mới: ", INTRINSICS[growth.intrinsic].name, " +", growth.percent, '%'));
    sendIntrinsic(player);
}

void listAchievements(Player& player) {
    Packet packet = Packet(Cmd::ARCHIVEMENT).i8(0).i8(ACHIEVEMENTS.size());
    for (int i = 0; const Achievement& goal : ACHIEVEMENTS)
        packet.utf(goal.title)
            .utf(goal.goal)
            .i16(REWARD_GEMS)
            .flag(goal.isReached)
            .flag(player.state<Growth>().isClaimed[i++]);
    player.send(packet);
}

// The order of the tests matters: the exchange marks the reward as claimed, so it must run after
// the index and the goal have passed. A second claim finds the mark set and pays nothing.
void claim(Player& player, Reader& reader) {
    const int index = reader.readByte();
    if (!ACHIEVEMENTS.has(index) || !ACHIEVEMENTS[index].isReached ||
        std::exchange(player.state<Growth>().isClaimed[index], true))
        return;
    // The list names the reward in red gems, which cannot be traded.
    player.lockedGems += REWARD_GEMS;
    player.send(moneyPacket(player));
    player.send(Packet(Cmd::ARCHIVEMENT).i8(1).i8(index));
}

/// Every level of a skill names the master of its race's village, whom the skill tab sends a player to.
void nameTheTeacher(Catalog& catalog) {
    for (int race = 0; race < RACE_COUNT; ++race) {
        const std::string where =
            text::concat(catalog.npcs.at(MASTER).name, " ở ", catalog.mapNames.at(VILLAGES[race]));
        for (SkillKind& kind : catalog.races[race].skills) {
            for (SkillLevel& level : kind.levels)
                level.note = where;
        }
    }
}

} // namespace

void installGrowth(Server& server) {
    server.on({Cmd::SUB_COMMAND, Cmd::POTENTIAL_UP}, std::bind_front(onPotential, std::ref(server), false));
    server.on({Cmd::SUB_COMMAND, Cmd::PET_POTENTIAL_UP}, std::bind_front(onPotential, std::ref(server), true));
    server.on(Cmd::ARCHIVEMENT, claim);
    server.enteredGame.listen(sendIntrinsic);

    // The price in this text is written by hand and has to change together with ROLL_PRICE.
    const Menu confirmation{"Mở nội tại mới với giá 10.000 vàng?",
                            {{"Mở\nnội tại", std::bind_front(roll, std::ref(server))}, {"Từ chối"}}};
    // The automation counts on the place of the third row.
    addNpc(server, MASTER, {"Thầy Tùng", {52, 53, 54}}, "Mỗi người đều có một nội tại riêng.").rows = {
        {"Xem các\nnội tại", listIntrinsics},
        {"Thành tích", listAchievements},
        {"Mở\nnội tại", [&server, confirmation](Player& player) { offer(server, player, MASTER, confirmation); }},
        {"Học\nkỹ năng", [&server](Player& player) { openLessons(server, player); }},
    };
    server.on(Cmd::SPEACIAL_SKILL, [&server](Player& player, Reader&) {
        // The automation leaves by the last row.
        Menu menu = firstMenuOf(server, MASTER);
        // The menu is a copy, so the extra row does not pile up in the master's own menu with each
        // request.
        menu.rows.push_back({"Từ chối"});
        offer(server, player, MASTER, std::move(menu));
    });
    for (const int village : VILLAGES)
        placeNpc(server, MASTER, village, 840);
    nameTheTeacher(server.catalog);
    addSkillBooks(server.catalog);
}

} // namespace sandbox
