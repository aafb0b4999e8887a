/*
 * Starts the managers in a fixed order and then handles two kinds of save: a routine that saves
 * every 30 s, and a last save whose outcome decides how the game quits. Both go through
 * GameSaveManager, which writes the file after the call has returned, so quitting happens in the
 * save's callback and not on the line after it. The currency, scene and speed methods hold no
 * state here and pass straight on.
 */
#include "online/GameCenter.h"

#include <fmt/core.h>

#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "core/TimeManager.h"
#include "engine/Engine.h"
#include "fight/BossChallengeManager.h"
#include "fight/LuckyDogManager.h"
#include "fight/SkillManager.h"
#include "online/GameSaveManager.h"
#include "pets/PetChallengeManager.h"
#include "pets/PetManager.h"
#include "screens/MessageManager.h"
#include "screens/PlayWnd.h"
#include "screens/SecondConfirmPanel.h"

namespace game {

namespace {
constexpr double AUTOSAVE_SECONDS = 30;
constexpr std::string_view QUIT_UNSAVED = "存档失败，仍要退出吗？";
}  // namespace

void GameCenter::IniteManagers() {
    engine::Engine::Get().targetFrameRate = 60;
    CsvDataMgr::Init(engine::Assets::Get().Folder());
    PetManager::Instance().InitPetData();
    PlayerDataManager::Instance().InitPlayerData();
    BagItemManager::Instance().Init();
    WarehouseDataManager::Instance().InitWarehouseData();
    EquipDataManager::Instance().InitEquipData();
    SkillManager::Instance().InitSkillData();
    LuckyDogManager::Instance().InitLuckyDogData();
    BossChallengeManager::Instance().InitBossChallenge();
    PlayerDataManager::Instance().InitComputeData();
    TimeManager::Instance().RecordTime();
    BossChallengeManager::Instance().PullInCountdowns();
    PetChallengeManager::Instance().PullInCountdowns();
    // A second call finds the routine still running and leaves it alone; a second loop would
    // double the saves.
    if (!autosave.IsRunning()) autosave = StartRoutine(TimeComputeForSave());
    CurrencyManager::GetLocalYuanBaoCount();
}

Routine GameCenter::TimeComputeForSave() {
    for (;;) {
        co_await WaitSeconds(AUTOSAVE_SECONDS);
        GameSaveManager::Instance().NormalSave();
    }
}

void GameCenter::SaveAndQuit(bool mayAsk) {
    GameSaveManager::Instance().NormalSave(*this, [mayAsk](bool written) {
        const auto quit = [] { engine::Engine::Get().Quit(); };
        // Quits without asking when the file is written, when asking is not allowed, when there is
        // no character to lose, or when no panel listens, since the question would then reach
        // nobody and the game would stay open. Only a failed save of a real character, with a
        // panel ready, falls through to the event.
        if (written || !mayAsk || !GameSaveManager::MaySave() || !SecondConfirmPanel::IsListening())
            return quit();
        GlobalEvent::DispatchEvent(EventDefine::SECONDCONFIRM,
                                   {std::string(QUIT_UNSAVED), std::function<void()>(quit)});
    });
}

void GameCenter::ChangeScene(std::string sceneName) {
    engine::Scenes::Get().Load(std::move(sceneName));
}

bool GameCenter::AddGoldCoin(int amount) {
    if (!CurrencyManager::AcquireItem(amount)) return false;
    MessageManager::Add(fmt::format("获得元宝：{}", amount));
    return true;
}

void GameCenter::ReduceGoldCoin(int amount) {
    CurrencyManager::ConsumeYuanBao(*this, amount);
}

int GameCenter::GetGoldCoinAmount() {
    return CurrencyManager::GetGoldAmount();
}

void GameCenter::SetMoveSpeed(float speed) {
    const Object* window = Object::Find("Canvas/PlayWnd");
    // If the window or its component is not there, the speed is dropped without a message.
    if (auto* playWnd = window ? window->GetComponent<PlayWnd>() : nullptr) playWnd->speedMultipler = speed;
}

}  // namespace game
