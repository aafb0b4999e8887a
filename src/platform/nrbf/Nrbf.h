// Turns a record and all it holds into an [MS-NRBF] object stream, and back. A record takes part by
// naming itself and listing its fields, for which it needs none of these headers:
//
//     struct Skill {
//         int skillID = 0;
//         std::optional<std::string> note;
//
//         static constexpr std::string_view TYPE_NAME = "Skill";
//         template <class Self, class Visitor>
//         static void Fields(Self& self, Visitor& visit) {
//             visit("skillID", self.skillID);
//             visit("note", self.note);
//         }
//     };
//
// A field may be:
//   - bool, int, std::int64_t, float, or an enum class, which travels as its int and is not checked;
//   - std::string in UTF-8, a record, or a std::pair;
//   - std::vector, std::map or std::array; a std::array of std::array is a rectangular grid;
//   - std::optional or std::unique_ptr of any of these but a number;
//   - std::shared_ptr of a record or container. What was one object is one object again when read.
// The graph must have no cycles.
#pragma once

#include "platform/nrbf/Error.h"
#include "platform/nrbf/GraphReader.h"
#include "platform/nrbf/GraphWriter.h"

namespace platform::nrbf {

// Throws Error when the stream would pass MAX_STREAM_BYTES.
template <Record T>
std::vector<std::uint8_t> Write(const T& root) {
    return GraphWriter().Write(root);
}

// Members are matched by name: a field that the stream lacks keeps its default, and a member that
// the record lacks is passed over. Anything else that does not fit throws Error.
template <Record T>
T Read(std::span<const std::uint8_t> bytes) {
    return GraphReader(bytes).Read<T>();
}

}  // namespace platform::nrbf
