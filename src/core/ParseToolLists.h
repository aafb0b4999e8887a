// Lists nested to any depth as text, and back, with one separator character for each level.
#pragma once

#include <spdlog/spdlog.h>

#include <concepts>
#include <optional>
#include <stdexcept>

#include "core/ParseToolText.h"
#include "core/Split.h"
#include "engine/base/TypeName.h"

namespace game::ParseTool {

// Logs and returns nothing for a type that has no parser here.
template <class T>
std::optional<T> String2SingleObject(std::string_view text) {
    if constexpr (std::same_as<T, int>) {
        return GetInt(text);
    } else if constexpr (std::same_as<T, float>) {
        return GetFloat(text);
    } else if constexpr (std::same_as<T, bool>) {
        return GetBool(text);
    } else if constexpr (std::same_as<T, std::string>) {
        return GetString(text);
    } else if constexpr (std::same_as<T, engine::Vec2>) {
        return String2Vector2(text);
    } else if constexpr (std::same_as<T, engine::Vec3>) {
        return String2Vector3(text);
    } else {
        spdlog::error("不支持的数据类型：{} value:{}", engine::TypeName(typeid(T)), text);
        return std::nullopt;
    }
}

namespace detail {

template <class T, std::size_t DEPTH>
struct Nested {
    using Type = std::vector<typename Nested<T, DEPTH - 1>::Type>;
};
template <class T>
struct Nested<T, 0> {
    using Type = T;
};

template <class T>
std::string Print(const T& value, std::string_view) {
    return SingleData2String(value);
}

template <class T>
std::string Print(const std::vector<T>& list, std::string_view separators) {
    if (separators.empty()) throw std::invalid_argument("a level of the list has no separator");
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += separators.front();
        text += Print(list[i], separators.substr(1));
    }
    return text;
}

}  // namespace detail

// T inside DEPTH levels of std::vector.
template <class T, std::size_t DEPTH>
using CreateInterleavedType = typename detail::Nested<T, DEPTH>::Type;

// The separators go from the outermost level inwards. A value that does not parse is logged, and leaves
// the type's default in its place.
template <class T, std::size_t DEPTH>
CreateInterleavedType<T, DEPTH> CreateInterleavedArray(std::string_view text, std::string_view separators) {
    static_assert(DEPTH > 0);
    if (separators.size() < DEPTH) throw std::invalid_argument("a level of the list has no separator");
    if (text.empty()) return {};
    const auto pieces = Split(text, separators.substr(0, 1));
    CreateInterleavedType<T, DEPTH> list(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if constexpr (DEPTH > 1) {
            list[i] = CreateInterleavedArray<T, DEPTH - 1>(pieces[i], separators.substr(1));
        } else {
            try {
                list[i] = String2SingleObject<T>(pieces[i]).value_or(T());
            } catch (const std::invalid_argument& cause) {
                spdlog::error("{} instance.Length:{} childValue.GetType():{}", cause.what(), list.size(),
                              engine::TypeName(typeid(T)));
            }
        }
    }
    return list;
}

// "|" parts the outermost level, and the given separators those within it.
template <class T>
std::string Array2String(const std::vector<T>& list, std::string_view innerSeparators = "") {
    return detail::Print(list, std::string("|").append(innerSeparators));
}

// The same for a list that may be missing.
template <class T>
std::string ArrayObject2String(const std::vector<T>* list, std::string_view innerSeparators = "") {
    return list ? Array2String(*list, innerSeparators) : "null";
}

}  // namespace game::ParseTool
