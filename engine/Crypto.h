#pragma once

#include "engine/Bytes.h"

#include <array>
#include <cstddef>
#include <optional>

/// OpenSSL's primitives. A failure of the library itself is a std::runtime_error.
namespace engine::crypto {

using Digest = std::array<std::uint8_t, 32>;
using Key = Digest;
constexpr std::size_t AES_BLOCK_BYTES = 16;

Digest sha256(ByteView data);
Digest hmacSha256(const Key& key, ByteView data);
/// Takes the same time wherever the two differ.
bool equalInConstantTime(ByteView a, ByteView b);
Bytes secureRandom(std::size_t count);

/// AES-256-CBC with PKCS#7 padding; `iv` is one block.
Bytes encrypt(const Key& key, ByteView iv, ByteView plain);
/// None when the length or the padding is wrong.
std::optional<Bytes> decrypt(const Key& key, ByteView iv, ByteView cipher);

} // namespace engine::crypto
