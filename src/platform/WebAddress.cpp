#include "platform/WebAddress.h"

#include <algorithm>

namespace platform {
namespace {

// `prefix` in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
           });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
        return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithNoCase(address, scheme)) continue;
        const std::string_view rest = address.substr(scheme.size());
        // The host runs up to the first "/", "?" or "#".
        return !rest.empty() && rest.find_first_of("/?#") != 0;
    }
    return false;
}

}  // namespace platform
