/*
 * Checks the bean tree with its sign and name, a boss that breaks out of its seal, and the marking
 * and hiding of NPCs. Tests put NPCs straight into the client's list; packets then describe or
 * change them, and a step or more lets the sign or the mark follow. The tree is also held in a
 * field of the screen, so it has to be planted with plantTree before describeTree sends its state.
 */
#include "client/platform/mFont.h"
#include "client/ui/PopUp.h"
#include "client/world/data/GameData.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {
namespace {

using sandbox::Packet;
using testing::ElementsAre;

class Npcs : public InGame {
protected:
    template <class Kind>
    static Ref<Kind> place(int templateId) {
        // All of them stand at the same spot and differ only in kind and template id, so a packet
        // can tell them apart only by the latter.
        const auto npc = makeRef<Kind>(0, Char::A_STAND, 300, 408, templateId, 0);
        GameScr::gI().vNpc.addElement(npc);
        return npc;
    }

    Ref<MagicTree> plantTree() { return GameScr::gI().magicTree = place<MagicTree>(Npc::MAGIC_TREE); }

    /// A tree for five beans, of which only two have a place on it.
    void describeTree(int beans, int seconds) {
        Packet packet = Packet(Cmd::MAGIC_TREE).i8(0).i16(world.server.art.icon("tree_0")).utf("Cây").point({}).i8(1);
        // Beans now, then 5 as the most the tree can carry. The raw bytes are a count of 2, the
        // places 10, 10 and 20, 20, and a closing 00.
        receive(packet.i16(beans).i16(5).utf("").i32(seconds).raw(hex("02 0A 0A 14 14 00")));
    }
};

TEST_F(Npcs, TheTreeCountsDownAndAsksForItsStateTwentyUpdatesLater) {
    const auto tree = plantTree();
    step(30);
    describeTree(3, 1);
    step();
    EXPECT_THAT(tree->p->says, ElementsAre("3/5", "00:01"));
    ASSERT_TRUE(stepUntil([&] { return tree->seconds == 0; }, 55));
    // The step that reached zero counts as the first: with these 18 that makes 19 without a
    // request, and the twentieth sends it.
    step(18);
    EXPECT_TRUE(server.received(Cmd::MAGIC_TREE).empty());
    step();
    EXPECT_THAT(server.received(Cmd::MAGIC_TREE), HasPayload("02"));

    describeTree(5, 0);
    step();
    EXPECT_THAT(tree->p->says, ElementsAre("Có thể thu hoạch", "5/5"));
}

TEST_F(Npcs, AHarvestEndsAtTheBeansThatRemainEvenWhenThoseAreMore) {
    const auto tree = plantTree();
    // Both rounds start from 4 beans. One harvest goes down to 1, the other is told that 4 remain,
    // and each must come to rest within 5 steps.
    for (const int remaining : {1, 4}) {
        describeTree(4, 60);
        receive(Packet(Cmd::MAGIC_TREE).i8(2).i16(remaining).i32(60));
        step(5);
        EXPECT_EQ(tree->currPeas, remaining);
        EXPECT_TRUE(tree->p->isPaint);
    }
}

TEST_F(Npcs, TheTreesNameComesDownJustEnoughToStayBelowTheTopOfTheView) {
    const auto tree = plantTree();
    describeTree(3, 60);
    auto& game = GameScr::gI();
    game.cmy = 0;
    const int above = tree->nameTop();
    ASSERT_GT(above, 0) << "the name's own place, above the tree";
    // A view that starts 5 above the name leaves it alone; one that starts level with it pushes it
    // down by 1, and one 9 lower by 10.
    for (const int viewTop : {above - 5, above, above + 9}) {
        game.cmy = viewTop;
        EXPECT_EQ(tree->nameTop(), std::max(above, viewTop + 1)) << "view top " << viewTop;
    }
}

TEST_F(Npcs, TheTreesNameMovesInFromASideOfTheViewOnlyWhileTheTreeIsInView) {
    const auto tree = plantTree();
    describeTree(3, 60);
    auto& game = GameScr::gI();
    const int half = mFont::tahoma_7b_white.getWidth(tree->name) / 2;
    // With atLeft the view begins 2 pixels left of the tree's middle, and with atRight it ends 2
    // pixels right of it. The tree is in view both times, but nearly half its name would be cut
    // off.
    const int middle = tree->cx - game.gW / 2, atLeft = tree->cx - 2, atRight = tree->cx - game.gW + 2;
    const struct {
        int viewLeft;
        int centre;
    } cases[] = {
        {middle, tree->cx},                      // over the tree
        {atLeft, atLeft + 1 + half},             // moved in, whole
        {atRight, atRight + game.gW - 1 - half}, // likewise at the right
        {tree->cx + 10, tree->cx},               // the tree out of view: the name stays with it
    };
    for (const auto& [viewLeft, centre] : cases) {
        game.cmx = viewLeft;
        EXPECT_EQ(tree->nameCentre(), centre) << "view left " << viewLeft;
    }
}

TEST_F(Npcs, TheFirstTaskHidesTheTreesSignUntilItsFourthStep) {
    const auto tree = plantTree();
    describeTree(5, 0);
    // Task 0 arrives at index 3 of its six steps, so a single TASK_NEXT is enough to bring the
    // sign out.
    Packet task = Packet(Cmd::TASK_GET).i16(0).i8(3).utf("Ngày đầu").utf("");
    task.list8(Table<int>(6), [](Packet& out, int) { out.utf("Bước").i8(1).i16(0).utf(""); });
    receive(task.i16(0).each(Table<int>(6, -1), &Packet::i16));
    step();
    EXPECT_FALSE(tree->p->isPaint);

    receive(Cmd::TASK_NEXT);
    step();
    EXPECT_TRUE(tree->p->isPaint);

    // Later steps and tasks leave it shown.
    receive(Cmd::TASK_NEXT);
    receive(Packet(Cmd::TASK_GET).i16(1).i8(0).utf("Luyện tập").utf("").i8(0).i16(0));
    step();
    EXPECT_TRUE(tree->p->isPaint);
}

TEST_F(Npcs, TheSealedBossBreaksOutWithoutChangingTheSharedTemplate) {
    const auto npc = place<Npc>(Npc::SEALED_BOSS);
    step(2); // Painted, though it has no picture yet.
    receive(Cmd::GORBO, "65");
    stepUnpainted(105);
    EXPECT_TRUE(GameScr::gI().isSuperPower);
    stepUnpainted(30);
    EXPECT_FALSE(GameScr::gI().isSuperPower);
    // The NPC now goes by the tree's template id, while the entry in GameData keeps its own.
    // Writing into the shared entry would change other NPCs of that kind too.
    EXPECT_EQ(npc->template_->npcTemplateId, Npc::MAGIC_TREE);
    EXPECT_EQ(GameData::gI().arrNpcTemplate[Npc::SEALED_BOSS]->npcTemplateId, Npc::SEALED_BOSS);
}

TEST_F(Npcs, OnlyTheTasksNpcIsMarkedAndTheServerCanHideOne) {
    const auto pilot = place<Npc>(10);
    const auto unknown = place<Npc>(120);
    me().taskMaint->index = 0;
    me().taskMaint->subNames = {"Gặp phi công"};
    GameScr::gI().tasks = {10};
    // Checked after every step, so that a mark which flickers on some of them is caught.
    for (int i = 0; i < 40; ++i) {
        stepUnpainted(1);
        ASSERT_EQ(pilot->effTask, GameData::gI().efs[98]) << i;
    }
    EXPECT_FALSE(unknown->effTask);
    EXPECT_FALSE(pilot->isDeadOrDying());

    // 0A is template id 10, the pilot; 00 hides it and 02 shows it again.
    receive(Cmd::NPC_ADD_REMOVE, "0A 00");
    EXPECT_TRUE(pilot->isHide);
    receive(Cmd::NPC_ADD_REMOVE, "0A 02");
    EXPECT_FALSE(pilot->isHide);
}

} // namespace
} // namespace kav
