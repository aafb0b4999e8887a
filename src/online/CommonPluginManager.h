// The client of the operator's platform, which configures the game at launch and knows the player's
// account. What it learns goes to AppRemoteConfigManager. A request returns at once, and exactly one of its
// callbacks runs in a later frame, unless their owner is gone by then. Callbacks may be empty. Nothing is
// retried, and nothing is shown to the player.
#pragma once

#include <functional>
#include <string>

#include "core/EngineTypes.h"
#include "online/AppInfo.h"

namespace game {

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
};

}  // namespace game
