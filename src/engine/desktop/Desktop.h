// What the game asks of the desktop around it. Without a window none of it leaves the process, but for
// the error box, which is for the time before one opens.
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
    // A box with the text and one button, without a parent window; it waits until the player closes it.
    // False, and at once, when there is no display to show it on.
    static bool ShowError(const std::string& title, const std::string& text);
};

}  // namespace engine
