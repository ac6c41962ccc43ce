#pragma once

#include <string>
#include <string_view>

namespace kav {

/// A member of a clan.
class Member {
public:
    enum Role : int { LEADER, CO_LEADER, PLAIN };

    /// Empty for an unknown role.
    static std::string_view getRole(int role);

    int ID = 0;
    int head = 0;
    int headICON = -1;
    int leg = 0;
    int body = 0;
    std::string name;
    int role = PLAIN;
    std::string powerPoint;
    int donate = 0; ///< Peas given.
    int receive_donate = 0;
    int curClanPoint = 0; ///< Own capsules.
    int clanPoint = 0;    ///< Capsules given to the clan.
    std::string joinTime;
};

} // namespace kav
