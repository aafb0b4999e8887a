#include "fight/TextDamage.h"

#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace game {

void TextDamage::StartAnim() {
    Object& text = GetObject();
    const Vec3 from = text.transform.LocalPosition();
    engine::Tween(*this, text, JUMP_SECONDS).LocalJump(from + Vec3(0, JUMP_HEIGHT, 0), JUMP_POWER, [this] {
        PoolManager::PushObj(GlobalConfig::PreabTextDamage, GetObject());
    });
}

}  // namespace game
