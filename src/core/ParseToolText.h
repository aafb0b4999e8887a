// Plain values, vectors and colours as text, and back. "|" stands between the entries of a list and ","
// between components. Unless it says otherwise, a parser throws std::invalid_argument on a bad text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace game::ParseTool {

inline std::string IntToString(int value) {
    return std::to_string(value);
}
// 0 when it is no int.
int StringToInt(std::string_view text);
// Logs and returns -1 unless the text ends in a digit.
int LastCharacterToNumber(std::string_view text);

// These three allow blanks around the value.
int GetInt(std::string_view text);
float GetFloat(std::string_view text);
bool GetBool(std::string_view text);
// "null", in any letter case, reads as empty.
std::string GetString(std::string_view text);

engine::Vec2 String2Vector2(std::string_view text);
engine::Vec3 String2Vector3(std::string_view text);
// Opaque unless there is a fourth component.
engine::Color String2Color(std::string_view text);

// An empty text, "null", "Null", "NULL" and "None" are lists of nothing.
std::vector<std::string> StringToStringArrayByType(std::string_view text, std::string_view separator);
std::vector<std::string> String2StringArray(std::string_view text);
// Of the lists below, only this one may be empty.
std::vector<int> String2IntArray(std::string_view text);
std::vector<float> String2FloatArray(std::string_view text);
std::vector<bool> String2BoolArray(std::string_view text);
std::vector<engine::Vec2> String2Vector2Array(std::string_view text);
std::vector<engine::Vec3> String2Vector3Array(std::string_view text);

std::string SingleData2String(int value);
std::string SingleData2String(float value);
std::string SingleData2String(bool value);
std::string SingleData2String(std::string_view value);
// Without this one a literal would print as a bool.
inline std::string SingleData2String(const char* value) {
    return value;
}
std::string SingleData2String(engine::Vec2 value);
std::string SingleData2String(engine::Vec3 value);
std::string SingleData2String(engine::Color value);

}  // namespace game::ParseTool
