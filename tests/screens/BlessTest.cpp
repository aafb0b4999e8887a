// The blessing's window: an hour and a half from the character's creation, by the game clock.
#include <cstdlib>
#include <ctime>

#include "character/SaveDataManager.h"
#include "core/TimeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "platform/DeviceClock.h"
#include "screens/BlessManager.h"
#include "screens/BlessUI.h"
#include "screens/MenuIconItem.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using platform::DeviceClock;

class Bless : public test::EngineTest {
protected:
    static constexpr std::time_t NOW = 1'800'000'000;

    Bless() {
        engine::ComponentRegistry::Get().Add<BlessUI, MenuIconItem>();
        TimeTools::TimeServerUrl.clear();
        DeviceClock::Simulate(std::chrono::system_clock::from_time_t(NOW));
        TimeManager::Instance().RecordTime();
    }
    ~Bless() override {
        BlessManager::Instance().blessMultiply = 1;
        DeviceClock::UseSystem();
        if (zone) {
            setenv("TZ", zone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Shows the icon for a character made `age` seconds ago by the device's clock, which may then run
    // ahead of the game clock.
    void Open(std::int64_t age, double ahead = 0) {
        SaveDataManager::Instance().saveData->createTimeStamp =
            std::chrono::system_clock::to_time_t(DeviceClock::Now()) - age;
        DeviceClock::Advance(ahead);
        ShowIcon();
    }
    // A later start of the same character, with the device's clock set to `now`.
    void Restart(std::time_t now) {
        Object::Find("Canvas")->Destroy();
        Step();
        DeviceClock::Simulate(std::chrono::system_clock::from_time_t(now));
        TimeManager::Instance().RecordTime();
        ShowIcon();
    }
    void ShowIcon() {
        BuildOnCanvas(R"(<Object name="B">
            <BlessUI MsgText="Story" IconBtn="Icon" TipsPanel="Tips" TipsPanelTimeText="Tips/Time"/>
            <Object name="Story"><Text/></Object>
            <Object name="Icon"><Button/><MenuIconItem IconImg="." IconText="Time"/><Image/>
              <Object name="Time"><Text/></Object>
            </Object>
            <Object name="Tips"><Object name="Time"><Text/></Object></Object>
        </Object>)");
        Step();
    }
    // Game time, and the device's clock with it.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += FRAME) {
            DeviceClock::Advance(FRAME);
            Step();
        }
    }
    static std::string Shown(const char* path) { return Object::Find(path)->Require<Text>().GetText(); }
    static float Multiplier() { return BlessManager::Instance().blessMultiply; }

    std::optional<std::string> zone =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(Bless, LastsAnHourAndAHalfInEveryTimeZone) {
    for (const char* tz : {"UTC", "Asia/Shanghai", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(tz);
        setenv("TZ", tz, 1);
        tzset();
        Open(0);
        EXPECT_EQ(Multiplier(), 1.5F);
        // The time shows from the first frame, and then what is left of each second as it begins.
        EXPECT_EQ(Shown("Canvas/B/Icon/Time"), "01:30:00");
        EXPECT_EQ(Shown("Canvas/B/Tips/Time"), "01:30:00");
        Pass(1.5);
        EXPECT_EQ(Shown("Canvas/B/Icon/Time"), "01:29:59");
        EXPECT_EQ(Shown("Canvas/B/Tips/Time"), "01:29:59");
        EXPECT_EQ(Shown("Canvas/B/Story"), BlessUI::STORY);
        Object::Find("Canvas")->Destroy();
        Step();
    }
}

TEST_F(Bless, EndsWhenItsTimeIsUp) {
    Open(89 * 60);
    EXPECT_EQ(Multiplier(), 1.5F);
    Pass(2.5);
    EXPECT_EQ(Shown("Canvas/B/Icon/Time"), "00:00:58");
    Pass(60);
    EXPECT_EQ(Shown("Canvas/B/Icon/Time"), "00:00:00");
    EXPECT_EQ(Shown("Canvas/B/Tips/Time"), "龙神祝福已结束");
    EXPECT_EQ(Multiplier(), 1);
}

TEST_F(Bless, AnOlderCharacterIsNeverBlessed) {
    Open(2 * 3600);
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_EQ(Shown("Canvas/B/Icon/Time"), "00:00:00");
    EXPECT_EQ(Shown("Canvas/B/Tips/Time"), "龙神祝福已结束");
}

// Once over, the blessing does not begin again when the clock is moved back before the creation, whether
// it ended at the start or while the icon counted down.
TEST_F(Bless, AnEndedBlessingStaysEnded) {
    constexpr std::int64_t DAY = 24 * 3600;
    for (const std::int64_t age : {2 * DAY, BlessManager::BLESS_SECONDS - 2}) {
        SCOPED_TRACE(age);
        Open(age);
        Pass(4);
        EXPECT_EQ(Multiplier(), 1);
        const std::int64_t created = SaveDataManager::Instance().saveData->createTimeStamp;
        for (const std::int64_t back : {created - DAY, created, created + 60}) {
            Restart(back);
            EXPECT_EQ(Multiplier(), 1) << back - created;
            EXPECT_EQ(Shown("Canvas/B/Icon/Time"), "00:00:00");
            EXPECT_EQ(Shown("Canvas/B/Tips/Time"), "龙神祝福已结束");
        }
        Object::Find("Canvas")->Destroy();
        Step();
        SaveDataManager::Instance().saveData = std::make_shared<SaveData>();
    }
}

// The fresh reading runs ahead of the game clock: it finds the blessing over while the clock still has 50 s
// of it. The check waits for time to pass instead of running again at once.
TEST_F(Bless, AReadingAheadOfTheClockWaitsForIt) {
    Open(BlessManager::BLESS_SECONDS - 50, 100);
    EXPECT_EQ(Multiplier(), 1.5F);
    Pass(45);
    EXPECT_EQ(Multiplier(), 1.5F);
    Pass(8);
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_EQ(Shown("Canvas/B/Tips/Time"), "龙神祝福已结束");
}

}  // namespace
}  // namespace game
