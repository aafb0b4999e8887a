// Random texts in which no character appears twice, drawn with the game's own chance. An alphabet's last
// character all but never comes up. They throw when asked for more characters than the alphabet has.
#pragma once

#include <string>
#include <string_view>

namespace game {

class StringUtils {
public:
    static std::string GetNonceStr(int length) {
        return Draw("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", length);
    }
    static std::string GetRandomNum(int length) { return Draw("0123456789", length); }
    static std::string GetRandomStr(int length) { return Draw("ABCDEFGHIJKLMNOPQRSTUVWXYZ", length); }

    static bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == text.npos; }

private:
    static std::string Draw(std::string_view alphabet, int length);
};

}  // namespace game
