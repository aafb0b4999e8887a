// RSA on texts, with PKCS#1 v1.5 padding. Keys are "RSAKeyValue" elements; cipher texts and signatures are
// Base64. A malformed key or cipher text throws platform::crypto::Error.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace game {

class RSAService {
public:
    // Of any length, and different every time. No text gives no text; a blank key throws.
    static std::string RsaEncrypt(std::string_view text, std::string_view publicKey);
    static std::string EncriptByPublicKey(std::string_view text, std::string_view publicKey) {
        return RsaEncrypt(text, publicKey);
    }

    static std::string DecriptByPrivateKey(std::string_view cipherText, std::string_view privateKey);
    // Over the MD5 digest. A malformed key gives false, and a signature that is not Base64 throws.
    static bool VerifySignedHash(std::string_view data, std::string_view signature,
                                 std::string_view publicKey);
    static std::string byteToHexStr(platform::crypto::ByteView bytes) {
        return platform::crypto::ToUpperHex(bytes);
    }
};

}  // namespace game
