// A new character is led from its first task on, each step done by the act that the task names.
#include "sandbox/world/Tasks.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelView.h"
#include "client/world/character/Task.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Chat.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::Contains;
using testing::Not;

enum class Act { WALK, ENTER, TALK, DEFEAT, PICK, TAKE, HARVEST, PUT_ON, SPEND };

struct Deed {
    Act act;
    /// The map, where the deed is not to enter it: the test takes the player there first. -1: where it is.
    int map = -1;
    /// The NPC, the monster kind, or the x to walk to.
    int what = -1;
    int count = 1;
};

struct Reward {
    int command;
    /// As the notice names it.
    const char* named;
};

struct TaskPlay {
    int id;
    std::vector<Deed> deeds;
    Reward reward;
};

// For a character of race 0: home 21, village 0, its meadow 1, wilds 2 and station 24.
constexpr int HOME = 21, VILLAGE = 0, MEADOW = 1, WILDS = 2, STATION = 24;
constexpr int GRANDFATHER = 1, TREE = 4, MASTER = 5, PILOT = 10, FAIR_KEEPER = 19, FERRYMAN = 30;
constexpr int BEETLE = 1, JELLY = 2, SNAIL = 3, BEE = 4;
constexpr int DOOR_X = 240;

const std::vector<TaskPlay> CHAIN{
    {0,
     {{Act::WALK, HOME, 150},
      {Act::WALK, HOME, DOOR_X},
      {Act::TALK, HOME, GRANDFATHER},
      {Act::TAKE},
      {Act::HARVEST, HOME},
      {Act::TALK, HOME, GRANDFATHER}},
     {Cmd::PLAYER_UP_EXP, "500 sức mạnh và tiềm năng"}},
    {1, {{Act::DEFEAT, MEADOW, BEETLE, 5}, {Act::ENTER, WILDS}}, {Cmd::ME_CHANGE_COIN, "5.000 vàng"}},
    {2, {{Act::PICK, WILDS, -1, 3}, {Act::TALK, VILLAGE, MASTER}}, {Cmd::BAG, "1 Găng da"}},
    {3,
     {{Act::SPEND}, {Act::DEFEAT, MEADOW, BEETLE, 3}, {Act::TALK, VILLAGE, FERRYMAN}},
     {Cmd::PLAYER_UP_EXP, "2.000 sức mạnh"}},
    {4, {{Act::PUT_ON}, {Act::ENTER, STATION}, {Act::TALK, STATION, PILOT}}, {Cmd::PLAYER_UP_EXP, "3.000 sức mạnh"}},
    {5, {{Act::DEFEAT, WILDS, BEE, 4}}, {Cmd::ME_CHANGE_COIN, "10.000 vàng"}},
    {6, {{Act::DEFEAT, MEADOW, JELLY, 5}, {Act::TALK, VILLAGE, MASTER}}, {Cmd::BAG, "5 Đậu thần"}},
    {7, {{Act::PICK, MEADOW, -1, 4}, {Act::TALK, HOME, GRANDFATHER}}, {Cmd::PLAYER_UP_EXP, "5.000 sức mạnh"}},
    {8, {{Act::DEFEAT, WILDS, SNAIL, 6}}, {Cmd::ME_CHANGE_COIN, "20.000 vàng"}},
    {9, {{Act::TALK, VILLAGE, FAIR_KEEPER}}, {Cmd::PLAYER_UP_EXP, "8.000 sức mạnh"}},
    {10,
     {{Act::ENTER, HOME}, {Act::TALK, HOME, TREE}, {Act::TALK, HOME, GRANDFATHER}},
     {Cmd::ME_CHANGE_COIN, "30.000 vàng"}},
    {11, {{Act::DEFEAT, MEADOW, BEETLE, 8}}, {Cmd::PLAYER_UP_EXP, "12.000 sức mạnh"}},
    {12, {{Act::PICK, WILDS, -1, 5}, {Act::TALK, VILLAGE, MASTER}}, {Cmd::BAG, "1 Giày lữ hành"}},
};

class Tasks : public SandboxTest {
protected:
    Tasks() {
        world.beginsAtTheFirstTask = true;
        painting = false;
    }

