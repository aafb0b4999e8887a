// Records and plain values as bytes, and back. Records travel as an object stream, numbers with their
// lowest byte first, and texts as UTF-8.
#pragma once

#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/nrbf/Nrbf.h"

namespace game::ParseTool {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// No record gives no bytes, and the other way round. Both let a platform::nrbf::Error through.
template <platform::nrbf::Record T>
Bytes ConvertObjectToByteArray(const T* record) {
    return record ? platform::nrbf::Write(*record) : Bytes();
}

template <platform::nrbf::Record T>
std::optional<T> DeserializeByteArrayToObject(ByteView bytes) {
    if (bytes.empty()) return std::nullopt;
    return platform::nrbf::Read<T>(bytes);
}

static_assert(std::endian::native == std::endian::little);

template <class Number>
Bytes NumberToBytes(Number value) {
    Bytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Reads from the front, and throws when there are too few bytes.
template <class Number>
Number BytesToNumber(ByteView bytes) {
    if (bytes.size() < sizeof(Number)) throw std::invalid_argument("too few bytes for the number");
    Number value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

inline constexpr auto IntToByteArray = NumberToBytes<int>;
inline constexpr auto ByteArrayToInt = BytesToNumber<int>;
inline constexpr auto LongToByteArray = NumberToBytes<std::int64_t>;
inline constexpr auto ByteArrayToLong = BytesToNumber<std::int64_t>;
inline constexpr auto FloatToByteArray = NumberToBytes<float>;
inline constexpr auto ByteArrayToFloat = BytesToNumber<float>;
inline constexpr auto DoubleToByteArray = NumberToBytes<double>;
inline constexpr auto ByteArrayToDouble = BytesToNumber<double>;

inline Bytes StringToByteArray(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string ByteArrayToString(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace game::ParseTool
