// Moves the avatar's drawing (its pin, disc and name pill) to one side of a marker that the avatar stands
// still on, so that the marker's pin and name stay in sight beside it: after walking onto a marker, and
// after every fight, the avatar stands on the marker's very spot. The avatar object itself stays there for
// its contacts; only this child moves, easing over a fraction of a second, and it eases home again once the
// avatar walks on or the marker is gone.
//
// It sits on a child of the avatar, which carries the avatar's PathWalker and CollisionManager.
#pragma once

#include "core/EngineTypes.h"

namespace game {

namespace Move {
class CollisionManager;
}
class PathWalker;

class StandAside : public Component {
public:
    // How quickly the drawing eases to its place: the share of the way covered in a second.
    static constexpr float EASE_PER_SECOND = 10;

    void Declare(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    // The next local position, `dt` seconds on from `at`, on the way to `goal`.
    static Vec2 Ease(Vec2 at, Vec2 goal, float dt);

    // Where the drawing stands while the avatar is on a marker, in map units from the avatar's spot.
    Vec2 offset{0};

private:
    Ref<PathWalker> walker;
    Ref<Move::CollisionManager> contacts;
};

}  // namespace game
