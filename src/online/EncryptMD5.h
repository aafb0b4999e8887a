// MD5 digests as 32 hexadecimal digits. Texts are taken as the bytes that they hold.
#pragma once

#include "platform/crypto/Bytes.h"

namespace game {

struct EncryptMD5 {
    static std::string Encrypt(std::string_view sText, bool uppercase) {
        using namespace platform::crypto;
        const Bytes digest = Md5(AsBytes(sText));
        return uppercase ? ToUpperHex(digest) : ToLowerHex(digest);
    }

    static std::string Encrypt(platform::crypto::ByteView buffer) {
        return platform::crypto::ToUpperHex(platform::crypto::Md5(buffer));
    }
};

}  // namespace game
