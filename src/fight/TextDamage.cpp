#include "fight/TextDamage.h"

#include <algorithm>

#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace game {

namespace {

// Where a lane starts, from where the text was put: the middle, then left 1, right 1, left 2, right 2, ...,
// each one step lower than the last.
Vec2 LaneOffset(int lane, Vec2 stagger) {
    const int side = lane == 0 ? 0 : (lane % 2 == 1 ? -1 : 1);
    const int reach = (lane + 1) / 2;
    return {stagger.x * static_cast<float>(side * reach), -stagger.y * static_cast<float>(lane)};
}

}  // namespace

void TextDamage::Declare(Fields& fields) {
    fields("stagger", stagger);
    fields("lanes", lanes);
}

void TextDamage::StartAnim(int lane) {
    Object& text = GetObject();
    const Vec2 offset = LaneOffset(lane % std::max(lanes, 1), stagger);
    const Vec3 from = text.transform.LocalPosition() + Vec3(offset, 0);
    text.transform.SetLocalPosition(from);
    engine::Tween(*this, text, JUMP_SECONDS).LocalJump(from + Vec3(0, JUMP_HEIGHT, 0), JUMP_POWER, [this] {
        PoolManager::PushObj(GlobalConfig::PreabTextDamage, GetObject());
    });
}

}  // namespace game
