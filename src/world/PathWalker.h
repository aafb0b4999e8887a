// Walks its object towards a target object along the walk graph of the map shown, at a steady pace. It
// finds a new way whenever the target moves or the map changes, and stands still where no way leads. The
// way keeps clear of the markers other than the one that the target lies on, where there is such a way.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace engine {
class PathGrid;
}

namespace game {

class PathWalker : public Component {
public:
    void Declare(Fields& fields) override;
    void Update() override;

    // Forgets the way, so that the next step looks afresh from where the object stands.
    void Halt();
    bool IsWalking() const { return !legs.empty(); }

    Ref<Object> target;
    // Map units a second.
    float speed = 3.5f;

private:
    // Map units that the target may move before a new way is looked for.
    static constexpr float MOVED = 1e-3f;

    std::vector<Vec2> legs;
    Vec2 heading{0};
    Ref<engine::PathGrid> grid;
};

}  // namespace game
