// A floating text: a pooled object ("Prefabs/TextDamage") with a text, which jumps up and goes back to its
// pool. Texts of one fighter that follow each other while the earlier ones are still in flight start in
// successive lanes, each `stagger` lower than the last and alternately to its left and right, so that
// several landing together stay readable; after `lanes` of them the middle comes round again. On a fight's
// stage a text rises no higher than the lower edge of the badges that it would pass under.
#pragma once

#include <span>

#include "core/EngineTypes.h"

namespace game {

class TextDamage : public Component {
public:
    static constexpr float JUMP_HEIGHT = 160;
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float JUMP_POWER = 10;

    void Declare(Fields& fields) override;
    // Lane 0 starts where the text was put; any lane is taken modulo `lanes`.
    void StartAnim(int lane = 0);

    // How far the text `from` rises, never more than `fullRise` and with its arc of `arc` above, so that it
    // stays under each of `covers` that it would pass under (units of one space, y up).
    static float Rise(const engine::Rect& from, std::span<const engine::Rect> covers, float fullRise,
                      float arc);

    // Sideways and downwards, from one lane to the next (canvas units).
    Vec2 stagger{0};
    int lanes = 1;
};

}  // namespace game
