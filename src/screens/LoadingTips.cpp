/*
 * Picks a random hint from a fixed list whenever the component is enabled.
 */
#include "screens/LoadingTips.h"

#include <array>

#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr std::array TIPS{
    "野生宠物血量越低，抓取成功率越高！",
    "佩戴九鼎戒指后，会启用随身仓库功能！且负重翻倍！",
    "佩戴时空戒指后，BOSS刷新后可以直接传送至BOSS位置",
    "击败当前地图的守关BOSS之后，可以传送到下一个大陆！",
    "只有在战斗状态下，才可以离线挂机噢！",
};

}  // namespace

void LoadingTips::Declare(Fields& fields) {
    fields("TextTips", TextTips);
}

void LoadingTips::OnEnable() {
    // The upper bound is exclusive: five tips give an index from 0 to 4.
    TextTips->SetText(TIPS[engine::Random::Range(0, static_cast<int>(TIPS.size()))]);
}

}  // namespace game
