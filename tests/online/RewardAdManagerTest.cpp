// Rewarded videos through the stand-in for the video service, whose events come from its own thread.
#include <thread>

#include "core/CallbackHelper.h"
#include "core/GlobalEvent.h"
#include "online/RewardAdManager.h"
#include "platform/LocalAds.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Ads = RewardAdManager;
using platform::LocalAds;

class RewardAdManagerTest : public test::EngineTest, public engine::Owner {
protected:
    RewardAdManagerTest() {
        platform::Settings::Load(IDLEWILD_ASSETS "/ProductConfig.json", std::nullopt);
        CallbackHelper::Init();
        GlobalEvent::AddEvent(EventDefine::NOTICEINFO, {*this, &RewardAdManagerTest::OnNotice});
        auto made = std::make_unique<LocalAds>([this](const std::string& placement, auto playback) {
            shown += placement + ";";
            card = std::move(playback);
        });
        // Taken before the move, since made gives up its object on the next line.
        ads = made.get();
        platform::AdSdk::Use(std::move(made));
        Ads::InitSDK();
    }
    // The manager keeps its state in statics, which outlive the fixture. A reward callback left
    // behind would hold a pointer to a destroyed test, and a busy flag or load count would leak
    // into the next one.
    ~RewardAdManagerTest() override {
        GlobalEvent::RemoveEvent(EventDefine::NOTICEINFO);
        platform::AdSdk::Use(nullptr);
        Ads::IsLoading = false;
        Ads::CurLoadADTimes = 0;
        Ads::OnRewardCallback = nullptr;
    }

    void OnNotice(const EventArgs& args) { notices += std::any_cast<std::string>(args.at(0)) + ";"; }

    // Every event that the service has raised so far reaches the main thread, one a frame.
    void Settle() {
        ads->Drain();
        // At one event a frame, eight frames deliver up to eight waiting events.
        Step(8);
    }
    void Request(const char* name) {
        Ads::ShowRewardAD([this, name] {
            paid += std::string(name) + ";";
            // The thread is checked inside the callback, and a wrong one spoils the text that the
            // test compares later.
            if (std::this_thread::get_id() != mainThread) paid += "off the main thread;";
        });
        Settle();
    }
    void Watch(bool toTheEnd) {
        ASSERT_TRUE(card);
        if (toTheEnd) card->Ended();
        card->Closed();
        // Dropped before the frames run, so a card found afterwards can only belong to a new
        // video.
        card = nullptr;
        Settle();
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    LocalAds* ads;
    std::shared_ptr<LocalAds::Playback> card;
    std::string shown;
    std::string paid;
    std::string notices;
};

TEST_F(RewardAdManagerTest, AVideoPaysOnlyWhenWatchedToTheEndAndIsReadyAfterTheFirstLoad) {
    Request("first");
    EXPECT_EQ(shown, "reward-video-1;");
    EXPECT_EQ(Ads::CurLoadADTimes, 1);
    EXPECT_FALSE(Ads::IsLoading);  // the load ended the request, although the video plays on
    EXPECT_EQ(paid, "");
    Watch(true);
    EXPECT_EQ(paid, "first;");

    Request("closed early");
    Watch(false);
    EXPECT_EQ(paid, "first;");
    EXPECT_FALSE(Ads::IsLoading);

    Request("third");
    Watch(true);
    EXPECT_EQ(paid, "first;third;");
    // Three videos were shown but one load was counted, so the later two were ready without a
    // counted load.
    EXPECT_EQ(Ads::CurLoadADTimes, 1);
    EXPECT_EQ(shown, "reward-video-1;reward-video-1;reward-video-1;");
    EXPECT_EQ(notices, "");
}

TEST_F(RewardAdManagerTest, ARequestWhileBusyIsRefusedAndTheFirstRewardStays) {
    Ads::ShowRewardAD([this] { paid += "first;"; });
    Ads::ShowRewardAD([this] { paid += "second;"; });
    // No frame has run yet, so the refusal is made within the second call itself.
    EXPECT_EQ(notices, "广告正在加载！;");
    Settle();
    Watch(true);
    EXPECT_EQ(paid, "first;");
}

TEST_F(RewardAdManagerTest, FailuresEndTheRequestWithANoticeAndNoReward) {
    ads->FailLoads(true);
    Request("unloaded");
    EXPECT_EQ(notices, "广告加载失败，请稍后重试！;");
    EXPECT_FALSE(Ads::IsLoading);

    ads->FailLoads(false);
    Request("loaded");
    Watch(true);
    ads->FailPlays(true);
    Request("unplayed");
    EXPECT_EQ(notices, "广告加载失败，请稍后重试！;广告播放失败，请稍后重试!;");
    // Watch cleared the card, and a failed play hands over no new one.
    EXPECT_FALSE(card);
    EXPECT_FALSE(Ads::IsLoading);
    EXPECT_EQ(paid, "loaded;");
}

TEST_F(RewardAdManagerTest, AfterThirtyOneLoadsInARunTheManagerStaysBusy) {
    ads->FailLoads(true);
    // Each failed load counts, which brings the counter to 31. The next request loads nothing,
    // raises the first notice below and leaves IsLoading set, so the one after it meets a busy
    // manager.
    for (int load = 1; load <= 31; ++load) Request("never");
    EXPECT_EQ(Ads::CurLoadADTimes, 31);
    // Drops the 31 notices of the failed loads.
    notices.clear();
    Request("never");
    Request("never");
    EXPECT_EQ(notices, "广告加载异常;广告正在加载！;");
    EXPECT_TRUE(Ads::IsLoading);
    EXPECT_EQ(Ads::CurLoadADTimes, 31);
}

// Run under ThreadSanitizer too: the service's thread and the main one meet only in the callback queue.
TEST_F(RewardAdManagerTest, ManyVideosCrossFromTheServiceThreadToTheMainOne) {
    for (int video = 0; video < 40; ++video) {
        Ads::ShowRewardAD(
            [this] { paid += std::this_thread::get_id() == mainThread ? "." : "off the main thread;"; });
        ads->Drain();
        // Stops at the first frame that brings a card, and gives up after four.
        for (int frame = 0; frame < 4 && !card; ++frame) Step();
        ASSERT_TRUE(card);
        card->Click();
        card->Ended();
        card->Closed();
        card = nullptr;
        ads->Drain();
        Step(6);
    }
    // One dot a video: a reward that was missing, doubled or paid on another thread would change
    // the text.
    EXPECT_EQ(paid, std::string(40, '.'));
    EXPECT_FALSE(Ads::IsLoading);
}

}  // namespace
}  // namespace game
