/*
 * Shows the clan tab as one list: a row of buttons, a caption, then the records that
 * ClanBoard::mode selects. Rows, buttons and captions are derived anew from ClanBoard, Char and
 * ClanMessage whenever they are needed, so the view itself keeps little more than the focused
 * button and whether the keys chose it. Touch comes in through pick() and keys through step() and
 * updateKey(); each settles the focused button that fire() then uses. Firing a record sends a
 * request or opens a menu, whose clan actions are carried out by performClanAction.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/TextInfo.h"
#include "client/ui/panel/ClanBoard.h"
#include "client/ui/panel/ClanRows.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

using Mode = ClanBoard::Mode;

// The names are row indexes, and FIRST_RECORD_ROW is also the number of fixed rows above the
// records.
enum Row { BUTTON_ROW, CAPTION_ROW, FIRST_RECORD_ROW };

// A plain function pointer, so an action is a static method or a lambda without captures and finds
// its state through the shared objects.
struct Button {
    mResources::TwoLines caption;
    void (*press)();
};

// Depends on the clan, the mode, the role and the member count, so a button's index holds only for
// the table of the same moment.
Table<Button> buttonsOf(const ClanBoard& board) {
    const Char& me = *Char::myCharz();
    if (!me.clan)
        return {{mResources::findClan, ClanBoard::askSearch}, {mResources::createClan, ClanBoard::askNewClan}};

    // Also true while the member list is still empty.
    const bool isAlone = board.myMember.size() < 2;
    Table<Button> buttons;
    if (board.mode != Mode::Members) {
        if (!isAlone) {
            buttons.push_back({mResources::chatClan, ClanBoard::askChatLine});
            buttons.push_back(
                {mResources::request_pea2, [] { Service::gI().clanMessage(ClanMessage::PEA_REQUEST, "", -1); }});
        }
        buttons.push_back({mResources::memberr, [] { ClanBoard::gI().showOwnMembers(); }});
        return buttons;
    }
    buttons.push_back({mResources::msgg, [] { ClanBoard::gI().mode = Mode::Messages; }});
    // A leader can leave only as the last member; with others present, the leadership has to be
    // passed on first.
    if (me.role != Member::LEADER || !isAlone)
        buttons.push_back({mResources::leaveClan, [] { Service::gI().leaveClan(); }});
    if (me.role == Member::LEADER) {
        buttons.push_back({mResources::khau_hieuu, ClanBoard::askSlogan});
        buttons.push_back({mResources::bieu_tuongg, ClanBoard::requestIcons});
    }
    return buttons;
}

Ref<Command> closeEntry() {
    return panelCommand(mResources::CLOSE, PanelAction::CLOSE_MENU);
}

// A smaller role number is the higher rank. A leader who picks a co-leader gets close, make
// leader, demote and expel; a co-leader who picks a plain member gets promote and expel.
MyVector<Command> ownMemberEntries(const Member& member) {
    const Char& me = *Char::myCharz();
    const bool isSelf = member.ID == me.charID;
    MyVector<Command> entries;
    const auto add = [&](std::string_view caption, int action) {
        entries.addElement(panelCommand(caption, action, member.ID));
    };
    // Covers the cases that may yield no other entry, such as a plain member picking anyone or a
    // co-leader picking the leader, so that the menu is not left empty.
    if (isSelf || me.role == Member::PLAIN || member.role <= Member::CO_LEADER)
        entries.addElement(closeEntry());
    if (isSelf)
        return entries;
    if (me.role <= Member::CO_LEADER && member.role == Member::PLAIN)
        add(mResources::create_clan_co_leader, PanelAction::MAKE_CO_LEADER);
    if (me.role == Member::LEADER)
        add(mResources::create_clan_leader, PanelAction::MAKE_LEADER);
    if (me.role == Member::LEADER && member.role == Member::CO_LEADER)
        add(mResources::disable_clan_mastership, PanelAction::DEMOTE);
    // Only a higher rank may expel, so co-leaders cannot expel each other or the leader.
    if (me.role < member.role)
        add(mResources::kick_clan_mem, PanelAction::EXPEL);
    return entries;
}

/// A row of buttons, a caption, and then the clans, the members or the messages.
class ClanView : public PanelView {
public:
    using PanelView::PanelView;

    void setUp() override {
        GameScr::gI().isNewClanMessage = false;
        board_.openDefault();
        panel.list().selected = cSelected = NONE;
    }

    int rowCount() const override { return FIRST_RECORD_ROW + recordCount(); }

    // Packs the mode from bit 40 up, a record flag at bit 32 and the record's id below it. The two
    // fixed rows have no flag and mix in the button count: with 4 buttons the caption's low part
    // is 4 * 2 + 1 = 9, so their keys change when the buttons do.
    int64_t keyOf(int row) const override {
        const int64_t list = static_cast<int64_t>(board_.mode) << 40;
        if (row < FIRST_RECORD_ROW)
            return list | buttonsOf(board_).size() << 1 | row;
        const int id = clanAt(row) ? clanAt(row)->ID : memberAt(row) ? memberAt(row)->ID : messageAt(row)->id;
        // The unsigned cast keeps a negative id from spreading ones into the flag and the mode.
        return list | int64_t{1} << 32 | static_cast<uint32_t>(id);
    }

    // Finds the button under the pointer as well as the row. The left edge and pitch must match
    // paintButtons for the button row and clanRows::paintMessage for messages.
    int pick(Point pointer) override {
        const int row = PanelView::pick(pointer);
        const int count = buttonCount(row);
        const int pitch = row == BUTTON_ROW ? panel.TAB_W : clanRows::BUTTON_PITCH;
        const int left = row == BUTTON_ROW ? buttonsLeft(count) : panel.listArea().right() - pitch * count - 2;
        const int button = (pointer.x - left) / pitch;
        // The test against `left` is needed because integer division rounds toward zero: 10 pixels
        // left of the first button, -10 / 40 is 0 and would pick it.
        cSelected = pointer.x >= left && button < count ? button : NONE;
        isKeyed_ = false;
        return row;
    }

    int step(int from, int direction) override {
        // Worked out before `isKeyed_` is set, because isOnButtons() reads it: the first key press
        // after a touch does not count as leaving the top.
        const bool leavesTop = isOnButtons() && from + direction < 0;
        // Rows have different numbers of buttons, so each step begins at the first one.
        cSelected = 0;
        isKeyed_ = true;
        return leavesTop ? NONE : PanelView::step(from, direction);
    }

    bool takesSideKey(int) const override { return isOnButtons(); }

    void updateKey() override {
        auto& canvas = GameCanvas::gI();
        PanelView::updateKey();
        // Left and right wrap around. With 3 buttons, left from 0 gives (0 + 3 - 1) % 3 = 2, and
        // right from 2 gives 0.
        if (const int count = buttonCount(selected()); count > 0) {
            if (canvas.takeKey(KeySlot::left()))
                cSelected = (cSelected + count - 1) % count;
            else if (canvas.takeKey(KeySlot::right()))
                cSelected = (cSelected + 1) % count;
        }
    }

    void fire(int row) override {
        if (row == BUTTON_ROW) {
            // The table is built afresh and the index checked, since the touch may have missed the
            // buttons or their number may have changed.
            if (const auto buttons = buttonsOf(board_); buttons.has(cSelected))
                buttons[cSelected].press();
        } else if (row == CAPTION_ROW) {
            fireCaption();
        } else if (const Ref<Clan> clan = clanAt(row)) {
            fireClan(clan);
        } else if (const Ref<Member> member = memberAt(row)) {
            fireMember(*member);
        } else {
            fireMessage(*messageAt(row));
        }
        panel.list().dropSelection();
    }

    void paint(mGraphics& g) override {
        PanelView::paint(g);
        if (recordCount() > 0)
            return;
        if (board_.mode == Mode::Search)
            paintNotice(g, board_.clanReport, ROW_HEIGHT);
        // A clan whose only member is the player gets a hint in place of the missing messages.
        if (board_.mode != Mode::Messages || board_.myMember.size() != 1)
            return;
        const Point middle = panel.listArea().center();
        // Centres the lines, 12 pixels each, and moves them one row down: three lines start 18
        // above the middle plus ROW_HEIGHT.
        int y = middle.y - mResources::clanEmpty.size() * 12 / 2 + ROW_HEIGHT;
        for (const std::string_view line : mResources::clanEmpty) {
            mFont::tahoma_7b_dark.drawString(g, line, middle.x, y, mFont::CENTER);
            y += 12;
        }
    }

    void paintHeader(mGraphics& g) override {
        using namespace mResources;
        style::paintOwnAvatar(g, panel);
        if (!Char::myCharz()->clan) {
            mFont::tahoma_7b_white.drawString(g, not_join_clan, panel.listArea().center().x, 20, mFont::CENTER);
            return;
        }
        const bool showsMembers = board_.mode == Mode::Members;
        // The player has a clan from here on, so shownClan() has at least that one to return.
        const Clan& clan = showsMembers ? *board_.shownClan() : *Char::myCharz()->clan;
        style::paintHeaderTitle(g, panel, clan.name, 4);
        if (showsMembers) {
            style::paintHeaderLine(g, panel, text::concat(member, ": ", clan.currMember, "/", clan.maxMember), 16);
            style::paintHeaderLine(g, panel, text::concat(clan_leader, ": ", clan.leaderName), 27);
        } else {
            style::paintHeaderLine(g, panel, text::concat(achievement_point, ": ", clan.powerPoint), 16);
            style::paintHeaderLine(g, panel, text::concat(clan_point, ": ", clan.clanPoint), 27);
        }
        // The scrolling line works in screen coordinates, and undoes the panel's slide.
        const Point slide{g.getTranslateX(), g.getTranslateY()};
        TextInfo::gI().paint(g, clan.slogan, 60 + slide.x, 38, panel.wScroll - 70, ROW_HEIGHT, mFont::tahoma_7_yellow);
        g.translate(slide.x - g.getTranslateX(), slide.y - g.getTranslateY());
    }

private:
    int recordCount() const {
        if (board_.mode == Mode::Search)
            return board_.clans.size();
        return board_.mode == Mode::Members ? board_.shownMembers().size() : ClanMessage::shared().vMessage.size();
    }

    template <class Record>
    Ref<Record> recordAt(Mode mode, const MyVector<Record>& records, int row) const {
        // The null for another mode is what lets callers try the kinds of record one after
        // another. Records start at row 2, hence the subtraction.
        return board_.mode == mode ? records.elementAt(row - FIRST_RECORD_ROW) : nullptr;
    }
    Ref<Clan> clanAt(int row) const { return recordAt(Mode::Search, board_.clans, row); }
    Ref<Member> memberAt(int row) const { return recordAt(Mode::Members, board_.shownMembers(), row); }
    Ref<ClanMessage> messageAt(int row) const { return recordAt(Mode::Messages, ClanMessage::shared().vMessage, row); }

    int buttonCount(int row) const {
        if (row == BUTTON_ROW)
            return buttonsOf(board_).size();
        return messageAt(row) ? messageAt(row)->option.size() : 0;
    }

    // Used for both painting and touch, so the two agree on where the buttons are.
    int buttonsLeft(int count) const { return panel.listArea().center().x - panel.TAB_W * count / 2; }

    /// The keys have selected a row on which left and right choose among buttons.
    bool isOnButtons() const {
        return isKeyed_ && (selected() == BUTTON_ROW || (selected() > CAPTION_ROW && board_.mode != Mode::Search));
    }

    std::string caption() const {
        if (board_.mode != Mode::Members)
            return board_.mode == Mode::Search ? mResources::clan_list : mResources::msg;
        const Ref<Clan> clan = board_.shownClan();
        return text::concat(mResources::member, " ", clan ? clan->name : "");
    }

    // On the search list the caption starts the search again. Above another clan's members it
    // offers to join, but only to a player without a clan.
    void fireCaption() const {
        const Ref<Clan> clan = board_.currClan;
        if (board_.mode == Mode::Search)
            Service::gI().searchClan("");
        else if (board_.mode == Mode::Members && clan && !Char::myCharz()->clan)
            askYesNo(mResources::do_u_want_join_clan + clan->name, PanelAction::JOIN_CLAN, clan->ID);
    }

    void fireClan(const Ref<Clan>& clan) const {
        // Remembered before the members are requested, so that caption and header can name the
        // clan once onOtherMembers switches the list.
        board_.currClan = clan;
        MyVector<Command> entries;
        if (!Char::myCharz()->clan)
            entries.addElement(panelCommand(mResources::request_join_clan, PanelAction::JOIN_CLAN, clan->ID));
        entries.addElement(panelCommand(mResources::view_clan_member, PanelAction::VIEW_MEMBERS, clan->ID));
        openMenu(std::move(entries));
        clanRows::showDetail(panel, *clan);
    }

    void fireMember(const Member& member) const {
        MyVector<Command> entries;
        // A filled `member` means another clan's list, where the role changes of ownMemberEntries
        // do not apply.
        if (board_.member)
            entries.addElement(closeEntry());
        else
            entries = ownMemberEntries(member);
        if (Char::myCharz()->clan)
            entries.addElement(panelCommand(ModFunc::strTeleportTo, PanelAction::TELEPORT, member.ID));
        openMenu(std::move(entries));
        clanRows::showDetail(panel, member);
    }

    // Chat lines open a pop-up; messages of other types answer only through their buttons, so
    // firing one with no button chosen sends nothing.
    void fireMessage(const ClanMessage& message) const {
        if (message.type == ClanMessage::CHAT) {
            MyVector<Command> entries;
            entries.addElement(closeEntry());
            openMenu(std::move(entries));
            clanRows::showDetail(panel, message);
        } else if (message.option.has(cSelected)) {
            // The first button sends 1, any other 0.
            if (message.type == ClanMessage::JOIN_REQUEST)
                Service::gI().joinClan(message.id, cSelected == 0 ? 1 : 0);
            else if (message.playerId != Char::myCharz()->charID)
                Service::gI().clanDonate(message.id);
        }
    }

    void paintButtons(mGraphics& g, Rect row, int focused) const {
        const auto buttons = buttonsOf(board_);
        for (int i = 0; i < buttons.size(); ++i) {
            const int x = buttonsLeft(buttons.size()) + i * panel.TAB_W;
            // One pixel less than the pitch leaves a gap between neighbours.
            style::fill(g, {x, row.y, panel.TAB_W - 1, row.h}, i == focused ? style::ROW_SELECTED : style::ROW_LIGHT);
            for (int line = 0; line < 2; ++line) {
                mFont::tahoma_7_grey.drawString(g, buttons[i].caption[line], x + panel.TAB_W / 2, row.y + 11 * line,
                                                mFont::CENTER);
            }
        }
    }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        // `cSelected` belongs to the selected row alone, so other rows are painted without a
        // focused button.
        const int focusedButton = isSelected ? cSelected : NONE;
        if (row == BUTTON_ROW)
            paintButtons(g, box, focusedButton);
        else if (row == CAPTION_ROW)
            style::paintTextRow(g, box, caption(), isSelected);
        else if (const Ref<Clan> clan = clanAt(row))
            clanRows::paintClan(g, *clan, box, isSelected);
        else if (const Ref<Member> member = memberAt(row))
            clanRows::paintMember(g, *member, box, isSelected);
        else
            clanRows::paintMessage(g, *messageAt(row), box, focusedButton);
    }

    ClanBoard& board_ = ClanBoard::gI();
    int cSelected = NONE; ///< The button of the selected row.
    // Set by step() and cleared by pick(): after a touch, left and right are not claimed for the
    // buttons.
    bool isKeyed_ = false;
};

} // namespace

Ref<PanelView> makeClanView(Panel& panel) {
    return makeRef<ClanView>(panel);
}

// New messages change the row count behind the view's back, so the list is fitted to it again; a
// hidden tab is left alone.
void Panel::onClanMessagesChanged() {
    if (isShowingClanTab())
        list().fit(*view());
}

} // namespace kav
