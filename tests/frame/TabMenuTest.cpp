// The tab button's menu names the character that each tab plays. A name is a word of its own, which its cell keeps
// whole wherever it fits the cell in bold or in the plainer face.
#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/platform/mFont.h"
#include "client/ui/Menu.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::ElementsAreArray;

class TabMenu : public SandboxTest {
protected:
    /// Plays the first tab as `name` and opens the tab menu with a tap on its button.
    const Command& openAs(const std::string& name) {
        painting = true;
        world.enterGame(0, [&](sandbox::Player& player) { player.name = name; }, name);
        step(40);
        tap(TabController::gI().buttonBounds().center());
        const Menu& menu = *GameCanvas::gI().menu;
        EXPECT_TRUE(stepUntil([&] { return menu.showMenu && !menu.isScrolling(); }));
        return *menu.menuItems.elementAt(0);
    }
};

TEST_F(TabMenu, ANameThatFitsItsCellIsWrittenWholeInsideIt) {
    struct Case {
        std::string name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"thuan", {"Tab 1", "[thuan]"}},
        // Wider than the cell in bold at zoom 1.
        {"mai22977", {"Tab 1", "[mai22977]"}},
    };
    for (const RigOptions& options : {phone({400, 240}), phone({720, 320}), smallWindow(), RigOptions{}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << options.screen << " " << c.name);
            startAs(options);
            const Command& entry = openAs(c.name);
            EXPECT_THAT(entry.subCaption, ElementsAreArray(c.lines));
            const mFont face = Menu::captionFace(entry);
            for (const std::string& line : entry.subCaption)
                EXPECT_LE(face.getWidth(line), Menu::CELL_SIZE - 10) << line;
            if (c.name == "thuan") {
                EXPECT_FALSE(entry.isSubCaptionPlain) << "a name that fits in bold keeps it";
            }
        }
    }
}

} // namespace
} // namespace kav
