/*
 * Grades an item into a tier and dresses the tile with that tier's two palette colours and the
 * item's icon.
 */
#include "screens/ItemTile.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "config/EquipTable.h"
#include "config/GlobalConfig.h"
#include "core/ResourceManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// Where the tiers 2 to 5 begin.
using Steps = std::array<int, 4>;
constexpr Steps LEVEL_STEPS{7, 14, 30, 46};
constexpr Steps PRICE_STEPS{100, 1'000, 10'000, 100'000};
constexpr int TOP_TIER = 5;

int TierBy(const Steps& steps, int value) {
    // A value equal to a step already belongs to the higher tier: level 6 gives 1, level 7 gives
    // 2, and 46 or more gives 5.
    return 1 + static_cast<int>(std::ranges::upper_bound(steps, value) - steps.begin());
}

}  // namespace

int ItemTile::TierOf(const EquipConfig& row) {
    if (row.type == GlobalConfig::SpecialRingType) return TOP_TIER;
    const auto level = std::ranges::find(row.condition, ConditionCode::Level, &Condition::code);
    return level != row.condition.end() ? TierBy(LEVEL_STEPS, level->value) : TierBy(PRICE_STEPS, row.JiaGe);
}

void ItemTile::Declare(Fields& fields) {
    fields("ground", ground);
    fields("rim", rim);
    fields("picture", picture);
}

void ItemTile::Show(const EquipConfig& row) {
    // Showing the same item again changes nothing, which spares a reload.
    if (std::exchange(shownId, row.id) == row.id) return;
    const int tier = TierOf(row);
    engine::ParseValue(fmt::format("tierGround{}", tier), ground->color);
    engine::ParseValue(fmt::format("tierRim{}", tier), rim->color);
    // Cleared first, so that the former item's picture does not stand on the new tier's ground
    // until the load is done.
    picture->sprite = nullptr;
    ResourceManager::Instance().LoadInto(*picture, fmt::format("Icon/Item/{}", row.icon));
}

}  // namespace game