    sandbox::Player& enterAsNewPlayer(int tab = 0) {
        sandbox::Player& player = world.enterGame(tab);
        settle();
        return player;
    }

    void settle() { stepUnpainted(40); }

    static const Task& task() { return *me().taskMaint; }

    /// Every notice of the bubble, on show or waiting.
    static std::vector<std::string> notices() {
        const Info& bubble = GameScr::gI().info1->info;
        std::vector<std::string> texts;
        if (bubble.info)
            texts.push_back(bubble.info->s);
        for (const auto& waiting : bubble.infoWaitToShow)
            texts.push_back(waiting->s);
        return texts;
    }

    /// The notices, and the pages of the guide's talk on show or waiting.
    static std::vector<std::string> told() {
        std::vector<std::string> texts = notices();
        const auto& talks = ChatPopup::shared();
        if (talks.currChatPopup)
            texts.insert(texts.end(), talks.currChatPopup->lines.begin(), talks.currChatPopup->lines.end());
        if (talks.nextMultiChatPopUp)
            texts.push_back(*talks.nextMultiChatPopUp);
        return texts;
    }

    /// Whether the guide's arrow points at the ground beneath where a monster of that kind (-1: any) lives, or at a
    /// task item lying for the player.
    bool guidePointsAtMoreOf(int kind) {
        const Point at{me().x_hint, me().y_hint};
        const auto& ground = sandbox::mapOf(world.server, world.player().place.map).terrain;
        const Ref<Mob> monster = GameScr::gI().vMob.find(
            [&](const Mob& mob) { return (kind < 0 || mob.templateId == kind) && ground.groundAt(mob.xFirst) == at; });
        const Ref<ItemMap> item = GameScr::gI().vItemMap.find([&](const ItemMap& lying) {
            return lying.template_->id == 73 && lying.playerId == me().charID && Point{lying.x, lying.y} == at;
        });
        return monster || item;
    }

    static bool guidePointsNowhere() { return me().x_hint == 0 && me().y_hint == 0; }

    /// The map to which the exit that the guide's arrow points at leads, or -1 when it points at none.
    int exitPointedAt() {
        const auto& map = sandbox::mapOf(world.server, world.player().place.map);
        for (const sandbox::Exit& exit : map.exits) {
            if (map.terrain.groundAt(exit.area.center().x) == Point{me().x_hint, me().y_hint})
                return exit.target;
        }
        return -1;
    }

    void goTo(int map) {
        if (map >= 0 && world.player().place.map != map) {
            sandbox::moveToMap(world.server, world.player(), map);
            settle();
        }
    }

    void walkTo(int x) {
        me().cx = x;
        Service::gI().charMove();
        settle();
    }

    void talkTo(int npc) {
        // Some NPCs are hidden from a character on an early task.
        EXPECT_TRUE(GameScr::gI().vNpc.find([npc](const Npc& shown) { return shown.template_->npcTemplateId == npc; }))
            << "NPC " << npc << " is not to be seen";
        if (npc == TREE)
            Service::gI().magicTree(1);
        else
            Service::gI().openMenu(npc);
        settle();
        GameCanvas::gI().menu->closeUnchosen();
        GameCanvas::gI().panel->hideNow();
    }

    /// One move of a player who taps where the hand points, reads the guide's words to their end and chooses what they
    /// name, then waits for the answer.
    void doWhatTheHandAsks() {
        Menu& menu = *GameCanvas::gI().menu;
        const Panel& panel = *GameCanvas::gI().panel;
        if (!ChatPopup::shared().currChatPopup && menu.showMenu) {
            // Only the chest's row and the tree's harvest are named; any other menu is closed unchosen.
            if (!choose("Rương đồ") && !choose("Thu\nhoạch"))
                menu.closeUnchosen();
        } else if (panel.isShow && task().index == 3) {
            // The chest's items are the client's own to lay out; what the server sees is the item taken out.
            Service::gI().getItem(Panel::BOX_BAG, 0);
        } else {
            // A figure is talked to with a second tap.
            tap(handPoint());
            tap(handPoint());
        }
        settle();
    }

    /// Where the guide's hand touches the screen.
    static Point handPoint() {
        const Hint& hand = Hint::gI();
        const GameScr& screen = GameScr::gI();
        return hand.isCamera ? Point{hand.x - screen.cmx, hand.y - screen.cmy} : Point{hand.x, hand.y};
    }

