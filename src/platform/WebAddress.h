// What counts as a web address, for the HTTP client and for what the desktop is asked to open. Anything else,
// such as a bare path or a file address, could reach a file or a host that nobody meant.
#pragma once

#include <string_view>

namespace platform {

// An "http://" or "https://" address, in any letter case, with a host before the first "/", "?" or "#", and
// without a blank or a control character. The HTTP client asks this of the address once it is encoded.
bool IsWebAddress(std::string_view address);

}  // namespace platform
