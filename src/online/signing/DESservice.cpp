/*
 * Runs texts through DES and spells the cipher bytes as hexadecimal; both directions get their
 * cipher from one helper, and a platform::crypto::Error becomes a fixed return value instead of
 * reaching the caller.
 */
#include "online/signing/DESservice.h"

#include "engine/base/Strings.h"
#include "platform/crypto/BlockCipher.h"

namespace game {
namespace {

using namespace platform::crypto;

BlockCipher CipherFor(std::string_view key) {
    constexpr std::size_t KEY_CHARACTERS = 8;
    const std::u32string characters = engine::DecodeUtf8(key);
    if (characters.size() < KEY_CHARACTERS) throw Error("the key is too short");
    // Cuts by characters, after decoding, so whatever follows the eighth has no effect: "12345678"
    // and "123456789" give the same cipher.
    const std::string bytes = engine::EncodeUtf8(characters.substr(0, KEY_CHARACTERS));
    return BlockCipher::DesCbc(AsBytes(bytes), AsBytes(bytes));
}

}  // namespace

std::string DESservice::Encode(std::string_view text, std::string_view key) {
    try {
        return ToUpperHex(CipherFor(key).Encrypt(AsBytes(text)));
    } catch (const Error&) {
        return "xxxx";
    }
}

std::string DESservice::Decode(std::string_view text, std::string_view key) {
    try {
        return AsText(CipherFor(key).Decrypt(FromHex(text)));
    } catch (const Error&) {
        return "";
    }
}

}  // namespace game
