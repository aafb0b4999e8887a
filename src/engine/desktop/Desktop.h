// What the game asks of the desktop around it. Without a window none of it leaves the process.
#pragma once

#include <string>

namespace engine {

class Desktop {
public:
    static void SetClipboard(const std::string& text);
    static std::string Clipboard();
    // Hands the address to the desktop's own opener, never to a shell. Returns whether that was started.
    static bool OpenUrl(const std::string& address);
    static void KeepScreenAwake(bool awake);
};

}  // namespace engine
