/*
 * Converts bytes to and from Base64 and hexadecimal, and wraps OpenSSL's digests, random source
 * and constant-time comparison. The functions share no state. Malformed text and failed OpenSSL
 * calls go through Check, which empties OpenSSL's error queue before it throws.
 */
#include "platform/crypto/Bytes.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>

#include "platform/crypto/OpenSsl.h"

namespace platform::crypto {

namespace {

Bytes Digest(ByteView bytes, const EVP_MD* kind) {
    Bytes digest(EVP_MD_get_size(kind));
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr) == 1,
          "the digest is not available");
    return digest;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    // One more for the terminator that is written.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    // The length returned leaves out the terminator, so this cuts it off. Five bytes get room for
    // (5 + 2) / 3 * 4 + 1 = 9 and end as 8 characters.
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return AsText(text);
}

Bytes FromBase64(std::string_view text) {
    const Handle<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> context(EVP_ENCODE_CTX_new());
    EVP_DecodeInit(context.get());
    Bytes bytes(text.size() + 3);
    // The update returns 0 once padding has ended the text and 1 while more could follow, so both
    // pass. The final call then refuses a group of four that was left incomplete.
    int size = 0;
    int rest = 0;
    // The decoder takes a dash for the end of the text.
    Check(text.find('-') == text.npos &&
              EVP_DecodeUpdate(context.get(), bytes.data(), &size, AsBytes(text).data(),
                               static_cast<int>(text.size())) >= 0 &&
              EVP_DecodeFinal(context.get(), bytes.data() + size, &rest) == 1,
          "the text is not Base64");
    bytes.resize(size + rest);
    return bytes;
}

std::string ToUpperHex(ByteView bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::string ToLowerHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes FromHex(std::string_view text) {
    Check(text.size() % 2 == 0, "the text is not hexadecimal");
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Parsing stops at the first character that is no digit, so "4g" ends one short and is
        // refused.
        Check(std::from_chars(pair, pair + 2, bytes[i], 16).ptr == pair + 2, "the text is not hexadecimal");
    }
    return bytes;
}

Bytes Md5(ByteView bytes) {
    return Digest(bytes, EVP_md5());
}

Bytes Sha256(ByteView bytes) {
    return Digest(bytes, EVP_sha256());
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "no random bytes are available");
    return bytes;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The comparison reads a.size() bytes of both, so the sizes must match first; texts of
    // different lengths return at once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform::crypto
