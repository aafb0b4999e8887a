/*
 * Tests how the device's identifier, the result of a wait and the answers to permission requests
 * reach those who asked. Install puts fakes into the static services that the tested code reads,
 * and Wait moves the time on, so a test decides what arrives and when. The destructor of the base
 * fixture puts the desktop services back.
 */
#include "OnlineTest.h"
#include "online/CommonPluginManager.h"
#include "online/DeviceIDHelperObject.h"
#include "online/RequestPermissionHelper.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/IdPlugin.h"

namespace game {
namespace {

using namespace platform;
using namespace testing;

// Replaces a service and returns the fake. The static pointer owns it, so the reference is good
// only until that service is replaced again.
template <class Fake, class Service>
Fake& Install(std::unique_ptr<Service>& current) {
    current = std::make_unique<Fake>();
    return static_cast<Fake&>(*current);
}

// A single space can be told from an empty identifier, which shows in the results whose value was
// used.
struct BlankDevice : DesktopDevice {
    std::string UniqueIdentifier() const override { return " "; }
};

// Reports a delay and keeps the receiver, so that the test can deliver the identifier late, or
// from another thread.
struct SlowPlugin : IdPlugin {
    OAIDSdkErrorCode GetDeviceID(Receiver given) override {
        receiver = std::move(given);
        return OAIDSdkErrorCode::INIT_ERROR_RESULT_DELAY;
    }
    Receiver receiver;
};

class DeviceServicesTest : public test::OnlineTest {
protected:
    DeviceServicesTest() { Install<BlankDevice>(Device::current); }

    // Notes the three identifiers as they stand in the shared parameters when the callback runs,
    // as "udid|xo|xa".
    void Ask() {
        CommonPluginManager::GetAppInfo(owner, [this](const AppInfo&) {
            const auto& sent = Config::PublicUrlRequestPqrams;
            ids.push_back(sent.at("udid") + "|" + sent.at("xo") + "|" + sent.at("xa"));
        });
    }

    std::vector<std::string> ids;
};

TEST_F(DeviceServicesTest, WithoutAnAdvertisingIdTheDevicesOwnServesAtOnce) {
    // Both codes leave the device without an advertising identifier; each logs its own reason
    // once.
    for (const auto& [code, reason] : {std::pair{"1008612", "不支持的设备\n"}, {"0", "unknow err."}}) {
        LoadSettings(std::string(R"("IdPluginCode":)") + code);
        Ask();
        EXPECT_EQ(log.Count(reason), 1) << log.Text();
    }
    IdPlugin::current.reset();
    Ask();
    // Goes past the five seconds, in which a second callback would have shown up as a fourth
    // entry.
    Wait(6);
    EXPECT_THAT(ids, ElementsAre(" ||", " ||", " ||"));
}

TEST_F(DeviceServicesTest, ADelayedIdCountsForFiveSecondsAndReachesAllWhoAsked) {
    const auto& plugin = Install<SlowPlugin>(IdPlugin::current);
    Ask();
    Wait(4.9);
    EXPECT_THAT(ids, IsEmpty());
    // 5.1 seconds have passed: the wait is over and the device's own identifier was used.
    Wait(0.2);
    // This comes too late and must neither call back again nor change the result.
    plugin.receiver("late");
    Wait(1);
    EXPECT_THAT(std::exchange(ids, {}), ElementsAre(" ||"));

    // Two callers wait at once, and the single answer below must serve both.
    Ask();
    Ask();
    // The identifier arrives on another thread. The join ends the delivery, yet nobody has been
    // called: the callers hear of it in the frames that follow.
    std::jthread(plugin.receiver, "oaid").join();
    EXPECT_THAT(ids, IsEmpty());
    Wait(6);
    EXPECT_THAT(ids, ElementsAre("oaid|oaid|", "oaid|oaid|"));
}

TEST_F(DeviceServicesTest, AWaitForAConditionEndsOnceEitherWay) {
    auto& waiter = Object::Create("Waiter").AddComponent<DeviceIDHelperObject>();
    std::vector<bool> results;
    bool ready = false;
    // Starts a wait and lets two seconds pass, whatever its time-out.
    const auto wait = [&](float timeout) {
        waiter.waitFor([&] { return ready; }, [&](bool held) { results.push_back(held); }, timeout);
        Wait(2);
    };
    wait(1);
    // After two of its three seconds this wait is still open when the condition turns true. The
    // last two seconds run past its time-out, which must not add a second result.
    wait(3);
    ready = true;
    Wait(2);
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(DeviceServicesTest, PermissionsPassOnceWhenAllAreGranted) {
    RequestPermissionHelper helper;
    std::vector<bool> results;
    helper.EventRequestPermissionResult.AddListener(owner, [&](bool granted) { results.push_back(granted); });
    // The desktop's permissions are granted already, so the result is there without a frame.
    helper.RequestPermissions();
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(true));

    struct AskingPermissions : Permissions {
        bool IsGranted(const std::string& name) const override { return !name.ends_with("PHONE_STATE"); }
        void Request(const std::vector<std::string>&, const Callback& given) override { callback = given; }
        Callback callback;
    };
    const auto& user = Install<AskingPermissions>(Permissions::current);
    helper.RequestPermissions();
    user.callback("android.permission.READ_EXTERNAL_STORAGE", Permissions::Answer::Granted);
    // One lasting denial outweighs the permission granted before it.
    user.callback("android.permission.READ_PHONE_STATE", Permissions::Answer::DeniedForGood);
    helper.Dispose();
    // An answer after Dispose is ignored, so the single false stays alone.
    user.callback("android.permission.READ_PHONE_STATE", Permissions::Answer::Denied);
    EXPECT_THAT(results, ElementsAre(false));
}

}  // namespace
}  // namespace game
