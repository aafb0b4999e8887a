/*
 * Keeps one reading of the time together with the engine's real time at that moment, and derives
 * the present by adding what has elapsed since. RecordTime sets all three fields; until it has
 * run, the stamp counts up from 0.
 */
#include "core/TimeManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Time.h"
#include "platform/DeviceClock.h"

namespace game {
namespace {

namespace chrono = std::chrono;

// A stamp from year 1 would reach the save and ruin every countdown in it.
DateTime ReadingOrDeviceTime() {
    const DateTime reading = TimeTools::GetCurTime();
    if (reading != TimeTools::MIN_DATE) return reading;
    // Whole seconds like a reading, so that the stamp is never rounded up into the future.
    return TimeTools::ToGameCalendar(chrono::floor<chrono::seconds>(platform::DeviceClock::Now()));
}

}  // namespace

void TimeManager::RecordTime() {
    networkTime = ReadingOrDeviceTime();
    // Read after the reading has returned, because that can block. Taken earlier, the wait would
    // be counted as elapsed time on top of a reading that already includes it.
    networkFlagTime = engine::Time::RealTime();
    networkFlagTimeStamp = TimeTools::ToTimeStamp(networkTime);
}

DateTime TimeManager::GetCurTime() const {
    return networkTime + chrono::round<DateTime::duration>(chrono::duration<double>(Elapsed()));
}

std::int64_t TimeManager::GetCurTimeStamp() const {
    // The cast drops the fraction: 9.9 seconds elapsed add 9.
    return networkFlagTimeStamp + static_cast<std::int64_t>(Elapsed());
}

int TimeManager::GetRemainSecond(std::int64_t endTimeStamp) const {
    const std::int64_t now = GetCurTimeStamp();
    if (endTimeStamp < now) return 0;
    // Subtracts as doubles, since the difference of two extreme stamps can overflow 64 bits.
    return engine::TruncateToInt(static_cast<double>(endTimeStamp) - static_cast<double>(now));
}

std::int64_t TimeManager::NoLaterThan(std::int64_t stamp, std::int64_t seconds) const {
    // With the clock at 1000 and 60 seconds, a stamp of 5000 becomes 1060 while 1030 stays.
    return std::min(stamp, GetCurTimeStamp() + seconds);
}

Instant TimeManager::GetCurrentTime() {
    return TimeTools::ToInstant(ReadingOrDeviceTime());
}

std::string TimeManager::GetCountdownString(std::int64_t seconds) {
    // 90061 seconds are a day, an hour, a minute and a second, and give "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

Instant TimeManager::TimestampToTime(std::int64_t timeStamp) {
    return TimeTools::ToInstant(TimeTools::TimeStamp10ToDateTime(timeStamp));
}

std::int64_t TimeManager::TimeTimestamp(Instant time) {
    // Floor rounds towards the past before 1970 too: half a second before the epoch gives -1.
    return chrono::floor<chrono::seconds>(time).time_since_epoch().count();
}

std::int64_t TimeManager::GetNetworkTimeStamp() {
    RecordTime();
    return GetCurTimeStamp();
}

double TimeManager::Elapsed() const {
    return engine::Time::RealTime() - networkFlagTime;
}

}  // namespace game
