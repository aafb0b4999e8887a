/*
 * Computes MD5 digests and spells them as hexadecimal, Base64 or a number; the text and file
 * variants pass their bytes on to the same few functions.
 */
#include "online/signing/MD5Utils.h"

#include <fmt/format.h>

#include "platform/DurableFile.h"

namespace game {

using namespace platform::crypto;

std::string MD5Utils::GetMD5(ByteView bytes) {
    // No width is given, so the bytes 0x0A 0xB3 become "ab3" and the result may be shorter than 32
    // digits.
    return fmt::format("{:x}", fmt::join(Md5(bytes), ""));
}

std::string MD5Utils::GetMD5Base64(ByteView bytes) {
    return ToBase64(Md5(bytes));
}

int MD5Utils::GetHashMD5(ByteView bytes) {
    const Bytes digest = Md5(bytes);
    std::uint32_t hash = 0;
    // Step 0 takes bytes 0 to 2 and step 3 takes bytes 3 to 5. A sum can reach 1020 and carry into
    // the next eight bits, and the unsigned total wraps, so the result may be negative as an int.
    for (std::size_t i = 0; i < sizeof hash; ++i)
        hash += (2U * digest[i] + digest[i + 1] + digest[i + 2]) << 8 * i;
    return static_cast<int>(hash);
}

int MD5Utils::GetStringToHash(std::string_view text) {
    return GetHashMD5(AsBytes(text));
}

std::string MD5Tool::GetFileMD5(const std::filesystem::path& filePath) {
    constexpr std::size_t MAX_FILE_BYTES = 256 << 20;
    try {
        return std::filesystem::exists(filePath) ? GetMD5(platform::ReadFile(filePath, MAX_FILE_BYTES)) : "";
    } catch (const std::system_error& failure) {
        spdlog::error("{}", failure.what());
        return "";
    }
}

std::string MD5Tool::GetMD5FromString(std::string_view text) {
    return ToUpperHex(Md5(AsBytes(text)));
}

}  // namespace game
