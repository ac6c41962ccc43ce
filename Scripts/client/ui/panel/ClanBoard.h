#pragma once

#include "client/platform/MyVector.h"
#include "client/ui/panel/Clan.h"
#include "client/ui/panel/Member.h"

#include <optional>

namespace kav {

/// What the clan tab knows, and which of its three lists it shows.
class ClanBoard {
public:
    enum class Mode { Search, Members, Messages };

    static ClanBoard& gI();

    /// The messages of the own clan; without one, a search for every clan.
    void openDefault();
    void showOwnMembers();
    const MyVector<Member>& shownMembers() const { return member ? *member : myMember; }
    /// The clan whose members are shown; null when that is not known.
    Ref<Clan> shownClan() const;
    Ref<Member> findOwnMember(int id) const;

    // The requests and questions behind the tab's buttons
    static void askSearch();
    static void askNewClan();
    static void askChatLine();
    static void askSlogan();
    static void requestIcons();

    Mode mode = Mode::Search;
    MyVector<Clan> clans; ///< Of the last search.
    MyVector<Member> myMember;
    std::optional<MyVector<Member>> member; ///< Of another clan, while they are shown.
    Ref<Clan> currClan;                     ///< The other clan that was chosen last.
    std::string clanReport;                 ///< Shown in an empty search list.
};

} // namespace kav
