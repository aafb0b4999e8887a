/*
 * Makes, reads, writes and uses RSA keys through OpenSSL's EVP interface. One table ties each XML
 * element to OpenSSL's name for the number, and both reading and writing walk it: the first two
 * entries for a public key, all eight for a private one. Encryption and decryption share one loop
 * over blocks. Every new key passes through the constructor, which takes ownership and refuses a
 * key that is missing or too small.
 */
#include "platform/crypto/RsaKey.h"

#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>

#include "platform/crypto/OpenSsl.h"

namespace platform::crypto {

namespace {

using Number = Handle<BIGNUM, BN_clear_free>;
using KeyContext = Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

struct KeyNumber {
    const char* element;
    const char* parameter;
};

// A public key is the head of the table below, so Modulus and Exponent must stay its first two
// entries.
constexpr std::size_t PUBLIC_NUMBERS = 2;
constexpr std::array<KeyNumber, 8> KEY_NUMBERS{{
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    {"D", OSSL_PKEY_PARAM_RSA_D},
}};

constexpr auto BAD_KEY = "the text is not an RSA key";

}  // namespace

RsaKey::RsaKey(EVP_PKEY* owned) : key(owned, EVP_PKEY_free) {
    // The pointer is owned before this test, so a refused key is still freed. A modulus no longer
    // than the padding would leave Run a step of zero or less, and its loop needs a positive one.
    Check(key && EVP_PKEY_get_size(key.get()) > RSA_PKCS1_PADDING_SIZE, BAD_KEY);
}

RsaKey RsaKey::Generate(int bits, std::stop_token stop) {
    constexpr auto PROBLEM = "no RSA key was made";
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    Check(EVP_PKEY_keygen_init(context.get()) == 1 &&
              EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) == 1,
          PROBLEM);
    // The callback is a plain function and can capture nothing, so the token travels as the
    // context's app data. It points at this call's own parameter, which outlives the generation. A
    // return of 0 from the callback ends the work early.
    EVP_PKEY_CTX_set_app_data(context.get(), &stop);
    EVP_PKEY_CTX_set_cb(context.get(), [](EVP_PKEY_CTX* running) -> int {
        return !static_cast<std::stop_token*>(EVP_PKEY_CTX_get_app_data(running))->stop_requested();
    });

    EVP_PKEY* made = nullptr;
    Check(EVP_PKEY_generate(context.get(), &made) == 1, PROBLEM);
    RsaKey key(made);
    // A key whose prime tests were cut short is not to be trusted.
    Check(!stop.stop_requested(), PROBLEM);
    return key;
}

RsaKey RsaKey::FromXml(std::string_view xml) {
    pugi::xml_document document;
    Check(document.load_buffer(xml.data(), xml.size()), BAD_KEY);
    const pugi::xml_node root = document.child("RSAKeyValue");
    // The element D alone decides: with it all eight numbers are required, and without it any
    // other private number is ignored.
    const bool isPrivate = root.child("D");

    const Handle<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    // The builder only points at them.
    std::vector<Number> numbers;
    for (const auto [element, parameter] :
         std::span(KEY_NUMBERS).first(isPrivate ? KEY_NUMBERS.size() : PUBLIC_NUMBERS)) {
        const Bytes bytes = FromBase64(root.child_value(element));
        Check(!bytes.empty(), BAD_KEY);
        // When the vector grows it moves the handles but not the numbers themselves, so the
        // builder's pointers stay good. They are needed until the parameters are built.
        numbers.emplace_back(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
        Check(OSSL_PARAM_BLD_push_BN(builder.get(), parameter, numbers.back().get()) == 1, BAD_KEY);
    }

    const Handle<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* made = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) == 1 &&
              EVP_PKEY_fromdata(context.get(), &made, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                                parameters.get()) == 1,
          BAD_KEY);
    return RsaKey(made);
}

std::string RsaKey::PublicXml() const {
    return ToXml(PUBLIC_NUMBERS);
}

std::string RsaKey::PrivateXml() const {
    return ToXml(KEY_NUMBERS.size());
}

std::string RsaKey::ToXml(std::size_t numberCount) const {
    std::string xml;
    for (const auto [element, parameter] : std::span(KEY_NUMBERS).first(numberCount)) {
        BIGNUM* read = nullptr;
        // With a null pointer to start from, OpenSSL allocates the number, and the handle below
        // wipes and frees it. On a public key PrivateXml fails at P, the first number that such a
        // key lacks.
        Check(EVP_PKEY_get_bn_param(key.get(), parameter, &read) == 1, "the key is not a private one");
        const Number number(read);
        Bytes bytes(BN_num_bytes(read));
        BN_bn2bin(read, bytes.data());
        xml += fmt::format("<{0}>{1}</{0}>", element, ToBase64(bytes));
    }
    return "<RSAKeyValue>" + xml + "</RSAKeyValue>";
}

Bytes RsaKey::Encrypt(ByteView plain) const {
    return Run(plain, true);
}

Bytes RsaKey::Decrypt(ByteView blocks) const {
    return Run(blocks, false);
}

Bytes RsaKey::Run(ByteView input, bool encrypt) const {
    constexpr auto PROBLEM = "the data does not fit the RSA key";
    const KeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    Check((encrypt ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init)(context.get()) == 1, PROBLEM);
    const auto transform = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;

    Bytes block(EVP_PKEY_get_size(key.get()));
    // With a 1024-bit key a block has 128 bytes and encryption takes 117 at a time, so 200 bytes
    // go in as 117 and 83 and come out as 256. Decryption takes 128 at a time. Empty input gives
    // empty output.
    const std::size_t step = block.size() - (encrypt ? RSA_PKCS1_PADDING_SIZE : 0);
    Bytes output;
    for (std::size_t at = 0; at < input.size(); at += step) {
        // It carries the room in and the length written out, so it is set again for each block.
        std::size_t size = block.size();
        Check(
            transform(context.get(), block.data(), &size, &input[at], std::min(step, input.size() - at)) == 1,
            PROBLEM);
        output.insert(output.end(), block.data(), block.data() + size);
    }
    return output;
}

bool RsaKey::Verify(ByteView data, ByteView signature) const {
    const Handle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    const bool valid =
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_md5(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
    // A signature that does not match and any other failure both give false. The errors are
    // dropped so that a later OpenSSL call does not find them in the queue.
    ERR_clear_error();
    return valid;
}

}  // namespace platform::crypto
