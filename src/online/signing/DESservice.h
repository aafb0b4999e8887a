// DES in CBC mode between texts and upper-case hexadecimal. The key's first eight characters, which must be
// ASCII, are both key and IV. DES is weak: this is for peers that speak nothing else.
#pragma once

#include <string>
#include <string_view>

namespace game {

class DESservice {
public:
    // "xxxx" on any failure.
    static std::string Encode(std::string_view text, std::string_view key);
    // Empty on any failure.
    static std::string Decode(std::string_view text, std::string_view key);
};

}  // namespace game
