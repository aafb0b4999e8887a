/*
 * Gets the time from the Date header of a server's reply and converts between date-times, stamps
 * and text. Both kinds of reading go through AskServer with their own reader for the header, and a
 * failure comes back as MIN_DATE, which callers must test for. Stamps are measured from
 * STAMP_EPOCH, which already holds the zone shift.
 */
#include "core/TimeTools.h"

#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <ctime>

#include "platform/DeviceClock.h"
#include "platform/HttpClient.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr chrono::milliseconds READING_TIMEOUT{3000};
// The Unix epoch as the game's calendar shows it, 08:00 on the first day of 1970. Subtracting it
// from a date-time therefore gives Unix time.
constexpr DateTime STAMP_EPOCH(TimeTools::GAME_ZONE);
// The last microsecond of year 9999.
constexpr DateTime MAX_DATE = chrono::local_days(chrono::year(10000) / 1 / 1) - DateTime::duration(1);
constexpr std::string_view HTTP_DATE_PATTERN = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
constexpr const char* BROWSER =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/91.0.4472.124 Safari/537.36";

DateTime FailedReading() {
    spdlog::error("获取网络时间错误");
    return TimeTools::MIN_DATE;
}

// `read` turns the header's text into a date-time. An error page tells the time as well as any other.
template <class Reader>
DateTime AskServer(platform::HttpHeaders headers, Reader read) {
    if (TimeTools::TimeServerUrl.empty()) return FailedReading();
    const platform::HttpResponse reply = platform::HttpClient::Shared().Fetch(
        {.url = TimeTools::TimeServerUrl, .headers = std::move(headers), .timeout = READING_TIMEOUT});
    // Only a failed connection is ruled out here; the reply's status is not looked at.
    if (reply.outcome == platform::RequestResult::ConnectionError) return FailedReading();
    const auto date = reply.Header("Date");
    return date ? read(*date) : TimeTools::MIN_DATE;
}

// Clamps in the stamp's own unit, before the sum converts it to microseconds. A stamp of 10^13
// seconds would be 10^19 microseconds, more than 64 bits hold. Rounding the lower limit up and the
// upper one down keeps both within the calendar.
template <class Unit>
DateTime FromStamp(Unit stamp) {
    return STAMP_EPOCH + std::clamp(stamp, chrono::ceil<Unit>(TimeTools::MIN_DATE - STAMP_EPOCH),
                                    chrono::floor<Unit>(MAX_DATE - STAMP_EPOCH));
}

// What a run of one letter in a date pattern stands for.
std::string PatternField(const std::tm& date, std::string_view run) {
    // The run's length is the least width: for July, "M" gives 7 and "MM" gives 07.
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
        case 'y': return number(run.size() <= 2 ? (date.tm_year + 1900) % 100 : date.tm_year + 1900);
        case 'M':
            if (run.size() <= 2) return number(date.tm_mon + 1);
            return run.size() == 3 ? fmt::format("{:%b}", date) : fmt::format("{:%B}", date);
        case 'd':
            if (run.size() <= 2) return number(date.tm_mday);
            return run.size() == 3 ? fmt::format("{:%a}", date) : fmt::format("{:%A}", date);
        case 'H': return number(date.tm_hour);
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return number((date.tm_hour + 11) % 12 + 1);
        case 'm': return number(date.tm_min);
        case 's': return number(date.tm_sec);
        // Separators and letters without a meaning are copied as they stand.
        default: return std::string(run);
    }
}

std::string FormatDate(DateTime time, std::string_view pattern) {
    // The date-time already shows the wanted calendar, so gmtime splits it into fields without a
    // further zone shift.
    const std::tm date = fmt::gmtime(chrono::floor<chrono::seconds>(time).time_since_epoch().count());
    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        // Takes the longest run of one character. At the end of the pattern find_first_not_of
        // gives npos, and substr then takes all that is left.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        if (run.front() == '\'') {
            // Quotes are not printed. An odd run switches between quoted and plain text, while an
            // even run leaves the state as it was: "'at' HH" gives "at 09" at nine.
            quoted ^= run.size() % 2 == 1;
        } else {
            text += quoted ? std::string(run) : PatternField(date, run);
        }
    }
    return text;
}

}  // namespace

DateTime TimeTools::GetCurTime() {
    // A failed reading is stored as well, so GetCurDate then gives the first day of year 1.
    return curDateInfo = GetNetDateTime();
}

DateTime TimeTools::GetNetDateTime() {
    return AskServer({}, [](std::string_view date) {
        const auto moment = platform::ParseHttpDate(date);
        return moment ? ToGameCalendar(chrono::floor<Instant::duration>(*moment)) : FailedReading();
    });
}

std::int64_t TimeTools::ToTimeStamp(DateTime time) {
    return chrono::round<chrono::seconds>(time - STAMP_EPOCH).count();
}

std::int64_t TimeTools::ToTimeStampMilli(DateTime time) {
    return chrono::round<chrono::milliseconds>(time - STAMP_EPOCH).count();
}

DateTime TimeTools::DeviceLocalTime() {
    const auto now = platform::DeviceClock::Now();
    // The device zone's offset from UTC at this moment, in seconds: 7200 for a zone two hours
    // ahead.
    const chrono::seconds zone(fmt::localtime(chrono::system_clock::to_time_t(now)).tm_gmtoff);
    return DateTime(chrono::floor<DateTime::duration>(now.time_since_epoch()) + zone);
}

std::string TimeTools::GetLocalFormattedTime(DateTime time) {
    // Taking off the whole days leaves the time since midnight. Floor keeps it positive for dates
    // before 1970 as well.
    const chrono::hh_mm_ss clock(time - chrono::floor<chrono::days>(time));
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

DateTime TimeTools::GetCurDate() {
    return chrono::floor<chrono::days>(curDateInfo);
}

std::string TimeTools::GetFormattedDate(std::string_view format) {
    // The day starts at midnight, so time fields in the pattern print as zeros.
    return FormatDate(GetCurDate(), format);
}

std::int64_t TimeTools::GetTimeStamp10() {
    return GetTimeStamp13() / 1000;  // a reading has whole seconds
}

std::int64_t TimeTools::GetTimeStamp13() {
    const DateTime reading = GetNetDateTime();
    // MIN_DATE must not be converted, or a failure would look like a large negative stamp.
    return reading == MIN_DATE ? 0 : ToTimeStampMilli(reading);
}

DateTime TimeTools::TimeStamp10ToDateTime(std::int64_t seconds) {
    return FromStamp(chrono::seconds(seconds));
}

DateTime TimeTools::TimeStamp13ToDateTime(std::int64_t milliseconds) {
    return FromStamp(chrono::milliseconds(milliseconds));
}

DateTime TimeTools::GetTimeByDownload() {
    return AskServer({{"User-Agent", BROWSER}}, [](std::string_view date) {
        const auto moment = platform::ParseHttpDate(date);
        if (!moment) return FailedReading();
        // Takes the moment's count as it is, without the shift by GAME_ZONE that GetNetDateTime
        // applies.
        const DateTime gmt(chrono::floor<DateTime::duration>(moment->time_since_epoch()));
        // Writes the parsed date out again and demands the same text. A header that was parsed but
        // is spelt differently, such as one with a one-digit day, counts as failed.
        return FormatDate(gmt, HTTP_DATE_PATTERN) == date ? gmt : FailedReading();
    });
}

}  // namespace game
