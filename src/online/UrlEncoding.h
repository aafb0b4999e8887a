// How request parameters are written on the wire.
#pragma once

#include <string>
#include <string_view>

#include "core/ExtensionDictionaries.h"

namespace game::UrlEncoding {

// As form data: letters, digits and -_.!*() stay, a space becomes "+", and any other byte "%XX".
std::string FormValue(std::string_view text);

// The servers expect values unescaped, so this percent-encodes only one that they would misread: one that
// holds "&", "=", "+" or "%".
std::string WireValue(std::string_view text);
// "a=1&b=2", of such values.
std::string WireParams(const StringDictionary& dic);

}  // namespace game::UrlEncoding
