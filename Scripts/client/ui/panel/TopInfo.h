#pragma once

#include <string>

namespace kav {

/// A row of a ranking.
struct TopInfo {
    int rank = 0;
    int pId = 0;
    int headID = 0;
    int headICON = -1;
    int body = 0;
    int leg = 0;
    std::string name;
    std::string info;
    std::string info2;
};

} // namespace kav
