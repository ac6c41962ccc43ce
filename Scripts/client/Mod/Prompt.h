#pragma once

#include "client/platform/Ref.h"

#include <string_view>

namespace kav {

class IChatable;

/// Asks for a number in the shared chat bar.
void openNumberPrompt(Link<IChatable> receiver, std::string_view title, std::string_view hint, int maxLength);
/// Hides the bar and gives it back to public chat.
void closePrompt();

} // namespace kav
