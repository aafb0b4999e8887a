// Stands the enemy places of the fight panel in rows by the number of cards that the fight brings: rows of
// `columns` places from the top, each row centred on what it holds, and a lone enemy (a boss, a wild pet, a
// wave of one) in the middle, larger. The places keep their order, so a card's place is still its slot.
//
// The fight loop says how many places the next cards fill before they arrive, so that a wave's cards do not
// move while it comes in nor when some of them fall. It sits on the parent of the places.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class FightLineup : public Component {
public:
    void Declare(Fields& fields) override;
    void Arrange() override;

    // The first `cards` places are laid out for that many cards; the others stand where a full lineup
    // puts them.
    void SetCount(int cards);
    int Count() const { return count; }

    int columns = 3;
    Vec2 cell{330, 340};
    // A lone card's size against the others', and how much lower than a first-row card it stands.
    float loneScale = 1;
    float loneDrop = 0;

private:
    int count = 0;
};

}  // namespace game
