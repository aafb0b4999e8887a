// Walks a record and all it holds into a stream. Records and strings stand where they are held. The
// format allows no array there, so arrays, and shared objects with them, are referred to by id and
// written afterwards.
#pragma once

#include <deque>
#include <functional>

#include "platform/nrbf/Shapes.h"
#include "platform/nrbf/StreamWriter.h"

namespace platform::nrbf {

// One writer serves one graph: Write can be called on an rvalue only and ends by moving the stream
// out.
class GraphWriter {
public:
    template <Record T>
    std::vector<std::uint8_t> Write(const T& root) && {
        PutObject(StreamWriter::ROOT_ID, root);
        // An object being put may postpone further ones. They join the back of the deque, which
        // leaves references to its front valid, so the entry is dropped only after its put
        // returns. A root holding a list of records with lists of their own gives the root, the
        // outer list with its records inline, then the inner lists in turn.
        for (; !postponed.empty(); postponed.pop_front()) postponed.front().put(postponed.front().id);
        return std::move(stream).Finish();
    }

private:
    struct Postponed {
        ObjectId id;
        std::function<void(ObjectId)> put;
    };

    template <class T>
    void PutValue(const T& value) {
        if constexpr (Primitive<T> || Enum<T>) {
            stream.Put(value);
        } else if constexpr (std::same_as<T, std::string>) {
            stream.PutString(value);
        } else if constexpr (Nullable<T>) {
            value ? PutPointee(value) : stream.PutNull();
        } else if constexpr (Array<T>) {
            stream.PutReference(Postpone(value));
        } else {
            PutObject(stream.NewId(), value);
        }
    }

    template <Nullable T>
    void PutPointee(const T& pointer) {
        if constexpr (Shared<T>) {
            // Keyed by address: the first pointer to an object postpones it, and later ones repeat
            // its id. Postpone only queues the object, so entry is still valid afterwards.
            const auto [entry, isNew] = sharedIds.try_emplace(pointer.get());
            if (isNew) entry->second = Postpone(*pointer);
            stream.PutReference(entry->second);
        } else {
            PutValue(*pointer);
        }
    }

    template <class T>
    ObjectId Postpone(const T& object) {
        // The object is held by reference until its turn comes, so it has to be part of the graph
        // given to Write and never a temporary.
        postponed.push_back({stream.NewId(), [this, &object](ObjectId id) { PutObject(id, object); }});
        return postponed.back().id;
    }

    // The opening call announces the number of values, and exactly that many must follow, a grid's
    // row by row.
    template <class T>
    void PutObject(ObjectId id, const T& object) {
        if constexpr (Grid<T>) {
            using Row = typename T::value_type;
            stream.BeginGrid(id, TypeOf<typename Row::value_type>(), object.size(), std::tuple_size_v<Row>);
            for (const Row& row : object) {
                for (const auto& cell : row) PutValue(cell);
            }
        } else if constexpr (Array<T>) {
            stream.BeginArray(id, TypeOf<typename T::value_type>(), object.size());
            for (const auto& element : object) PutValue(element);
        } else {
            stream.BeginRecord(id, ClassOf(object));
            VisitFields(object, [this](std::string_view, auto& field) { this->PutValue(field); });
        }
    }

    StreamWriter stream;
    std::deque<Postponed> postponed;
    std::unordered_map<const void*, ObjectId> sharedIds;
};

}  // namespace platform::nrbf
