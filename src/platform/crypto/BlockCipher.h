// AES and DES under one key, with PKCS#7 padding. It keeps no state between calls.
#pragma once

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

class BlockCipher {
public:
    // An AES key has 16, 24 or 32 bytes and its IV 16. For DES both have 8.
    static BlockCipher AesCbc(ByteView key, ByteView iv);
    static BlockCipher AesEcb(ByteView key);
    static BlockCipher DesCbc(ByteView key, ByteView iv);

    Bytes Encrypt(ByteView plain) const { return Run(plain, true); }
    // Throws on a wrong length or bad padding.
    Bytes Decrypt(ByteView cipher) const { return Run(cipher, false); }

private:
    BlockCipher(std::string name, ByteView key, ByteView iv);
    Bytes Run(ByteView input, bool encrypt) const;

    std::string name;
    Bytes key;
    Bytes iv;
};

}  // namespace platform::crypto
