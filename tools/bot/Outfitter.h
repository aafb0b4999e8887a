// Sees to the character between fights, through the bag, the store and the assistant's page: wears what is
// better, reads the skill books that the level allows, cashes gold bricks, locks what is worth keeping and
// sells the rest, and keeps a stock of the strongest HP potion that suits, which the assistant drinks.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace bot {

class Hands;

class Outfitter {
public:
    // `onBetter` hears of every piece worn that beats what it replaced.
    Outfitter(Hands& hands, bool verbose, std::function<void()> onBetter)
        : hands(hands), verbose(verbose), onBetter(std::move(onBetter)) {}

    void Manage();
    // The potion that the assistant drinks, 0 before there is one.
    int PotionKind() const { return potionKind; }

private:
    void WearBetter();
    void ReadBooks();
    void Sell();
    void BuyPotions();
    void SetUpAssistant();

    Hands& hands;
    bool verbose;
    std::function<void()> onBetter;
    std::set<std::string> refused;  // item keys that the game would not let the character wear or read
    int potionKind = 0;
};

}  // namespace bot
