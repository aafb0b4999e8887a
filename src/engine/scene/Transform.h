// Where an object is and how large. Every object has a rectangle, placed by anchors within its parent's;
// on a map it is usually just a point. World coordinates are screen coordinates below a Canvas, and map
// units elsewhere. Asking for a size or a position first works out any layout that is out of date.
#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

class Component;
class Object;

class Transform {
public:
    explicit Transform(Object& object) : object(object) {}

    // Fractions of the parent's rectangle. Where the two differ, the object stretches with its parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    // The fraction of its own rectangle that is the object's origin.
    Vec2 pivot{0.5f};
    // Of the origin, from the anchors.
    Vec3 anchoredPosition{0};
    Vec3 localScale{1};
    // Degrees. A turn about x or y is drawn as the foreshortening that it causes.
    Vec3 localEulerAngles{0};

    // Shifts the picture without moving the object. Punches use it, so that they end where they began.
    Vec2 nudge{0};
    // While the scale is animated: the scale to rasterise for, so that the frames between are stretched.
    std::optional<Vec2> restingScale;

    // The size beyond what the anchors span.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size();
    // Makes the width (axis 0) or the height (axis 1) that long, whatever the anchors span.
    void SetLength(int axis, float length);
    // Around the object's origin.
    Rect LocalRect() { return RectOfSize(Size()); }
    Rect WorldRect() { return WorldPose().Bounds(LocalRect()); }

    Vec3 LocalPosition();
    void SetLocalPosition(Vec3 position);
    Vec3 Position();
    void SetPosition(Vec3 position);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 angles) { localEulerAngles += angles - EulerAngles(); }
    Vec3 WorldScale() const;
    Pose WorldPose();

    // Call after a change that an arranging component of this object or of its parent depends on.
    void InvalidateLayout();

    // For walks down the tree, which already know the parent's rectangle.
    Rect RectWithin(const Rect& parentRect);
    Pose PoseWithin(const Rect& parentRect) const;
    void PlaceWithin(const Rect& parentRect, Vec2 origin);

private:
    friend class Object;

    Transform* Parent() const;
    Rect ParentRect() const;
    // Also gives the object's own rectangle, when asked for.
    Pose WorldPoseAndRect(Rect* ownRect);
    Rect RectOfSize(Vec2 size) const { return {-size * pivot, size * (1.0f - pivot)}; }
    Vec2 AnchorPoint(const Rect& parentRect) const;
    float Depth() const;

    Object& object;
    Vec2 sizeDelta{0};
    Component* arranger = nullptr;
    Vec2 arrangedSize{0};
    bool stale = true;
    bool arranging = false;
};

}  // namespace engine
