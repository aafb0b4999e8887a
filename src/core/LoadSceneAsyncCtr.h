// The loading scene's bar. It loads SceneMgr's target in the background, moves by at most one per cent a
// frame, and lets the target in once it is full.
#pragma once

#include <memory>
#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Scenes.h"

namespace game {

class LoadSceneAsyncCtr : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void Update() override;

    void StartLoadLevelAsync(std::string sceneName);
    void StartLoadLevelAsync(int buildIndex);
    void InitComponent() { startLoadLevelAsyncCheck = false; }

private:
    Routine BeginLoad(std::string sceneName);

    Ref<Image> ProgressBar;
    Ref<Text> ProgressText;
    std::shared_ptr<engine::SceneLoad> mAsyncOperation;
    int mCurProgress = 0;
    bool startLoadLevelAsyncCheck = false;
};

}  // namespace game
