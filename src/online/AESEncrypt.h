// The cipher of the save file and of premium amounts: AES-256-CBC with PKCS#7 padding, under the settings
// `SaveKey` and `SaveIV`. The IV is fixed and nothing is added to the cipher text, as stored files and the
// game server rely on that. It keeps no state, so any thread may use it.
#pragma once

#include <filesystem>

#include "platform/crypto/Bytes.h"

namespace game {

class AESEncrypt {
public:
    using Bytes = platform::crypto::Bytes;
    using ByteView = platform::crypto::ByteView;

    // Far above the largest save that play can produce.
    static constexpr std::size_t MAX_FILE_BYTES = 16 << 20;

    // Throws when the key or the IV has the wrong length: every save would then look damaged.
    static void CheckSettings();

    static Bytes EncryptData(ByteView data);
    // Replaces the file whole or not at all. A failure is logged.
    static bool EncryptData(ByteView data, const std::filesystem::path& filePath);

    // These throw platform::crypto::Error on a wrong length or bad padding, and std::system_error when the
    // file cannot be read.
    static Bytes DecryptData(ByteView data);
    static Bytes DecryptData(const std::filesystem::path& filePath);

    // The same key in ECB mode.
    static Bytes Encrypt(ByteView toEncryptArray);
    static Bytes Decrypt(ByteView toDecryptArray);
};

}  // namespace game
