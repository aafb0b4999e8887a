#include "world/CamFollow.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {

void CamFollow::Declare(Fields& fields) {
    fields("TargetObj", TargetObj);
}

void CamFollow::LateUpdate() {
    if (!TargetObj) return;
    auto& self = GetTransform();
    const float t = std::clamp(2 * static_cast<float>(engine::Time::Delta()), 0.0f, 1.0f);
    Vec3 at = self.LocalPosition();
    const Vec3 to = TargetObj->transform.LocalPosition();
    at.x += (to.x - at.x) * t;
    at.y += (to.y - at.y) * t;
    at.x = std::clamp(at.x, -X_LIMIT, X_LIMIT);
    at.y = std::clamp(at.y, Y_LOW, Y_HIGH);
    at.z = DEPTH;
    self.SetLocalPosition(at);
}

}  // namespace game
