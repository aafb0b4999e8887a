// Request parameters as a dictionary and as text. Requests are signed over this text, so its order and
// its form are exact. The templates take an OrderedDictionary or any standard map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedDictionary.h"

namespace game {
using StringDictionary = OrderedDictionary<std::string, std::string>;
}

namespace game::VrCodeBase::Extension {

// "a=1&b=2", with nothing escaped.
std::string ToRequestParam(const StringDictionary& dic);
// The result is sorted, and a value ends at a second "=". Throws std::invalid_argument for a piece
// without "=" and for a key that appears twice.
StringDictionary RequestUrlToDic(std::string_view text);

// By the keys' UTF-16 code units, as the server sorts them.
StringDictionary SortAsc(const StringDictionary& dic);
StringDictionary SortDesc(const StringDictionary& dic);

template <class Map>
Map Clone(const Map& dic) {
    return dic;
}

template <class Map>
Map& TryAddOrReplace(Map& dic, typename Map::key_type key, typename Map::mapped_type value) {
    dic.insert_or_assign(std::move(key), std::move(value));
    return dic;
}

template <class Map>
Map& TryAdd(Map& dic, typename Map::key_type key, typename Map::mapped_type value) {
    return dic.contains(key) ? dic : TryAddOrReplace(dic, std::move(key), std::move(value));
}

// The type's default when the key is absent.
template <class Map>
typename Map::mapped_type TryGetValue(const Map& dic, const typename Map::key_type& key) {
    const auto entry = dic.find(key);
    return entry == dic.end() ? typename Map::mapped_type() : entry->second;
}

template <class Map>
std::vector<typename Map::key_type> GetKeyFromValue(const Map& dic, const typename Map::mapped_type& wanted) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : dic) {
        if (value == wanted) keys.push_back(key);
    }
    return keys;
}

}  // namespace game::VrCodeBase::Extension
