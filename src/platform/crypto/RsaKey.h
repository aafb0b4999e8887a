// An RSA key, public or private, with PKCS#1 v1.5 padding. As text it is an "RSAKeyValue" element whose
// children are numbers in Base64. Copies share the key, and any thread may use it.
#pragma once

#include <memory>
#include <stop_token>

#include "platform/crypto/Bytes.h"

struct evp_pkey_st;

namespace platform::crypto {

class RsaKey {
public:
    // Takes up to a second. Throws soon after a stop is asked for.
    static RsaKey Generate(int bits, std::stop_token stop = {});
    static RsaKey FromXml(std::string_view xml);

    std::string PublicXml() const;
    std::string PrivateXml() const;

    // Of any length: each piece of 11 bytes less than the modulus becomes one block.
    Bytes Encrypt(ByteView plain) const;
    Bytes Decrypt(ByteView blocks) const;

    // Over the MD5 digest of the data.
    bool Verify(ByteView data, ByteView signature) const;

private:
    explicit RsaKey(evp_pkey_st* owned);
    std::string ToXml(std::size_t numberCount) const;
    Bytes Run(ByteView input, bool encrypt) const;

    std::shared_ptr<evp_pkey_st> key;
};

}  // namespace platform::crypto
