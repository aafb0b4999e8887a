/*
 * Parses a stream once from front to back and leaves a flat table of values and a table of objects
 * that point into it. The constructor drives this: it checks the header, parses top-level objects
 * up to the end mark, then sorts them by id, which Find depends on. Records nest through
 * ParseValue, which calls ParseObject again one level deeper. Bytes are taken through Skip, which
 * checks the bounds and moves position, so the order of the calls is the layout of the stream.
 * Texts are views into the caller's bytes.
 */
#include "platform/nrbf/StreamIndex.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/nrbf/Error.h"

namespace platform::nrbf {

template <class T>
T StreamIndex::Take() {
    return NumberAt<T>(Skip(sizeof(T)));
}

StreamIndex::StreamIndex(std::span<const std::uint8_t> bytes) : bytes(bytes) {
    // Offsets are kept in 32 bits from here on, which rests on this limit.
    if (bytes.size() > MAX_STREAM_BYTES) Fail("it is too large");
    if (Take<RecordType>() != RecordType::SerializedStreamHeader) Fail("it has no header");
    rootId = Take<ObjectId>();
    // The header id, which StreamWriter writes as NO_HEADERS, is not looked at.
    Skip(sizeof(ObjectId));
    if (Take<std::int32_t>() != MAJOR_VERSION || Take<std::int32_t>() != MINOR_VERSION)
        Fail("unknown version");

    // Enough for a typical save. Growing by steps would take longer than the parsing.
    values.reserve(bytes.size() / 4);
    objects.reserve(bytes.size() / 48);
    for (auto type = TakeRecordType(); type != RecordType::MessageEnd; type = TakeRecordType())
        ParseObject(type, 1);
    if (position != bytes.size()) Fail("bytes follow its end");

    // Sorting brings equal ids together for the check below. Objects do not move after this, so
    // pointers from Find stay good.
    std::ranges::stable_sort(objects, {}, &Object::id);
    if (std::ranges::adjacent_find(objects, {}, &Object::id) != objects.end())
        Fail("two objects have one id");
}

const StreamIndex::Object* StreamIndex::Find(ObjectId id) const {
    const auto found = std::ranges::lower_bound(objects, id, {}, &Object::id);
    return found != objects.end() && found->id == id ? &*found : nullptr;
}

ObjectId StreamIndex::ParseObject(RecordType type, int depth) {
    // Bounds the recursion, which would otherwise go as deep as the stream nests its records.
    if (depth > MAX_DEPTH) Fail("it is nested too deeply");
    const auto id = Take<ObjectId>();
    switch (type) {
        case RecordType::BinaryObjectString: ParseString(id); return id;
        case RecordType::ClassWithMembersAndTypes: ParseRecord(id, ParseClass(id), depth); return id;
        case RecordType::ClassWithId: ParseRecord(id, ParseClassReference(), depth); return id;
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleString:
        case RecordType::BinaryArray: ParseArray(id, type, depth); return id;
        default: Fail(fmt::format("unexpected record type {}", static_cast<int>(type)));
    }
}

void StreamIndex::ParseString(ObjectId id) {
    const auto length = static_cast<std::uint32_t>(TakeText().size());
    // TakeText has already moved past the text. For 5 bytes starting at offset 30, position is 35
    // and first is 30.
    objects.push_back({id, Kind::String, position - length, length});
}

const StreamIndex::Class& StreamIndex::ParseClass(ObjectId id) {
    Class parsed{.name = TakeText()};
    const std::uint32_t count = TakeCount();
    if (count > MAX_MEMBERS) Fail("a record has too many members");
    parsed.memberNames.resize(count);
    for (auto& name : parsed.memberNames) name = TakeText();
    // The kinds stand together ahead of all details, so they are skipped as one block and each
    // detail is then taken from behind it. For an Int32 and a String member, that is two kinds
    // followed by one byte of detail.
    for (const auto kind : bytes.subspan(Skip(count), count)) {
        parsed.memberTypes.push_back(ParseTypeDetail(BinaryType{kind}));
    }
    Skip(sizeof(ObjectId));  // The library.
    // Records point to their class, which a std::map allows, since its elements stay put as it
    // grows. The key is the id of the first record of the class.
    const auto [entry, isNew] = classes.try_emplace(id, std::move(parsed));
    if (!isNew) Fail("two objects have one id");
    return entry->second;
}

const StreamIndex::Class& StreamIndex::ParseClassReference() {
    // Only classes described earlier in the stream can be found, as there is a single pass.
    const auto found = classes.find(Take<ObjectId>());
    if (found == classes.end()) Fail("a record's class was never described");
    return found->second;
}

void StreamIndex::ParseRecord(ObjectId id, const Class& recordClass, int depth) {
    const auto count = static_cast<std::uint32_t>(recordClass.memberTypes.size());
    // All slots are reserved before any member is parsed, so they stay in one run. With 10 values
    // so far, three members get slots 10 to 12, and a record nested in one of them starts at 13.
    std::uint32_t slot = ReserveValues(count);
    objects.push_back({id, Kind::Record, slot, count, 0, &recordClass});
    // Parsing a member may reallocate values. The right side of an assignment is evaluated first,
    // so the slot is looked up after that; a reference taken beforehand would dangle.
    for (const PrimitiveType type : recordClass.memberTypes) values[slot++] = ParseValue(type, depth);
}

void StreamIndex::ParseArray(ObjectId id, RecordType type, int depth) {
    bool isGrid = false;
    if (type == RecordType::BinaryArray) {
        const auto shape = Take<ArrayType>();
        isGrid = shape == ArrayType::Rectangular;
        // Single and jagged arrays must have one dimension, rectangular ones two.
        if (shape > ArrayType::Rectangular || TakeCount() != (isGrid ? 2 : 1)) Fail("unexpected array shape");
    }
    const std::uint32_t rows = isGrid ? TakeCount() : 1;
    // Multiplied in 64 bits: 65536 rows of 65536 would wrap to 0 in 32 bits and pass for an empty
    // grid.
    const std::uint64_t count = std::uint64_t{rows} * TakeCount();

    auto element = PrimitiveType::None;
    if (type == RecordType::ArraySinglePrimitive) element = ParseTypeDetail(BinaryType::Primitive);
    if (type == RecordType::BinaryArray) element = ParseTypeDetail(Take<BinaryType>());

    const std::uint32_t first = ReserveValues(count);
    objects.push_back(
        {id, isGrid ? Kind::Grid : Kind::Array, first, static_cast<std::uint32_t>(count), rows});
    for (std::size_t i = 0; i < count; ++i) values[first + i] = ParseValue(element, depth);
}

// Returns None for a type whose values are records of their own, which say what they are.
PrimitiveType StreamIndex::ParseTypeDetail(BinaryType kind) {
    switch (kind) {
        case BinaryType::Primitive: {
            const auto primitive = Take<PrimitiveType>();
            // None would make ParseValue expect a record where a number stands.
            if (primitive == PrimitiveType::None) Fail("unexpected primitive type");
            return primitive;
        }
        case BinaryType::PrimitiveArray: Skip(sizeof(PrimitiveType)); return PrimitiveType::None;
        case BinaryType::Class:
            TakeText();
            Skip(sizeof(ObjectId));
            return PrimitiveType::None;
        case BinaryType::String:
        case BinaryType::StringArray: return PrimitiveType::None;
    }
    Fail("unexpected member type");
}

// A number is only located, not read. An object written in place is parsed and then returned as
// its id, so it looks the same as a reference to one.
StreamIndex::Value StreamIndex::ParseValue(PrimitiveType primitive, int depth) {
    if (primitive != PrimitiveType::None) {
        return {.primitive = primitive, .place = static_cast<std::int32_t>(Skip(SizeOf(primitive)))};
    }
    const RecordType type = TakeRecordType();
    if (type == RecordType::ObjectNull) return {.isNull = true};
    return {.place = type == RecordType::MemberReference ? Take<ObjectId>() : ParseObject(type, depth + 1)};
}

// Since each call passes the check below, values never outnumber the bytes and the subtraction
// cannot wrap. With 400 values in a stream of 1000 bytes, 600 more are accepted and 601 are not.
std::uint32_t StreamIndex::ReserveValues(std::uint64_t count) {
    // Every value takes a byte at least, so a false length is found out before it costs memory.
    if (count > bytes.size() - values.size()) Fail("it announces more values than it holds");
    const auto first = static_cast<std::uint32_t>(values.size());
    values.resize(first + count);
    return first;
}

// Passes over library records: classes are told apart by their names alone.
RecordType StreamIndex::TakeRecordType() {
    auto type = Take<RecordType>();
    for (; type == RecordType::BinaryLibrary; type = Take<RecordType>()) {
        Skip(sizeof(ObjectId));
        TakeText();
    }
    return type;
}

std::uint32_t StreamIndex::TakeCount() {
    const auto count = Take<std::int32_t>();
    // Returned unsigned, -1 would turn into 4294967295.
    if (count < 0) Fail("a count is negative");
    return count;
}

std::string_view StreamIndex::TakeText() {
    constexpr int LENGTH_BITS = 35;
    std::uint64_t length = 0;
    // Five bytes of seven bits at most, lowest first; a byte below 0x80 is the last. 0xC8 0x01
    // gives 72 + 128 = 200.
    for (int shift = 0; shift < LENGTH_BITS; shift += 7) {
        const std::uint64_t byte = Take<std::uint8_t>();
        length |= (byte & 0x7F) << shift;
        if (byte < 0x80) return TextAt(Skip(length), length);
    }
    Fail("a text's length is malformed");
}

std::uint32_t StreamIndex::Skip(std::size_t count) {
    // Compared by subtraction because position + count could wrap for a huge count, while position
    // never exceeds the size.
    if (count > bytes.size() - position) Fail("it is cut short");
    position += count;
    return position - count;
}

std::size_t StreamIndex::SizeOf(PrimitiveType primitive) const {
    if (primitive == PrimitiveType::Int32 || primitive == PrimitiveType::Single) return 4;
    if (primitive == PrimitiveType::Int64) return 8;
    if (primitive == PrimitiveType::Boolean) return 1;
    Fail("unexpected primitive type");
}

// Makes no check of its own: the range must be one that Skip has passed.
std::string_view StreamIndex::TextAt(std::size_t offset, std::size_t length) const {
    return {reinterpret_cast<const char*>(bytes.data()) + offset, length};
}

void StreamIndex::Fail(std::string_view reason) const {
    // The position is where reading stopped, so it lies behind the faulty item, and at the
    // stream's end for a repeated id.
    throw Error(fmt::format("bad object stream at byte {}: {}", position, reason));
}

}  // namespace platform::nrbf
