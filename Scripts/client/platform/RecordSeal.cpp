/*
 * Seals a record's bytes for the disk and opens them again. Both ways derive the same two keys on
 * each call, one for the cipher and one for the check value, and keep no state in between. Opening
 * tests the mark, the length and the check value, in that order, before it decrypts.
 */
#include "client/platform/RecordSeal.h"

#include "BuildSettings.h"
#include "client/platform/Text.h"
#include "engine/Crypto.h"
#include "engine/SystemNames.h"

#include <algorithm>

namespace kav::records {
namespace {

namespace crypto = engine::crypto;

constexpr std::array<uint8_t, 4> RmsMagic{'R', 'M', 'S', '1'};
constexpr std::size_t IV_BYTES = crypto::AES_BLOCK_BYTES;
constexpr std::size_t MAC_BYTES = std::tuple_size_v<crypto::Digest>;
// 4 + 16 + 16 + 32 = 68 bytes: the shortest sealed record still has one cipher block.
constexpr std::size_t SHORTEST_SEAL = RmsMagic.size() + IV_BYTES + crypto::AES_BLOCK_BYTES + MAC_BYTES;

struct StorageKeys {
    crypto::Key cipher;
    crypto::Key mac;
};

StorageKeys DeriveStorageKeys() {
    const auto machine = engine::machineName();
    const auto user = engine::userName();
    // One missing name is enough for the fallback. A change to the join, the labels or the
    // fallback gives other keys, and records sealed before it no longer open.
    const std::string device =
        machine && user ? *machine + "|" + *user : std::string(BuildSettings::RECORD_FALLBACK_IDENTITY);
    const auto keyFor = [&](std::string_view label) {
        return crypto::sha256(text::toBytes(text::concat(label, device)));
    };
    return {keyFor(BuildSettings::RECORD_CIPHER_LABEL), keyFor(BuildSettings::RECORD_MAC_LABEL)};
}

void append(Bytes& to, ByteView bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

} // namespace

Bytes ProtectBytes(ByteView plain) {
    const StorageKeys keys = DeriveStorageKeys();
    const Bytes iv = crypto::secureRandom(IV_BYTES);
    Bytes sealed(RmsMagic.begin(), RmsMagic.end());
    append(sealed, iv);
    append(sealed, crypto::encrypt(keys.cipher, iv, plain));
    // Comes last, as it covers the mark, the vector and the cipher text appended so far.
    append(sealed, crypto::hmacSha256(keys.mac, sealed));
    return sealed;
}

std::optional<Bytes> UnprotectBytes(ByteView stored) {
    if (stored.size() < RmsMagic.size() || !std::ranges::equal(stored.first(RmsMagic.size()), RmsMagic))
        return Bytes(stored.begin(), stored.end());
    if (stored.size() < SHORTEST_SEAL)
        return std::nullopt;

    const StorageKeys keys = DeriveStorageKeys();
    // Of 100 stored bytes 68 are covered; behind the mark lie 16 of vector and 48 of cipher text.
    const ByteView covered = stored.first(stored.size() - MAC_BYTES);
    if (!crypto::equalInConstantTime(crypto::hmacSha256(keys.mac, covered), stored.last(MAC_BYTES)))
        return std::nullopt;
    const ByteView body = covered.subspan(RmsMagic.size());
    return crypto::decrypt(keys.cipher, body.first(IV_BYTES), body.subspan(IV_BYTES));
}

} // namespace kav::records
