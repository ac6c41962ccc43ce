#pragma once

#include <string>

namespace kav {

class Clan {
public:
    int ID = 0;
    int imgID = 0; ///< A `ClanImage` id.
    std::string name;
    std::string slogan;
    int date = 0; ///< Of the founding, in seconds since 1970.
    std::string powerPoint;
    int currMember = 0;
    int maxMember = 0;
    std::string leaderName;
    int level = 0;
    int clanPoint = 0;
};

} // namespace kav
