/*
 * Paints single rows of the clan tab and composes the text of their pop-ups. It keeps no state of
 * its own: emblems come from the shared ClanImage list, and a message's sender is looked up in
 * ClanBoard. Pop-up texts are single strings in which a line may open with numbers between bars,
 * the first of which sets its colour. The last line of a pea request's pop-up is rewritten by
 * Panel::updateRequest while it is open.
 */
#include "client/ui/panel/ClanRows.h"

#include "client/platform/CorvidUtil.h"
#include "client/platform/Text.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/ClanBoard.h"
#include "client/ui/panel/ClanImage.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int TEXT_X = 29;
// In characters, not pixels: a name of 23 stays whole, one of 24 is cut to 23 and gets "...".
constexpr int LONGEST_NAME = 23;
constexpr int CAPSULE_ICON = 7223;
/// What a clan's slogan leaves free at the right end of its row.
constexpr int SLOGAN_MARGIN = 34;

/// -1 until the server has sent its pictures.
int emblemOf(const Clan& clan) {
    // Looking up an unseen emblem registers it and requests its pictures, so painting a clan's row
    // is enough to load its icon.
    return ClanImage::require(clan.imgID)->idImage.valueOr(0, -1);
}

PanelDetail::Subject figureOf(const Member& member) {
    return {.figure = PanelDetail::Figure{member.head, member.body, member.leg}, .at = {21, 40}};
}

// Begins with a line break, so it is appended directly to text that does not end in one.
std::string contributionLines(const Member& member) {
    return text::concat("\n|5|", mResources::clan_capsuledonate, ": ", member.clanPoint, "\n|5|",
                        mResources::clan_capsuleself, ": ", member.curClanPoint, "\n|4|", mResources::give_pea, ": ",
                        member.donate, mResources::time, "\n|4|", mResources::receive_pea, ": ", member.receive_donate,
                        mResources::time);
}

// Shared by the pop-up and its later update, so both show the same wording.
std::string peaCount(int received, int most) {
    return text::concat(mResources::received, " ", received, "/", most);
}

} // namespace

void clanRows::paintClan(mGraphics& g, const Clan& clan, Rect row, bool isSelected) {
    const Rect cell = style::paintBoxedRow(g, row, isSelected);
    style::paintIcon(g, emblemOf(clan), cell.center());

    const bool isLong = text::length(clan.name) > LONGEST_NAME;
    const std::string name = isLong ? text::substring(clan.name, 0, LONGEST_NAME) + "..." : clan.name;
    // Measured in pixels: a row 170 wide leaves 170 - 29 - 34 = 107 for the slogan.
    const std::string slogan = style::shorten(mFont::tahoma_7_blue, clan.slogan, row.w - TEXT_X - SLOGAN_MARGIN);
    mFont::tahoma_7b_green2.drawString(g, name, row.x + TEXT_X, row.y, mFont::LEFT);
    mFont::tahoma_7_blue.drawString(g, slogan, row.x + TEXT_X, row.y + 11, mFont::LEFT);

    // A name too long to leave the count its place pushes it down, into the room the slogan leaves at its end.
    const std::string count = text::concat(clan.currMember, "/", clan.maxMember);
    const int countLeft = row.right() - 5 - mFont::tahoma_7_green2.getWidth(count);
    // With a row from 0 to 170 and a count 20 wide, the count begins at 145. A name 114 wide ends
    // at 29 + 114 + 2 = 145 and still fits; at 115 the count moves to the second line.
    const bool meetsName = row.x + TEXT_X + mFont::tahoma_7b_green2.getWidth(name) + 2 > countLeft;
    mFont::tahoma_7_green2.drawString(g, count, row.right() - 5, meetsName ? row.y + 11 : row.y, mFont::RIGHT);
}

