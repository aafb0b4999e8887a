#include "engine/render/SceneWalk.h"

#include <climits>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

template <class Visitor>
void ForEachShownChild(const Object& parent, const Visitor& visit) {
    for (int layer = INT_MIN, next = INT_MAX; layer != INT_MAX; layer = std::exchange(next, INT_MAX)) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Object& child = parent.Child(i);
            if (!child.IsShown()) continue;
            if (child.layer == layer) visit(child);
            if (child.layer > layer) next = std::min(next, child.layer);
        }
    }
}

void Walk(Object& object, PaintState state, const Rect& parentRect, const SceneVisitor& visit) {
    Transform& transform = object.transform;
    const Rect area = transform.RectWithin(parentRect);
    Pose local = transform.PoseWithin(parentRect);
    if (local.scale.x == 0 || local.scale.y == 0) return;
    local.origin += transform.nudge;
    state.pose = state.pose.Apply(local);
    const Vec2 resting = glm::abs(transform.restingScale.value_or(Vec2(transform.localScale)));
    state.restingScale *= std::max(resting.x, resting.y);
    for (const auto& component : object.Components()) {
        if (component->IsRunning()) component->Style(state, area);
    }
    visit(object, state, area);
    ForEachShownChild(object, [&](Object& child) { Walk(child, state, area, visit); });
}

void WalkTops(bool canvases, const PaintState& state, const SceneVisitor& visit) {
    ForEachShownChild(Stage::Get().Root(), [&](Object& top) {
        if ((top.GetComponent<Canvas>() != nullptr) == canvases) Walk(top, state, {}, visit);
    });
}

}  // namespace

void WalkWorld(const SceneVisitor& visit) {
    if (const Camera* camera = Camera::Main())
        WalkTops(false, {camera->View(), camera->pixelsPerUnit}, visit);
}

void WalkInterface(const SceneVisitor& visit) {
    WalkTops(true, {}, visit);
}

}  // namespace engine
