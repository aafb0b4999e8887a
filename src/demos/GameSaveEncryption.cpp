/*
 * Writes bytes to a file enciphered and reads them back, with two helpers that turn text into
 * bytes and the reverse. Each call builds its cipher anew from the settings, so both settings must
 * be the same for writing and reading or the data won't come back. Failures are thrown to the
 * caller; the success lines are logged only after the work is done.
 */
#include "demos/GameSaveEncryption.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

#include "platform/DurableFile.h"
#include "platform/Settings.h"
#include "platform/crypto/BlockCipher.h"

namespace game {

namespace {

using platform::Settings;
using platform::crypto::AsBytes;
using platform::crypto::BlockCipher;

// One constant serves both: an AES-128 key is 16 bytes, and the IV is one AES block, also 16.
constexpr std::size_t KEY_BYTES = 16;
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// Lengths are counted in bytes, so a character outside ASCII takes more than one of the 16.
BlockCipher Cipher() {
    const std::string key = Settings::Text("DemoSaveKey");
    const std::string iv = Settings::Text("DemoSaveIV");
    if (key.size() != KEY_BYTES || iv.size() != KEY_BYTES) {
        throw std::runtime_error("the settings DemoSaveKey and DemoSaveIV must have 16 bytes each");
    }
    return BlockCipher::AesCbc(AsBytes(key), AsBytes(iv));
}

}  // namespace

void GameSaveEncryption::EncryptGameSaveData(platform::crypto::ByteView data,
                                             const std::filesystem::path& filePath) {
    // The cipher text is complete before the file is replaced, so wrong settings leave an existing
    // file as it was.
    platform::ReplaceFile(filePath, Cipher().Encrypt(data));
    spdlog::info("Game save data encrypted and saved to file successfully.");
}

GameSaveEncryption::Bytes GameSaveEncryption::DecryptGameSaveData(const std::filesystem::path& filePath) {
    Bytes plain = Cipher().Decrypt(platform::ReadFile(filePath, MAX_FILE_BYTES));
    spdlog::info("Game save data decrypted successfully.");
    return plain;
}

GameSaveEncryption::Bytes GameSaveEncryption::StringToByte(std::string_view text) {
    const auto view = AsBytes(text);
    Bytes bytes(view.begin(), view.end());
    std::string hex;
    // Two digits for each byte: "Hi" gives "48 69 ".
    for (const auto byte : bytes) hex += fmt::format("{:02X} ", byte);
    spdlog::info("字节数组内容：{}", hex);
    return bytes;
}

std::string GameSaveEncryption::ByteToStrring(platform::crypto::ByteView bytes) {
    std::string text = platform::crypto::AsText(bytes);
    spdlog::info("字符串内容：{}", text);
    return text;
}

}  // namespace game
