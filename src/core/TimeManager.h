// The clock behind every countdown. It is set from the network when play starts and then runs on the
// engine's real time, so changing the device's clock does not move it. Only when the network gives no
// time does the device's clock stand in.
#pragma once

#include <cstdint>
#include <string>

#include "core/BaseSingleton.h"
#include "core/TimeTools.h"

namespace game {

class TimeManager : public BaseSingleton<TimeManager> {
public:
    // Sets the clock. Blocks for up to three seconds.
    void RecordTime();

    DateTime GetCurTime() const;
    std::int64_t GetCurTimeStamp() const;
    std::int64_t GetCurrentTimestamp() const { return GetCurTimeStamp(); }
    // Never below 0, and at most the largest int.
    int GetRemainSecond(std::int64_t endTimeStamp) const;
    // A stamp no later than `seconds` from now. A countdown's end or start, stored before the device's
    // clock was moved back, can lie further ahead than the whole countdown would run; it is pulled in.
    std::int64_t NoLaterThan(std::int64_t stamp, std::int64_t seconds) const;

    // A fresh reading that leaves the clock as it is. Blocks for up to three seconds.
    static Instant GetCurrentTime();
    // Hours, minutes and seconds. Whole days are not shown.
    static std::string GetCountdownString(std::int64_t seconds);
    static Instant TimestampToTime(std::int64_t timeStamp);

    static std::int64_t TimeTimestamp(Instant time);
    // Sets the clock again first.
    std::int64_t GetNetworkTimeStamp();

    // The tick of the countdown routines.
    const WaitSeconds WaitFor1{1.1};

private:
    double Elapsed() const;

    double networkFlagTime = 0;  // the engine's real time at the reading
    DateTime networkTime = TimeTools::MIN_DATE;
    std::int64_t networkFlagTimeStamp = 0;
};

}  // namespace game
