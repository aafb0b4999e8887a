// The C++ types that a stream can carry, sorted into shapes, and the type that each is declared as
// in the stream. Lists and dictionaries travel as plain arrays, a dictionary's entries as pairs.
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/nrbf/Format.h"

namespace platform::nrbf {

// True when T is made from the given template. A const type does not match, so const has to be
// stripped first. The template may take only type parameters, which is why std::array, with its
// size, has FixedArray instead.
template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS_A<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr PrimitiveType PRIMITIVE_TYPE = std::same_as<T, bool>           ? PrimitiveType::Boolean
                                                : std::same_as<T, std::int32_t> ? PrimitiveType::Int32
                                                : std::same_as<T, std::int64_t> ? PrimitiveType::Int64
                                                : std::same_as<T, float>        ? PrimitiveType::Single
                                                                                : PrimitiveType::None;

template <class T>
concept Primitive = PRIMITIVE_TYPE<T>
!= PrimitiveType::None;

// Only an enum with a fixed underlying type can hold whatever number a damaged stream has.
template <class T>
concept Enum = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, std::int32_t> && requires {
    T{0};
};

template <class T>
concept Shared = IS_A<T, std::shared_ptr>;

template <class T>
concept Nullable = Shared<T> || IS_A<T, std::unique_ptr> || IS_A<T, std::optional>;

template <class T>
concept Pair = IS_A<T, std::pair>;

template <class T>
concept Record = Pair<T> || requires {
    T::TYPE_NAME;
};

// A type without a value_type or a tuple_size makes this false rather than an error, so it can be
// asked of any type.
template <class T>
concept FixedArray = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <class T>
concept Grid = FixedArray<T> && FixedArray<typename T::value_type>;

template <class T>
concept Dictionary = IS_A<T, std::map>;

template <class T>
concept Array = FixedArray<T> || Dictionary<T> || IS_A<T, std::vector>;

template <Nullable T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<T>())>;

// Shows each field to the visitor with its name, in a fixed order. The writer relies on ClassOf
// and PutObject seeing the same order, as the stream pairs names with values by position. T may be
// const, as it is when writing.
template <class T, class Visitor>
void VisitFields(T& record, Visitor visit) {
    if constexpr (Pair<std::remove_const_t<T>>) {
        visit("Key", record.first);
        visit("Value", record.second);
    } else {
        T::Fields(record, visit);
    }
}

TypeInfo PrimitiveTypeInfo(PrimitiveType primitive);
TypeInfo ArrayTypeInfo(const TypeInfo& element);
TypeInfo PairTypeInfo(const TypeInfo& key, const TypeInfo& value);

// Declared ahead because Describe and TypeOf call each other for nested types.
template <class T>
const TypeInfo& TypeOf();

// The order of the cases matters: a grid is also an Array, and a pair is also a Record but has no
// TYPE_NAME. A std::map<int, std::string> is an array of its pairs and is named
// "PairOfInt32AndString[]".
template <class T>
TypeInfo Describe() {
    if constexpr (Primitive<T>) {
        return PrimitiveTypeInfo(PRIMITIVE_TYPE<T>);
    } else if constexpr (Enum<T>) {
        return PrimitiveTypeInfo(PrimitiveType::Int32);
    } else if constexpr (std::same_as<T, std::string>) {
        return {BinaryType::String, "String"};
    } else if constexpr (Nullable<T>) {
        static_assert(!Primitive<Pointee<T>> && !Enum<Pointee<T>>, "a number cannot be null");
        // PutPointee postpones what is shared, and PutObject can write only records and arrays.
        static_assert(!Shared<T> || Record<Pointee<T>> || Array<Pointee<T>>,
                      "only records and arrays are shared");
        // The declared type is that of the value pointed to, so making a field optional does not
        // change it.
        return TypeOf<Pointee<T>>();
    } else if constexpr (Grid<T>) {
        return {BinaryType::Class, TypeOf<typename T::value_type::value_type>().name + "[,]"};
    } else if constexpr (Array<T>) {
        return ArrayTypeInfo(TypeOf<typename T::value_type>());
    } else if constexpr (Pair<T>) {
        return PairTypeInfo(TypeOf<typename T::first_type>(), TypeOf<typename T::second_type>());
    } else {
        static_assert(Record<T>, "a stream cannot carry this type");
        // Only the name is used and no field is visited, so a record may hold a list of its own
        // type without this recursing.
        return {BinaryType::Class, std::string(T::TYPE_NAME)};
    }
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo TYPE = Describe<std::remove_cvref_t<T>>();
    return TYPE;
}

// One object for each type, whichever record of it is given.
template <Record T>
const ClassInfo& ClassOf(const T& record) {
    // Its address is the identity by which StreamWriter knows a class again. The record lends its
    // fields' names and types, not their values, so the first one given serves for all.
    static const ClassInfo CLASS = [&] {
        ClassInfo info{TypeOf<T>().name};
        VisitFields(record, [&]<class Field>(std::string_view name, Field&) {
            info.members.push_back({std::string(name), TypeOf<Field>()});
        });
        return info;
    }();
    return CLASS;
}

}  // namespace platform::nrbf
