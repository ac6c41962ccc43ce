#pragma once

#include <optional>
#include <string_view>

namespace kav {

/// Ends a running automatic crystallisation when the text tells of too little gold or too few gems.
/// Returns the notice that says so, or nothing when the crystallisation was not ended.
std::optional<std::string_view> stopCrystallisationOnShortage(std::string_view serverText);

} // namespace kav
