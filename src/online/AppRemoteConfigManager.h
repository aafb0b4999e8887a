// All that the online side knows of the product, the device and the login: the product's settings, the
// token, the remote configuration, and the public parameters that every request carries. It lasts as long
// as the process. Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExtensionDictionaries.h"
#include "online/AppInfo.h"
#include "online/RemoteConfigModels.h"

namespace game {

// A server inside the game's own process, which plays both the platform and the game server.
struct LocalService {
    std::string baseUrl;
    std::string publicKey;
    std::string salt;
};

class AppRemoteConfigManager {
public:
    // Init asks it when the settings name neither base address.
    static inline std::function<LocalService()> localService;

    // Reads the product's settings, and tells the game clock where to ask the time.
    static void Init();
    static void RefreshPublicUrlParameters();

    // The first entry of that exact name counts.
    static std::string GetPreAdconfigsValue(std::string_view code, std::string_view defaultValue);
    // Null when there is none. Good until the next configuration arrives.
    static const ConfigListModel* GetAdconfig(std::string_view zone);
    static bool GetAdconfigDisplay(std::string_view zone, bool defaultValue);
    // Falls back on the pre-start value, but only once the ad configuration's values have arrived.
    static std::string GetAdconfigsInfoValue(std::string_view type, std::string_view defaultValue);
    static std::string GetAdconfigsRecommends(std::string_view zone, std::string_view defaultValue);

    // A server's own words as one short line for the log. One that echoes a secret is withheld.
    static std::string LoggableMessage(std::string_view message);

    static void TryAddOrReplacePublicUrlParameters(std::string key, std::string value);
    static void UpdateToken(std::string token) { UserToken = std::move(token); }

    // These two are kept in the preferences.
    static std::chrono::sys_seconds LastLoginDateTime();
    static void SetLastLoginDateTime(std::chrono::sys_seconds time);
    static bool IsAcceptPermission();
    static void SetIsAcceptPermission(bool accepted);

    static inline std::string ProductID;
    static inline std::string VestID;
    static inline std::string Channel;
    static inline std::string SecretPlatformPublicKey;
    static inline std::string SecretSalt;
    static inline std::string CommonBaseUrl;
    static inline std::string BusinessBaseUrl;
    // From the ad configuration at first, then from the login.
    static inline std::string UserToken;
    static inline AppInfo CurAppInfo;
    // Each is absent until it arrives.
    static inline std::optional<std::vector<PreConfigListModel>> PreADConfigList;
    static inline std::optional<std::vector<ConfigListModel>> AdConfigsList;
    static inline std::optional<std::vector<AdInfoVoModel>> AdInfoVosList;
    static inline std::optional<std::vector<RecommendListModel>> RecommendList;
    static inline StringDictionary PublicUrlRequestPqrams;
};

}  // namespace game
