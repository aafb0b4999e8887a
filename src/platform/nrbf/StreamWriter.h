// Puts the format's records into bytes. After a Begin call come the values of that object's members
// or elements, in order.
#pragma once

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "platform/nrbf/Format.h"

namespace platform::nrbf {

class StreamWriter {
public:
    static constexpr ObjectId ROOT_ID = 1;

    StreamWriter();

    ObjectId NewId() { return ++lastId; }

    // The class is known by its address, and is described in the stream at its first use only.
    void BeginRecord(ObjectId id, const ClassInfo& info);
    void BeginArray(ObjectId id, const TypeInfo& element, std::size_t length);
    void BeginGrid(ObjectId id, const TypeInfo& element, std::size_t rows, std::size_t columns);

    void PutString(std::string_view text);
    void PutReference(ObjectId id);
    void PutNull() { Put(RecordType::ObjectNull); }

    // Numbers and codes, with nothing before or between them.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (std::memcpy(Extend(sizeof numbers), &numbers, sizeof numbers), ...);
    }

    std::vector<std::uint8_t> Finish() &&;

private:
    static constexpr ObjectId LIBRARY_ID = 2;

    std::uint8_t* Extend(std::size_t count) {
        if (count > bytes.size() - used) Grow(count);
        used += count;
        return bytes.data() + used - count;
    }
    void Grow(std::size_t count);
    void PutText(std::string_view text);
    void PutTypeDetail(const TypeInfo& type);

    std::vector<std::uint8_t> bytes;
    std::size_t used = 0;
    ObjectId lastId = LIBRARY_ID;
    std::unordered_map<const ClassInfo*, ObjectId> firstOfClass;
};

}  // namespace platform::nrbf
