/*
 * Moves texts through RsaKey, with the key parsed anew from its XML on each call and Base64 on the
 * cipher text and signature side.
 */
#include "online/signing/RSAService.h"

#include <spdlog/spdlog.h>

#include "online/signing/StringUtils.h"
#include "platform/crypto/RsaKey.h"

namespace game {

using namespace platform::crypto;

std::string RSAService::RsaEncrypt(std::string_view text, std::string_view publicKey) {
    // Comes before the key check, so an empty text returns empty even when the key is blank.
    if (text.empty()) return "";
    if (StringUtils::IsBlank(publicKey)) throw std::invalid_argument("Invalid Public Key");
    return ToBase64(RsaKey::FromXml(publicKey).Encrypt(AsBytes(text)));
}

std::string RSAService::DecriptByPrivateKey(std::string_view cipherText, std::string_view privateKey) {
    return AsText(RsaKey::FromXml(privateKey).Decrypt(FromBase64(cipherText)));
}

bool RSAService::VerifySignedHash(std::string_view data, std::string_view signature,
                                  std::string_view publicKey) {
    // Decoded outside the try block on purpose of the contract: bad Base64 throws to the caller,
    // while an Error from the key or the check is logged and becomes false.
    const Bytes signatureBytes = FromBase64(signature);
    try {
        return RsaKey::FromXml(publicKey).Verify(AsBytes(data), signatureBytes);
    } catch (const Error& failure) {
        spdlog::warn("{}", failure.what());
        return false;
    }
}

}  // namespace game
