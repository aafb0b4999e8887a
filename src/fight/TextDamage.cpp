#include "fight/TextDamage.h"

#include <algorithm>
#include <vector>

#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "core/ShownBounds.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "fight/FightStage.h"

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

float TextDamage::Rise(const engine::Rect& from, std::span<const engine::Rect> covers, float fullRise,
                       float arc) {
    float rise = fullRise;
    for (const engine::Rect& cover : covers) {
        const bool across = cover.min.x < from.max.x && from.min.x < cover.max.x;
        if (across && cover.max.y > from.max.y) rise = std::min(rise, cover.min.y - from.max.y - arc);
    }
    return std::max(rise, 0.0f);
}

void TextDamage::StartAnim(int lane) {
    Object& text = GetObject();
    const Vec2 offset = LaneOffset(lane % std::max(lanes, 1), stagger);
    const Vec3 from = text.transform.LocalPosition() + Vec3(offset, 0);
    text.transform.SetLocalPosition(from);
    float rise = JUMP_HEIGHT;
    const auto* stage = text.GetComponentInParents<FightStage>();
    if (stage && !stage->numbersClearOf.empty()) {
        // Worked out on the canvas, where the text may stand scaled with a lone fighter's card.
        std::vector<engine::Rect> covers;
        for (const auto& cover : stage->numbersClearOf) {
            if (cover && cover->IsShown()) covers.push_back(ShownBounds(*cover));
        }
        const float scale = std::max(text.transform.WorldScale().y, 1e-6f);
        rise = Rise(text.transform.WorldRect(), covers, JUMP_HEIGHT * scale, JUMP_POWER * scale) / scale;
    }
    engine::Tween(*this, text, JUMP_SECONDS).LocalJump(from + Vec3(0, rise, 0), JUMP_POWER, [this] {
        PoolManager::PushObj(GlobalConfig::PreabTextDamage, GetObject());
    });
}

}  // namespace game
