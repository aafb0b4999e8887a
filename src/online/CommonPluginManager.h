// The client of the operator's platform, which configures the game at launch and knows the player's
// account. What it learns goes to AppRemoteConfigManager. A request returns at once, and exactly one of its
// callbacks runs in a later frame, unless their owner is gone by then. Callbacks may be empty. Nothing is
// retried, and nothing is shown to the player.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EngineTypes.h"
#include "online/AppInfo.h"

namespace game {

struct LocalizedGoodsInfo;
struct UserInfo;

class CommonPluginManager {
public:
    using Action = std::function<void()>;

    // Fills in the app's half of CurAppInfo.
    static void GetPreAppInfo();
    static int GetAppVersionCode();
    // Fills in the device's half. Calls back inside the call, or within five seconds.
    static void GetAppInfo(const Owner& owner, std::function<void(const AppInfo&)> callBack);

    static void PreADConfig(const Owner& owner, Action callBack, Action failed);
    // Also brings the first token.
    static void GetADConfig(const Owner& owner, Action callBack, Action failed);
    // Trades the store account's open id for that account's token.
    static void StoreLogin(const Owner& owner, const std::string& openId, Action callBack, Action failed);

    static void GetGoodsList(const Owner& owner, int goodsGroupID,
                             std::function<void(const std::vector<LocalizedGoodsInfo>&)> callBack,
                             Action failed);

    // Whether the remote configuration wants play limited for minors.
    static bool EnableValidGameCheck();
    // These three report a failure as false. So does the second a minor.
    static void CheckValidGame(const Owner& owner, std::function<void(bool)> callBack);
    static void ValidGameCheckIdCard(const Owner& owner, const std::string& name, const std::string& cardNum,
                                     std::function<void(bool)> callBack);
    static void SubmitFeedback(const Owner& owner, const std::string& feedbackMsg, const std::string& contact,
                               std::function<void(bool)> callBack);

    static void GetUserInfo(const Owner& owner, std::function<void(const UserInfo&)> callback, Action failed);
    static void CheckUserLogin(const Owner& owner, std::function<void(bool)> callback, Action failed);
    // The token that these two bring reaches the public parameters at their next refresh.
    static void Logout(const Owner& owner, Action success, Action failed);
    static void RemoveUser(const Owner& owner, Action success, Action failed);
};

}  // namespace game
