/*
 * Builds the type descriptions that a stream declares for numbers, arrays and pairs. Names are
 * composed from the names of the parts, so the description of a nested type follows from those of
 * its elements. The templates in Shapes.h call these functions from the inside out.
 */
#include "platform/nrbf/Shapes.h"

namespace platform::nrbf {
namespace {

// Brackets and commas have a meaning in a type's name, so a pair's name spells them out.
std::string AsWord(std::string_view typeName) {
    if (typeName.ends_with("[]")) return "ArrayOf" + AsWord(typeName.substr(0, typeName.size() - 2));
    if (typeName.ends_with("[,]")) return "GridOf" + AsWord(typeName.substr(0, typeName.size() - 3));
    return std::string(typeName);
}

}  // namespace

TypeInfo PrimitiveTypeInfo(PrimitiveType primitive) {
    static const std::map<PrimitiveType, std::string> NAMES = {{PrimitiveType::Boolean, "Boolean"},
                                                               {PrimitiveType::Int32, "Int32"},
                                                               {PrimitiveType::Int64, "Int64"},
                                                               {PrimitiveType::Single, "Single"}};
    return {BinaryType::Primitive, NAMES.at(primitive), primitive};
}

TypeInfo ArrayTypeInfo(const TypeInfo& element) {
    const std::string name = element.name + "[]";
    // The element's primitive type is kept, because PutTypeDetail writes it after the kind. An
    // array of arrays is a Class.
    if (element.kind == BinaryType::Primitive) return {BinaryType::PrimitiveArray, name, element.primitive};
    return {element.kind == BinaryType::String ? BinaryType::StringArray : BinaryType::Class, name};
}

TypeInfo PairTypeInfo(const TypeInfo& key, const TypeInfo& value) {
    return {BinaryType::Class, "PairOf" + AsWord(key.name) + "And" + AsWord(value.name)};
}

}  // namespace platform::nrbf
