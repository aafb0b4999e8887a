/*
 * Places the active children one after another along `axis`, and aligns them across it. Arrange
 * first measures them and adds up their lengths, then fits its own size if asked to, and only then
 * places them, because the final rectangle decides where the first one starts.
 */
#include "engine/ui/Stack.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

namespace {

float Broadest(const Object& parent, int across) {
    float broadest = 0;
    for (Object* child : parent.Children()) {
        Transform& part = child->transform;
        // A child stretched across takes its breadth from the parent, so it cannot help to decide
        // the parent's.
        if (child->IsActive() && part.anchorMin[across] == part.anchorMax[across]) {
            broadest = std::max(broadest, part.Size()[across]);
        }
    }
    return broadest;
}

}  // namespace

void Stack::Declare(Fields& fields) {
    fields("spacing", spacing);
    fields("padding", padding);
    fields("align", align);
    fields("fit", fit);
    fields("fitAcross", fitAcross);
}

void Stack::Arrange() {
    Transform& transform = GetTransform();
    const int across = 1 - axis;
    if (fitAcross) transform.SetLength(across, Broadest(GetObject(), across) + padding.Total()[across]);
    std::vector<std::pair<Transform*, Vec2>> children;
    float length = 0;
    // Read after the breadth is settled, since stretched children are fitted to it below.
    const Rect before = transform.LocalRect();
    for (Object* child : GetObject().Children()) {
        if (!child->IsActive()) continue;
        // Without stretch along the axis, a child's length does not depend on the stack's own,
        // which is about to be computed from it.
        child->transform.anchorMax[axis] = child->transform.anchorMin[axis];
        if (child->transform.anchorMin[across] != child->transform.anchorMax[across]) {
            child->transform.SetLength(across, padding.Shrink(before).Size()[across]);
        }
        const Vec2 size = child->transform.RectWithin(before).Size();
        length += size[axis] + (children.empty() ? 0 : spacing);
        children.emplace_back(&child->transform, size);
    }
    // Recorded even without `fit`, so NeededLength can tell a parent what the children would take.
    neededLength = length + padding.Total()[axis];
    if (fit) transform.SetLength(axis, neededLength);

    // A column is filled from its top, so it is walked backwards.
    if (axis == 1) std::ranges::reverse(children);
    const Rect whole = transform.LocalRect();
    const Rect room = padding.Shrink(whole);
    // With a room of 300 and children of 200 in all, an `align` of 0 starts at 0, 0.5 at 50 and 1
    // at 100.
    float next = room.min[axis] + (room.Size()[axis] - length) * align[axis];
    for (const auto& [child, size] : children) {
        Vec2 corner = room.min + (room.Size() - size) * align;
        // Replaces the aligned position along the axis with the running one, then moves that past
        // this child and the spacing.
        corner[axis] = std::exchange(next, next + size[axis] + spacing);
        // PlaceWithin is given the place of the pivot, not of the corner.
        child->PlaceWithin(whole, corner + size * child->pivot);
    }
}

float Stack::NeededLength() {
    // Asking for the size brings the layout up to date, so that Arrange has refreshed
    // neededLength.
    GetTransform().Size();
    return neededLength;
}

}  // namespace engine
