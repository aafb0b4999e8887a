#include "service/Parameters.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "service/Messages.h"

namespace service {
namespace {

namespace crypto = platform::crypto;

constexpr auto CIPHER_KEY = "cipherTxt";
constexpr auto SIGN_KEY = "sign";
constexpr auto MALFORMED = "the parameters are malformed";

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() !=
            2) {
            throw Refusal(MALFORMED);
        }
        decoded += static_cast<char>(byte);
        at += 2;
    }
    return decoded;
}

}  // namespace

Parameters::Parameters(std::string_view wire) {
    while (!wire.empty()) {
        const std::string_view pair = wire.substr(0, wire.find('&'));
        const auto equals = pair.find('=');
        if (equals == pair.npos ||
            !values.emplace(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1))).second) {
            throw Refusal(MALFORMED);
        }
        wire.remove_prefix(std::min(pair.size() + 1, wire.size()));
    }
}

void Parameters::CheckSignature(const Secrets& secrets) const {
    const std::string& cipherText = Text(CIPHER_KEY);
    // First, so that nobody without the salt can try texts on the key.
    const std::string sign = crypto::ToLowerHex(crypto::Md5(crypto::AsBytes(cipherText + secrets.salt)));
    if (!crypto::SameSecret(sign, Text(SIGN_KEY))) throw Refusal("the signature is wrong");

    std::string signedText;
    try {
        signedText = crypto::AsText(secrets.key.Decrypt(crypto::FromBase64(cipherText)));
    } catch (const crypto::Error& error) {
        throw Refusal(error.what());
    }
    if (!crypto::SameSecret(signedText, PlainText())) throw Refusal("the parameters are not those signed");
}

std::string Parameters::PlainText() const {
    std::string text;
    for (const auto& [key, value] : values) {
        if (key != CIPHER_KEY && key != SIGN_KEY) text.append(key).append("=").append(value).append("&");
    }
    return text;
}

const std::string& Parameters::Text(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) throw Refusal(key + " is missing");
    return found->second;
}

template <std::integral Number>
Number Parameters::Integer(const std::string& key, Number least, Number most) const {
    const std::string& text = Text(key);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most) {
        throw Refusal(key + " is out of range");
    }
    return number;
}

template int Parameters::Integer(const std::string& key, int least, int most) const;
template std::int64_t Parameters::Integer(const std::string& key, std::int64_t least,
                                          std::int64_t most) const;

}  // namespace service
