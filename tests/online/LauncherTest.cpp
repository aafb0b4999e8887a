/*
 * Follows the Launcher from a blank scene through its two configuration requests to the login
 * scene, with good replies, with faults and with services that throw. Launch stops short of the
 * first request and ReachesLogin runs on until the scene changes. Between the two a test can still
 * choose what the server answers.
 */
#include "OnlineTest.h"
#include "core/TimeTools.h"
#include "online/Launcher.h"
#include "platform/device/DesktopDevice.h"

namespace game {
namespace {

using namespace testing;

class LauncherTest : public test::OnlineTest {
protected:
    // It serves for both requests.
    const Reply configuration{R"({"code":0,"data":{"token":"first",
        "adConfigs":[{"code":"QQNumb","value":"123","zone":"archive_AD_switch","display":true}],
        "adInfoVos":[{"adType":"YuanBaoNum","appKey":"10"}]}})"};

    LauncherTest() {
        // The scenes are loaded by name, so both need a file in the test's folder.
        folder.Write("Scenes/LoginScene.xml", "<Scene/>");
        folder.Write("Scenes/Blank.xml", "<Scene/>");
    }

    // Stops before the first request.
    void Launch() {
        // One test launches several times and watches this list to see whether the first reply has
        // come, so an earlier launch must leave nothing in it.
        Config::PreADConfigList.reset();
        engine::Scenes::Get().Load("Blank");
        RunFrames(1);
        Object::Create("Launcher").AddComponent<Launcher>();
        RunFrames(118);
    }
    // Must find the blank scene still active, or the launcher moved on without waiting. The limit
    // of 15 frames turns a launcher that hangs into a failure.
    bool ReachesLogin() {
        EXPECT_EQ(engine::Scenes::Get().Active(), "Blank");
        for (int frame = 0; frame < 15; ++frame) {
            RunFrames(1);
            if (engine::Scenes::Get().Active() == "LoginScene") return true;
        }
        return false;
    }
};

TEST_F(LauncherTest, TheLoginSceneWaitsForTheConfigurationOfTheLocalService) {
    // Settings without servers make the launcher turn to the local service.
    LoadSettings("");
    Config::localService = [this] { return LocalService{Url("/local/"), key.PublicXml(), SALT}; };
    Answer(configuration);
    Launch();
    EXPECT_THAT(Requests(), IsEmpty());
    ASSERT_TRUE(ReachesLogin());

    // The token of the first reply goes into the parameters that later requests share.
    EXPECT_EQ(Config::PublicUrlRequestPqrams.at("token"), "first");
    EXPECT_TRUE(Config::GetAdconfigDisplay("archive_AD_switch", false));
    EXPECT_EQ(Config::GetAdconfigsInfoValue("YuanBaoNum", ""), "10");
    // QQNumb is not among the adInfoVos, so the lookup falls back to the list of the first
    // request.
    EXPECT_EQ(Config::GetAdconfigsInfoValue("QQNumb", ""), "123");
    EXPECT_THAT(LastParameters(), ContainsRegex("udid=[0-9a-f]{32}&.*&xo=[0-9a-f]{32}&"));
    EXPECT_EQ(Config::BusinessBaseUrl, Url("/local/"));
    EXPECT_EQ(TimeTools::TimeServerUrl, Url("/local/"));
    EXPECT_EQ(log.Count("[error]"), 0) << log.Text();
}

TEST_F(LauncherTest, TheLoginSceneAppearsWhicheverRequestFails) {
    for (const auto& [fault, reply] : FAULTS) {
        SCOPED_TRACE(fault);
        // In this launch the fault hits the first request, and the early list stays unset.
        Answer(reply);
        Launch();
        EXPECT_TRUE(ReachesLogin());
        EXPECT_FALSE(Config::PreADConfigList);

        Answer(configuration);
        Launch();
        // Runs until the first reply has been taken in, so that the fault set next hits the second
        // request. The early list is then kept and AdConfigsList stays unset.
        for (int frame = 0; frame < 10 && !Config::PreADConfigList; ++frame) RunFrames(1);
        Answer(reply);
        EXPECT_TRUE(ReachesLogin());
        EXPECT_EQ(Config::GetPreAdconfigsValue("QQNumb", ""), "123");
        EXPECT_FALSE(Config::AdConfigsList);
    }
    // A failed first request logs one of two messages, depending on the fault, so only their sum
    // is fixed.
    EXPECT_EQ(log.Count("获取预启动配置失败") + log.Count("获取预启动配置网络请求失败"), std::ssize(FAULTS));
    EXPECT_EQ(log.Count("获取ADConfig"), std::ssize(FAULTS));
}

TEST_F(LauncherTest, TheLoginSceneAppearsWhenTheDeviceOrTheLocalServiceThrows) {
    struct BrokenDevice : platform::DesktopDevice {
        std::string Model() const override { throw std::runtime_error("no model"); }
    };
    platform::Device::current = std::make_unique<BrokenDevice>();
    Config::localService = []() -> LocalService { throw std::runtime_error("no free port"); };
    Answer(configuration);
    Launch();
    EXPECT_TRUE(ReachesLogin());
    // The device's exception is counted as a failure; taking it here keeps it from failing the
    // test.
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(log.Count("no free port"), 0) << "the settings name other servers";

    // Now no server is named, so the local service is asked and its exception reaches the log.
    LoadSettings("");
    Launch();
    EXPECT_TRUE(ReachesLogin());
    EXPECT_EQ(log.Count("no free port"), 1);
    EXPECT_EQ(log.Count("ProductConfig未配置！"), 1);
}

}  // namespace
}  // namespace game
