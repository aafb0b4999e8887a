// Enciphers a file for the save demonstration: AES-128 in CBC mode with PKCS#7 padding, under the settings
// `DemoSaveKey` and `DemoSaveIV` of 16 bytes each. The file holds the cipher text alone.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace game {

class GameSaveEncryption {
public:
    using Bytes = platform::crypto::Bytes;

    // Replaces the file. Throws when the settings have the wrong length or the file cannot be written.
    static void EncryptGameSaveData(platform::crypto::ByteView data, const std::filesystem::path& filePath);
    // Throws when the file is missing, or is no cipher text under these settings.
    static Bytes DecryptGameSaveData(const std::filesystem::path& filePath);

    // These log what they turn, the bytes in hexadecimal.
    static Bytes StringToByte(std::string_view text);
    static std::string ByteToStrring(platform::crypto::ByteView bytes);
};

}  // namespace game
