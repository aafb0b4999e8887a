// MD5 digests of bytes, texts, files and records, in several spellings. MD5Tool has most of them too.
#pragma once

#include <spdlog/spdlog.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "online/signing/ByteTool.h"
#include "online/signing/MD5Tool.h"
#include "platform/crypto/Bytes.h"

namespace game::MD5Utils {

using ByteTool::Object2Bytes;

// Lower-case hexadecimal in which a byte below 16 has one digit, so not the usual spelling.
std::string GetMD5(platform::crypto::ByteView bytes);
std::string GetMD5Base64(platform::crypto::ByteView bytes);
// The digest's first six bytes, folded into a number.
int GetHashMD5(platform::crypto::ByteView bytes);
int GetStringToHash(std::string_view text);

template <platform::nrbf::Record T>
std::string GetObjectMD5(const T* record) {
    if (record) return GetMD5(Object2Bytes(*record));
    spdlog::error("obj is Null !");
    return "";
}

template <platform::nrbf::Record T>
int GetObjectMD5Hash(const T& record) {
    return GetHashMD5(Object2Bytes(record));
}

}  // namespace game::MD5Utils

namespace game::MD5Tool {

using MD5Utils::GetHashMD5;
using MD5Utils::GetMD5;
using MD5Utils::GetObjectMD5;
using MD5Utils::GetStringToHash;
inline constexpr auto ToHash = GetStringToHash;

// As GetMD5 spells it. Empty when the file is missing or cannot be read.
std::string GetFileMD5(const std::filesystem::path& filePath);
// 32 upper-case digits.
std::string GetMD5FromString(std::string_view text);

}  // namespace game::MD5Tool