void clanRows::paintMember(mGraphics& g, const Member& member, Rect row, bool isSelected) {
    constexpr FixedTable ROLE_FONTS{mFont::tahoma_7b_red, mFont::tahoma_7b_green, mFont::tahoma_7b_green2};
    // The role is the index here, and a role outside the table falls back to the dark font.
    const mFont font = ROLE_FONTS.has(member.role) ? ROLE_FONTS[member.role] : mFont::tahoma_7b_dark;
    style::paintPlayerRow(g, row, member.headICON, member.head, isSelected, style::ICON_BOX_WIDTH, style::CORNER);
    font.drawString(g, member.name, row.x + TEXT_X, row.y, mFont::LEFT);
    mFont::tahoma_7_blue.drawString(g, text::concat(mResources::power_point, ": ", member.powerPoint), row.x + TEXT_X,
                                    row.y + 11, mFont::LEFT);
    style::paintIcon(g, CAPSULE_ICON, {row.right() - 7, row.y + 12});
    mFont::tahoma_7_blue.drawString(g, std::to_string(member.clanPoint), row.right() - 15, row.y + 6, mFont::RIGHT);
}

void clanRows::paintMessage(mGraphics& g, const ClanMessage& message, Rect row, int focusedButton) {
    const auto& screen = GameScr::gI();
    style::fill(g, row, style::ROW);
    message.paint(g, row.x, row.y);
    for (int i = 0; i < message.option.size(); ++i) {
        // This is the button's centre. With two options and a right edge of 200, the centres are
        // 138 and 178. ClanView::pick starts the same buttons at 200 - 80 - 2 = 118, so each
        // centre lies in the middle of its 40 pixels; change the two together.
        const int x = row.right() - BUTTON_PITCH * (message.option.size() - i) + 18;
        const bool isFocused = i == focusedButton;
        g.drawImage(isFocused ? screen.imgLbtnFocus2 : screen.imgLbtn2, x, row.center().y, StaticObj::VCENTER_HCENTER);
        const mFont font = isFocused ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
        font.drawString(g, message.option[i], x, row.y + 6, mFont::CENTER);
    }
}

void clanRows::showDetail(Panel& panel, const Clan& clan) {
    using namespace mResources;
    std::string lines = "|0|" + clan.name;
    // The slogan is wrapped here and not left to the pop-up, so that each piece gets its own
    // colour mark.
    for (const std::string& line : mFont::tahoma_7_green.splitFontArray(clan.slogan, panel.wScroll - 60))
        lines += "\n|2|" + line;
    lines += text::concat("\n--\n|7|", clan_leader, ": ", clan.leaderName, "\n|1|", power_point, ": ", clan.powerPoint,
                          "\n|4|", member, ": ", clan.currMember, "/", clan.maxMember, "\n|4|", level, ": ", clan.level,
                          "\n|4|", clan_birthday, CorvidUtil::getDate(clan.date));
    panel.detail().show(lines, {.idIcon = emblemOf(clan), .at = {8, 11}});
}

void clanRows::showDetail(Panel& panel, const Member& member) {
    constexpr FixedTable ROLE_COLORS{7, 1, 0};
    // Roles 0, 1 and 2 take colours 7, 1 and 0; any other takes 2.
    const int roleColor = ROLE_COLORS.has(member.role) ? ROLE_COLORS[member.role] : 2;
    panel.detail().show(text::concat("|0|1|", member.name, "\n|", roleColor, "|1|", Member::getRole(member.role),
                                     "\n|2|1|", mResources::power, ": ", member.powerPoint, "\n--",
                                     contributionLines(member), "\n|6|", mResources::join_date, ": ", member.joinTime),
                        figureOf(member));
}

void clanRows::showDetail(Panel& panel, const ClanMessage& message) {
    std::string lines = text::concat("|0|", message.playerName, "\n|1|", Member::getRole(message.role));
    PanelDetail::Subject subject;
    // A sender who is not in the own member list gets neither contribution lines nor a figure.
    if (const Ref<Member> sender = ClanBoard::gI().findOwnMember(message.playerId)) {
        lines += contributionLines(*sender);
        subject = figureOf(*sender);
    }
    lines += "\n--";
    for (const std::string& line : message.chat)
        lines += "\n" + line;
    if (message.type == ClanMessage::PEA_REQUEST) {
        // Must stay the last line, because updateRequest replaces the last line of the open
        // pop-up.
        lines += "\n|6|" + peaCount(message.recieve, message.maxCap);
        subject.peaRequestId = message.id;
    }
    panel.detail().show(lines, subject);
}

// Acts only when a pop-up is open and its subject is this very request; otherwise another pop-up
// would lose its last line.
void Panel::updateRequest(int messageId, int recieve, int maxCap) {
    if (cp && detail().subject().peaRequestId == messageId)
        cp->says.back() = peaCount(recieve, maxCap);
}

} // namespace kav
