#pragma once

#include <string>

namespace kav {

class Archivement {
public:
    std::string info1; ///< The numbered title.
    std::string info2; ///< The condition.
    int money = 0;
    bool isFinish = false;
    bool isRecieve = false;
};

} // namespace kav
