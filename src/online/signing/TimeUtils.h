// Milliseconds since 1970 by the device's clock, as a request's time stamp has them.
#pragma once

#include <chrono>
#include <cstdint>

#include "core/TimeTools.h"
#include "platform/DeviceClock.h"

namespace game {

class TimeUtils {
public:
    static constexpr std::chrono::sys_seconds Jan1st1970{};

    static std::int64_t currentTimeMillis() {
        return (platform::DeviceClock::Now() - Jan1st1970) / std::chrono::milliseconds(1);
    }

    // What a wall clock shows at UTC+8, and at UTC.
    static DateTime getDateTime(std::int64_t timeMillis) {
        return TimeTools::TimeStamp13ToDateTime(timeMillis);
    }
    static DateTime getDateTimeUTC(std::int64_t timeMillis) {
        return getDateTime(timeMillis) - TimeTools::GAME_ZONE;
    }
};

}  // namespace game
