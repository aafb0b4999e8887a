// Rewarded videos: a caller asks for one with the action that pays the player, and the action runs when the
// video service reports the reward. The service's events arrive on a thread of its own; each handler here
// only queues its work on the main thread's callback queue, so every field below is read and written on the
// main thread alone. Notices go out as the event "NOTICEINFO".
#pragma once

#include <functional>
#include <string>

#include "platform/AdSdk.h"

namespace game {

class RewardAdManager {
public:
    // Product settings, read when the service starts.
    static inline std::string AD_APP_ID;
    static inline std::string AD_APP_KEY;
    static inline std::string REWARD_VIDEO_AD_PLACEMENT_ID;

    // The reward of the latest request. It is kept after it ran, until the next request replaces it.
    static inline std::function<void()> OnRewardCallback;
    // From a request until its video has ended, failed or closed, or a load has come.
    static inline bool IsLoading = false;
    // Load requests in this run; it is never reset.
    static inline int CurLoadADTimes = 0;

    // Once, at launch: starts the service and listens to its eight events.
    static void InitSDK();
    // Main thread. A request while another is busy is refused with a notice.
    static void ShowRewardAD(std::function<void()> reward);

    // The eight handlers, on the service's thread.
    static void onAdLoad(const std::string& placementId);
    static void onAdLoadFail(const platform::AdSdk::Error& error);
    static void onAdVideoStartEvent(const platform::AdSdk::CallbackInfo& info);
    static void onAdVideoEndEvent(const platform::AdSdk::CallbackInfo& info);
    static void onAdVideoPlayFail(const platform::AdSdk::Error& error);
    static void onAdClick(const std::string& placementId);
    static void onReward(const platform::AdSdk::CallbackInfo& info);
    static void onAdVideoClosedEvent(const platform::AdSdk::CallbackInfo& info);
};

}  // namespace game
