// Checks a stream's structure and notes where each object and value lies, so that references can be
// followed in any order. It builds nothing that the stream names, and its own size is in proportion
// to the stream's. It knows the kinds of record that StreamWriter writes and refuses the others.
#pragma once

#include <cstring>
#include <map>
#include <span>
#include <string_view>

#include "platform/nrbf/Format.h"

namespace platform::nrbf {

class StreamIndex {
public:
    struct Value {
        // None for a reference and for null.
        PrimitiveType primitive = PrimitiveType::None;
        bool isNull = false;
        // A primitive's offset in the stream, or the id of the object referred to.
        std::int32_t place = 0;
    };

    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<PrimitiveType> memberTypes;
    };

    enum class Kind : std::uint8_t { String, Record, Array, Grid };

    struct Object {
        ObjectId id;
        Kind kind;
        // A range of the stream's bytes for a string, and of the values for the other kinds.
        std::uint32_t first;
        std::uint32_t count;
        std::uint32_t gridRows = 0;
        const Class* recordClass = nullptr;
    };

    // The bytes must outlive the index.
    explicit StreamIndex(std::span<const std::uint8_t> bytes);
    StreamIndex(const StreamIndex&) = delete;
    StreamIndex& operator=(const StreamIndex&) = delete;

    Value Root() const { return {.place = rootId}; }
    std::span<const Object> Objects() const { return objects; }
    // Null when no object has that id.
    const Object* Find(ObjectId id) const;

    std::span<const Value> ValuesOf(const Object& object) const {
        return std::span(values).subspan(object.first, object.count);
    }
    std::string_view TextOf(const Object& string) const { return TextAt(string.first, string.count); }

    template <class T>
    T NumberAt(std::size_t offset) const {
        T number;
        std::memcpy(&number, bytes.data() + offset, sizeof number);
        return number;
    }

private:
    ObjectId ParseObject(RecordType type, int depth);
    void ParseString(ObjectId id);
    const Class& ParseClass(ObjectId id);
    const Class& ParseClassReference();
    void ParseRecord(ObjectId id, const Class& recordClass, int depth);
    void ParseArray(ObjectId id, RecordType type, int depth);
    PrimitiveType ParseTypeDetail(BinaryType kind);
    Value ParseValue(PrimitiveType primitive, int depth);
    std::uint32_t ReserveValues(std::uint64_t count);

    template <class T>
    T Take();
    RecordType TakeRecordType();
    std::uint32_t TakeCount();
    std::string_view TakeText();
    // Returns the offset of the first byte skipped.
    std::uint32_t Skip(std::size_t count);
    std::size_t SizeOf(PrimitiveType primitive) const;
    std::string_view TextAt(std::size_t offset, std::size_t length) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    std::span<const std::uint8_t> bytes;
    std::uint32_t position = 0;
    ObjectId rootId = 0;
    std::map<ObjectId, Class> classes;
    // Sorted by id once parsed. A hash table could be slowed to a crawl by well-chosen ids.
    std::vector<Object> objects;
    std::vector<Value> values;
};

}  // namespace platform::nrbf
