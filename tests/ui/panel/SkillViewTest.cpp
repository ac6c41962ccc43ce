#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Skills.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

using testing::ElementsAre;

class SkillTab : public PanelFixture {
protected:
    /// Makes the character of a tab one of that race, with the first level of each of its skills.
    void enterAs(int race) {
        world.enterGame(race, [this, race](sandbox::Player& player) {
            player.race = race;
            player.skills.clear();
            for (const sandbox::SkillKind& kind : world.server.catalog.races[race].skills)
                player.skills.push_back(kind.levels[0].id);
        });
    }

    /// What "Nâng cấp" tells for each skill of the own class, from the skill tab: in a dialog, or in the notices
    /// when it reads as a refusal.
    std::vector<std::string> upgradeTexts() {
        open(Panel::TYPE_MAIN, 2);
        std::vector<std::string> texts;
        auto& notices = GameScr::gI().info1->info.infoWaitToShow;
        for (int kind = 0; kind < me().nClass->skillTemplates.size(); ++kind) {
            tapRow(6 + kind);
            notices.removeAllElements();
            choose("Nâng cấp");
            texts.push_back(notices.empty() ? dialogText() : notices.lastElement()->s);
            canvas().endDlg();
            settle();
        }
        return texts;
    }
};

// Each class is sent to the master of its own village, by the names that the world shows for them.
TEST_F(SkillTab, UpgradingASkillNamesWhereItIsLearnt) {
    const auto told = [](std::string_view village) {
        return text::concat("Bạn cần 1000 tiềm năng. Hãy tới gặp Mabrel (Thầy Tùng ở ", village,
                            ") để học kỹ năng này");
    };
    const std::string special = "Tới Ardo (Hành tinh Merek) để nâng cấp tuyệt kỹ";
    const std::vector<std::vector<std::string>> expected{
        {told("Làng Nắng Mai"), told("Làng Nắng Mai"), told("Làng Nắng Mai"), told("Làng Nắng Mai"),
         told("Làng Nắng Mai"), told("Làng Nắng Mai"), special},
        {told("Làng Sương Biếc"), told("Làng Sương Biếc"), told("Làng Sương Biếc"), told("Làng Sương Biếc"),
         told("Làng Sương Biếc"), special},
        {told("Làng Cát Đỏ"), told("Làng Cát Đỏ"), told("Làng Cát Đỏ"), told("Làng Cát Đỏ"), told("Làng Cát Đỏ"),
         told("Làng Cát Đỏ"), special},
    };
    for (int race = 0; race < sandbox::RACE_COUNT; ++race) {
        if (race > 0)
            enterAs(race);
        EXPECT_EQ(upgradeTexts(), expected[race]) << "race " << race;
    }
}

// The detail of a skill fills each of its lines, before the skill is learnt and at each of its levels: the texts come
// from the game data, and an empty one leaves a blank line in the pop-up.
TEST_F(SkillTab, EveryLineOfASkillsDetailIsFilled) {
    const auto isBlank = [](std::string line) {
        while (line.size() >= 3 && line[0] == '|' && line[2] == '|')
            line.erase(0, 2);
        return line.empty() || line == "|";
    };
    std::vector<std::string> blanks;
    for (int race = 0; race < sandbox::RACE_COUNT; ++race) {
        const auto& kinds = world.server.catalog.races[race].skills;
        // Level 0 is the skill not yet learnt: a class that the server sets comes without skills.
        serve(Packet(Cmd::SUB_COMMAND, Cmd::ME_LOAD_CLASS).i8(race).i64(0));
        for (int level = 0; level <= kinds[0].levels.size(); ++level) {
            for (const sandbox::SkillKind& kind : kinds) {
                if (level == 1)
                    serve(Packet(Cmd::SUB_COMMAND, Cmd::ME_ADD_SKILL).i16(kind.levels[0].id));
                else if (level > 1)
                    serve(Packet(Cmd::SUB_COMMAND, Cmd::ME_UPDATE_SKILL).i16(kind.levels[level - 1].id).i8(-1));
            }
            settle();
            open(Panel::TYPE_MAIN, 2);
            for (int kind = 0; kind < kinds.size(); ++kind) {
                tapRow(6 + kind);
                for (const std::string& line : panel().cp->says) {
                    if (isBlank(line))
                        blanks.push_back(text::concat(kinds[kind].name, " at level ", level, ": ", line));
                }
                canvas().menu->doCloseMenu();
                settle();
            }
        }
    }
    EXPECT_THAT(blanks, testing::IsEmpty());
}

