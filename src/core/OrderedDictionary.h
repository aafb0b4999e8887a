// A small dictionary that lists its entries in the order in which their keys were first added. Its
// operations mean what std::map's do, but each looks through all the entries, and adding one
// invalidates iterators and references.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

template <class Key, class Value>
class OrderedDictionary {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    // Read-only, so that no key can be changed into another's twin.
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) Add(key, value);
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    const_iterator find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("the dictionary has no such key");
        return entry->second;
    }

    // Throws when the key is there already.
    void Add(Key key, Value value) {
        if (contains(key)) throw std::invalid_argument("a key appears twice");
        entries.emplace_back(std::move(key), std::move(value));
    }
    // A replaced entry keeps its place.
    void insert_or_assign(Key key, Value value) {
        const auto entry = std::ranges::find(entries, key, &value_type::first);
        if (entry == entries.end()) {
            entries.emplace_back(std::move(key), std::move(value));
        } else {
            entry->second = std::move(value);
        }
    }

    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace game
