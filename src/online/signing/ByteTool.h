// A record's bytes, as the digests of records take them.
#pragma once

#include <algorithm>
#include <bit>

#include "platform/nrbf/Nrbf.h"

namespace game::ByteTool {

// The object stream, filled up with zeros to a power of two of at least 256 bytes.
template <platform::nrbf::Record T>
std::vector<std::uint8_t> Object2Bytes(const T& record) {
    auto bytes = platform::nrbf::Write(record);
    bytes.resize(std::max<std::size_t>(256, std::bit_ceil(bytes.size())));
    return bytes;
}

}  // namespace game::ByteTool
