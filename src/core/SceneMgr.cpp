/*
 * Switches scenes by name and records which one was asked for.
 */
#include "core/SceneMgr.h"

#include <array>

#include "engine/scene/Scenes.h"

namespace game {

std::string ToString(SceneName scene) {
    constexpr std::array NAMES{"None", "LauncherScene", "LoginScene", "LoadingScene", "MenuScene"};
    // None is -1, hence the shift: MenuScene is 3 and reads index 4. A value outside the enum
    // makes at() throw.
    return NAMES.at(static_cast<int>(scene) + 1);
}

void SceneMgr::LoadLevelAsync(SceneName target) {
    NextAsyncLoadScene = CurScene = target;
    engine::Scenes::Get().Load(ToString(SceneName::LoadingScene));
}

void SceneMgr::LoadScene(SceneName scene) {
    CurScene = scene;
    engine::Scenes::Get().Load(ToString(scene));
}

}  // namespace game
