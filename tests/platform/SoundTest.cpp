/*
 * Checks which sounds reach the player, with their file, volume and whether they loop. SoundMn
 * decides whether an event in the game makes a sound, and the tests trigger such events and drain
 * the list of played sounds. The choice depends on shared state: the running loop, counters, the
 * sound setting, and which tab is visible. The last two tests cover the option rows that SoundMn
 * builds for the shared Panel.
 */
#include "client/platform/Sound.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/login/LoginScr.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/screen/GameScr.h"
#include "support/RigTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::IsEmpty;

class SoundTest : public AppTest {
protected:
    // Takes the list and leaves it empty, so each call returns only what was played since the one
    // before.
    std::vector<PlayedSound> heard() { return std::exchange(playedSounds, {}); }
};

TEST_F(SoundTest, TheLoopIsNeverReplacedAndYieldsToTheHubsMusic) {
    SoundMn& sounds = SoundMn::gI();
    // The second rain adds nothing, as the loop is already running. airShip is heard only on its
    // second call here, so it is called twice again once the other music is on.
    sounds.rain();
    sounds.rain();
    sounds.airShip();
    EXPECT_THAT(heard(), ElementsAre(FieldsAre("music/1", FloatEq(0.01F), true)));
    sounds.airShip();
    EXPECT_THAT(heard(), ElementsAre(FieldsAre("music/0", FloatEq(0.21F), false)));

    sounds.stopAll();
    ModFunc::GI().isPlayingMusic = true;
    sounds.rain();
    sounds.airShip();
    sounds.airShip();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SoundTest, PunchesAndStepsShareTheBeamsCounter) {
    SoundMn& sounds = SoundMn::gI();
    for (int i = 0; i < 9; ++i)
        sounds.charPunch(false);
    // The game's tick is itself the loop variable, so every charRun call sees a new tick.
    for (GameCanvas::gI().gameTick = 1; GameCanvas::gI().gameTick <= 8; ++GameCanvas::gI().gameTick)
        sounds.charRun(0.1F);
    EXPECT_EQ(heard().size(), 10U);
    // Four beams are silent and the fifth is heard. That point depends on the punches and steps
    // made above, so changing their number changes this result.
    for (int i = 0; i < 4; ++i)
        sounds.newTulse();
    EXPECT_THAT(heard(), IsEmpty());
    sounds.newTulse();
    EXPECT_THAT(heard(), ElementsAre(FieldsAre("sound/19", 0.5F, false)));
}

TEST_F(SoundTest, SwitchedOffOnlyTheAlertSounds) {
    SoundMn& sounds = SoundMn::gI();
    sounds.rain();
    sounds.soundToolOption();
    EXPECT_FALSE(Sound::isPlayingSoundBG());
    EXPECT_EQ(Rms::loadRMSInt("isPlaySound"), 0);
    // Throws away the rain started earlier, so that the check below covers only what is played
    // with sound off.
    heard();

    sounds.buttonClick();
    sounds.rain();
    Sound::start(1, Sound::l1);
    Sound::start(1, 9999);
    EXPECT_THAT(heard(), ElementsAre(FieldsAre("sound/0", 1.0F, false)));
}

TEST_F(SoundTest, AHiddenTabIsSilentAndStopsOnlyItsOwnSounds) {
    // showTab makes a tab visible, while enter only makes it the current one. From here tab 0 acts
    // in the background: its explosion is silent, and its stopAll must leave tab 1's rain running,
    // as the last line confirms.
    showTab(1);
    SoundMn::gI().rain();
    heard();
    enter(0);
    SoundMn::gI().explode_2();
    SoundMn::gI().stopAll();
    EXPECT_THAT(heard(), IsEmpty());

    showTab(0);
    SoundMn::gI().explode_2();
    EXPECT_THAT(heard(), ElementsAre(FieldsAre("sound/17", 0.5F, false)));
    enter(1);
    EXPECT_TRUE(Sound::isPlayingSoundBG());
}

TEST_F(SoundTest, OptionRowsFollowThePlatformAndTheToggles) {
    SoundMn::gI().AuraToolOption2();
    // "[x]" marks a row that is on and "[  ]" one that is off. On a phone, row 3 is about low
    // graphics instead of the small screen, and a fifth row for the on-screen keypad follows.
    EXPECT_THAT(Panel::shared().strCauhinh, ElementsAre("[x]   Hào quang đặc biệt", "[  ]   Hào quang sức mạnh",
                                                        "[x]   Âm thanh", "[  ]   Màn hình nhỏ"));
    SoundMn::gI().chatVipToolOption();
    EXPECT_EQ(Rms::loadRMSInt("serverchat"), 1);

    startAs(phone());
    // Starting from 0 makes the toggle's result known: the keypad goes on and 1 is saved.
    GameScr::gI().isAnalog = 0;
    SoundMn::gI().CaseAnalog();
    SoundMn::gI().CaseSizeScr();
    EXPECT_EQ(Rms::loadRMSInt("analog"), 1);
    EXPECT_EQ(Rms::loadRMSInt("lowGraphic"), 1);
    EXPECT_EQ(Panel::shared().strCauhinh[3], "[  ]   Cấu hình thấp");
    EXPECT_EQ(Panel::shared().strCauhinh[4], "[x]   Bàn phím ảo");
}

TEST_F(SoundTest, AGuestIsOfferedAnAccountFromTheSecondTaskOn) {
    GameCanvas::gI().loginForm()->isLogin2 = true;
    // The character and the test share one Task, so changing taskId below is seen by the next
    // getSoundOption.
    const Ref<Task> task = Char::myCharz()->taskMaint = makeRef<Task>();
    task->taskId = 1;
    SoundMn::gI().getSoundOption();
    EXPECT_EQ(Panel::shared().strTool.size(), 10);

    task->taskId = 2;
    Char::myCharz()->havePet = Char::myCharz()->havePet2 = SoundMn::gI().IsDelAcc = true;
    // The list is built anew, not appended to: the new task, both pets and the deletion flag
    // together raise it from 10 rows to 14, with account deletion last.
    SoundMn::gI().getSoundOption();
    EXPECT_EQ(Panel::shared().strTool.size(), 14);
    EXPECT_EQ(Panel::shared().strTool.back(), "Xóa tài khoản");
}

} // namespace
} // namespace kav
