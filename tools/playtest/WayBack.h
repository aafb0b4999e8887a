// Finds the way from whatever screen is shown back to the map or the title, as a player would: by the
// controls that close, cancel or leave, and by waiting for what ends by itself, such as a fight or a
// loading screen. A screen that it cannot leave is a fault of the game's: it throws and names what it
// tried and what was left to tap.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace playtest {

class Driver;

class WayBack {
public:
    explicit WayBack(Driver& driver) : driver(driver) {}

    void Find();

    // Whether the map shows, in play with nothing over the avatar, or the title does.
    static bool IsHome();

private:
    // The frontmost control that closes something, or null.
    static engine::Object* Closer();
    [[noreturn]] void Fail(std::string_view why) const;

    Driver& driver;
    std::vector<std::string> tapped;
};

}  // namespace playtest
