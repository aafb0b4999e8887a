/*
 * Enciphers and deciphers whole buffers with OpenSSL, under a cipher name chosen by the factory
 * methods. They check no lengths themselves: a wrong key or IV shows only when Run fetches the
 * cipher and compares. Each Run makes its own context, so one call leaves nothing behind for the
 * next.
 */
#include "platform/crypto/BlockCipher.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <utility>

#include "platform/crypto/OpenSsl.h"

namespace platform::crypto {

BlockCipher::BlockCipher(std::string name, ByteView key, ByteView iv)
    : name(std::move(name)), key(key.begin(), key.end()), iv(iv.begin(), iv.end()) {}

BlockCipher BlockCipher::AesCbc(ByteView key, ByteView iv) {
    // A key of 16 bytes gives "AES-128-CBC". A length that AES does not have gives a name that
    // OpenSSL cannot fetch, and Run throws.
    return {fmt::format("AES-{}-CBC", key.size() * 8), key, iv};
}

BlockCipher BlockCipher::AesEcb(ByteView key) {
    return {fmt::format("AES-{}-ECB", key.size() * 8), key, {}};
}

// OpenSSL 3 has single DES only as triple DES with the same key three times.
BlockCipher BlockCipher::DesCbc(ByteView key, ByteView iv) {
    const std::string once = AsText(key);
    return {"DES-EDE3-CBC", AsBytes(once + once + once), iv};
}

Bytes BlockCipher::Run(ByteView input, bool encrypt) const {
    const Handle<EVP_CIPHER, EVP_CIPHER_free> cipher(EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr));
    Check(cipher && std::cmp_equal(key.size(), EVP_CIPHER_get_key_length(cipher.get())) &&
              std::cmp_equal(iv.size(), EVP_CIPHER_get_iv_length(cipher.get())),
          "the key or the IV has the wrong length");

    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding can add a whole block: 16 bytes under AES come out as 32.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0;
    int rest = 0;
    Check(EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), iv.data(), encrypt, nullptr) == 1 &&
              EVP_CipherUpdate(context.get(), output.data(), &size, input.data(),
                               static_cast<int>(input.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), output.data() + size, &rest) == 1,
          "the data is damaged, or was enciphered under another key");
    output.resize(size + rest);
    return output;
}

}  // namespace platform::crypto
