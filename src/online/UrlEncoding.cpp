/*
 * Writes parameter values in two styles over one escaping loop: FormValue escapes each byte
 * outside a kept set, while WireValue leaves most values alone. WireParams applies the second
 * style to the values and passes the keys on as they are.
 */
#include "online/UrlEncoding.h"

#include <fmt/core.h>

namespace game::UrlEncoding {
namespace {

std::string Escape(std::string_view text, std::string_view space) {
    constexpr std::string_view KEPT = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.!*()";
    std::string escaped;
    for (const char letter : text) {
        if (letter == ' ') {
            escaped += space;
        } else if (KEPT.find(letter) != KEPT.npos) {
            escaped += letter;
        } else {
            // The cast keeps a byte above 127 from being formatted as a negative number, so 0xE4
            // becomes "%E4".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

}  // namespace

std::string FormValue(std::string_view text) {
    return Escape(text, "+");
}

std::string WireValue(std::string_view text) {
    // One such character causes the whole value to be escaped: "a b" stays as it is, but "a b&c"
    // becomes "a%20b%26c".
    return text.find_first_of("&=+%") == text.npos ? std::string(text) : Escape(text, "%20");
}

std::string WireParams(const StringDictionary& dic) {
    StringDictionary wire;
    for (const auto& [key, value] : dic) wire.Add(key, WireValue(value));
    return VrCodeBase::Extension::ToRequestParam(wire);
}

}  // namespace game::UrlEncoding