    /// Strikes the first living monster of that kind until it falls.
    void defeatOne(int kind) {
        for (int blow = 0; blow < 20; ++blow) {
            Ref<Mob> target;
            for (const Ref<Mob>& mob : GameScr::gI().vMob) {
                if (mob->templateId == kind && !mob->isDead() && mob->hp > 0)
                    target = target ? target : mob;
            }
            if (!target) {
                stepUnpainted(60); // They come back.
                continue;
            }
            const int hp = target->hp;
            me().cx = target->x;
            MyVector<Mob> targets;
            targets.addElement(target);
            Service::gI().sendPlayerAttack(targets, {}, 1);
            stepUnpainted(30);
            if (hp > 0 && (target->hp <= 0 || target->isDead())) {
                // The monsters strike back, and a long hunt would tire anybody out.
                sandbox::Player& player = world.player();
                sandbox::setVitals(world.server, player, player.maxHp, player.maxMp);
                return;
            }
        }
        FAIL() << "no monster of kind " << kind << " fell";
    }

    /// Chooses the row of the open menu whose caption is given; false when there is none.
    static bool choose(const std::string& caption) {
        Menu& menu = *GameCanvas::gI().menu;
        for (int row = 0; menu.showMenu && row < menu.menuItems.size(); ++row) {
            if (menu.menuItems.elementAt(row)->caption == caption) {
                menu.menuSelectedItem = row;
                menu.performSelect();
                menu.doCloseMenu();
                return true;
            }
        }
        return false;
    }

    void harvest() {
        Service::gI().magicTree(1);
        settle();
        EXPECT_TRUE(choose("Thu\nhoạch"));
        settle();
    }

    int beans() {
        const int slot = slotOf(sandbox::item::BEAN);
        return slot < std::ssize(world.player().bag) ? world.player().bag[slot]->quantity : 0;
    }

    /// Defeats monsters until one leaves a dewdrop for the player, and picks it up.
    void pickOne() {
        for (int tries = 0; tries < 10; ++tries) {
            defeatOne(GameScr::gI().vMob.elementAt(0)->templateId);
            for (const Ref<ItemMap>& lying : GameScr::gI().vItemMap) {
                if (lying->template_->id == 73 && lying->playerId == me().charID) {
                    Service::gI().pickItem(lying->itemMapID);
                    settle();
                    return;
                }
            }
        }
        FAIL() << "no dewdrop fell";
    }

    int slotOf(int kind) {
        const auto& bag = world.player().bag;
        return std::ranges::find_if(bag, [kind](const auto& slot) { return slot && slot->kind == kind; }) - bag.begin();
    }

    void perform(const Deed& deed) {
        goTo(deed.act == Act::ENTER ? -1 : deed.map);
        switch (deed.act) {
        case Act::WALK:
            return walkTo(deed.what);
        case Act::ENTER:
            return goTo(deed.map);
        case Act::TALK:
            return talkTo(deed.what);
        case Act::DEFEAT:
            return defeatOne(deed.what);
        case Act::PICK:
            return pickOne();
        case Act::TAKE:
            Service::gI().getItem(Panel::BOX_BAG, 0);
            return settle();
        case Act::HARVEST:
            return harvest();
        case Act::PUT_ON:
            Service::gI().getItem(Panel::BAG_BODY, slotOf(sandbox::item::GLOVES));
            return settle();
        case Act::SPEND:
            Service::gI().upPotential(0, 1);
            return settle();
        }
    }
};

