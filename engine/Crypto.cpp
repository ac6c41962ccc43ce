/*
 * Passes the engine's keys, digests and byte buffers to OpenSSL and turns its return codes into
 * exceptions or empty results. Both directions of AES share runAes, which throws when the set-up
 * fails but returns none when the data cannot be processed. `encrypt` makes an exception of that
 * none, while `decrypt` hands it on, since damaged input is an ordinary outcome there.
 */
#include "engine/Crypto.h"

#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <string>

namespace engine::crypto {
namespace {

// The values are the ones EVP_CipherInit_ex expects as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void require(bool succeeded, const char* operation) {
    if (!succeeded)
        throw std::runtime_error(std::string(operation) + " failed");
}

std::optional<Bytes> runAes(Direction direction, const Key& key, ByteView iv, ByteView input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // OpenSSL reads a whole block through the iv's pointer without being told its length, so the
    // size is checked first.
    require(context && iv.size() == AES_BLOCK_BYTES &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  static_cast<int>(direction)) == 1,
            "AES set-up");

    // Padding adds at most one block: 20 plain bytes become 32, within the 36 reserved here.
    Bytes output(input.size() + AES_BLOCK_BYTES);
    int body = 0;
    int tail = 0;
    // Final writes the last padded block, or checks and strips the padding when decrypting, so it
    // continues where Update stopped.
    if (EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

} // namespace

Digest sha256(ByteView data) {
    Digest digest;
    require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr) == 1, "SHA-256");
    return digest;
}

Digest hmacSha256(const Key& key, ByteView data) {
    Digest digest;
    require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(),
                 nullptr) != nullptr,
            "HMAC");
    return digest;
}

bool equalInConstantTime(ByteView a, ByteView b) {
    // The sizes must match before the comparison, which reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes secureRandom(std::size_t count) {
    Bytes bytes(count);
    require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "the random source");
    return bytes;
}

Bytes encrypt(const Key& key, ByteView iv, ByteView plain) {
    auto cipher = runAes(Direction::Encrypt, key, iv, plain);
    require(cipher.has_value(), "AES");
    return std::move(*cipher);
}

std::optional<Bytes> decrypt(const Key& key, ByteView iv, ByteView cipher) {
    return runAes(Direction::Decrypt, key, iv, cipher);
}

} // namespace engine::crypto
