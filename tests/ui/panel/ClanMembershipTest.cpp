/*
 * Follows a guest through founding, joining and leaving a clan, and checks each change from
 * several sides. Two clients run against the sandbox: the guest acts in one, and the other stands
 * on the same map and sees the guest's clan. Changes start from a service call, a chat line or a
 * tap, settle() waits for the answers, and the tests then compare the notices, the clan tab, the
 * watcher's view and the sandbox's own player record.
 */
#include "client/login/ChooseCharScr.h"
#include "client/net/Service.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/panel/ClanBoard.h"
#include "client/ui/panel/ClanRows.h"
#include "client/world/screen/GameScr.h"
#include "ui/panel/PanelFixture.h"

#include <cstdlib>
#include <ctime>

namespace kav {
namespace {

using testing::ElementsAre;

// Also the clan id that the client and the sandbox give a character without a clan.
constexpr int NO_CLAN = -1;

/// The second tab, which the sandbox goes on answering, is the guest; the third stands beside it and watches.
class ClanMembership : public PanelFixture {
protected:
    /// Of the account "three", the character on the third card is chosen.
    void enterGame(const std::string& account = {}) {
        // Puts both characters on one empty map and zone, as the watcher can find the guest only
        // there.
        const auto standTogether = [](sandbox::Player& player) {
            player.place = {LocalSandbox::EMPTY_MAP, 0};
            if (player.name == "LửaHồng")
                GameCanvas::gI().chooseCharScr->focus = 2;
        };
        // The watcher enters first, so the guest's client, entered last, is the one in front when
        // a test begins.
        world.enterGame(2, standTogether);
        guest = &world.enterGame(1, standTogether, account);
        Panel::shared().hasClanTab = true;
        settle();
        // Entering the game queues notices of its own; they would spoil the exact lists compared
        // later.
        GameScr::gI().info1->info.infoWaitToShow.removeAllElements();
    }

    // The chat line makes Mai send an invitation, which is accepted through the button on the
    // screen, not by a direct request.
    void acceptMai() {
        Service::gI().chat("mai clan");
        settle();
        const Ref<PopUpYesNo> invitation = GameScr::gI().popUpYesNo;
        ASSERT_TRUE(invitation);
        tap(invitation->cmdYes->bounds().center());
        settle();
    }

    // Reads the waiting queue in order of arrival, so a test can check which of two notices came
    // first.
    static std::vector<std::string> notices() {
        std::vector<std::string> lines;
        for (const Ref<InfoItem>& item : GameScr::gI().info1->info.infoWaitToShow)
            lines.push_back(item->s);
        return lines;
    }

    /// The name in the clan tab's header, and the names in its member list.
    std::pair<std::string, std::vector<std::string>> clanTab() {
        // Opens the tab afresh and closes it again, so that the lists are current and the panel
        // does not cover the next action. Without a clan the name stays empty.
        open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
        std::pair<std::string, std::vector<std::string>> shown;
        if (me().clan)
            shown.first = me().clan->name;
        for (const Ref<Member>& member : ClanBoard::gI().myMember)
            shown.second.push_back(member->name);
        panel().hide();
        settle();
        return shown;
    }

    /// The clans that the clan tab lists when it opens on a search, as it does without a clan; empty on another list.
    std::vector<std::string> searchedClans() {
        open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
        std::vector<std::string> names;
        const ClanBoard& board = ClanBoard::gI();
        // The mode is part of the loop's condition: on another list nothing is collected, even if
        // clans are left over from an earlier search.
        for (int i = 0; board.mode == ClanBoard::Mode::Search && i < board.clans.size(); ++i)
            names.push_back(board.clans.elementAt(i)->name);
        panel().hide();
        settle();
        return names;
    }

    /// The guest's clan as the watcher sees it beside its name.
    int seenClanId() {
        // Switches to the watcher's client, whose world the shared objects then show, and back to
        // the guest's before returning.
        enter(2);
        const Ref<Char> seen = GameScr::gI().findCharInMap(guest->id);
        // -2 stands for a guest that was not found, which keeps it apart from -1, a guest seen
        // without a clan.
        const int id = seen ? seen->clanID : -2;
        enter(1);
        return id;
    }