TEST_F(Tasks, EachStepIsDoneByItsActAndEachTaskIsPaidForThenTheNextOneComes) {
    sandbox::Player& player = enterAsNewPlayer();
    EXPECT_EQ(player.place.map, HOME);
    for (const auto& [id, deeds, reward] : CHAIN) {
        ASSERT_EQ(task().taskId, id);
        ASSERT_EQ(task().subNames.size(), deeds.size()) << "task " << id;
        for (int index = 0; index < std::ssize(deeds); ++index) {
            const Deed& deed = deeds[index];
            SCOPED_TRACE(text::concat("task ", id, " step ", index));
            ASSERT_EQ(task().index, index);
            EXPECT_EQ(task().counts[index], deed.count > 1 ? deed.count : -1);
            EXPECT_THAT(task().subNames[index], Not(testing::IsEmpty()));
            for (int done = 1; done <= deed.count; ++done) {
                world.clearSent();
                perform(deed);
                if (deed.count > 1) {
                    EXPECT_THAT(world.sent(), Contains(Cmd::TASK_UPDATE));
                }
                if (done < deed.count) {
                    EXPECT_EQ(task().count, done);
                    // The first fight and the first dewdrops are shown by the client's own hand.
                    if (id == 1 || id == 2)
                        EXPECT_TRUE(guidePointsNowhere());
                    else
                        EXPECT_TRUE(guidePointsAtMoreOf(deed.act == Act::DEFEAT ? deed.what : -1))
                            << "the arrow points at " << me().x_hint << ", " << me().y_hint;
                }
            }
            if (deed.count > 1) {
                EXPECT_FALSE(guidePointsAtMoreOf(deed.act == Act::DEFEAT ? deed.what : -1)) << "once the step is done";
            }
            if (index + 1 < std::ssize(deeds)) {
                EXPECT_THAT(world.sent(), Contains(Cmd::TASK_NEXT));
            }
        }
        // The reward, its notice, and the next task.
        EXPECT_THAT(world.sent(), Contains(reward.command));
        EXPECT_THAT(world.sent(), Contains(Cmd::TASK_GET));
        EXPECT_THAT(told(), Contains(testing::HasSubstr(text::concat("Phần thưởng: ", reward.named)))) << "task " << id;
    }
    EXPECT_EQ(task().taskId, sandbox::NO_MORE_TASKS);
    EXPECT_TRUE(task().subNames.empty());
    EXPECT_THAT(task().details[0], testing::StartsWith("Hiện không còn nhiệm vụ"));
}

/// Where the guide's hand points on the map: out of the village by the way toward the task's map, and on that map at a
/// monster of the kind that the step counts (for the dewdrops, at any).
TEST_F(Tasks, TheHandLeadsOutOfTheVillageTowardTheTaskAndPointsAtAMonsterThatCounts) {
    enterAsNewPlayer();
    for (const auto& [id, map, kind] : {std::tuple{1, MEADOW, BEETLE}, {2, WILDS, -1}}) {
        SCOPED_TRACE(text::concat("task ", id));
        Service::gI().chat(text::concat("task ", id));
        settle();
        goTo(VILLAGE);
        ChatPopup::shared().currChatPopup = nullptr;
        stepUnpainted(2);
        if (id == 2) {
            ASSERT_TRUE(Hint::gI().isCamera);
            const auto& exits = sandbox::mapOf(world.server, VILLAGE).exits;
            const auto nearest = std::ranges::min_element(
                exits, {}, [](const sandbox::Exit& exit) { return std::abs(exit.area.center().x - Hint::gI().x); });
            EXPECT_EQ(nearest->target, MEADOW) << "the hand points at " << Hint::gI().x;
        }

        goTo(map);
        ChatPopup::shared().currChatPopup = nullptr;
        stepUnpainted(2);
        ASSERT_TRUE(Hint::gI().isCamera);
        const Ref<Mob> pointed = GameScr::gI().vMob.find([](const Mob& mob) {
            return std::abs(mob.x - Hint::gI().x) <= 8 && std::abs(mob.y + 5 - Hint::gI().y) <= 8;
        });
        ASSERT_TRUE(pointed) << "the hand points at " << Hint::gI().x << ", " << Hint::gI().y;
        if (kind >= 0) {
            EXPECT_EQ(pointed->templateId, kind);
            defeatOne(pointed->templateId);
            EXPECT_EQ(task().count, 1);
        }
    }
}

