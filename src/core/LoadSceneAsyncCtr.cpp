/*
 * Drives a loading bar from a background scene load. Start raises the flag and starts BeginLoad,
 * which creates the load a frame later with activation held back; Update then moves the bar
 * towards the load's progress and finally releases the scene.
 */
#include "core/LoadSceneAsyncCtr.h"

#include "core/SceneMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// A load that is held back never reports more than 0.9, so from here on it counts as complete.
constexpr float AS_GOOD_AS_DONE = 0.8f;
}  // namespace

void LoadSceneAsyncCtr::Declare(Fields& fields) {
    fields("ProgressBar", ProgressBar);
    fields("ProgressText", ProgressText);
}

void LoadSceneAsyncCtr::Start() {
    StartLoadLevelAsync(ToString(SceneMgr::NextAsyncLoadScene));
}

void LoadSceneAsyncCtr::Update() {
    // The flag is set before the load exists, so both are tested.
    if (!mAsyncOperation || !startLoadLevelAsyncCheck) return;
    const float progress = mAsyncOperation->progress;
    // A progress of 0.5 aims at 50, while 0.8 or more aims at 100.
    const int target = progress >= AS_GOOD_AS_DONE ? 100 : static_cast<int>(progress * 100);
    if (mCurProgress < target) {
        ++mCurProgress;
        ProgressBar->fillAmount = static_cast<float>(mCurProgress) * 0.01f;
        ProgressText->SetText(std::to_string(mCurProgress) + "%");
    } else if (target == 100) {
        // Reached only in an update after the one that showed 100%.
        mAsyncOperation->allowSceneActivation = true;
    }
}

void LoadSceneAsyncCtr::StartLoadLevelAsync(std::string sceneName) {
    startLoadLevelAsyncCheck = true;
    StartRoutine(BeginLoad(std::move(sceneName)));
}

void LoadSceneAsyncCtr::StartLoadLevelAsync(int buildIndex) {
    StartLoadLevelAsync(ToString(static_cast<SceneName>(buildIndex)));
}

Routine LoadSceneAsyncCtr::BeginLoad(std::string sceneName) {
    co_await NextFrame();
    mAsyncOperation = engine::Scenes::Get().LoadAsync(std::move(sceneName));
    // Set before the routine gives up control, so that the scene cannot appear ahead of the bar.
    mAsyncOperation->allowSceneActivation = false;
}

}  // namespace game
