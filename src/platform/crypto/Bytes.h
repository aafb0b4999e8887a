// Bytes, and the texts that stand for them.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// What everything in this folder throws. The message never quotes a key or the data.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string AsText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

std::string ToUpperHex(ByteView bytes);
std::string ToLowerHex(ByteView bytes);
Bytes FromHex(std::string_view text);

Bytes Md5(ByteView bytes);
Bytes Sha256(ByteView bytes);

// Fit for secrets, and no part of the game's seeded chance.
Bytes RandomBytes(std::size_t count);
// Takes as long wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace platform::crypto
