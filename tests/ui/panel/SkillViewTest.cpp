#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Skills.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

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

} // namespace
} // namespace kav