// Below the top level a skill's detail ends with what its next level takes and does: potential for a skill that is
// taught, nothing but the next damage for one that rises by use; at the top level it says so.
TEST_F(SkillTab, ASkillsDetailEndsWithItsNextLevel) {
    enum { SHOT_ROW = 1, BEAM_ROW = 6, SHOT_LEVEL_1 = 7, SHOT_LEVEL_7 = 13, BEAM_LEVEL_1 = 140 };
    const auto detail = [this](int row) {
        open(Panel::TYPE_MAIN, 2);
        tapRow(6 + row);
        std::vector<std::string> lines(panel().cp->says.begin(), panel().cp->says.end());
        canvas().menu->doCloseMenu();
        settle();
        return lines;
    };
    serve(Packet(Cmd::SUB_COMMAND, Cmd::ME_LOAD_CLASS).i8(0).i64(0));
    serve(Packet(Cmd::SUB_COMMAND, Cmd::ME_ADD_SKILL).i16(SHOT_LEVEL_1));
    serve(Packet(Cmd::SUB_COMMAND, Cmd::ME_ADD_SKILL).i16(BEAM_LEVEL_1));
    EXPECT_THAT(detail(SHOT_ROW), ElementsAre("|0|Chưởng", "|4|Bắn một luồng sáng", "--", "|2|Cấp độ: 1",
                                              "|5|Sát thương 130%", "|5|KI tiêu hao: 10", "|5|Hồi chiêu: 1s", "--",
                                              "|1|Cấp kế cần 1000 tiềm năng", "|4|Sát thương 143%"));
    EXPECT_THAT(detail(BEAM_ROW), ElementsAre("|0|Tia bình minh", "|4|Quét một luồng sáng lớn", "--", "|2|Cấp độ: 1",
                                              "|5|Sát thương 600%", "|5|KI tiêu hao: 50", "|5|Hồi chiêu: 10s", "--",
                                              "|4|Sát thương 660%"));
    serve(Packet(Cmd::SUB_COMMAND, Cmd::ME_UPDATE_SKILL).i16(SHOT_LEVEL_7).i8(-1));
    EXPECT_THAT(detail(SHOT_ROW),
                ElementsAre("|0|Chưởng", "|4|Bắn một luồng sáng", "--", "|2|Cấp độ: 7", "|5|Sát thương 208%",
                            "|5|KI tiêu hao: 10", "|5|Hồi chiêu: 1s", "--", "|0|Đã đạt cấp tối đa"));
}

// A special skill shows its way to the next level as proficiency, which its uses fill: five of them raise it a level,
// and its proficiency starts again from nothing.
TEST_F(SkillTab, EachUseOfASpecialSkillFillsItsProficiency) {
    world.enterGame(1);
    settle();
    const auto beam = [] {
        const auto& skills = me().vSkill;
        for (int i = 0; i < skills.size(); ++i) {
            if (skills.elementAt(i)->template_->id == sandbox::skill::BEAM)
                return skills.elementAt(i);
        }
        return Ref<Skill>();
    };
    ASSERT_EQ(beam()->point, 1);
    const std::vector<std::pair<int, int>> afterEachUse{{1, 200}, {1, 400}, {1, 600}, {1, 800}, {2, 0}, {2, 200}};
    for (const auto& [level, proficiency] : afterEachUse) {
        Service::gI().new_skill_not_focus(sandbox::skill::BEAM, 1, -1, -1);
        settle();
        EXPECT_EQ(beam()->point, level);
        EXPECT_EQ(beam()->curExp, proficiency);
    }
    EXPECT_EQ(beam()->strCurExp(), "20%");
}

} // namespace
} // namespace kav
