// The words "tap twice" rise only beside a hand that the player can see.
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Hint.h"
#include "client/world/character/Task.h"
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::Contains;
using testing::Not;

// What is done to the hand once its step of the task is reached: nothing, the chat bar opened over
// it, or the character moved far from its target.
enum class Cover { NONE, CHAT_BAR, TARGET_OUT_OF_VIEW };

struct LabelCase {
    const char* name;
    Cover cover;
    bool isLabelled;
};

class HintLabel : public SandboxTest, public testing::WithParamInterface<LabelCase> {
protected:
    // The flag has to stand before the test calls enterGame, which brings in the character with
    // its task.
    HintLabel() : SandboxTest(phone({720, 320})) { world.beginsAtTheFirstTask = true; }

    // Puts the character at x at once, with no walking in between, and reports the place to the
    // server. The 60 steps give the answer and the screen time to follow.
    void walkTo(int x) {
        me().cx = x;
        Service::gI().charMove();
        step(60);
    }

    /// Closes the guide's talk by its button.
    void closeTalk() {
        // The point fits the 720 by 320 screen chosen in the constructor; at another size the
        // button would lie elsewhere.
        tap({182, 137});
        step(60);
    }
};

// On the step that sends the player to the grandfather, the hand taps twice on him.
TEST_P(HintLabel, RisesOnlyBesideAPaintedHandInView) {
    world.enterGame(0);
    step(200);
    closeTalk();
    walkTo(150);
    closeTalk();
    walkTo(240);
    closeTalk();
    // Makes sure that the three talks have led to the intended step. On any other step the cases
    // that expect no label could pass for the wrong reason.
    ASSERT_EQ(me().taskMaint->index, 2);
    ASSERT_TRUE(Hint::gI().isCamera);

    switch (GetParam().cover) {
    case Cover::NONE:
        break;
    case Cover::CHAT_BAR:
        ChatTextField::gI().startChat(&GameScr::gI(), "");
        break;
    case Cover::TARGET_OUT_OF_VIEW:
        walkTo(900);
        break;
    }
    std::vector<std::string> seen;
    // The label comes and goes, so its texts are gathered over 120 steps: one look could miss it,
    // and a covered hand must show none in all that time.
    for (int i = 0; i < 120; ++i) {
        step();
        for (const std::string& text : flyTexts())
            seen.push_back(text);
    }
    if (GetParam().isLabelled)
        EXPECT_THAT(seen, Contains(std::string(mResources::press_twice)));
    else
        EXPECT_THAT(seen, Not(Contains(std::string(mResources::press_twice))));
}

INSTANTIATE_TEST_SUITE_P(Covers, HintLabel,
                         testing::Values(LabelCase{"HandInView", Cover::NONE, true},
                                         LabelCase{"UnderTheChatBar", Cover::CHAT_BAR, false},
                                         LabelCase{"TargetOffScreen", Cover::TARGET_OUT_OF_VIEW, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kav
