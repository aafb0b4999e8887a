/*
 * Shows the splash for 2 s, then loads the login scene in the background while a chain of
 * configuration steps runs, each started from the callback of the one before. Failures cut the
 * chain short and open the login scene.
 */
#include "online/Launcher.h"

#include "core/SceneMgr.h"
#include "engine/base/Guard.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CommonPluginManager.h"
#include "online/RewardAdManager.h"

namespace game {

namespace {
constexpr double SPLASH_SECONDS = 2;
}

Routine Launcher::StartUp() {
    co_await WaitSeconds(SPLASH_SECONDS);
    mAsyncOperation = engine::Scenes::Get().LoadAsync(ToString(SceneName::LoginScene));
    // Holds the loaded scene back until ShowLogin lets it in. It must be set up before the first
    // step, because ShowLogin uses mAsyncOperation without a test.
    mAsyncOperation->allowSceneActivation = false;
    Attempt(&Launcher::AskPreConfig);
}

void Launcher::Attempt(void (Launcher::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& failure) {
        engine::ReportFailure(failure);
        ShowLogin();
    }
}

void Launcher::AskPreConfig() {
    RewardAdManager::InitSDK();
    AppRemoteConfigManager::Init();
    CommonPluginManager::GetPreAppInfo();
    CommonPluginManager::PreADConfig(
        *this, [this] { Attempt(&Launcher::AskDevice); }, [this] { ShowLogin(); });
}

void Launcher::AskDevice() {
    CommonPluginManager::GetAppInfo(*this, [this](const AppInfo&) { Attempt(&Launcher::AskAdConfig); });
}

void Launcher::AskAdConfig() {
    const auto showLogin = [this] { ShowLogin(); };
    // Success and failure lead to the same place, so this step cannot block the login.
    CommonPluginManager::GetADConfig(*this, showLogin, showLogin);
}

}  // namespace game
