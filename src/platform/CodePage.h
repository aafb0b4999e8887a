// Text in other code pages than UTF-8, such as GB2312, through the C library's converter.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Names as the converter knows them: "UTF-8", "GB2312", ...
// Both throw std::runtime_error for an unknown code page or bytes that are not text in it.
std::string ToUtf8(std::string_view bytes, const std::string& codePage);
std::string FromUtf8(std::string_view text, const std::string& codePage);

}  // namespace platform
