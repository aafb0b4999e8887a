#include "online/signing/EncryptionService.h"

#include <fmt/core.h>

#include "core/ParseToolBytes.h"
#include "online/signing/DESservice.h"
#include "online/signing/RSAService.h"
#include "platform/Json.h"

namespace game {
namespace {

// Eight digits. The game's own chance will not do, as its seed is in the log.
std::string NewKey() {
    constexpr std::uint64_t LOWEST = 10'000'000;
    constexpr std::uint64_t BOUND = 99'999'999;
    const auto drawn =
        ParseTool::BytesToNumber<std::uint64_t>(platform::crypto::RandomBytes(sizeof(std::uint64_t)));
    return std::to_string(LOWEST + drawn % (BOUND - LOWEST));
}

}  // namespace

std::string EncryptionService::Encrypt(std::string_view message) {
    const std::string key = NewKey();
    return platform::Json::WriteObject({{"securityKey", RSAService::RsaEncrypt(key, publickey)},
                                        {"securityData", DESservice::Encode(message, key)}});
}

std::string EncryptionService::Decrypt(std::string_view message) {
    const auto json = platform::Json::ParseObject(message);
    if (json["sign"].IsNull()) return std::string(message);
    std::string text = json["msg"].Text();
    if (!RSAService::VerifySignedHash(text, json["sign"].Text(), publickey)) {
        // The message is not quoted: errors reach the log, and it may hold a token.
        throw std::runtime_error(fmt::format("签名验证失败 ({} bytes)", message.size()));
    }
    return text;
}

}  // namespace game
