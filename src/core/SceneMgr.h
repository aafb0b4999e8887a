// The game's four scenes, and the way from one to another through the loading bar.
#pragma once

#include <string>

namespace game {

enum class SceneName { None = -1, LauncherScene, LoginScene, LoadingScene, MenuScene };

std::string ToString(SceneName scene);

class SceneMgr {
public:
    // Goes to the loading scene, which then loads the target.
    static void LoadLevelAsync(SceneName target);
    static void LoadScene(SceneName scene);
    static void ChangeCurScene(SceneName scene) { CurScene = scene; }

    // The scene last asked for.
    static inline SceneName CurScene = SceneName::None;
    static inline SceneName NextAsyncLoadScene = SceneName::None;
};

}  // namespace game
