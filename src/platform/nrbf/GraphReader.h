// Fills a record and all it holds from a stream. The C++ types lead and the stream has to fit them,
// so it cannot choose what is built. Each record and array of the stream is built once at most, and
// all memory is counted, so references cannot blow a small stream up into a large graph.
#pragma once

#include <any>

#include "platform/nrbf/Shapes.h"
#include "platform/nrbf/StreamIndex.h"

namespace platform::nrbf {

class GraphReader {
public:
    explicit GraphReader(std::span<const std::uint8_t> bytes);

    // Callable on an rvalue only, so the memory budget and the table of shared objects serve a
    // single graph. The root starts from its defaults and is then read like any reference, since
    // Root gives a value that holds just an id.
    template <Record T>
    T Read() && {
        T root{};
        Get(index.Root(), root);
        return root;
    }

private:
    using Value = StreamIndex::Value;
    using Object = StreamIndex::Object;
    using Kind = StreamIndex::Kind;

    enum class Progress : std::uint8_t { Untouched, Building, Built };

    // The member being read, for error messages.
    struct Place {
        std::string_view record;
        std::string_view member;
    };

    template <class T>
    void Get(Value value, T& target) {
        if constexpr (Primitive<T> || Enum<T>) {
            using Stored = std::conditional_t<std::same_as<T, bool>, std::uint8_t, T>;
            // An enum travels as Int32, so that is what it has to meet here. A reference or a null
            // has no primitive type and fails before its id could be used as an offset.
            if (value.primitive != (Enum<T> ? PrimitiveType::Int32 : PRIMITIVE_TYPE<T>))
                FailType(TypeOf<T>());
            // A bool is fetched as a byte and then cast, because a bool must not be given other
            // bytes than its own two. A byte of 2 becomes true.
            target = static_cast<T>(index.NumberAt<Stored>(value.place));
        } else if constexpr (std::same_as<T, std::string>) {
            const Object& string = Resolve(value, Kind::String, TypeOf<T>());
            Spend(string.count);
            target = index.TextOf(string);
        } else if constexpr (Nullable<T>) {
            // A null in the stream thus also clears a value that the field held by default.
            target.reset();
            if (!value.isNull) GetPointee(value, target);
        } else {
            // Grid is tested before Array because a grid satisfies both.
            const Object& object = Resolve(value,
                                           Grid<T>    ? Kind::Grid
                                           : Array<T> ? Kind::Array
                                                      : Kind::Record,
                                           TypeOf<T>());
            Enter(object);
            Fill(object, target);
            Leave(object);
        }
    }

    template <class T>
    void GetPointee(Value value, std::optional<T>& target) {
        target.emplace();
        Get(value, *target);
    }

    template <class T>
    void GetPointee(Value value, std::unique_ptr<T>& target) {
        Spend(sizeof(T));
        target = std::make_unique<T>();
        Get(value, *target);
    }

    template <class T>
    void GetPointee(Value value, std::shared_ptr<T>& target) {
        // A primitive's place is an offset and not an id, so it must not become a key of shared.
        if (value.primitive != PrimitiveType::None) FailType(TypeOf<T>());
        // Inner objects may add entries while this one is read. A std::map does not move its
        // elements, so the reference stays valid until the assignment at the end.
        std::any& known = shared[value.place];
        if (const auto* same = std::any_cast<std::shared_ptr<T>>(&known)) {
            target = *same;
            return;
        }
        Spend(sizeof(T));
        target = std::make_shared<T>();
        Get(value, *target);
        // Stored only once the object is complete, so that no other field is handed a half-filled
        // one.
        known = target;
    }

    template <Record T>
    void Fill(const Object& object, T& record) {
        const auto& names = object.recordClass->memberNames;
        const auto values = index.ValuesOf(object);
        // Records inside this one overwrite place, so it is put back at the end and errors in
        // later fields name the right record.
        const Place outer = place;
        place.record = TypeOf<T>().name;
        // The index at which the next name is expected. If the stream has a, b, c and the record
        // a, x, b, then a matches at 0, x is not found and leaves next at 1, and b matches at 1
        // without a search.
        std::size_t next = 0;
        VisitFields(record, [&](std::string_view name, auto& field) {
            // Unless the fields have changed since the stream was written, it is the next member.
            const std::size_t at =
                next < names.size() && names[next] == name ? next : FindMember(object, name);
            if (at == names.size()) return;
            next = at + 1;
            place.member = name;
            Get(values[at], field);
        });
        place = outer;
    }

    template <FixedArray T>
    void Fill(const Object& object, T& array) {
        // The pointer moves on without a bounds check, so the lengths have to be compared before
        // the loops run.
        const Value* value = index.ValuesOf(object).data();
        if constexpr (Grid<T>) {
            // The total alone would not do: a grid of 3 rows by 4 and one of 2 rows by 6 both hold
            // 12 values.
            CheckLength(object.gridRows, array.size());
            CheckLength(object.count, array.size() * std::tuple_size_v<typename T::value_type>);
            for (auto& row : array) {
                for (auto& cell : row) Get(*value++, cell);
            }
        } else {
            CheckLength(object.count, array.size());
            for (auto& element : array) Get(*value++, element);
        }
    }

    template <class T>
    void Fill(const Object& object, std::vector<T>& list) {
        // Charged before the reserve, so that a list beyond the budget is refused before it takes
        // memory.
        Spend(object.count * sizeof(T));
        list.clear();
        list.reserve(object.count);
        for (const Value value : index.ValuesOf(object)) {
            // Read into a local, since an element of std::vector<bool> cannot be bound to a bool
            // reference.
            T element{};
            Get(value, element);
            list.push_back(std::move(element));
        }
    }

    template <Dictionary T>
    void Fill(const Object& object, T& dictionary) {
        Spend(object.count * sizeof(typename T::value_type));
        dictionary.clear();
        for (const Value value : index.ValuesOf(object)) {
            // The map's own value_type has a const key, which could not be filled in, so the entry
            // is read as a pair with a plain key.
            std::pair<typename T::key_type, typename T::mapped_type> entry;
            Get(value, entry);
            if (!dictionary.insert(std::move(entry)).second) Fail("a key appears twice");
        }
    }

    const Object& Resolve(Value value, Kind kind, const TypeInfo& type) const;
    // Returns the number of members when none has that name.
    static std::size_t FindMember(const Object& record, std::string_view name);
    void Enter(const Object& object);
    void Leave(const Object& object);
    Progress& ProgressOf(const Object& object);
    void Spend(std::size_t bytes);
    void CheckLength(std::size_t found, std::size_t expected) const;
    [[noreturn]] void FailType(const TypeInfo& expected) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    StreamIndex index;
    std::vector<Progress> progress;
    std::map<ObjectId, std::any> shared;
    std::size_t bytesLeft = MAX_BUILT_BYTES;
    int depth = 0;
    Place place;
};

}  // namespace platform::nrbf
