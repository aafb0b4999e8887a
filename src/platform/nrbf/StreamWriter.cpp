/*
 * Lays out the records of a stream one after the other in a growing buffer. The constructor writes
 * the header and the library, a Begin call opens a record or array, and the caller then puts
 * exactly the values it announced. Finish closes the stream and hands the buffer over. The order
 * of fields in each method has to match the order in which StreamIndex takes them.
 */
#include "platform/nrbf/StreamWriter.h"

#include <algorithm>

#include "platform/nrbf/Error.h"

namespace platform::nrbf {
namespace {

constexpr ObjectId NO_HEADERS = -1;
constexpr std::string_view LIBRARY_NAME = "Idlewild";

// A count too large for this ends in Grow's error before the stream is finished.
std::int32_t Count(std::size_t count) {
    return static_cast<std::int32_t>(count);
}

}  // namespace

StreamWriter::StreamWriter() {
    Put(RecordType::SerializedStreamHeader, ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
    Put(RecordType::BinaryLibrary, LIBRARY_ID);
    PutText(LIBRARY_NAME);
}

void StreamWriter::BeginRecord(ObjectId id, const ClassInfo& info) {
    // The key is the address of the ClassInfo, so a class must always be passed as the same
    // object, as ClassOf does. If records 5, 8 and 9 share a class, 5 carries the description, and
    // 8 and 9 only name 5.
    const auto [first, isNew] = firstOfClass.try_emplace(&info, id);
    if (!isNew) return Put(RecordType::ClassWithId, id, first->second);
    Put(RecordType::ClassWithMembersAndTypes, id);
    PutText(info.name);
    Put(Count(info.members.size()));
    for (const auto& member : info.members) PutText(member.name);
    // Kinds and details go in separate loops because ParseClass expects all kinds before the first
    // detail.
    for (const auto& member : info.members) Put(member.type.kind);
    for (const auto& member : info.members) PutTypeDetail(member.type);
    Put(LIBRARY_ID);
}

void StreamWriter::BeginArray(ObjectId id, const TypeInfo& element, std::size_t length) {
    if (element.kind == BinaryType::Primitive) {
        Put(RecordType::ArraySinglePrimitive, id, Count(length), element.primitive);
    } else if (element.kind == BinaryType::String) {
        Put(RecordType::ArraySingleString, id, Count(length));
    } else {
        // A name ending in a bracket, such as "Int32[]" or "Int32[,]", means that the elements are
        // arrays themselves.
        const auto shape = element.name.ends_with(']') ? ArrayType::Jagged : ArrayType::Single;
        Put(RecordType::BinaryArray, id, shape, Count(1), Count(length), element.kind);
        PutTypeDetail(element);
    }
}

void StreamWriter::BeginGrid(ObjectId id, const TypeInfo& element, std::size_t rows, std::size_t columns) {
    Put(RecordType::BinaryArray, id, ArrayType::Rectangular, Count(2), Count(rows), Count(columns),
        element.kind);
    PutTypeDetail(element);
}

void StreamWriter::PutString(std::string_view text) {
    // Even a string that nothing refers to needs an id of its own, as StreamIndex refuses repeated
    // ids.
    Put(RecordType::BinaryObjectString, NewId());
    PutText(text);
}

void StreamWriter::PutReference(ObjectId id) {
    Put(RecordType::MemberReference, id);
}

std::vector<std::uint8_t> StreamWriter::Finish() && {
    Put(RecordType::MessageEnd);
    // Grow leaves spare room at the end, which StreamIndex would report as bytes after the end
    // mark.
    bytes.resize(used);
    return std::move(bytes);
}

void StreamWriter::Grow(std::size_t count) {
    // The reader would refuse it, and it must not take the place of a save that can be read.
    if (used + count > MAX_STREAM_BYTES) throw Error("the object stream would be too large");
    // Doubling keeps the number of reallocations low: with 900 bytes used and 100 wanted, the
    // buffer becomes 2000. The cap still leaves enough room, because the sum was checked against
    // it above.
    bytes.resize(std::min(2 * (used + count), MAX_STREAM_BYTES));
}

// The length comes first, seven bits to a byte, lowest first.
void StreamWriter::PutText(std::string_view text) {
    std::size_t length = text.size();
    // The cast keeps the low eight bits, and the top one says that more follows. A length of 300
    // gives 0xAC, then 0x02.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    std::ranges::copy(text, Extend(text.size()));
}

void StreamWriter::PutTypeDetail(const TypeInfo& type) {
    // Holds for arrays of primitives as well as for single ones. Strings and arrays of strings
    // have no detail, and ParseTypeDetail reads none for them.
    if (type.primitive != PrimitiveType::None) Put(type.primitive);
    if (type.kind != BinaryType::Class) return;
    PutText(type.name);
    Put(LIBRARY_ID);
}

}  // namespace platform::nrbf
