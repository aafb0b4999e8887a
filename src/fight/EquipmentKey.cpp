/*
 * Builds an equipment key from the item id, the clock and a random draw. Pieces of the same item
 * made within the same minute are told apart by the draw alone.
 */
#include "fight/EquipmentKey.h"

#include <fmt/format.h>

#include <chrono>

#include "core/TimeTools.h"
#include "engine/base/Random.h"

namespace game {
namespace {

constexpr int KEY_NUMBER_FROM = 100000;
constexpr int KEY_NUMBER_TO = 999999;

// The device's wall clock as hours and minutes, "HH:mm".
std::string ShortTime() {
    const DateTime now = TimeTools::DeviceLocalTime();
    // Taking off the start of the day leaves the time since midnight.
    const std::chrono::hh_mm_ss clock(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

}  // namespace

std::string NewEquipmentKey(int itemId) {
    return fmt::format("{}_{}_${}", itemId, ShortTime(),
                       engine::Random::Range(KEY_NUMBER_FROM, KEY_NUMBER_TO));
}

}  // namespace game
