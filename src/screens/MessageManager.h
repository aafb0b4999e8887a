// How the game tells the player what happened: a line in the log, or a pop-up for what must be noticed.
// Lines that come before the log view has started are shown when it does; such pop-ups are dropped.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/EngineTypes.h"

namespace game {

class MessageUI;

class MessageManager {
public:
    // Puts the device's time of day before it.
    static void Add(std::string_view message);
    static void DialogMessage(std::string_view message);
    // Keeps the button disabled until the box closes.
    static void DialogMessage(std::string_view message, Button& originalButton);
    // Both a line and a pop-up.
    static void Announce(std::string_view message) {
        Add(message);
        DialogMessage(message);
    }

    // For the view, when it starts.
    static void Register(MessageUI& view);

private:
    static inline Ref<MessageUI> messageUI;
    static inline std::deque<std::string> earlyLines;
};

}  // namespace game
