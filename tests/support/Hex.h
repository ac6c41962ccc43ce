#pragma once

#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

/// Bytes written out: `hex("00 2C FF")`. Blanks between pairs of digits are optional.
Bytes hex(std::string_view digits);
/// The form that `hex` reads, upper case with a blank between bytes.
std::string toHex(ByteView bytes);

} // namespace kav
