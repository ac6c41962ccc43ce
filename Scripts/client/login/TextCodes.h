#pragma once

#include <string>
#include <string_view>

namespace kav {

/// The text's bytes, XORed with the key's, as hexadecimal pairs joined by '-'. It hides nothing: it is a file format.
std::string EncodeStringToByteArrayString(std::string_view text, std::string_view key);
/// Empty when a pair is not hexadecimal.
std::string DecodeByteArrayString(std::string_view scrambled, std::string_view key);

/// Every byte but the unreserved ones of RFC 3986 becomes %XX.
std::string percentEncode(std::string_view text);
/// A '%' without two hexadecimal digits stays as it is.
std::string percentDecode(std::string_view encoded);

} // namespace kav
