/*
 * Shortens large amounts by fixed thresholds, and sorts bag slots stably by item id.
 */
#include "core/ParseTool.h"

#include <fmt/core.h>

#include <algorithm>

#include "character/BagItemAttr.h"

namespace game::ParseTool {
namespace {

constexpr int WAN = 10'000;
constexpr int YI = 100'000'000;

bool CompareObjects(const BagItemAttr& left, const BagItemAttr& right) {
    // Two empty slots compare as equal, which the sort needs for a consistent order.
    return left.ItemId != 0 && (right.ItemId == 0 || left.ItemId < right.ItemId);
}

}  // namespace

std::string FormatNumber(int amount) {
    // Negative amounts end here too, printed in full.
    if (amount < WAN) return std::to_string(amount);
    if (amount < YI) return fmt::format("{:.2f}万", static_cast<float>(amount) / WAN);
    // 21 * YI is 2,100,000,000 and still fits an int; 22 * YI would not.
    if (amount < 21 * YI) return fmt::format("{:.2f}亿", static_cast<float>(amount) / YI);
    return fmt::format("{:.6f}E+009", amount / 1e9);  // no int has another exponent from here on
}

void InsertionSortObjects(std::span<BagItemAttr> slots) {
    std::ranges::stable_sort(slots, CompareObjects);
}

}  // namespace game::ParseTool
