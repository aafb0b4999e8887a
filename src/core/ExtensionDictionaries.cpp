/*
 * Turns request parameters into text and back, and sorts them by key. Parsing ends in SortAsc, so
 * "b=2&a=1" comes back from ToRequestParam as "a=1&b=2". Both sorts share one helper and differ
 * only in the comparison they hand it.
 */
#include "core/ExtensionDictionaries.h"

#include <functional>

#include "core/Split.h"
#include "engine/base/Strings.h"

namespace game::VrCodeBase::Extension {
namespace {

// UTF-8's byte order differs: in UTF-16 a character past U+FFFF comes before U+E000.
std::u16string Utf16Key(const StringDictionary::value_type& entry) {
    return engine::ToUtf16(entry.first);
}

template <class Order>
StringDictionary Sorted(const StringDictionary& dic, Order order) {
    // Sorts a copy and adds its entries to a new dictionary in that order, which leaves the
    // argument as it was.
    std::vector entries(dic.begin(), dic.end());
    std::ranges::stable_sort(entries, order, Utf16Key);
    StringDictionary sorted;
    for (auto& [key, value] : entries) sorted.Add(std::move(key), std::move(value));
    return sorted;
}

}  // namespace

std::string ToRequestParam(const StringDictionary& dic) {
    std::string text;
    for (const auto& [key, value] : dic) text.append(key).append("=").append(value).append("&");
    // Drops the "&" after the last pair. An empty dictionary has none to drop.
    if (!text.empty()) text.pop_back();
    return text;
}

StringDictionary RequestUrlToDic(std::string_view text) {
    StringDictionary dic;
    for (const std::string_view piece : Split(text, "&")) {
        const auto parts = Split(piece, "=");
        // The piece is not quoted, as it may be a token.
        if (parts.size() < 2) throw std::invalid_argument("a request parameter has no \"=\"");
        dic.Add(std::string(parts[0]), std::string(parts[1]));
    }
    return SortAsc(dic);
}

StringDictionary SortAsc(const StringDictionary& dic) {
    return Sorted(dic, std::less());
}

StringDictionary SortDesc(const StringDictionary& dic) {
    return Sorted(dic, std::greater());
}

}  // namespace game::VrCodeBase::Extension
