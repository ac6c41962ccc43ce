#pragma once

#include "client/platform/Text.h"
#include "client/platform/Types.h"

#include <cstdlib>
#include <fstream>

namespace kav {

/// Starts a corpus: `tests/fuzz/run` names its folder in KAV_FUZZ_SEEDS on a first run.
class Seeds {
public:
    explicit operator bool() const { return folder_ != nullptr; }

    void add(ByteView input) {
        std::ofstream file(text::concat(folder_, "/seed-", count_++), std::ios::binary);
        file.write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
    }

private:
    const char* folder_ = std::getenv("KAV_FUZZ_SEEDS");
    int count_ = 0;
};

} // namespace kav
