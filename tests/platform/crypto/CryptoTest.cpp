/*
 * Compares the encodings and block ciphers with known results, and takes RSA keys through XML,
 * encryption and decryption. Failures of all these functions have to arrive as Error.
 */
#include <gmock/gmock.h>

#include "platform/crypto/BlockCipher.h"
#include "platform/crypto/RsaKey.h"

namespace platform::crypto {
namespace {

TEST(Crypto, Base64KeepsItsLengthAndRefusesOtherText) {
    // One, two and three bytes cover the endings with two, one and no padding signs.
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_EQ(AsText(FromBase64(text)), plain);
    }
    for (const auto* text : {"Zg", "Z!==", "Zm9v-x"}) EXPECT_THROW(FromBase64(text), Error) << text;
}

// The expected texts come from the openssl command.
TEST(Crypto, BlockCiphersAgreeWithOtherPrograms) {
    const auto key = AsBytes("0123456789abcdef");
    // The padded "hello" fills one block: 16 bytes, or 32 hex digits, for AES and 8 bytes for DES.
    const std::pair<BlockCipher, const char*> cases[] = {
        {BlockCipher::AesCbc(key, key), "30e7cbb71cd9d18812e3ee5c3f294563"},
        {BlockCipher::AesEcb(key), "674c7ef38e78cabd9cec9c125823a639"},
        {BlockCipher::DesCbc(key.first(8), key.first(8)), "a96ba2b76b377060"},
    };
    for (const auto& [cipher, hex] : cases) {
        EXPECT_EQ(ToLowerHex(cipher.Encrypt(AsBytes("hello"))), hex);
        EXPECT_EQ(AsText(cipher.Decrypt(FromHex(hex))), "hello");
        // Five bytes are no whole number of blocks for either cipher.
        EXPECT_THROW(cipher.Decrypt(AsBytes("short")), Error);
    }
    EXPECT_THROW(BlockCipher::AesCbc(key.first(15), key).Encrypt({}), Error);
}

TEST(Crypto, RsaSplitsLongTextAndOnlyThePrivateKeyReadsIt) {
    const RsaKey made = RsaKey::Generate(1024);
    const RsaKey publicKey = RsaKey::FromXml(made.PublicXml());
    // A 1024-bit key makes blocks of 128 bytes, and PKCS #1 v1.5 padding leaves 117 of them for
    // text. The 118th byte needs a second block, hence 256 bytes.
    const Bytes plain(118, 'x');
    const Bytes blocks = publicKey.Encrypt(plain);
    EXPECT_EQ(blocks.size(), 256u);
    EXPECT_EQ(RsaKey::FromXml(made.PrivateXml()).Decrypt(blocks), plain);
    EXPECT_THROW(publicKey.Decrypt(blocks), Error);
    for (const auto* xml : {"", "<RSAKeyValue/>",
                            "<RSAKeyValue><Modulus>AQ==</Modulus><Exponent>AQ==</Exponent></RSAKeyValue>"}) {
        EXPECT_THROW(RsaKey::FromXml(xml), Error) << xml;
    }
}

TEST(Crypto, MakingAKeyCanBeStopped) {
    std::stop_source stop;
    // Requested before the search begins, so the result does not depend on timing.
    stop.request_stop();
    EXPECT_THROW(RsaKey::Generate(2048, stop.get_token()), Error);
}

}  // namespace
}  // namespace platform::crypto
