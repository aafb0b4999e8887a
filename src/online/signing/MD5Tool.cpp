/*
 * Digests a text after narrowing each UTF-16 unit to one byte.
 */
#include "online/signing/MD5Tool.h"

#include "engine/base/Strings.h"
#include "platform/crypto/Bytes.h"

namespace game::MD5Tool {

std::string String2MD5(std::string_view text) {
    platform::crypto::Bytes lowBytes;
    // The cast drops the high byte: U+4E2D goes in as 0x2D, just as "-" does.
    for (const char16_t unit : engine::ToUtf16(text)) lowBytes.push_back(static_cast<std::uint8_t>(unit));
    return platform::crypto::ToLowerHex(platform::crypto::Md5(lowBytes));
}

}  // namespace game::MD5Tool
