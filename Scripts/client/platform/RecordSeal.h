#pragma once

#include "client/platform/Types.h"

#include <optional>

/// A sealed record is "RMS1", a fresh vector, the record under AES-256-CBC, and an HMAC-SHA-256 of all that.
/// The keys come from the machine's and the user's names, so it opens only where it was sealed.
namespace kav::records {

Bytes ProtectBytes(ByteView plain);
/// None for a damaged or foreign seal. A file from before records were sealed is returned as it is.
std::optional<Bytes> UnprotectBytes(ByteView stored);

} // namespace kav::records
