#include "online/Launcher.h"

#include "core/SceneMgr.h"

namespace game {

namespace {
constexpr double SPLASH_SECONDS = 2;
}

Routine Launcher::StartUp() {
    co_await WaitSeconds(SPLASH_SECONDS);
    mAsyncOperation = engine::Scenes::Get().LoadAsync(ToString(SceneName::LoginScene));
}

}  // namespace game
