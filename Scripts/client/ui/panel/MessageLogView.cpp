/*
 * Keeps the latest chat lines per client and lists them under a switch for the world chat.
 * addChatMessage puts a line at the front of the log, and the view reads that same log, so row n
 * shows element n - 1. Firing a line opens a menu of actions on its sender, along with the text in
 * the detail pop-up.
 */
#include "client/Mod/ModFunc.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/InfoItem.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

constexpr int CAPACITY = 20;
constexpr int SWITCH_ROW = 0;

struct MessageLog {
    MyVector<InfoItem> logChat; ///< Newest first.
    // Counts the lines ever added, including those since dropped; keyOf needs it to name a line
    // independently of its row.
    int64_t received = 0;
};

/// A line without its colour prefix, such as "|5|".
std::string spokenText(const InfoItem& line) {
    // For "|5|hello" the second bar is at index 2, which leaves "hello"; without a second bar the
    // line is kept whole.
    const std::size_t end = line.s.starts_with('|') ? line.s.find('|', 1) : std::string::npos;
    return end == std::string::npos ? line.s : line.s.substr(end + 1);
}

/// The switch of the world chat, and the last lines of other players.
class MessageLogView : public PanelView {
public:
    using PanelView::PanelView;

    int rowCount() const override { return 1 + log_.logChat.size(); }
    // With 7 received, the newest line at row 1 has key 6; after another arrives it sits at row 2,
    // and 8 - 2 is 6 again.
    int64_t keyOf(int row) const override { return row == SWITCH_ROW ? NONE : log_.received - row; }

    void fire(int row) override {
        if (row == SWITCH_ROW) {
            bool& isShown = Panel::shared().isViewChatServer;
            isShown = !isShown;
            Rms::saveRMSInt("viewchat", isShown ? 1 : 0);
            panel.list().dropSelection();
            return;
        }
        const InfoItem& line = *log_.logChat.elementAt(row - 1);
        const Ref<Char>& sender = line.charInfo;
        MyVector<Command> entries;
        entries.addElement(panelCommand(mResources::CHAT, PanelAction::PRIVATE_CHAT, sender));
        entries.addElement(panelCommand(mResources::make_friend, PanelAction::ADD_FRIEND, sender->charID));
        entries.addElement(panelCommand(ModFunc::strTeleportTo, PanelAction::TELEPORT, sender->charID));
        openMenu(std::move(entries));
        panel.detail().show(text::concat("|0|1|", sender->cName, "\n\n--\n|5|", spokenText(line)),
                            {.charInfo = sender});
    }

    void paint(mGraphics& g) override {
        if (log_.logChat.empty())
            paintNotice(g, mResources::no_msg, ROW_HEIGHT);
        PanelView::paint(g);
    }

private:
    static void paintSwitch(mGraphics& g, Rect row, bool isSelected) {
        const bool isShown = Panel::shared().isViewChatServer;
        style::fill(g, row, style::ROW);
        // The caption names what a press will do, not the present state.
        style::paintRowButton(g, row, isShown ? mResources::off : mResources::on, isSelected);
        mFont::tahoma_7_grey.drawString(g, isShown ? mResources::offPlease : mResources::onPlease, row.x + 5, row.y + 7,
                                        mFont::LEFT);
    }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        if (row == SWITCH_ROW) {
            paintSwitch(g, box, isSelected);
            return;
        }
        const InfoItem& line = *log_.logChat.elementAt(row - 1);
        const Char& sender = *line.charInfo;
        style::paintPlayerRow(g, box, sender.headICON, sender.head, isSelected);
        const std::string name = style::markedName(g, sender, box.x + 28, box.y + 1);
        mFont::tahoma_7b_green2.drawString(g, name, box.x + 29, box.y, mFont::LEFT);
        const mFont font = line.isChatServer ? mFont::tahoma_7_red : mFont::tahoma_7_blue;
        const int textX = box.x + 29;
        font.drawString(g, style::shorten(font, spokenText(line), box.right() - textX - 2), textX, box.y + 11,
                        mFont::LEFT);
    }

    const MessageLog& log_ = perClient<MessageLog>();
};

} // namespace

// The line needs its charInfo, since painting and firing its row dereference it.
void Panel::addChatMessage(Ref<InfoItem> line) {
    auto& log = perClient<MessageLog>();
    log.logChat.insertElementAt(std::move(line), 0);
    // With the new line in front, index 20 is the twenty-first line; removing it keeps the log at
    // 20.
    log.logChat.removeElementAt(CAPACITY);
    ++log.received;
    // The older lines have moved down one row, so a selection on row 3 goes to row 4 to stay on
    // the same message; the switch at row 0 does not move.
    if (isShowing(TYPE_MESS) && list().selected > SWITCH_ROW)
        ++list().selected;
}

PanelLayout messageLogLayout(Panel& panel) {
    PanelLayout layout = titled<MessageLogView>(mResources::msg + ModFunc::strClickToChat, panel);
    layout.onTitleTap = ModFunc::DoChatGlobal;
    return layout;
}

} // namespace kav
