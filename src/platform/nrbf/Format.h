// The codes of the [MS-NRBF] format that our streams use, and the limits we put on a stream.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::nrbf {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from the stream as they are");

// A full save is about 100 KB and six levels deep.
inline constexpr std::size_t MAX_STREAM_BYTES = 4 << 20;
inline constexpr std::size_t MAX_BUILT_BYTES = 32 << 20;
inline constexpr std::size_t MAX_MEMBERS = 256;
inline constexpr int MAX_DEPTH = 32;

inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

using ObjectId = std::int32_t;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Class = 4,
    StringArray = 6,
    PrimitiveArray = 7
};
enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Int64 = 9, Single = 11 };
enum class ArrayType : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2 };

// The declared type of a member or of an array's elements.
struct TypeInfo {
    BinaryType kind;
    std::string name;
    // For Primitive and PrimitiveArray.
    PrimitiveType primitive = PrimitiveType::None;
};

struct ClassInfo {
    struct Member {
        std::string name;
        TypeInfo type;
    };

    std::string name;
    std::vector<Member> members;
};

}  // namespace platform::nrbf
