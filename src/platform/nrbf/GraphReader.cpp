/*
 * Holds the checks and bookkeeping for building objects out of an indexed stream. Resolve turns a
 * reference into an object of the expected kind, Enter and Leave bracket the building of one
 * object, and Spend draws on a memory budget. Each refusal ends in Fail, which adds the place
 * reached and throws.
 */
#include "platform/nrbf/GraphReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/nrbf/Error.h"

namespace platform::nrbf {

GraphReader::GraphReader(std::span<const std::uint8_t> bytes)
    : index(bytes), progress(index.Objects().size()) {}

const StreamIndex::Object& GraphReader::Resolve(Value value, Kind kind, const TypeInfo& type) const {
    if (value.isNull || value.primitive != PrimitiveType::None) FailType(type);
    const Object* object = index.Find(value.place);
    if (!object) Fail("a reference leads nowhere");
    if (object->kind != kind || (kind == Kind::Record && object->recordClass->name != type.name))
        FailType(type);
    return *object;
}

std::size_t GraphReader::FindMember(const Object& record, std::string_view name) {
    const auto& names = record.recordClass->memberNames;
    // An unknown name gives the number of members, one past the last index.
    return std::ranges::find(names, name) - names.begin();
}

void GraphReader::Enter(const Object& object) {
    const Progress before = std::exchange(ProgressOf(object), Progress::Building);
    if (before == Progress::Building) Fail("an object contains itself");
    if (before == Progress::Built) Fail("an object that cannot be shared is used twice");
    if (++depth > MAX_DEPTH) Fail("it is nested too deeply");
}

void GraphReader::Leave(const Object& object) {
    ProgressOf(object) = Progress::Built;
    --depth;
}

GraphReader::Progress& GraphReader::ProgressOf(const Object& object) {
    // The position comes from the address, so the object must be the index's own element and not a
    // copy.
    return progress[&object - index.Objects().data()];
}

void GraphReader::Spend(std::size_t bytes) {
    // Compared before the subtraction, so the unsigned budget cannot wrap around.
    if (bytes > bytesLeft) Fail("it needs too much memory");
    bytesLeft -= bytes;
}

void GraphReader::CheckLength(std::size_t found, std::size_t expected) const {
    if (found != expected) Fail(fmt::format("expected a length of {}, found {}", expected, found));
}

void GraphReader::FailType(const TypeInfo& expected) const {
    Fail("expected " + expected.name);
}

void GraphReader::Fail(std::string_view reason) const {
    const auto where = place.record.empty() ? "its root" : fmt::format("{}.{}", place.record, place.member);
    throw Error(fmt::format("bad object stream at {}: {}", where, reason));
}

}  // namespace platform::nrbf
