// The bot's hands: everything it does to the game goes through here, as taps on shown controls and on the
// world, through the playtest driver. Each operation waits for what it needs to see, like a player, and
// throws the driver's reason when the game does not show it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace playtest {
class Driver;
}

namespace bot {

class Hands {
public:
    explicit Hands(playtest::Driver& driver) : driver(driver) {}

    void Wait(double seconds);
    void Step();
    void Tap(std::string_view target);
    // Steps until `seen` is true, looking a few times a second. False when the patience runs out.
    bool Await(const std::function<bool()>& seen, double patience);
    // Whether it is there to be seen now.
    static bool Shown(std::string_view target);

    // From the first start to a new character on the map, the tutorial declined.
    void Enter();

    // Walks onto the marker and takes up its challenge. False when the marker opens no dialog (a boss
    // still away) or the fight does not begin.
    bool Engage(const std::string& marker);
    // Leaves the running fight by its button.
    void Leave();
    // Walks off the marker that the avatar stands on, so that touching it again opens it.
    void StepOff(const std::string& marker);
    // Walks through the gate to the other map.
    void PassGate();

    void OpenBag();
    void CloseBag();
    // On a bag slot's dialog: the button with that caption. False when the dialog does not offer it.
    bool OnSlot(int slot, std::string_view button);
    void SellAll();

    // Buys from the first store tab: good `index`, `count` pieces.
    void Buy(int index, int count);

    // The avatar, while it is shown on the map.
    static engine::Object* Avatar();

private:
    void Run(std::string_view script);
    void CloseItemDialog();

    playtest::Driver& driver;
};

}  // namespace bot
