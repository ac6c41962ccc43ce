#include "sandbox/world/Tasks.h"

#include "sandbox/belongings/Growth.h"
#include "sandbox/belongings/Inventory.h"
#include "sandbox/world/Chat.h"
#include "sandbox/world/Home.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Loot.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Monsters.h"
#include "sandbox/world/Npcs.h"
#include "sandbox/world/Presence.h"

#include <algorithm>
#include <deque>

namespace sandbox {
namespace {

constexpr int NOBODY = -1;
constexpr int NO_COUNT = -1;
constexpr int POWER_AND_POTENTIAL = 2;
/// The client points its hand at a task item of this template lying on the ground for its owner.
constexpr int DEWDROP = 73;
/// The map of a step that may be done anywhere.
constexpr int ANYWHERE = -1;

constexpr int GRANDFATHER = 1;
constexpr int TREE = 4;
constexpr int FIRST_PILOT = 10;
constexpr int FERRYMAN = 30;
constexpr int FAIR_KEEPER = 19;
enum MonsterKind { BEETLE = 1, JELLY = 2, SNAIL = 3, BEE = 4 };

/// Where a new character wakes up: across the house from its door.
constexpr int WAKING_X = 780;
/// Left of the way out is where the hand points first; inside it is where the sign takes one.
constexpr int DOOR_APPROACH_X = 192;

enum class Act {
    /// Walk to `spot`: `x` at most `spot.x`, or within the door's width of it when `isAtDoor`.
    WALK,
    ENTER,
    TALK,
    DEFEAT,
    PICK,
    PUT_ON,
    TAKE_FROM_BOX,
    /// Pick the beans of the magic tree: asking for its menu is not enough.
    HARVEST,
    SPEND_POTENTIAL,
};

struct Step {
    std::string name;
    Act act;
    int map = -1;
    int npc = NOBODY;
    /// The monster kind that counts.
    int kind = -1;
    int count = NO_COUNT;
    /// Said by the guide when it begins with "#", else shown as a notice.
    std::string content;
    bool isAtDoor = false;
    int spotX = 0;
};

struct Reward {
    int64_t power = 0;
    int64_t gold = 0;
    std::optional<Item> item;
};

struct Task {
    std::string name;
    std::string detail;
    Table<Step> steps;
    Reward reward;
};

struct TaskDue {
    bool isDue = false;
};

struct Progress {
    int step = 0;
    int count = 0;
};

/// The client's guide arrow stays on the point that it was last sent until another comes; 0, 0 hides it.
struct GuidePoint {
    static constexpr Point NONE{0, 0};
    /// Unknown for a client that has just come.
    std::optional<Point> sent;
};

/// In thousands, as the client writes money: "12.000".
std::string grouped(int64_t number) {
    std::string digits = text::concat(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, ".");
    return digits;
}

std::string monsterName(const Server& server, int kind) {
    return server.catalog.monsters.at(kind).name;
}

std::string npcName(const Server& server, int npc) {
    return server.catalog.npcs.at(npc).name;
}

std::string mapName(const Server& server, int map) {
    return server.catalog.mapNames.at(map);
}

Step talk(const Server& server, int npc, int map, std::string content = "") {
    return {.name = "Gặp " + npcName(server, npc), .act = Act::TALK, .map = map, .npc = npc, .content = content};
}

Step enter(const Server& server, int map, std::string content = "") {
    return {.name = "Tới " + mapName(server, map), .act = Act::ENTER, .map = map, .content = content};
}

Step defeat(const Server& server, int kind, int count, int map, std::string content = "") {
    return {.name = text::concat("Hạ ", monsterName(server, kind)),
            .act = Act::DEFEAT,
            .map = map,
            .kind = kind,
            .count = count,
            .content = content};
}

Step gather(int count, int map, std::string content = "") {
    return {.name = "Nhặt Giọt sương", .act = Act::PICK, .map = map, .count = count, .content = content};
}

/// The first tasks follow the client's guide, which points its hand at what finishes each step; where it points at
/// something only the client sees, the step ends with the next act that the server sees.
Table<Task> firstTasks(const Server& server, int race) {
    const int home = HOMES[race];
    const int village = VILLAGES[race];
    const int meadow = village + 1;
    const int wilds = village + 2;
    return {
        {"Ngày đầu tiên",
         "Làm quen với ngôi nhà, ông Bảy và cây đậu thần.",
         {
             {.name = "Đi theo bàn tay",
              .act = Act::WALK,
              .map = home,
              .content = "#Dậy rồi à? Đi về phía bàn tay chỉ nhé.",
              .spotX = DOOR_APPROACH_X},
             {.name = "Chạm vào biển " + mapName(server, village),
              .act = Act::WALK,
              .map = home,
              .content = "#Chạm vào biển " + mapName(server, village) + " để bước tới đó.",
              .isAtDoor = true},
             talk(server, GRANDFATHER, home, "#Khoan đã, ông Bảy muốn nói chuyện với cháu."),
             {.name = "Lấy đồ trong rương",
              .act = Act::TAKE_FROM_BOX,
              .map = ANYWHERE,
              .npc = GRANDFATHER,
              .content = "#Ông giữ rương đồ của cháu. Chọn Rương đồ, chạm vào một món đồ rồi chọn Lấy ra."},
             {.name = "Thu hoạch đậu thần",
              .act = Act::HARVEST,
              .map = home,
              .npc = TREE,
              .content = "#Đóng rương lại, rồi chạm vào cây đậu thần và chọn Thu hoạch."},
             talk(server, GRANDFATHER, home, "#Cháu giỏi lắm. Lại chào ông một tiếng rồi đi nhé."),
         },
         {.power = 500}},
        {"Luyện tập",
         "Ra khỏi nhà, qua làng tới " + mapName(server, meadow) + " luyện tập với quái vật.",
         {
             defeat(server, BEETLE, 5, meadow, "#Ra khỏi nhà, qua làng sang " + mapName(server, meadow) + " nhé."),
             enter(server, wilds, "#Giỏi lắm! Giờ hãy đi tiếp sang bản đồ bên cạnh."),
         },
         {.gold = 5'000}},
        {"Giọt sương",
         "Quái vật ở " + mapName(server, wilds) + " giữ những giọt sương quý. Mang về cho thầy ở làng.",
         {
             gather(3, wilds, "#Hạ quái vật để nhặt Giọt sương. Bản đồ ở thẻ Nhiệm Vụ chỉ nơi làm nhiệm vụ."),
             talk(server, MASTER, village, "#Đủ rồi! Mang Giọt sương về cho thầy ở làng."),
         },
         {.item = Item{item::GLOVES, 1, {{option::DAMAGE, 10}}}}},
        {"Mạnh hơn nữa",
         "Cộng tiềm năng vào chỉ số, hạ quái vật rồi kể cho người lái đò nghe.",
         {
             {.name = "Cộng điểm tiềm năng",
              .act = Act::SPEND_POTENTIAL,
              .map = ANYWHERE,
              .content = "#Chạm vào nút menu, sang thẻ Kỹ Năng, chạm vào một chỉ số rồi chọn Tăng."},
             defeat(server, BEETLE, 3, meadow,
                    "#Mạnh hơn rồi! Hạ vài con Bọ Sỏi ở " + mapName(server, meadow) + " nào."),
             talk(server, FERRYMAN, village, "#Giờ hãy kể cho người lái đò ở làng nghe."),
         },
         {.power = 2'000}},
    };
}

/// Later tasks, each of the same kinds of step, carry a character on to the end of the chain.
Table<Task> laterTasks(const Server& server, int race) {
    const int home = HOMES[race];
    const int village = VILLAGES[race];
    const int meadow = village + 1;
    const int wilds = village + 2;
    const int station = STATIONS[race];
    const int pilot = FIRST_PILOT + race;
    return {
        {"Bến tàu",
         "Đeo găng vào, rồi tìm tới bến tàu và chào phi công.",
         {{.name = "Đeo Găng da",
           .act = Act::PUT_ON,
           .map = ANYWHERE,
           .content = "Mở menu, sang thẻ Hành Trang, chạm vào Găng da rồi chọn Sử dụng"},
          enter(server, station, "Bến tàu nằm sau những bản đồ bên phải làng"),
          talk(server, pilot, station)},
         {.power = 3'000}},
        {"Ong Bông",
         "Ong Bông bay khắp " + mapName(server, wilds) + ".",
         {defeat(server, BEE, 4, wilds)},
         {.gold = 10'000}},
        {"Thạch Mầm",
         "Thạch Mầm nhảy nhót ở " + mapName(server, meadow) + ", báo cho thầy khi xong.",
         {defeat(server, JELLY, 5, meadow), talk(server, MASTER, village)},
         {.item = Item{item::BEAN, 5, {{option::RECOVERY, 100}}}}},
        {"Sương đêm",
         "Ông Bảy cần thêm Giọt sương cho cây đậu thần.",
         {gather(4, meadow), talk(server, GRANDFATHER, home)},
         {.power = 5'000}},
        {"Sên Đèn", "Sên Đèn bò chậm nhưng rất lì.", {defeat(server, SNAIL, 6, wilds)}, {.gold = 20'000}},
        {"Hội chợ", "Hội chợ ở cuối làng có nhiều trò vui.", {talk(server, FAIR_KEEPER, village)}, {.power = 8'000}},
        {"Về thăm nhà",
         "Về nhà thăm ông Bảy và cây đậu thần.",
         {enter(server, home), talk(server, TREE, home), talk(server, GRANDFATHER, home)},
         {.gold = 30'000}},
        {"Bọ Sỏi",
         "Bọ Sỏi lại kéo về " + mapName(server, meadow) + ".",
         {defeat(server, BEETLE, 8, meadow)},
         {.power = 12'000}},
        {"Sương sớm",
         "Thầy muốn xem Giọt sương ở " + mapName(server, wilds) + ".",
         {gather(5, wilds), talk(server, MASTER, village)},
         {.item = Item{item::SHOES, 1, {{option::MP, 60}}}}},
    };
}

Table<Task> chainOf(const Server& server, int race) {
    Table<Task> chain = firstTasks(server, race);
    for (Task& task : laterTasks(server, race))
        chain.push_back(std::move(task));
    return chain;
}

/// What a character is given after the last task.
Task noMoreTasks() {
    return {"Đã xong mọi nhiệm vụ", "Hiện không còn nhiệm vụ nào nữa. Hãy quay lại sau nhé.", {}, {}};
}

Task taskOf(const Server& server, const Player& player) {
    const Table<Task> chain = chainOf(server, player.race);
    return chain.has(player.taskId) ? chain[player.taskId] : noMoreTasks();
}

bool isSpoken(const Step& step) {
    return step.content.starts_with("#");
}

/// `saidFirst`, when given, is the guide's first page for the step under way, which must be one that it speaks.
Packet taskPacket(const Server& server, Player& player, std::string_view saidFirst = {}) {
    Task task = taskOf(server, player);
    const Progress& progress = player.state<Progress>();
    if (!saidFirst.empty()) {
        std::string& content = task.steps[progress.step].content;
        content = text::concat("#", saidFirst, "\n", content.substr(1));
    }
    Packet packet = Packet(Cmd::TASK_GET).i16(player.taskId).i8(progress.step).utf(task.name).utf(task.detail);
    packet.list8(task.steps, [](Packet& out, const Step& step) {
        out.utf(step.name).i8(step.npc).i16(step.map).utf(step.content);
    });
    return packet.i16(progress.count).each(task.steps, [](Packet& out, const Step& step) { out.i16(step.count); });
}

bool isTaskItem(const Server& server, const std::optional<Item>& slot) {
    return slot && server.catalog.items.at(slot->kind).type == ItemKind::TASK;
}

/// Task items go back once their task is done.
void takeTaskItems(const Server& server, Player& player) {
    bool isTaken = false;
    for (auto& slot : player.bag) {
        if (isTaskItem(server, slot))
            isTaken = std::exchange(slot, std::nullopt).has_value();
    }
    if (isTaken)
        player.send(bagPacket(player));
}

/// Whether the reward fits in the bag once the task's items have gone back.
bool hasRoomFor(const Server& server, const Player& player, const Reward& reward) {
    Slots trial = player.bag;
    for (auto& slot : trial) {
        if (isTaskItem(server, slot))
            slot.reset();
    }
    return !reward.item || store(trial, *reward.item, server.catalog);
}

std::string pay(Server& server, Player& player, const Reward& reward) {
    std::string names;
    if (reward.power > 0) {
        player.power += reward.power;
        player.potential += reward.power;
        player.send(Packet(Cmd::PLAYER_UP_EXP).i8(POWER_AND_POTENTIAL).i32(reward.power));
        names = text::concat(grouped(reward.power), " sức mạnh và tiềm năng");
    }
    if (reward.gold > 0) {
        player.gold += reward.gold;
        player.send(Packet(Cmd::ME_CHANGE_COIN).i32(reward.gold));
        names = text::concat(grouped(reward.gold), " vàng");
    }
    if (reward.item && give(server, player, *reward.item))
        names = text::concat(reward.item->quantity, " ", server.catalog.items.at(reward.item->kind).name);
    return names;
}

/// The step under way, when it is one of that act and the player is where it is done.
std::optional<Step> stepUnderway(Server& server, Player& player, Act act) {
    const Task task = taskOf(server, player);
    const int index = player.state<Progress>().step;
    if (!task.steps.has(index))
        return std::nullopt;
    const Step& step = task.steps[index];
    if (step.act != act || (step.map != ANYWHERE && step.map != player.place.map))
        return std::nullopt;
    return step;
}

/// Where the player finds more of what a counted step counts, on the map where it stands: a task item lying there for
/// it, else the ground beneath the nearest monster that counts (for a pick, any that can drop one). A living monster
/// comes before a fallen one, which comes back there.
Point whereMoreAre(Server& server, const Player& player, const Step& step) {
    if (step.act == Act::PICK) {
        for (const GroundItem& lying : groundItemsIn(server, player.place)) {
            if (lying.item.kind == DEWDROP && lying.owner == player.id)
                return lying.at;
        }
    }
    const auto rank = [&player](const Monster& monster) {
        return std::pair(!monster.isAlive(), std::abs(monster.home.x - player.at.x));
    };
    const Monster* nearest = nullptr;
    for (const Monster& monster : monstersIn(server, player.place)) {
        const bool counts = step.act == Act::PICK ? !monster.isBoss : monster.kind == step.kind;
        if (counts && (!nearest || rank(monster) < rank(*nearest)))
            nearest = &monster;
    }
    return nearest ? mapOf(server, player.place.map).terrain.groundAt(nearest->home.x) : GuidePoint::NONE;
}

/// The ground beneath the exit of `from` that begins the shortest way to `to`, by exits walked or entered.
std::optional<Point> wayTowards(Server& server, int from, int to) {
    const Map& start = mapOf(server, from);
    // Each map reached, with the exit of `from` by which it was first reached.
    std::map<int, int> firstExitTo{{from, -1}};
    std::deque<int> reached;
    for (int exit = 0; exit < start.exits.size(); ++exit) {
        if (firstExitTo.emplace(start.exits[exit].target, exit).second)
            reached.push_back(start.exits[exit].target);
    }
    while (!reached.empty()) {
        const int map = reached.front();
        reached.pop_front();
        const int exit = firstExitTo.at(map);
        if (map == to)
            return start.terrain.groundAt(start.exits[exit].area.center().x);
        for (const Exit& onward : mapOf(server, map).exits) {
            if (firstExitTo.emplace(onward.target, exit).second)
                reached.push_back(onward.target);
        }
    }
    return std::nullopt;
}

/// The signs that the client puts over a map's exits, one for each exit but those it keeps shut to the player: at home,
/// the ones on the left edge.
int signsOn(const Map& map, bool isHome) {
    return static_cast<int>(std::ranges::count_if(
        map.exits, [isHome](const Exit& exit) { return !isHome || exit.area.x < 0 || exit.area.x >= 25; }));
}

/// Whether the client's own hand points the way for the step under way where the player stands, at a sign, an NPC, a
/// monster, a dewdrop or a button: it guides the first tasks by a table of its own, and an arrow beside it would only
/// double it. Of the client's offline maps the sandbox has only the homes.
bool isLedByHand(Server& server, Player& player) {
    const int step = player.state<Progress>().step;
    const bool isHome = std::ranges::find(HOMES, player.place.map) != HOMES.end();
    const int signs = signsOn(mapOf(server, player.place.map), isHome);
    const bool hasMonster = std::ranges::any_of(monstersIn(server, player.place), &Monster::isAlive);
    const auto hasDewdrop = [&] {
        return std::ranges::any_of(groundItemsIn(server, player.place), [&player](const GroundItem& lying) {
            return lying.item.kind == DEWDROP && lying.owner == player.id;
        });
    };
    switch (player.taskId) {
    case 0:
        return true;
    case 1:
        // Away from home the hand goes to the first monster standing there, and for the next step to the second sign;
        // at home to the first sign, and for the next step to an NPC that the step does not name.
        if (step == 0)
            return isHome ? signs > 0 : hasMonster;
        return step == 1 && !isHome && signs > 1;
    case 2:
        // The hand first leads to the menu button, then the map view; away from the step's map to the first sign.
        if (step != 0)
            return false;
        if (isHome)
            return true;
        return taskOf(server, player).steps[0].map == player.place.map ? hasDewdrop() || hasMonster : signs > 0;
    case 3:
        return step == 0;
    default:
        return false;
    }
}

/// Where the arrow over the player leads for the step under way, where the client's hand does not: on another map, to
/// the exit on the way there; on the step's map, at more of what a counted step counts, or at the NPC to talk to.
Point guidePoint(Server& server, Player& player) {
    if (isLedByHand(server, player))
        return GuidePoint::NONE;
    for (const Act act : {Act::DEFEAT, Act::PICK}) {
        if (const auto step = stepUnderway(server, player, act))
            return whereMoreAre(server, player, *step);
    }
    const Task task = taskOf(server, player);
    const int index = player.state<Progress>().step;
    if (!task.steps.has(index) || task.steps[index].map == ANYWHERE)
        return GuidePoint::NONE;
    const Step& step = task.steps[index];
    if (step.map != player.place.map)
        return wayTowards(server, player.place.map, step.map).value_or(GuidePoint::NONE);
    if (step.act == Act::TALK)
        return spotOf(server, step.npc, step.map).value_or(GuidePoint::NONE);
    return GuidePoint::NONE;
}

/// The step's count, and where the guide points.
void tellProgress(Player& player, Point at) {
    player.state<GuidePoint>().sent = at;
    player.send(Packet(Cmd::TASK_UPDATE).i16(player.state<Progress>().count).point(at));
}

void moveGuidePoint(Server& server, Player& player) {
    const Point at = guidePoint(server, player);
    if (player.state<GuidePoint>().sent != at)
        tellProgress(player, at);
}

/// As the tree has a bean when its step begins, the chest has something to take out when its step begins.
void stockTheBox(Server& server, Player& player) {
    if (std::ranges::any_of(player.box, [](const auto& slot) { return slot.has_value(); }))
        return;
    store(player.box, {item::STONE_SHARD, 1}, server.catalog);
    if (!player.clanBox)
        player.send(boxPacket(player));
}

/// Sends the task under way from its first step, and what is `said` of it first. While the guide speaks, the notice
/// line shows nothing and lets its notices run out, so what it would tell goes unseen: the guide says it instead.
void sendNewTask(Server& server, Player& player, const std::string& said) {
    const Task task = taskOf(server, player);
    if (task.steps.has(0) && isSpoken(task.steps[0])) {
        player.send(taskPacket(server, player, said));
    } else {
        player.tell(said);
        player.send(taskPacket(server, player));
    }
    moveGuidePoint(server, player);
}

/// `npcMenu`: the NPC whose menu the act that finished the task left open over the menu button, or `NOBODY`.
void finishTask(Server& server, Player& player, int npcMenu) {
    const Task done = taskOf(server, player);
    // A reward that the bag cannot hold waits, with the last step, until there is room for it.
    if (!hasRoomFor(server, player, done.reward))
        return player.tell("Hành trang đã đầy: bớt đồ rồi quay lại nhận thưởng");
    takeTaskItems(server, player);
    const std::string reward = pay(server, player, done.reward);
    ++player.taskId;
    player.state<Progress>() = {};
    std::string said = text::concat("Hoàn thành nhiệm vụ ", done.name, ". Phần thưởng: ", reward);
    if (npcMenu != NOBODY)
        said += text::concat("\nKhi bảng chọn của ", npcName(server, npcMenu), " hiện ra, chạm ra ngoài để đóng nó.");
    sendNewTask(server, player, said);
}

void finishStep(Server& server, Player& player, int npcMenu = NOBODY) {
    Progress& progress = player.state<Progress>();
    const Task task = taskOf(server, player);
    if (progress.step + 1 >= task.steps.size())
        return finishTask(server, player, npcMenu);
    ++progress.step;
    progress.count = 0;
    player.send(Packet(Cmd::TASK_NEXT));
    const Act next = task.steps[progress.step].act;
    if (next == Act::HARVEST)
        ripenABean(server, player);
    else if (next == Act::TAKE_FROM_BOX)
        stockTheBox(server, player);
    moveGuidePoint(server, player);
}

/// One more of a counted step; the guide then points where more are to be had, or nowhere once the step is done.
void countOne(Server& server, Player& player, const Step& step, int quantity) {
    Progress& progress = player.state<Progress>();
    progress.count = std::min(progress.count + quantity, step.count);
    const bool isDone = progress.count >= step.count;
    tellProgress(player, isDone ? GuidePoint::NONE : guidePoint(server, player));
    if (isDone)
        finishStep(server, player);
}

void onWalked(Server& server, Player& player) {
    const auto step = stepUnderway(server, player, Act::WALK);
    if (!step)
        return;
    const auto& exits = mapOf(server, player.place.map).exits;
    const bool isThere =
        step->isAtDoor ? !exits.empty() && exits[0].area.grown(0).contains(player.at) : player.at.x <= step->spotX;
    if (isThere)
        finishStep(server, player);
}

void onDefeated(Server& server, Player& killer, int kind, Point at) {
    if (const auto step = stepUnderway(server, killer, Act::DEFEAT); step && step->kind == kind)
        return countOne(server, killer, *step, 1);
    if (stepUnderway(server, killer, Act::PICK)) {
        // A dewdrop lies where the monster fell, for the killer alone to pick.
        const Point spot = mapOf(server, killer.place.map).terrain.groundAt(at.x + 12);
        const GroundItem drop = layDown(server, killer.place, {DEWDROP}, spot, killer.id);
        killer.send(Packet(Cmd::ITEMMAP_ADD).i16(drop.id).i16(DEWDROP).point(drop.at).i32(killer.id));
        moveGuidePoint(server, killer);
    }
}

void onAskedNpc(Server& server, Player& player, int npc) {
    const auto step = stepUnderway(server, player, Act::TALK);
    if (step && step->npc == npc && standsOn(server, npc, player.place.map))
        finishStep(server, player, answersWithMenu(server, npc) ? npc : NOBODY);
}

void onPicked(Server& server, Player& player, const Item& found) {
    const auto step = stepUnderway(server, player, Act::PICK);
    if (found.kind == DEWDROP && step)
        countOne(server, player, *step, found.quantity);
}

void installActs(Server& server) {
    server.walked.listen(std::bind_front(onWalked, std::ref(server)));
    // The task comes once the map is on screen, where the guide can say its first words.
    server.enteredGame.listen([](Player& player) { player.state<TaskDue>().isDue = true; });
    server.enteredPlace.listen([&server](Player& player) {
        if (std::exchange(player.state<TaskDue>().isDue, false)) {
            player.state<GuidePoint>() = {};
            player.send(taskPacket(server, player));
        }
        if (stepUnderway(server, player, Act::ENTER))
            finishStep(server, player);
        // A point on the map left behind means nothing here.
        moveGuidePoint(server, player);
    });
    server.askedNpc.listen(std::bind_front(onAskedNpc, std::ref(server)));
    server.defeatedMonster.listen(std::bind_front(onDefeated, std::ref(server)));
    server.pickedUp.listen(std::bind_front(onPicked, std::ref(server)));
    // Acts that finish their step once done, wherever the step allows.
    const auto finishes = [&server](Act act) {
        return [&server, act](Player& player, const auto&...) {
            if (stepUnderway(server, player, act))
                finishStep(server, player);
        };
    };
    server.putOn.listen(finishes(Act::PUT_ON));
    server.tookFromBox.listen(finishes(Act::TAKE_FROM_BOX));
    server.spentPotential.listen(finishes(Act::SPEND_POTENTIAL));
    server.harvested.listen(finishes(Act::HARVEST));
}

} // namespace

void installTasks(Server& server) {
    server.catalog.items[DEWDROP] = {
        "Giọt sương", "Vật phẩm nhiệm vụ", ItemKind::TASK, server.art.icon("dewdrop"), -1, true,
    };
    server.enteredGame.listen([](Player& player) {
        player.send(Packet(Cmd::MAXSTAMINA).i16(1000));
        player.send(Packet(Cmd::STAMINA).i16(1000));
    });
    server.on(Cmd::UPDATE_CAPTION, [&server](Player& player, Reader&) {
        Packet packet = Packet(Cmd::UPDATE_CAPTION).i8(server.catalog.levels.size());
        for (int level = 1; level <= server.catalog.levels.size(); ++level)
            packet.utf(text::concat("Lữ khách cấp ", level));
        player.send(packet);
    });
    installActs(server);
    onChatWord(server, {"task", text::concat("0 - ", NO_MORE_TASKS), "bắt đầu lại từ nhiệm vụ số đó"},
               [&server](Player& player, const std::string& argument) {
                   const auto id = numberIn(argument, 0, NO_MORE_TASKS);
                   if (!id)
                       return explainWord(server, player, "task");
                   startTask(server, player, *id);
               });
}

void beginFirstTask(Server& server, Player& player) {
    player.taskId = 0;
    player.state<Progress>() = {};
    player.place = {HOMES[player.race], 0};
    player.at = mapOf(server, player.place.map).terrain.groundAt(WAKING_X);
}

void startTask(Server& server, Player& player, int taskId) {
    takeTaskItems(server, player);
    player.taskId = taskId;
    player.state<Progress>() = {};
    const std::string name = taskOf(server, player).name;
    sendNewTask(server, player, taskId < NO_MORE_TASKS ? text::concat("Bắt đầu nhiệm vụ ", name) : name);
    // The first task is done at home, which its steps do not let one leave.
    if (taskId == 0)
        moveTo(server, player, {HOMES[player.race], 0}, mapOf(server, HOMES[player.race]).terrain.groundAt(WAKING_X));
}

} // namespace sandbox
