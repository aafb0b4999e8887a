/*
 * Reads a key and a salt from two files in one folder, and generates, stores and parses anew
 * whichever cannot be used. Both go through ReadOrMake, which differs between them only in the
 * parser that judges a text and the maker that supplies a new one.
 */
#include "service/Secrets.h"

#include <spdlog/spdlog.h>

#include "platform/DurableFile.h"

namespace service {
namespace {

namespace crypto = platform::crypto;
namespace fs = std::filesystem;

constexpr int KEY_BITS = 2048;
constexpr std::size_t SECRET_BYTES = 16;
constexpr std::size_t MAX_FILE_BYTES = 16 << 10;

// A key with one wrong digit still parses.
crypto::RsaKey ParseKey(const std::string& xml) {
    const crypto::RsaKey key = crypto::RsaKey::FromXml(xml);
    const crypto::Bytes probe = crypto::RandomBytes(SECRET_BYTES);
    // Encrypting uses the public half and decrypting the private one, so random bytes come back
    // only if the two belong together.
    if (key.Decrypt(key.Encrypt(probe)) != probe) throw crypto::Error("the key's halves do not match");
    return key;
}

std::string ParseSalt(const std::string& text) {
    if (crypto::FromHex(text).size() != SECRET_BYTES) throw crypto::Error("the text has the wrong length");
    return text;
}

// `make` gives the text of a new file; `parse` gives the value in a text, or throws.
auto ReadOrMake(const fs::path& path, auto parse, auto make) {
    try {
        // A missing file falls through to the making below without a warning.
        if (fs::exists(path)) return parse(crypto::AsText(platform::ReadFile(path, MAX_FILE_BYTES)));
    } catch (const std::runtime_error& error) {
        spdlog::warn("{} is damaged and is made anew: {}", path.string(), error.what());
    }
    // Outside both try blocks, so a stop during key generation reaches the caller and nothing is
    // written.
    const std::string text = make();
    try {
        platform::ReplaceFile(path, text);
    } catch (const std::system_error& error) {
        spdlog::warn("{} lasts for this run only: {}", path.string(), error.what());
    }
    return parse(text);
}

}  // namespace

Secrets LoadSecrets(const fs::path& folder, const std::stop_token& stop) {
    const auto makeKey = [&stop] { return crypto::RsaKey::Generate(KEY_BITS, stop).PrivateXml(); };
    return {ReadOrMake(folder / "Key.xml", ParseKey, makeKey),
            ReadOrMake(folder / "Salt.txt", ParseSalt, NewSecret)};
}

std::string NewSecret() {
    return crypto::ToLowerHex(crypto::RandomBytes(SECRET_BYTES));
}

}  // namespace service