/// A player who taps where the hand points, reads the guide's words to their end and chooses what they name gets
/// through the first task.
TEST_F(Tasks, TappingWhereTheHandPointsLeadsThroughTheFirstTask) {
    enterAsNewPlayer();
    std::vector<int> stepsSeen;
    for (int tries = 0; tries < 40 && task().taskId == 0; ++tries) {
        if (stepsSeen.empty() || stepsSeen.back() != task().index)
            stepsSeen.push_back(task().index);
        doWhatTheHandAsks();
    }
    EXPECT_EQ(task().taskId, 1);
    EXPECT_EQ(stepsSeen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

/// Taking the item out brings the guide's next words over the open chest. A click on their button closes them alone:
/// the chest stays open, the game stays on screen, and the hand moves on to the chest's close button.
TEST_F(Tasks, ClosingTheGuidesWordsOverTheOpenChestLeavesTheChestAndTheGameOnScreen) {
    enterAsNewPlayer();
    for (int tries = 0; tries < 40 && task().index < 4; ++tries)
        doWhatTheHandAsks();
    ASSERT_EQ(task().index, 4);
    const Panel& panel = *GameCanvas::gI().panel;
    ASSERT_TRUE(panel.isShow);
    const Ref<ChatPopup> words = ChatPopup::shared().currChatPopup;
    ASSERT_TRUE(words);
    EXPECT_THAT(words->says, Contains("Đóng rương lại, rồi chạm vào cây đậu thần và chọn Thu hoạch."));

    const Command& button = *words->cmdNextLine;
    tap({button.x + button.w / 2, button.y + button.h / 2});
    settle();
    EXPECT_FALSE(ChatPopup::shared().currChatPopup);
    EXPECT_TRUE(GameCanvas::gI().isCurrent<GameScr>());
    EXPECT_TRUE(panel.isShow);
    EXPECT_EQ((Point{Hint::gI().x, Hint::gI().y}), (Point{panel.cmdClose->x + 5, panel.cmdClose->y + 5}));
}

/// The chest and the tree, emptied before their steps, have something again when each step begins.
TEST_F(Tasks, TheChestAndTheTreeHoldSomethingWhenTheirStepsBeginAndOnlyAHarvestDoesTheTreesStep) {
    enterAsNewPlayer();
    walkTo(150);
    walkTo(DOOR_X);
    sandbox::Player& player = world.player();
    for (int slot = 0; slot < std::ssize(player.box); ++slot)
        Service::gI().getItem(Panel::BOX_BAG, slot);
    settle();
    ASSERT_TRUE(std::ranges::none_of(player.box, [](const auto& slot) { return slot.has_value(); }));
    ASSERT_EQ(task().index, 2);
    talkTo(GRANDFATHER);
    ASSERT_EQ(task().index, 3);
    EXPECT_TRUE(std::ranges::any_of(me().arrItemBox, [](const Ref<Item>& item) { return bool(item); }));
    // Picked early, the tree has nothing left by the time its step comes.
    harvest();
    ASSERT_EQ(task().index, 3);
    const int picked = beans();
    ASSERT_GT(picked, 0);
    perform({Act::TAKE});
    ASSERT_EQ(task().index, 4);
    EXPECT_THAT(task().contentInfo[4], testing::HasSubstr("Thu hoạch"));

    talkTo(TREE);
    EXPECT_EQ(task().index, 4) << "the menu was only looked at";
    EXPECT_EQ(beans(), picked);
    world.clearSent();
    harvest();
    EXPECT_EQ(task().index, 5);
    EXPECT_THAT(world.sent(), Contains(Cmd::TASK_NEXT));
    EXPECT_GT(beans(), picked);
}

/// The third task begins where its hand points: at the menu button, then at the panel's tab where potential is spent.
TEST_F(Tasks, TheThirdTaskBeginsBySpendingPotentialWhereTheHandPoints) {
    world.enterGame(0, [](sandbox::Player& player) { player.potential = 100'000; });
    settle();
    Service::gI().chat("task 3");
    settle();
    ASSERT_EQ(task().index, 0);
    EXPECT_EQ(task().subNames[0], "Cộng điểm tiềm năng");
    ChatPopup::dropTalk();
    const Panel& panel = *GameCanvas::gI().panel;
    for (int taps = 0; taps < 3 && !(panel.isShow && panel.currentTabIndex == 2); ++taps) {
        stepUnpainted(2);
        ASSERT_TRUE(Hint::gI().isPaint);
        tap(handPoint());
        settle();
    }
    ASSERT_TRUE(panel.isShow);
    ASSERT_EQ(panel.currentTabIndex, 2);
    EXPECT_EQ(panel.type, Panel::TYPE_MAIN) << "on the third tab, \"Kỹ Năng\"";

    // The first row raises HP; the player takes the first raise offered.
    const int rowHeight = panel.view()->rowHeight();
    tap({panel.xScroll + 80, panel.yScroll + rowHeight / 2});
    settle();
    const Menu& menu = *GameCanvas::gI().menu;
    if (menu.showMenu) {
        EXPECT_THAT(menu.menuItems.elementAt(0)->caption, testing::StartsWith("Tăng"));
        tap({menu.menuX + 30, menu.menuY + 30});
    } else {
        ASSERT_TRUE(GameCanvas::gI().currentDialog);
        EXPECT_EQ(GameCanvas::gI().currentDialog->left->caption, "Tăng");
        tap(GameCanvas::gI().currentDialog->left->bounds().center());
    }
    settle();
    EXPECT_EQ(task().index, 1);
    EXPECT_EQ(task().subNames[1], "Hạ Bọ Sỏi");
}

/// What the player reads after a task's last step: each page of the guide's talk, turned when it may be, and the
/// notice on show.
TEST_F(Tasks, ThePlayerIsToldTheRewardOfEachTaskWhetherOrNotTheGuideSpeaksNext) {
    enterAsNewPlayer();
    for (const int id : {0, 1, 2, 3}) {
        const auto& [_, deeds, reward] = CHAIN[id];
        SCOPED_TRACE(text::concat("task ", id));
        Service::gI().chat(text::concat("task ", id));
        settle();
        for (const Deed& deed : deeds) {
            for (int done = 0; done < deed.count; ++done) {
                ChatPopup::dropTalk();
                perform(deed);
            }
        }
        std::vector<std::string> seen;
        for (int at = 0; at < 400; ++at) {
            const Info& notice = GameScr::gI().info1->info;
            if (!notice.speechBox().empty() && GameScr::gI().info1->isUpdate)
                seen.push_back(notice.info->s);
            if (const Ref<ChatPopup> talk = ChatPopup::shared().currChatPopup) {
                std::string page;
                for (const std::string& line : talk->says)
                    page += line + " ";
                seen.push_back(page);
                if (at % 30 == 29)
                    talk->cmdNextLine->performAction();
            }
            stepUnpainted(1);
        }
        EXPECT_THAT(seen, Contains(testing::HasSubstr(reward.named)));
        EXPECT_EQ(task().taskId, id + 1);
    }
}

TEST_F(Tasks, ARewardThatTheBagCannotHoldWaitsWithTheLastStepUntilThereIsRoom) {
    enterAsNewPlayer();
    Service::gI().chat("task 6");
    settle();
    goTo(MEADOW);
    for (int fallen = 0; fallen < 5; ++fallen)
        defeatOne(JELLY);
    ASSERT_EQ(task().index, 1);
    sandbox::Player& player = world.player();
    const sandbox::Slots before = player.bag;
    for (auto& slot : player.bag)
        slot = sandbox::Item{sandbox::item::SHOES};
    goTo(VILLAGE);
    world.clearSent();
    talkTo(MASTER);
    EXPECT_EQ(task().taskId, 6);
    EXPECT_EQ(task().index, 1);
    EXPECT_THAT(world.sent(), Not(Contains(Cmd::TASK_GET)));
    EXPECT_THAT(notices(), Contains(testing::HasSubstr("Hành trang đã đầy")));

    player.bag = before;
    talkTo(MASTER);
    EXPECT_EQ(task().taskId, 7);
    EXPECT_LT(slotOf(sandbox::item::BEAN), std::ssize(player.bag));
    EXPECT_THAT(notices(), Contains(testing::HasSubstr("Phần thưởng: 5 Đậu thần")));
}

TEST_F(Tasks, ANoviceBeginsAtHomeAndTheStepsMoveOn) {
    world.enterGame(0, {}, "novice");
    settle();
    EXPECT_EQ(world.player().place.map, HOME);
    EXPECT_EQ(task().taskId, 0);
    // The guide says what to do first.
    const Ref<ChatPopup> talk = ChatPopup::shared().currChatPopup;
    ASSERT_TRUE(talk);
    EXPECT_THAT(talk->says, Contains(testing::HasSubstr("Đi về phía bàn tay")));
    walkTo(150);
    EXPECT_EQ(task().index, 1);
}

TEST_F(Tasks, TheDoorsSignTakesTheCharacterToTheClosedDoorAndNoFurther) {
    enterAsNewPlayer();
    walkTo(150);
    ASSERT_EQ(task().index, 1);
    ChatPopup::shared().currChatPopup = nullptr;
    server.clear();
    PopUp::shared().vPopups.elementAt(0)->command->performAction();
    stepUnpainted(200);
    EXPECT_EQ(task().index, 2);
    EXPECT_FALSE(me().currentMovePoint);
    EXPECT_LT(server.received(Cmd::PLAYER_MOVE).size(), 5u);
}

TEST_F(Tasks, AnNpcElsewhereOrAnotherPlayersKillFinishesNothing) {
    enterAsNewPlayer();
    sandbox::Player& player = world.player();
    Service::gI().chat("task 1");
    settle();
    goTo(MEADOW);
    ASSERT_EQ(task().taskId, 1);

    world.enterGame(1);
    sandbox::moveToMap(world.server, world.player(1), MEADOW);
    settle();
    world.clearSent(0);
    defeatOne(BEETLE);
    EXPECT_THAT(world.sent(0), Not(Contains(Cmd::TASK_UPDATE)));
    showTab(0);
    settle();
    EXPECT_EQ(task().count, 0);

    // Grandfather stands at home, not here.
    Service::gI().chat("task 0");
    settle();
    walkTo(150);
    walkTo(DOOR_X);
    ASSERT_EQ(task().index, 2);
    sandbox::moveToMap(world.server, player, VILLAGE);
    settle();
    Service::gI().openMenu(GRANDFATHER);
    settle();
    EXPECT_EQ(task().index, 2);
}

TEST_F(Tasks, TheWordTaskStartsOneAndAWrongNumberIsAnsweredWithHowToSayIt) {
    enterAsNewPlayer();
    EXPECT_EQ(sandbox::usageOf(world.server, "task"),
              text::concat("task 0 - ", sandbox::NO_MORE_TASKS, ": bắt đầu lại từ nhiệm vụ số đó"));
    for (const char* wrong : {"task abc", "task 999", "task -1"}) {
        world.clearSent();
        Service::gI().chat(wrong);
        stepUnpainted(5);
        EXPECT_THAT(world.sent(), Contains(Cmd::SERVER_MESSAGE)) << wrong;
        EXPECT_THAT(world.sent(), Not(Contains(Cmd::TASK_GET))) << wrong;
        EXPECT_EQ(newestNotice(), sandbox::usageOf(world.server, "task")) << wrong;
    }
    EXPECT_EQ(task().taskId, 0);
    Service::gI().chat("task 11");
    settle();
    EXPECT_EQ(task().taskId, 11);
    EXPECT_EQ(task().index, 0);
    EXPECT_THAT(told(), Contains("Bắt đầu nhiệm vụ Bọ Sỏi"));
    EXPECT_FALSE(Panel::shared().hasClanTab);
    Service::gI().chat("task 12");
    settle();
    EXPECT_TRUE(Panel::shared().hasClanTab);
}

/// The arrow over the own figure points where more of what the step counts are, on that step's map alone, and nowhere
/// once another task has begun.
TEST_F(Tasks, TheGuidesArrowPointsAtMoreOfWhatCountsOnlyOnTheStepsMap) {
    enterAsNewPlayer();
    Service::gI().chat("task 11");
    settle();
    goTo(MEADOW);
    EXPECT_TRUE(guidePointsAtMoreOf(BEETLE)) << "before any has fallen";
    defeatOne(BEETLE);
    EXPECT_TRUE(guidePointsAtMoreOf(BEETLE));
    goTo(VILLAGE);
    EXPECT_FALSE(guidePointsAtMoreOf(BEETLE));
    goTo(MEADOW);
    EXPECT_TRUE(guidePointsAtMoreOf(BEETLE));

    Service::gI().chat("task 9");
    settle();
    EXPECT_FALSE(guidePointsAtMoreOf(BEETLE));
    EXPECT_THAT(told(), Contains("Bắt đầu nhiệm vụ Hội chợ"));
    Service::gI().chat("task 4");
    settle();
    EXPECT_TRUE(guidePointsNowhere()) << "a step that may be done anywhere";
}

/// Off the step's map the arrow over the own figure points at the exit that begins the shortest way there; on the map
/// of a talk it points at the NPC, unless the client's own hand does.
TEST_F(Tasks, TheGuidesArrowLeadsByTheExitsTowardTheStepsMapAndThenToTheNpc) {
    /// Where the client's own hand already leads (a sign, a monster, the menu button), the arrow stays away.
    constexpr int HAND = -2;
    struct Case {
        int task;
        int map;
        /// The exit's map, -1 for the NPC's place, or `HAND`.
        int exitTo;
        int npc = -1;
    };
    enterAsNewPlayer();
    for (const Case& aCase : {
             // The village has no monster for the hand to point at.
             Case{1, VILLAGE, MEADOW},
             {1, HOME, HAND},
             {1, MEADOW, HAND},
             {1, WILDS, HAND},
             {2, HOME, HAND},
             {2, VILLAGE, HAND},
             {2, MEADOW, HAND},
             {2, WILDS, HAND},
             {3, VILLAGE, HAND},
             {5, VILLAGE, MEADOW},
             {5, MEADOW, WILDS},
             {9, WILDS, MEADOW},
             {9, VILLAGE, -1, FAIR_KEEPER},
             {10, VILLAGE, HOME},
             {10, WILDS, MEADOW},
         }) {
        SCOPED_TRACE(text::concat("task ", aCase.task, " on map ", aCase.map));
        Service::gI().chat(text::concat("task ", aCase.task));
        settle();
        goTo(aCase.map);
        if (aCase.exitTo == HAND) {
            EXPECT_TRUE(guidePointsNowhere()) << "the arrow points at " << me().x_hint << ", " << me().y_hint;
            continue;
        }
        if (aCase.exitTo >= 0) {
            EXPECT_EQ(exitPointedAt(), aCase.exitTo) << "the arrow points at " << me().x_hint << ", " << me().y_hint;
            continue;
        }
        const Ref<Npc> npc =
            GameScr::gI().vNpc.find([&](const Npc& shown) { return shown.template_->npcTemplateId == aCase.npc; });
        ASSERT_TRUE(npc);
        // The figure settles a few pixels onto the ground beneath it.
        EXPECT_EQ(me().x_hint, npc->cx);
        EXPECT_NEAR(me().y_hint, npc->cy, 4);
    }
    // At home the first task's talks are pointed at by the client's hand alone.
    Service::gI().chat("task 0");
    settle();
    walkTo(150);
    walkTo(DOOR_X);
    ASSERT_EQ(task().index, 2);
    EXPECT_TRUE(guidePointsNowhere());
}

/// A talk that ends a task leaves the NPC's menu open over the menu button: the guide first says to close it.
TEST_F(Tasks, ATaskEndedByATalkSaysToCloseTheNpcsMenuFirst) {
    enterAsNewPlayer();
    Service::gI().chat("task 9");
    settle();
    goTo(VILLAGE);
    Service::gI().openMenu(FAIR_KEEPER);
    settle();
    ASSERT_EQ(task().taskId, 10);
    EXPECT_TRUE(GameCanvas::gI().menu->showMenu);
    const std::string closeFirst = text::concat("Khi bảng chọn của ", world.server.catalog.npcs.at(FAIR_KEEPER).name,
                                                " hiện ra, chạm ra ngoài để đóng nó.");
    EXPECT_THAT(told(), Contains(testing::HasSubstr(closeFirst)));
}

TEST_F(Tasks, AClientThatComesBackFindsItsTaskWhereItWas) {
    enterAsNewPlayer();
    walkTo(150);
    walkTo(DOOR_X);
    ASSERT_EQ(task().index, 2);
    const int id = me().charID;

    restart();
    world.enterGame(0);
    settle();
    EXPECT_EQ(me().charID, id);
    EXPECT_EQ(task().taskId, 0);
    EXPECT_EQ(task().index, 2);
}

} // namespace
} // namespace kav
