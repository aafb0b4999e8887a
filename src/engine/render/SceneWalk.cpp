/*
 * Walks the stage's object tree depth first, handing the visitor each object before its children,
 * so later visits lie on top. Walk carries a PaintState down by value: pose, resting scale and
 * whatever running components style are added for an object and its descendants, and siblings
 * never see them. A top object with a Canvas belongs to the interface, the others to the world,
 * which needs a main camera to be visited.
 */
#include "engine/render/SceneWalk.h"

#include <algorithm>
#include <climits>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

template <class Visitor>
void ForEachShownChild(const Object& parent, const Visitor& visit) {
    // Each pass visits one layer and finds the next higher one, so children of equal layer keep
    // their order. Layers 0, 5, 0 visit the first, third, then second child. INT_MAX ends the
    // loop.
    for (int layer = INT_MIN, next = INT_MAX; layer != INT_MAX; layer = std::exchange(next, INT_MAX)) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Object& child = parent.Child(i);
            if (!child.IsShown()) continue;
            if (child.layer == layer) visit(child);
            if (child.layer > layer) next = std::min(next, child.layer);
        }
    }
}

// Whether a childless object may draw anything on the screen.
bool ShowsAnything(const Object& object, const PaintState& state, const Rect& area) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        if (!component->IsRunning() || !component->Draws()) return false;
        // A component that gives no reach counts as in sight.
        const std::optional<Rect> reach = component->Reach(area);
        return !reach || !state.pose.Bounds(*reach).Intersect(state.clip).IsEmpty();
    });
}

void Walk(Object& object, PaintState state, const Rect& parentRect, const SceneVisitor& visit,
          bool forDrawing) {
    if (forDrawing && object.drawnElsewhere) return;
    Transform& transform = object.transform;
    const Rect area = transform.RectWithin(parentRect);
    Pose local = transform.PoseWithin(parentRect);
    // A zero scale on either axis hides the descendants too.
    if (local.scale.x == 0 || local.scale.y == 0) return;
    local.origin += transform.nudge;
    state.pose = state.pose.Apply(local);
    const Vec2 resting = glm::abs(transform.restingScale.value_or(Vec2(transform.localScale)));
    state.restingScale *= std::max(resting.x, resting.y);
    for (const auto& component : object.Components()) {
        // Styled before the visit, as the clip tested below and the children's state depend on it.
        if (component->IsRunning()) component->Style(state, area);
    }
    // Only childless objects are left out, since children may show where their parent does not.
    if (forDrawing && object.ChildCount() == 0 && !ShowsAnything(object, state, area)) return;
    visit(object, state, area);
    ForEachShownChild(object, [&](Object& child) { Walk(child, state, area, visit, forDrawing); });
}

void WalkTops(bool canvases, const PaintState& state, const SceneVisitor& visit, bool forDrawing) {
    ForEachShownChild(Stage::Get().Root(), [&](Object& top) {
        if ((top.GetComponent<Canvas>() != nullptr) == canvases) Walk(top, state, {}, visit, forDrawing);
    });
}

}  // namespace

void WalkWorld(const SceneVisitor& visit) {
    if (const Camera* camera = Camera::Main())
        WalkTops(false, {camera->View(), camera->pixelsPerUnit}, visit, true);
}

void WalkInterface(const SceneVisitor& visit, bool forDrawing) {
    WalkTops(true, {}, visit, forDrawing);
}

}  // namespace engine
