/*
 * Checks the game clock against a local HTTP server whose Date header gives the true time, while
 * the device clock is simulated and wrong. The fixture sets zone, device clock and server address,
 * which are shared by the whole process, and puts them back afterwards. RecordTime takes a
 * starting moment from the server, or from the device when that fails, and engine time carries the
 * clock on from there. The last tests cover plain conversions and need no fixture.
 */
#include <climits>
#include <cstdlib>

#include "core/TimeManager.h"
#include "engine/scene/Time.h"
#include "platform/DeviceClock.h"
#include "platform/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr std::int64_t SERVER_STAMP = 1'700'000'000;
// The same moment as SERVER_STAMP, written in GMT; the game's own times are eight hours ahead of
// it.
constexpr DateTime SERVER_GMT = local_days(2023y / 11 / 14) + 22h + 13min + 20s;
constexpr std::int64_t DEVICE_STAMP = 1'600'000'000;  // 12:26:40 GMT

// The device is five hours behind GMT, and its clock is years out.
class GameClockTest : public test::EngineTest {
protected:
    GameClockTest() {
        // Saved before the zone is replaced, so that the destructor can restore it or remove the
        // variable if there was none.
        if (const char* zone = std::getenv("TZ")) formerZone = zone;
        setenv("TZ", "EST5", 1);
        tzset();
        // The extra 700 ms show whether a device stamp is cut to the second or rounded up.
        platform::DeviceClock::Simulate(sys_seconds(seconds(DEVICE_STAMP)) + 700ms);

        // The odd spelling checks that the header name is matched without regard to case.
        Serve("/", "dAtE", "Tue, 14 Nov 2023 22:13:20 GMT");
        Serve("/old-form", "Date", "Tuesday, 14-Nov-23 22:13:20 GMT");
        Serve("/garbled", "Date", "soon");
        Serve("/undated", "Server", "here");
        TimeTools::TimeServerUrl = local.emplace(server).Url("/");
    }
    ~GameClockTest() override {
        // The shared client outlives this fixture, so its connection is closed before the server
        // goes away.
        platform::HttpClient::Shared().Close();
        TimeTools::TimeServerUrl.clear();
        platform::DeviceClock::UseSystem();
        formerZone ? setenv("TZ", formerZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    void Serve(const char* path, const char* header, const char* value) {
        // The lambda runs when a request arrives and holds copies of the pointers, not of the
        // text, so value and header must be literals or live as long as the server.
        server.Get(path, [=](const auto&, httplib::Response& reply) { reply.set_header(header, value); });
    }

    std::optional<std::string> formerZone;
    httplib::Server server;
    // Declared after server, which it refers to, and therefore destroyed before it.
    std::optional<test::LocalServer> local;
    TimeManager& clock = TimeManager::Instance();
};

TEST_F(GameClockTest, RunsOnFromTheServersTimeWhateverTheDeviceSays) {
    // At 2,592,000 seconds neighbouring floats are 0.25 apart, so the 0.7 below would be lost.
    engine::Time::Advance(30 * 86400);  // far past where a float could count tenths
    clock.RecordTime();
    // The clock must run on while the game is paused, and the jump of the device clock must not
    // touch it.
    engine::Time::SetScale(0);
    engine::Time::Advance(10.7);
    platform::DeviceClock::Advance(5000);

    const std::int64_t now = SERVER_STAMP + 10;
    EXPECT_EQ(clock.GetCurTimeStamp(), now);
    EXPECT_EQ(clock.GetCurTime(), SERVER_GMT + 8h + 10700ms);
    // GetCurrentTime stays at the recorded moment, while GetCurTime has moved on by 10.7 seconds.
    EXPECT_EQ(clock.GetCurrentTime(), clock.TimestampToTime(SERVER_STAMP));
    // 22:13 GMT is 06:13 on the 15th in game time, yet the hours print as 00:00: the date is taken
    // without its time of day.
    EXPECT_EQ(TimeTools::GetFormattedDate("yyyy年M月dd日 HH:mm 'day'"), "2023年11月15日 00:00 day");

    // The result stays between 0 and INT_MAX. The two extreme ends would overflow in a plain
    // subtraction or in the cast to int.
    const std::pair<std::int64_t, int> remaining[] = {
        {now, 0}, {now + 1, 1}, {now - 1, 0}, {INT64_MIN, 0}, {INT64_MAX, INT_MAX}};
    for (const auto& [end, left] : remaining) EXPECT_EQ(clock.GetRemainSecond(end), left) << end;

    EXPECT_EQ(clock.GetNetworkTimeStamp(), SERVER_STAMP);
}

TEST_F(GameClockTest, AFailedReadingFallsBackOnTheDeviceClock) {
    // An empty address, a port without a server and an unreadable date each log one error; a reply
    // without a date logs none, though it also yields no time.
    const std::pair<std::string, int> servers[] = {
        {"", 1}, {"http://127.0.0.1:1/", 1}, {local->Url("/garbled"), 1}, {local->Url("/undated"), 0}};
    for (const auto& [url, errors] : servers) {
        SCOPED_TRACE(url);
        TimeTools::TimeServerUrl = url;
        // A new capture for each server starts its count at zero, and the count is checked before
        // later calls can add to the log.
        const test::LogCapture reading;
        EXPECT_EQ(TimeTools::GetCurTime(), TimeTools::MIN_DATE);
        EXPECT_EQ(reading.Count("[error] 获取网络时间错误"), errors);
        EXPECT_EQ(TimeTools::GetTimeStamp10(), 0);

        clock.RecordTime();
        EXPECT_EQ(clock.GetCurTimeStamp(), DEVICE_STAMP);
        EXPECT_EQ(clock.TimeTimestamp(clock.GetCurrentTime()), DEVICE_STAMP);
    }
}

TEST_F(GameClockTest, TheDownloadStaysInGmtAndTakesOnlyTheStandardForm) {
    EXPECT_EQ(TimeTools::GetTimeByDownload(), SERVER_GMT);
    // The download refuses this older date form and returns MIN_DATE, while GetTimeStamp10 can
    // read it.
    TimeTools::TimeServerUrl = local->Url("/old-form");
    EXPECT_EQ(TimeTools::GetTimeByDownload(), TimeTools::MIN_DATE);
    EXPECT_EQ(TimeTools::GetTimeStamp10(), SERVER_STAMP);
}

TEST_F(GameClockTest, TheDeviceLocalTimeFollowsTheDevicesZone) {
    // 12:26:40 GMT less five hours.
    EXPECT_EQ(TimeTools::GetLocalFormattedTime(TimeTools::DeviceLocalTime()), "07:26:40");
}

TEST(TimeStampTest, RoundsHalvesToEvenAndSurvivesAnyStoredValue) {
    // Stamp 0 is 08:00 in game time.
    const DateTime epoch = local_days(1970y / 1 / 1) + 8h;
    EXPECT_EQ(TimeTools::ToTimeStamp(epoch + 500ms), 0);
    EXPECT_EQ(TimeTools::ToTimeStamp(epoch + 1500ms), 2);
    // Year 1 begins at -62,135,596,800 in GMT; the eight hours take off another 28,800.
    EXPECT_EQ(TimeTools::ToTimeStamp(TimeTools::MIN_DATE), -62'135'625'600);
    EXPECT_EQ(TimeTools::TimeStamp13ToDateTime(1500), epoch + 1500ms);
    // Stamps outside the range of dates stop at its first or last moment instead of wrapping
    // round.
    EXPECT_EQ(TimeTools::TimeStamp10ToDateTime(INT64_MIN), TimeTools::MIN_DATE);
    EXPECT_EQ(TimeTools::GetLocalFormattedTime(TimeTools::TimeStamp10ToDateTime(INT64_MAX)), "23:59:59");
}

TEST(TimeStampTest, CountdownsLeaveOutWholeDays) {
    EXPECT_EQ(TimeManager::GetCountdownString(3599), "00:59:59");
    EXPECT_EQ(TimeManager::GetCountdownString(86400), "00:00:00");
    // 90061 is one day and 3661 seconds, and the day is dropped.
    EXPECT_EQ(TimeManager::GetCountdownString(90061), "01:01:01");
}

}  // namespace
}  // namespace game
