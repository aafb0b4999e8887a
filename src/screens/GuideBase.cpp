/*
 * Measures a target's rectangle in canvas coordinates and brings the hole's middle to it, at once
 * or in a glide. Guide takes the material from the image afresh and fills in the corners and the
 * middle; Update then carries a glide on by writing _Center frame by frame. The material itself
 * holds the current middle, so Center reads it back from there.
 */
#include "screens/GuideBase.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr float OFF = 2000;  // beyond every side of the screen

}  // namespace

Vec2 GuideBase::WorldToScreenPoint(Object& canvas, Vec3 worldPoint) {
    return canvas.transform.WorldPose().Undo(Vec2(worldPoint));
}

void GuideBase::Guide(Object& canvas, Object* target, TranslateType translateType, float time) {
    const auto* image = GetObject().GetComponent<Image>();
    material = image ? image->material : nullptr;
    this->target = target;
    if (!target) {
        center = Vec3(0);
        targetCorners = {Vec3(-OFF, -OFF, 0), Vec3(-OFF, OFF, 0), Vec3(OFF, OFF, 0), Vec3(OFF, -OFF, 0)};
        return;
    }
    const engine::Rect rect = target->transform.WorldRect();
    const std::array<Vec2, 4> corners{rect.min, Vec2(rect.min.x, rect.max.y), rect.max,
                                      Vec2(rect.max.x, rect.min.y)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        targetCorners[i] = Vec3(WorldToScreenPoint(canvas, Vec3(corners[i], 0)), 0);
    }
    // Corner 3 is bottom right and corner 1 top left, so they give the width and the height: left
    // 100 and right 300 make 100 + 200 / 2 = 200.
    center.x = targetCorners[0].x + (targetCorners[3].x - targetCorners[0].x) / 2;
    center.y = targetCorners[0].y + (targetCorners[1].y - targetCorners[0].y) / 2;

    if (translateType == TranslateType::Direct) {
        SetMaterialCenter(center);
    } else if (translateType == TranslateType::Slow) {
        // The glide starts from where the hole is now, so a new target in mid-glide causes no
        // jump.
        startMidpoint = Center();
        centerTimer = 0;
        centerTime = time;
        isMoving = true;
        // A glide of no time is there at once.
        if (!(time > 0)) {
            // Update divides by centerTime, so a time of 0 must not leave the glide running.
            isMoving = false;
            SetMaterialCenter(center);
        }
    }
}

void GuideBase::Guide(Object&, Object*, float, float, TranslateType, float) {}

Vec3 GuideBase::Center() const {
    if (!material) return Vec3(0);
    return Vec3(material->GetVector("_Center"));
}

void GuideBase::Update() {
    const auto delta = static_cast<float>(engine::Time::Delta());
    if (isScaling) {
        scaleTimer += delta / scaleTime;
        if (scaleTimer >= 1) {
            scaleTimer = 0;
            isScaling = false;
        }
    }
    if (isMoving) {
        // The timer is a fraction, not seconds: with a centerTime of 0.5, a frame of 0.1 s adds
        // 0.2.
        centerTimer += delta / centerTime;
        const float t = std::clamp(centerTimer, 0.0f, 1.0f);
        SetMaterialCenter(startMidpoint + (center - startMidpoint) * t);
        if (centerTimer >= 1) {
            centerTimer = 0;
            isMoving = false;
        }
    }
}

float GuideBase::ScaleFraction() const {
    return isScaling ? std::clamp(scaleTimer, 0.0f, 1.0f) : 1.0f;
}

void GuideBase::SetMaterialCenter(Vec3 point) {
    if (material) material->SetVector("_Center", glm::vec4(point.x, point.y, point.z, 0));
}

}  // namespace game
