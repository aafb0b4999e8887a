/*
 * Puts the chosen shape's material on the mask image, hands the target to the round or the
 * rectangular guide, and decides which clicks the mask stops. The target kept here serves the
 * click test, while the guides work out the corners and the middle for themselves. Awake must have
 * found the mask and the guides before a Guide call can place a hole.
 */
#include "screens/GuideController.h"

#include <stdexcept>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "screens/CircleGuide.h"
#include "screens/RectGuide.h"

namespace game {

void GuideController::Declare(Fields& fields) {
    fields("scale", scale);
    fields("rectMat", rectMat);
    fields("circleMat", circleMat);
}

void GuideController::Awake() {
    mask = GetObject().GetComponent<Image>();
    if (!mask) throw std::runtime_error("mask 初始化失败!");
    if (!rectMat || !circleMat) throw std::runtime_error("材质未赋值!");
    // Either guide may be absent: the calls below test for it and then only switch the target and
    // the material.
    circleGuide = GetObject().GetComponent<CircleGuide>();
    rectGuide = GetObject().GetComponent<RectGuide>();
}

void GuideController::Guide(Object* target, GuideType guideType) {
    this->target = target;
    this->guideType = guideType;
    if (!mask) return;
    if (guideType == GuideType::Circle) {
        mask->material = circleMat;
    } else if (guideType == GuideType::Rect) {
        mask->material = rectMat;
    }
}

void GuideController::Guide(Object& canvas, Object* target, GuideType guideType, TranslateType translateType,
                            float time) {
    // Must come first, because GuideBase::Guide takes up whichever material the image holds at
    // that moment.
    Guide(target, guideType);
    if (guideType == GuideType::Circle && circleGuide) {
        // Here time is the length of the shrink. The round hole ignores translateType and is moved
        // directly.
        circleGuide->Guide(canvas, target, scale, time, TranslateType::Direct, 1);
    } else if (guideType == GuideType::Rect && rectGuide) {
        rectGuide->Guide(canvas, target, translateType, time);
    }
}

void GuideController::Guide(Object& canvas, Object* target, GuideType guideType, float scale, float time,
                            TranslateType translateType, float moveTime) {
    Guide(target, guideType);
    if (guideType == GuideType::Circle && circleGuide) {
        circleGuide->Guide(canvas, target, scale, time, translateType, moveTime);
    } else if (guideType == GuideType::Rect && rectGuide) {
        rectGuide->Guide(canvas, target, scale, time, translateType, moveTime);
    }
}

Vec3 GuideController::Center() const {
    if (guideType == GuideType::Circle) return circleGuide ? circleGuide->Center() : Vec3(0);
    return rectGuide ? rectGuide->Center() : Vec3(0);
}

bool GuideController::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (!target) return false;
    return !target->transform.WorldRect().Contains(screenPoint);
}

}  // namespace game
