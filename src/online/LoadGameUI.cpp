#include "online/LoadGameUI.h"

#include "config/CsvDataMgr.h"
#include "core/SceneMgr.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace game {

void LoadGameUI::Declare(Fields& fields) {
    fields("launchGame", launchGame);
}

void LoadGameUI::Start() {
    launchGame->onClick.SetListener(*this, [] {
        CsvDataMgr::Init(engine::Assets::Get().Folder());
        SceneMgr::LoadLevelAsync(SceneName::MenuScene);
    });
}

}  // namespace game
