/*
 * Encrypts and decrypts byte buffers and whole files with AES under keys from the settings. Each
 * call builds its cipher anew through Cbc or Ecb, so no state passes between calls. The file
 * overloads wrap the buffer ones: writing reports failure by its result, while reading lets
 * exceptions through to the caller.
 */
#include "online/AESEncrypt.h"

#include <spdlog/spdlog.h>

#include "platform/DurableFile.h"
#include "platform/Settings.h"
#include "platform/crypto/BlockCipher.h"

namespace game {

namespace {

using platform::Settings;
using platform::crypto::AsBytes;
using platform::crypto::BlockCipher;

BlockCipher Cbc() {
    return BlockCipher::AesCbc(AsBytes(Settings::Text("SaveKey")), AsBytes(Settings::Text("SaveIV")));
}

// ECB takes no IV, so only SaveKey is read.
BlockCipher Ecb() {
    return BlockCipher::AesEcb(AsBytes(Settings::Text("SaveKey")));
}

}  // namespace

void AESEncrypt::CheckSettings() {
    // 32 bytes make an AES-256 key, and the IV has to fill one 16-byte block.
    if (Settings::Text("SaveKey").size() != 32 || Settings::Text("SaveIV").size() != 16) {
        throw std::runtime_error("the setting SaveKey must have 32 bytes, and SaveIV 16");
    }
}

// Padding always adds 1 to 16 bytes: 20 bytes become 32, and 16 also become 32.
AESEncrypt::Bytes AESEncrypt::EncryptData(ByteView data) {
    return Cbc().Encrypt(data);
}

bool AESEncrypt::EncryptData(ByteView data, const std::filesystem::path& filePath) {
    try {
        // The data is encrypted before ReplaceFile is entered, so a cipher error leaves the old
        // file as it was.
        platform::ReplaceFile(filePath, EncryptData(data));
        return true;
    } catch (const platform::FolderNotSynced& failure) {
        // The new save is what the file holds now.
        spdlog::error("{}", failure.what());
        return true;
    } catch (const std::exception& failure) {
        spdlog::error("加密保存失败：{}", failure.what());
        return false;
    }
}

AESEncrypt::Bytes AESEncrypt::DecryptData(ByteView data) {
    return Cbc().Decrypt(data);
}

AESEncrypt::Bytes AESEncrypt::DecryptData(const std::filesystem::path& filePath) {
    return DecryptData(platform::ReadFile(filePath, MAX_FILE_BYTES));
}

// Only Decrypt reverses this; DecryptData expects CBC and would not give the data back.
AESEncrypt::Bytes AESEncrypt::Encrypt(ByteView toEncryptArray) {
    return Ecb().Encrypt(toEncryptArray);
}

AESEncrypt::Bytes AESEncrypt::Decrypt(ByteView toDecryptArray) {
    return Ecb().Decrypt(toDecryptArray);
}

}  // namespace game
