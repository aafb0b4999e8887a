// Logs in, first with the store and then with the platform server, and finds out what the save file holds.
// It sits in the login scene.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/BaseSingleton.h"
#include "platform/StoreSdk.h"

namespace game {

class LoadGameUI;
struct SaveData;

enum class SaveFileState { Missing, Own, OtherAccount, Damaged, Unreadable };

class LoadGameManager : public BaseSingleton<LoadGameManager> {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    // Does nothing once a login is under way.
    void StoreLogin();
    // Forgets the stored login, and quits a second later.
    void Logout();

    // Reads the file afresh into slot 0 and `localSave`.
    void LoadLocalSave();
    // The record in that folder under the data folder; null unless it is sound and this account's.
    static std::shared_ptr<SaveData> CheckSaves(const std::string& filePath);
    static std::shared_ptr<SaveData> LoadCloudSave();
    static bool PassesAccountCheck(const SaveData* save);

    static void TransSaveToGsame(std::shared_ptr<SaveData> save);
    // False when the file is still there.
    bool DeleteSave(const SaveData& save);

    // Only slot 0 is ever read from the file.
    std::array<std::shared_ptr<SaveData>, 2> saveDatas;
    SaveFileState localSave = SaveFileState::Missing;

private:
    using Answer = platform::StoreSdk::Answer;

    void CheckLoginState();
    void OnStoredToken(const Answer& token);
    void OnLogin(const Answer& token);
    void GetLoginInfo();
    void OnProfile(const Answer& openId);
    platform::StoreSdk::Handler AnswerTo(void (LoadGameManager::*handler)(const Answer&));
    Routine CorDelayQuit();

    Ref<LoadGameUI> loadGameUI;
    bool askingPlayer = false;
    // From the moment the store gave a token, unless its profile then fails.
    bool loggedIn = false;
};

}  // namespace game
