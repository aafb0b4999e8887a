/*
 * Signs the player in and sorts the save files by what can be done with them. A stored token or a
 * press of the login button leads to the profile, whose id becomes TAP_ID, then to the game
 * server's login and the launch. The account check compares a save with TAP_ID, so what a file
 * counts as depends on who is signed in when it is examined.
 */
#include "online/LoadGameManager.h"

#include <spdlog/spdlog.h>

#include "character/SaveDataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "online/CommonPluginManager.h"
#include "online/GameSaveManager.h"
#include "online/LoadGameUI.h"
#include "online/SaveCheck.h"
#include "platform/Settings.h"

namespace game {

namespace {

using platform::StoreSdk;

constexpr double QUIT_DELAY_SECONDS = 1;

void LogFailure(const StoreSdk::Failure& failure) {
    spdlog::error("encounter exception:{} message:{}", failure.code, failure.message);
}

struct Finding {
    SaveFileState state;
    std::shared_ptr<SaveData> record;
};

// Gives a record only with the state Own; with each other state it is null.
Finding Examine(const std::string& filePath) {
    const std::string folder = GlobalConfig::RootPath + filePath;
    try {
        auto record = GameSaveManager::LoadSaves(folder);
        if (LoadGameManager::PassesAccountCheck(record.get())) return {SaveFileState::Own, std::move(record)};
        if (record) return {SaveFileState::OtherAccount};
        // LoadSaves gives null both for a missing file and for one that deciphers to nothing. The
        // file's presence tells them apart, and the exception goes to the handler just below,
        // which reports damage.
        if (std::filesystem::exists(folder + GlobalConfig::SAVE_NAME)) throw DamagedSave("it holds nothing");
        return {SaveFileState::Missing};
    } catch (const DamagedSave& fault) {
        spdlog::error("The save in {} is damaged: {}", folder, fault.what());
        return {SaveFileState::Damaged};
    } catch (const std::exception& failure) {
        spdlog::error("The save in {} could not be read: {}", folder, failure.what());
        return {SaveFileState::Unreadable};
    }
}

}  // namespace

void LoadGameManager::Declare(Fields& fields) {
    fields("loadGameUI", loadGameUI);
}

void LoadGameManager::Awake() {
    BaseSingleton::Awake();
    // An object that is not the registered instance stops here and does not set up the store
    // again.
    if (&Instance() != this) return;
    StoreSdk::Shared().Init(platform::Settings::Text("StoreClientId"));
    CheckLoginState();
}

void LoadGameManager::CheckLoginState() {
    StoreSdk::Shared().GetAccessToken(AnswerTo(&LoadGameManager::OnStoredToken));
}

void LoadGameManager::OnStoredToken(const Answer& token) {
    // Neither a failure nor an empty token is shown to the player; signing in by the button stays
    // possible.
    if (token.failure) {
        LogFailure(*token.failure);
        spdlog::info("当前未登录");
    } else if (!token.value.empty()) {
        GetLoginInfo();
    }
}

void LoadGameManager::StoreLogin() {
    // The exchange sets the flag while testing it, so a second press during an open login does
    // nothing. OnLogin clears it whatever the answer.
    if (loggedIn || std::exchange(askingPlayer, true)) return;
    StoreSdk::Shared().Login(AnswerTo(&LoadGameManager::OnLogin));
}

void LoadGameManager::OnLogin(const Answer& token) {
    askingPlayer = false;
    if (token.failure) {
        LogFailure(*token.failure);
        if (token.failure->code == StoreSdk::CANCELLED) spdlog::info("登录取消");
    } else if (!token.value.empty()) {
        spdlog::info("Logged in with the store");
        GetLoginInfo();
    }
}

void LoadGameManager::GetLoginInfo() {
    // The stored token and the button can both lead here; setting the flag before the request lets
    // only the first ask for the profile. The version check comes first, so when it stops the
    // login the flag stays clear. OnProfile clears it after a failure, which allows another try.
    if (LoadGameUI::CheckVersion() || std::exchange(loggedIn, true)) return;
    StoreSdk::Shared().GetProfile(AnswerTo(&LoadGameManager::OnProfile));
}

void LoadGameManager::OnProfile(const Answer& openId) {
    if (openId.failure) {
        loggedIn = false;
        return LogFailure(*openId.failure);
    }
    if (openId.value.empty()) return loadGameUI->ShowLoginError();
    // Set before the server's login, so that at the launch the account check and the id stamped
    // into saves are this player's.
    GlobalConfig::TAP_ID = openId.value;
    CommonPluginManager::StoreLogin(
        *loadGameUI, openId.value, [this] { loadGameUI->LaunchGame(); },
        [this] { loadGameUI->ShowLoginError(); });
}

// An answer that comes after the login screen has gone is dropped.
StoreSdk::Handler LoadGameManager::AnswerTo(void (LoadGameManager::*handler)(const Answer&)) {
    return [self = Ref(this), handler](const Answer& answer) {
        if (self && self->loadGameUI) engine::Guarded([&] { (*self.*handler)(answer); });
    };
}

void LoadGameManager::Logout() {
    StoreSdk::Shared().Logout();
    StartRoutine(CorDelayQuit());
}

Routine LoadGameManager::CorDelayQuit() {
    co_await WaitSeconds(QUIT_DELAY_SECONDS);
    engine::Engine::Get().Quit();
}

void LoadGameManager::LoadLocalSave() {
    // State and record come from one examination and are replaced together; a file that is not the
    // player's own also clears the earlier record.
    Finding finding = Examine(GlobalConfig::LOCAL_SAVE_PATH);
    localSave = finding.state;
    saveDatas[0] = std::move(finding.record);
}

std::shared_ptr<SaveData> LoadGameManager::CheckSaves(const std::string& filePath) {
    return Examine(filePath).record;
}

std::shared_ptr<SaveData> LoadGameManager::LoadCloudSave() {
    return CheckSaves(GlobalConfig::CLOUD_SAVE_PATH);
}

bool LoadGameManager::PassesAccountCheck(const SaveData* save) {
    // A null save fails first, so callers need no test of their own. A record of level 0 or
    // without a name fails even when its id matches.
    return save && save->playerData.Level > 0 && !save->playerData.Name.empty() &&
           save->playerData.TapID == GlobalConfig::TAP_ID;
}

void LoadGameManager::TransSaveToGsame(std::shared_ptr<SaveData> save) {
    SaveDataManager::Instance().saveData = std::move(save);
}

bool LoadGameManager::DeleteSave(const SaveData& save) {
    // The state changes only once the file is gone; after a failure it still describes the file on
    // disk.
    if (!GameSaveManager::DeleteSave(save.playerData.SaveIndex)) return false;
    localSave = SaveFileState::Missing;
    return true;
}

}  // namespace game
