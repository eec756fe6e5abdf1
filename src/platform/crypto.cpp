/*
 * Wraps OpenSSL's random source, SHA-256 and Base64 for byte strings, and builds random GUIDs from
 * a pool of random bytes kept per thread.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace Vantle::inline Platform {
namespace {

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Readable(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        // The high half comes first, so the byte 0xAF becomes "af".
        for (const int digit : {byte >> 4, byte & 15}) text += "0123456789abcdef"[digit];
    }
    return text;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system gives no random bytes");
    }
    return bytes;
}

std::string NewGuid() {
    constexpr std::size_t GUID_BYTES = 16;
    // Every placed object takes one, and the generator is far quicker by the block.
    thread_local std::string pool;
    if (pool.empty()) pool = RandomBytes(256 * GUID_BYTES);
    // Each GUID uses up the last 16 bytes of the pool, so no bytes serve twice; a full pool lasts
    // for 256.
    std::string text = Hex(std::string_view(pool).substr(pool.size() - GUID_BYTES));
    pool.resize(pool.size() - GUID_BYTES);
    text[12] = '4';  // the version and the variant of a random GUID
    // The low two bits of the digit's character code pick the replacement: 'c' is 0x63, which
    // gives 3 and so 'b'.
    text[16] = "89ab"[text[16] & 3];
    // Inserting from the back leaves the earlier positions valid.
    for (const std::size_t position : {20, 16, 12, 8}) text.insert(position, 1, '-');
    return text;
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Readable(bytes), bytes.size(), Writable(digest));
    return Hex(digest);
}

std::string Base64(std::string_view bytes) {
    // The extra byte holds the terminating zero that OpenSSL writes; one input byte needs 4 + 1,
    // and the resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Readable(bytes), static_cast<int>(bytes.size())));
    return text;
}

}  // namespace Vantle::inline Platform