    sandbox::Player* guest = nullptr;
};

// The parameter is the account the guest logs in with.
class FromItsOwnClan : public ClanMembership, public testing::WithParamInterface<const char*> {};

TEST_P(FromItsOwnClan, AcceptingMaiMovesTheGuestIntoHerClanAndSaysSo) {
    enterGame(GetParam());
    const std::string oldClan = "Hội " + me().cName;
    ASSERT_EQ(clanTab().first, oldClan);
    acceptMai();
    // Leaving is reported before joining, and there are no other notices.
    EXPECT_THAT(notices(), ElementsAre("Bạn đã rời bang " + oldClan, "Bạn đã gia nhập bang Gió Nam"));
    EXPECT_EQ(clanTab(), std::pair(std::string("Gió Nam"), std::vector<std::string>{"Mai", me().cName}));
    // The watcher's view and the sandbox's record must both agree with the guest's client.
    EXPECT_EQ(seenClanId(), me().clan->ID);
    EXPECT_EQ(guest->clanId, me().clan->ID);

    // The old clan is one member short: its search row counts two, the figures that stay.
    Service::gI().searchClan(oldClan);
    settle();
    ASSERT_EQ(ClanBoard::gI().clans.size(), 1);
    EXPECT_EQ(ClanBoard::gI().clans.elementAt(0)->currMember, 2);
}

INSTANTIATE_TEST_SUITE_P(, FromItsOwnClan, testing::Values("two", "three"));

TEST_F(ClanMembership, ANewCharacterIsInNoClanUntilItAcceptsMai) {
    // Without an account name the guest is a new character.
    enterGame();
    EXPECT_EQ(guest->clanId, NO_CLAN);
    EXPECT_EQ(clanTab(), std::pair(std::string(), std::vector<std::string>{}));
    EXPECT_THAT(searchedClans(), ElementsAre("Gió Nam")) << "the tab looks for every clan";
    EXPECT_EQ(seenClanId(), NO_CLAN);
    acceptMai();
    EXPECT_THAT(notices(), ElementsAre("Bạn đã gia nhập bang Gió Nam"));
    // searchedClans() returns nothing here because the tab is no longer in search mode, not
    // because a search failed.
    EXPECT_THAT(searchedClans(), testing::IsEmpty()) << "a member's tab opens on its clan's messages";
    EXPECT_EQ(clanTab(), std::pair(std::string("Gió Nam"), std::vector<std::string>{"Mai", me().cName}));
    EXPECT_EQ(seenClanId(), me().clan->ID);
}

TEST_F(ClanMembership, AClanFoundedWithoutOneShowsBesideTheNameAndBeginsFromNothing) {
    enum { CREATE = 2 };
    enterGame();
    // Founds a clan with icon 0 and the given name; the founder must then be its one member.
    Service::gI().getClan(CREATE, 0, "Mây Hồng");
    settle();
    EXPECT_EQ(clanTab(), std::pair(std::string("Mây Hồng"), std::vector<std::string>{me().cName}));
    ASSERT_NE(guest->clanId, NO_CLAN);
    EXPECT_EQ(seenClanId(), guest->clanId);

    // The header's achievement and capsules, and the founder's capsules, given to the clan and kept.
    EXPECT_EQ(std::pair(me().clan->powerPoint, me().clan->clanPoint), std::pair(std::string("0"), 0));
    // The only row of the new clan's member list.
    const Ref<Member> founder = ClanBoard::gI().myMember.elementAt(0);
    EXPECT_EQ(std::pair(founder->clanPoint, founder->curClanPoint), std::pair(0, 0));
    Service::gI().searchClan("Mây Hồng");
    settle();
    ASSERT_EQ(ClanBoard::gI().clans.size(), 1);
    // The founding date is in seconds since 1970; a minute of difference allows for the time the
    // test takes.
    EXPECT_LT(std::abs(ClanBoard::gI().clans.elementAt(0)->date - std::time(nullptr)), 60) << "founded now";
}

TEST_F(ClanMembership, LeavingSaysSoAndClearsTheClan) {
    enterGame();
    acceptMai();
    // Joining has left a notice in the queue; without this the list below would hold two.
    GameScr::gI().info1->info.infoWaitToShow.removeAllElements();
    Service::gI().leaveClan();
    settle();
    EXPECT_THAT(notices(), ElementsAre("Bạn đã rời bang Gió Nam"));
    EXPECT_EQ(clanTab(), std::pair(std::string(), std::vector<std::string>{}));
    EXPECT_EQ(seenClanId(), NO_CLAN);
}

TEST_F(ClanMembership, OnlyAnInvitationThatWasSentAdmitsAndOnlyOnce) {
    enum { ACCEPT = 1, REFUSE = 2 };
    constexpr int MAIS_CLAN = 1;
    enterGame();
    const int ownClan = guest->clanId;
    const auto answer = [&](int action, int code) {
        // The code that a true invitation carries is the guest's own id, so id + 1 is a wrong one.
        Service::gI().clanInvite(action, -1, MAIS_CLAN, code);
        settle();
    };
    const auto invite = [&] {
        Service::gI().chat("mai clan");
        settle();
    };
    // A refusal shows in two ways: the clan is the one from before, and the newest notice says the
    // invitation is gone.
    const auto expectRefused = [&](const char* why) {
        EXPECT_EQ(guest->clanId, ownClan) << why;
        EXPECT_EQ(notices().back(), "Lời mời này không còn nữa") << why;
    };
    answer(ACCEPT, guest->id);
    expectRefused("nobody invited");
    invite();
    // A wrong code uses the invitation up, so the right code straight after it is refused too.
    answer(ACCEPT, guest->id + 1);
    answer(ACCEPT, guest->id);
    expectRefused("another code");
    invite();
    // Refusing also ends the invitation, and a later acceptance finds nothing to accept.
    answer(REFUSE, guest->id);
    answer(ACCEPT, guest->id);
    expectRefused("refused");
    // After three failures a fresh invitation still works, so earlier answers leave nothing behind
    // that blocks the guest.
    invite();
    answer(ACCEPT, guest->id);
    EXPECT_EQ(guest->clanId, MAIS_CLAN);
}

/// A leader answers a join request with a button of its row in the clan tab: "Nhận" admits the asker, "Hủy" turns it
/// away, and the request's row then says which.
class JoinRequest : public ClanMembership,
                    public testing::WithParamInterface<std::tuple<const char*, bool, const char*>> {};

TEST_P(JoinRequest, TheButtonPressedDecidesWhetherTheAskerJoins) {
    const auto [caption, isAdmitted, outcome] = GetParam();
    // The guest of this account leads a clan that already has a join request on its board.
    enterGame("two");
    open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
    const MyVector<ClanMessage>& board = ClanMessage::shared().vMessage;
    const int index =
        board.indexOf(board.find([](const ClanMessage& m) { return m.type == ClanMessage::JOIN_REQUEST; }));
    ASSERT_GE(index, 0);
    // Held by reference, because the id and the asker's name are needed after the board has
    // changed.
    const Ref<ClanMessage> request = board.elementAt(index);
    const auto button = std::ranges::find(request->option, std::string(caption));
    ASSERT_NE(button, request->option.end()) << caption;
    // The buttons sit at the row's right end, one pitch each.
    const int buttons = std::ssize(request->option), pressed = static_cast<int>(button - request->option.begin());
    const int pitch = clanRows::BUTTON_PITCH;
    // Counts pitches back from the right end. With two buttons, the first is centred one and a
    // half pitches from the end and the second half a pitch. The request's row comes two below its
    // index in the list.
    tap(rowPoint(panel(), index + 2, panel().wScroll - 2 - pitch * (buttons - pressed) + pitch / 2));
    settle();

    // Looked up again by id, since the answer may have replaced the entry or moved it.
    const Ref<ClanMessage> answered = board.find([&](const ClanMessage& m) { return m.id == request->id; });
    ASSERT_TRUE(answered);
    EXPECT_THAT(answered->chat, ElementsAre(outcome));
    // An answered request offers no buttons, so it cannot be answered twice.
    EXPECT_THAT(answered->option, testing::IsEmpty());
    panel().hide();
    settle();
    // The member list has the final say: the asker appears once if admitted and not at all if
    // turned away.
    EXPECT_EQ(std::ranges::count(clanTab().second, request->playerName), isAdmitted ? 1 : 0) << caption;
}

INSTANTIATE_TEST_SUITE_P(, JoinRequest,
                         testing::Values(std::tuple("Nhận", true, "Đã được nhận vào bang"),
                                         std::tuple("Hủy", false, "Đã bị từ chối")));

} // namespace
} // namespace kav
