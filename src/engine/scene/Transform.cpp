/*
 * Works out rectangles and poses on request by climbing through the parents; only the size last
 * arranged for is remembered. RectWithin is the one place where an arranger runs, so asking for a
 * size or a position can change the layout on the way. Changes that an arranger depends on reach
 * it through the stale mark set by InvalidateLayout.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/base/Guard.h"
#include "engine/scene/Object.h"

namespace engine {

void Transform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta) return;
    sizeDelta = size;
    InvalidateLayout();
}

Vec2 Transform::Size() {
    return RectWithin(ParentRect()).Size();
}

void Transform::SetLength(int axis, float length) {
    const float span = anchorMax[axis] - anchorMin[axis];
    Vec2 size = sizeDelta;
    // Takes off what the anchors span already. In a parent 800 wide, anchors at 0.25 and 0.75 span
    // 400, so a length of 500 leaves a size delta of 100. Without a span the parent's rectangle
    // isn't needed, and its layout isn't run.
    size[axis] = length - (span == 0 ? 0 : span * ParentRect().Size()[axis]);
    SetSizeDelta(size);
}

Vec3 Transform::LocalPosition() {
    const Vec2 anchor = AnchorPoint(ParentRect());
    return Vec3(anchor, 0) + anchoredPosition;
}

void Transform::SetLocalPosition(Vec3 position) {
    anchoredPosition = position - Vec3(AnchorPoint(ParentRect()), 0);
}

Vec3 Transform::Position() {
    return {WorldPose().origin, Depth()};
}

void Transform::SetPosition(Vec3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? Vec3(parent->WorldPose().Undo(position), position.z - parent->Depth())
                            : position);
}

Vec3 Transform::EulerAngles() const {
    return Parent() ? Parent()->EulerAngles() + localEulerAngles : localEulerAngles;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * localScale : localScale;
}

Pose Transform::WorldPose() {
    return WorldPoseAndRect(nullptr);
}

Pose Transform::WorldPoseAndRect(Rect* ownRect) {
    // One walk down from the root: each level's rectangle is the next one's parent rectangle.
    Rect parentRect{};
    Transform* parent = Parent();
    const Pose parentPose = parent ? parent->WorldPoseAndRect(&parentRect) : Pose{};
    if (ownRect) *ownRect = RectWithin(parentRect);
    // Must follow the walk through the parents, since an arranger run there may have moved this
    // object.
    const Pose local = PoseWithin(parentRect);
    return parent ? parentPose.Apply(local) : local;
}

void Transform::InvalidateLayout() {
    stale = true;
    // Goes up through an unbroken chain of arranged parents, whose sizes may hang on each other,
    // and ends at the first one without an arranger.
    for (Transform* above = Parent(); above && above->arranger; above = above->Parent()) above->stale = true;
}

Rect Transform::RectWithin(const Rect& parentRect) {
    const Vec2 spanned = parentRect.Size() * (anchorMax - anchorMin);
    // An arranger that asks for its own object's rectangle comes back here; `arranging` keeps it
    // from running itself again.
    if (arranger && !arranging && (stale || spanned + sizeDelta != arrangedSize)) {
        arranging = true;
        Guarded([this] { arranger->Arrange(); });
        arranging = false;
        // Cleared only after Arrange, because resizing the children marks this object stale again.
        // The size is also added up anew below, as Arrange may have changed the size delta.
        stale = false;
        arrangedSize = spanned + sizeDelta;
    }
    return RectOfSize(spanned + sizeDelta);
}

Pose Transform::PoseWithin(const Rect& parentRect) const {
    Vec2 scale = localScale;
    // A turn of 60 degrees about y halves the width; one of 180 gives -1 and mirrors it.
    if (localEulerAngles.y != 0) scale.x *= std::cos(glm::radians(localEulerAngles.y));
    if (localEulerAngles.x != 0) scale.y *= std::cos(glm::radians(localEulerAngles.x));
    return {AnchorPoint(parentRect) + Vec2(anchoredPosition), scale, localEulerAngles.z};
}

void Transform::PlaceWithin(const Rect& parentRect, Vec2 origin) {
    // The reverse of the origin in PoseWithin; the depth stays as it was.
    anchoredPosition = Vec3(origin - AnchorPoint(parentRect), anchoredPosition.z);
}

Transform* Transform::Parent() const {
    Object* parent = object.Parent();
    return parent ? &parent->transform : nullptr;
}

Rect Transform::ParentRect() const {
    return Parent() ? Parent()->LocalRect() : Rect{};
}

Vec2 Transform::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4 of
    // the parent.
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

float Transform::Depth() const {
    return anchoredPosition.z + (Parent() ? Parent()->Depth() : 0);
}

}  // namespace engine
