/*
 * Shows the intrinsics offered by the server in tabs and starts the automatic reroll for a chosen
 * one. A LIST message fills the per-client IntrinsicList and opens the panel, where
 * intrinsicLayout makes a view per tab; a CURRENT message only updates the shared panel's icon and
 * text. Both the current text and the player's choice go to IntrinsicReroll, which links the two
 * message kinds.
 */
#include "client/Mod/IntrinsicReroll.h"
#include "client/Mod/ModFunc.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelPrompt.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"

namespace kav {
namespace {

// These are the values of the message's first byte, so their order must not change.
enum Event { CURRENT, LIST };

struct Intrinsic {
    int icon = 0;
    std::string text;
};

struct IntrinsicTab {
    TabCaption caption;
    Table<Intrinsic> entries;
};

struct IntrinsicList {
    Table<IntrinsicTab> tabs;
};

/// One tab of the intrinsics on offer. A new list opens new views, so each keeps its own entries.
class IntrinsicView : public PanelView {
public:
    IntrinsicView(Panel& owner, Table<Intrinsic> entries) : PanelView(owner), entries_(std::move(entries)) {}

    int rowCount() const override { return entries_.size(); }

    void fire(int row) override {
        showNotice(entries_[row].text);
        MyVector<Command> entries;
        // The command carries the text and not the row, so it still names the same intrinsic if
        // another list arrives while the menu is open.
        entries.addElement(panelCommand(ModFunc::strChooseIntrinsic, PanelAction::ASK_INTRINSIC, entries_[row].text));
        openMenu(std::move(entries));
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const Rect cell = style::paintBoxedRow(g, box, isSelected);
        style::paintIcon(g, entries_[row].icon, cell.center());
        int y = box.y + 1;
        // Lines are wrapped at 140 and set 11 apart, so a third line starts 23 below the top of
        // the row.
        for (const std::string& line : mFont::tahoma_7_grey.splitFontArray(entries_[row].text, 140)) {
            mFont::tahoma_7_grey.drawString(g, line, box.x + 29, y, mFont::LEFT);
            y += 11;
        }
    }

    Table<Intrinsic> entries_;
};

void readList(myReader& reader) {
    // Counts go through checkedCount before they size a table.
    Table<IntrinsicTab> tabs(reader.checkedCount(reader.readByte()));
    for (IntrinsicTab& tab : tabs) {
        tab.caption = TabCaption(reader.readUTF());
        const int count = reader.readByte();
        tab.entries.resize(reader.checkedCount(count));
        for (Intrinsic& entry : tab.entries) {
            entry.icon = reader.readShort();
            entry.text = reader.readUTF();
        }
    }
    // The stored list is replaced only once the whole message has been read.
    perClient<IntrinsicList>().tabs = std::move(tabs);
}

void onIntrinsics(Message& message) {
    auto& reader = message.reader();
    const int event = reader.readByte();
    if (event == CURRENT) {
        Panel::shared().spearcialImage = reader.readShort();
        Panel::shared().specialInfo = reader.readUTF();
        // Given every current intrinsic as it arrives, whether or not the panel is open.
        IntrinsicReroll::gI().CheckAutoIntrinsic(Panel::shared().specialInfo);
    } else if (event == LIST) {
        readList(reader);
        showPanel(Panel::TYPE_SPEACIALSKILL);
    }
}

} // namespace

PanelLayout intrinsicLayout(Panel& panel) {
    PanelLayout layout{.remembersTab = false};
    // The entries are copied into the view, so the stored list stays complete for the next time
    // the layout is built.
    for (const IntrinsicTab& tab : perClient<IntrinsicList>().tabs)
        layout.tabs.push_back({tab.caption, makeRef<IntrinsicView>(panel, tab.entries)});
    // An empty list still gets one plain tab, so the layout has at least one view.
    if (layout.tabs.empty())
        layout.tabs.push_back({{}, makeRef<PanelView>(panel)});
    return layout;
}

void performIntrinsicAction(int idAction, const ActionParam& p) {
    if (idAction != PanelAction::ASK_INTRINSIC)
        return;
    // The choice is handed over before the prompt, whose answer arrives later through the callback
    // and carries only the typed line.
    IntrinsicReroll::gI().choose(p.asText());
    firstPanel().prompt().ask({"Nhập chỉ số mong muốn", "Chỉ nhập số", PanelPrompt::Input::AutomationNumber},
                              [](const std::string& line) { IntrinsicReroll::gI().takeAnswer(line); });
}

void registerIntrinsicMessages(Controller& controller) {
    controller.on(Cmd::SPEACIAL_SKILL, onIntrinsics);
}

} // namespace kav
