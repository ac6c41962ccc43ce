#pragma once

#include "client/platform/Job.h"

#include <string>
#include <string_view>

namespace kav {

/// Rolls the character's intrinsic again and again until the chosen one comes with the wanted value.
class IntrinsicReroll {
public:
    static IntrinsicReroll& gI();

    /// The player picked this row of the intrinsic list. It ends a re-roll that is running.
    void choose(std::string row);
    /// The wanted value, as typed.
    void takeAnswer(std::string_view answer);
    /// The server has sent the current intrinsic.
    void CheckAutoIntrinsic(std::string_view text);
    void stop();
    bool isRunning() const { return paramIntrinsic != NONE; }

private:
    static constexpr int NONE = -1;

    void SetAutoIntrinsic(int value);
    Job DoAutoIntrinsic();

    int paramIntrinsic = NONE;
    /// The chosen row; once rolling, only its name.
    std::string curSelectIntrinsic;
    bool awaitsResult_ = false;
    JobHandle job_;
};

} // namespace kav
