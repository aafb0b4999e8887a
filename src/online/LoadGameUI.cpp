#include "online/LoadGameUI.h"

#include "character/SaveDataManager.h"
#include "core/SceneMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "online/GameCenter.h"

namespace game {

void LoadGameUI::Declare(Fields& fields) {
    fields("launchGame", launchGame);
}

void LoadGameUI::Start() {
    launchGame->onClick.SetListener(*this, [] {
        SaveDataManager::Instance().saveData->playerData = {.Name = "小骷髅", .Level = 1, .Sex = 1};
        GameCenter::Instance().IniteManagers();
        SceneMgr::LoadLevelAsync(SceneName::MenuScene);
    });
}

}  // namespace game
