/*
 * Shows two lists of switches, game options and automation, whose row texts live in the shared
 * panel data. A fired row is handled by its index through SoundMn or ModSettings, and painting
 * shows whatever text the shared table then holds. Changing the window size on a PC goes through a
 * yes/no question first, and performOptionAction carries it out.
 */
#include "client/Mod/ModFunc.h"
#include "client/Mod/ModSettings.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"

namespace kav {
namespace {

// The values are row indices into strCauhinh and must keep the order of its texts.
enum OptionRow { AURA, SECOND_AURA, SOUND, SCREEN, STICK };

constexpr std::string_view SMALL_WINDOW_RECORD = "levelScreenKN";

/// Rows of check marks, whose texts the owner of the switches keeps up to date.
class SwitchListView : public PanelView {
public:
    // Only a reference is kept, so the table must outlive the view; new texts assigned to it show
    // at the next paint.
    SwitchListView(Panel& owner, const Table<std::string>& rows) : PanelView(owner), rows_(rows) {}

    int rowCount() const override { return rows_.size(); }
    void paintHeader(mGraphics& g) override { style::paintToolHeader(g, panel); }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        style::fill(g, box, style::rowColor(isSelected));
        mFont::tahoma_7b_dark.drawString(g, rows_[row], box.x + 10, box.y + 6, mFont::LEFT);
    }

    const Table<std::string>& rows_;
};

class OptionView : public SwitchListView {
public:
    explicit OptionView(Panel& owner) : SwitchListView(owner, Panel::shared().strCauhinh) {}

    void setUp() override { SoundMn::gI().getStrOption(); }

    void fire(int row) override {
        auto& sound = SoundMn::gI();
        switch (row) {
        case AURA:
            return sound.AuraToolOption();
        case SECOND_AURA:
            return sound.AuraToolOption2();
        case SOUND:
            return sound.soundToolOption();
        case SCREEN:
            if (Main::gI().isPC && !Main::gI().isIPhone)
                return askYesNo(mResources::changeSizeScreen, PanelAction::SWITCH_WINDOW_SIZE);
            return sound.CaseSizeScr();
        case STICK:
            return sound.CaseAnalog();
        }
    }
};

class AutomationView : public SwitchListView {
public:
    explicit AutomationView(Panel& owner) : SwitchListView(owner, Panel::shared().strModFunc) {}

    // Assigns to the very table that rows_ refers to, so the view needs no notice.
    void setUp() override { Panel::shared().strModFunc = ModSettings::rowTexts(); }

    void fire(int row) override {
        ModSettings::DoFireModFunc(row);
        // Builds the texts anew, so that the rows show the state after the change.
        setUp();
    }
};

} // namespace

PanelLayout optionLayout(Panel& panel) {
    return titled<OptionView>(mResources::option, panel);
}

PanelLayout automationLayout(Panel& panel) {
    return titled<AutomationView>(ModFunc::strModFunc, panel);
}

void performOptionAction(int idAction, const ActionParam&) {
    if (idAction == PanelAction::SWITCH_WINDOW_SIZE) {
        // A stored 1 becomes 0 and any other value becomes 1; this is saved before the exit is
        // called.
        Rms::saveRMSInt(SMALL_WINDOW_RECORD, Rms::loadRMSInt(SMALL_WINDOW_RECORD) == 1 ? 0 : 1);
        GameMidlet::exit();
    }
}

} // namespace kav
