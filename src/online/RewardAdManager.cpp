/*
 * Shows a reward video and runs the caller's reward when the SDK grants it. ShowRewardAD shows a
 * video that is ready, or else starts a load, and onAdLoad shows it once it has arrived. The SDK's
 * events do their work through CallbackHelper's queue and not inside the SDK's call. They share
 * `IsLoading`, which turns new requests away while it is set, and `OnRewardCallback`, which holds
 * the latest reward. InitSDK has to run first, as it supplies the placement and subscribes the
 * handlers.
 */
#include "online/RewardAdManager.h"

#include <spdlog/spdlog.h>

#include "config/GlobalConfig.h"
#include "core/CallbackHelper.h"
#include "core/GlobalEvent.h"
#include "platform/Json.h"
#include "platform/Settings.h"

namespace game {

namespace {

using platform::AdSdk;

void Notice(std::string text) {
    GlobalEvent::DispatchEvent(EventDefine::NOTICEINFO, {std::move(text)});
}

std::string AsJson(const AdSdk::CallbackInfo& info) {
    // Kept in a local because both iterators below must come from the same dictionary.
    const auto dictionary = info.ToDictionary();
    return platform::Json::WriteObject({dictionary.begin(), dictionary.end()});
}

bool ShowIfReady() {
    AdSdk& sdk = AdSdk::Shared();
    if (!sdk.IsReady(RewardAdManager::REWARD_VIDEO_AD_PLACEMENT_ID)) return false;
    sdk.Show(RewardAdManager::REWARD_VIDEO_AD_PLACEMENT_ID);
    return true;
}

}  // namespace

void RewardAdManager::InitSDK() {
    spdlog::debug("RewardAdManager InitSDK");
    // The settings are read before the SDK starts, since Init is given the first two.
    AD_APP_ID = platform::Settings::Text("AdAppId");
    AD_APP_KEY = platform::Settings::Text("AdAppKey");
    REWARD_VIDEO_AD_PLACEMENT_ID = platform::Settings::Text("AdPlacementId");
    AdSdk& sdk = AdSdk::Shared();
    sdk.SetDebugLog(true);
    sdk.Init(AD_APP_ID, AD_APP_KEY);
    sdk.Subscribe({.load = onAdLoad,
                   .loadFail = onAdLoadFail,
                   .videoStart = onAdVideoStartEvent,
                   .videoEnd = onAdVideoEndEvent,
                   .videoPlayFail = onAdVideoPlayFail,
                   .click = onAdClick,
                   .reward = onReward,
                   .videoClosed = onAdVideoClosedEvent});
}

void RewardAdManager::ShowRewardAD(std::function<void()> reward) {
    // A refused request leaves the stored reward as it was, so the one under way still pays its
    // own caller.
    if (IsLoading) return Notice("广告正在加载！");
    OnRewardCallback = nullptr;
    IsLoading = true;
    OnRewardCallback = std::move(reward);
    if (ShowIfReady()) return;
    // Tested before it is raised, and the limit itself still passes: with a limit of 3, a count of
    // 3 loads once more and becomes 4, and the next request that needs a load is turned down.
    // Videos that are ready at once do not count.
    if (CurLoadADTimes <= GlobalConfig::MAXLOADADTIMES) {
        ++CurLoadADTimes;
        AdSdk::Shared().Load(REWARD_VIDEO_AD_PLACEMENT_ID,
                             {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}});
        return;
    }
    // It stays busy for the rest of the run.
    Notice("广告加载异常");
}

void RewardAdManager::onAdLoad(const std::string& placementId) {
    // The id is captured by value, as the queued work may run after the SDK's reference has ended.
    CallbackHelper::Enqueue([placementId] {
        spdlog::info("广告加载成功：{}", placementId);
        ShowIfReady();
        IsLoading = false;
    });
}

void RewardAdManager::onAdLoadFail(const AdSdk::Error& error) {
    CallbackHelper::Enqueue([error] {
        spdlog::warn("广告加载失败：{} {} {}", REWARD_VIDEO_AD_PLACEMENT_ID, error.code, error.message);
        Notice("广告加载失败，请稍后重试！");
        // Lets the player try again. The stored reward stays until the next accepted request
        // replaces it.
        IsLoading = false;
    });
}

void RewardAdManager::onAdVideoStartEvent(const AdSdk::CallbackInfo& info) {
    CallbackHelper::Enqueue([info] { spdlog::info("广告开始播放：{}", AsJson(info)); });
}

void RewardAdManager::onAdVideoEndEvent(const AdSdk::CallbackInfo& info) {
    CallbackHelper::Enqueue([info] {
        spdlog::info("广告播放结束：{}", AsJson(info));
        // The end, the reward and the closing each clear the flag, so the next request need not
        // wait for all three.
        IsLoading = false;
    });
}

void RewardAdManager::onAdVideoPlayFail(const AdSdk::Error& error) {
    CallbackHelper::Enqueue([error] {
        spdlog::warn("广告播放失败：{}", error.message);
        Notice("广告播放失败，请稍后重试!");
        IsLoading = false;
    });
}

void RewardAdManager::onAdClick(const std::string& placementId) {
    CallbackHelper::Enqueue([placementId] { spdlog::info("广告被点击：{}", placementId); });
}

// Whatever the video was, the reward is that of the latest request.
void RewardAdManager::onReward(const AdSdk::CallbackInfo& /*info*/) {
    CallbackHelper::Enqueue([] {
        spdlog::info("广告奖励发放");
        // The caller may have passed an empty function, and calling one would throw
        // std::bad_function_call.
        if (OnRewardCallback) OnRewardCallback();
        IsLoading = false;
    });
}

void RewardAdManager::onAdVideoClosedEvent(const AdSdk::CallbackInfo& info) {
    CallbackHelper::Enqueue([info] {
        spdlog::info("广告关闭：{}", AsJson(info));
        IsLoading = false;
    });
}

}  // namespace game
