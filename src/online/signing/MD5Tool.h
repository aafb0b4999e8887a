// The digest in a request's signature. The namespace goes on in MD5Utils.h.
#pragma once

#include <string>
#include <string_view>

namespace game::MD5Tool {

// 32 lower-case digits. As on the server, only the low byte of each UTF-16 code unit counts.
std::string String2MD5(std::string_view text);

}  // namespace game::MD5Tool
