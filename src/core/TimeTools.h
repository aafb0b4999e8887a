// Reads the time from a web server's "Date" header, and converts between date-times and time stamps.
// The game's calendar is UTC+8 on every device, so a stamp is always the Unix time.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// What a calendar and a wall clock show. Microseconds, because nanoseconds do not reach back to year 1.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;
// A moment, whatever the zone.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

class TimeTools {
public:
    static constexpr std::chrono::hours GAME_ZONE{8};
    // What a failed reading yields.
    static constexpr DateTime MIN_DATE = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

    // Set at start-up. While it is empty, every reading fails without a request.
    static inline std::string TimeServerUrl;

    // Both block for up to three seconds. The first also keeps the reading for GetCurDate.
    static DateTime GetCurTime();
    static DateTime GetNetDateTime();

    // To the nearest, halves to even.
    static std::int64_t ToTimeStamp(DateTime time);
    static std::int64_t ToTimeStampMilli(DateTime time);
    static DateTime ToGameCalendar(Instant moment) { return DateTime(moment.time_since_epoch() + GAME_ZONE); }
    static Instant ToInstant(DateTime time) { return Instant(time.time_since_epoch() - GAME_ZONE); }

    // The device's clock in the device's own zone. For display only: it is not on the game's calendar.
    static DateTime DeviceLocalTime();
    // "HH:mm:ss"
    static std::string GetLocalFormattedTime(DateTime time);

    // The day of the last reading.
    static DateTime GetCurDate();
    // A pattern such as "yyyy-MM-dd HH:mm:ss". Text in single quotes stands for itself.
    static std::string GetFormattedDate(std::string_view format);
    // A fresh reading in seconds and in milliseconds, or 0 when it failed.
    static std::int64_t GetTimeStamp10();
    static std::int64_t GetTimeStamp13();
    // Stamps from before year 1 or after year 9999 stop at those ends.
    static DateTime TimeStamp10ToDateTime(std::int64_t seconds);
    static DateTime TimeStamp13ToDateTime(std::int64_t milliseconds);
    // Asks as a browser would, takes only the standard form of the date, and leaves it in GMT.
    static DateTime GetTimeByDownload();

private:
    static inline DateTime curDateInfo = MIN_DATE;
};

}  // namespace game
