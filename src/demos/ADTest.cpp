/*
 * Sets up the rewarded-video manager in Start and asks it for a video on a click; the reward
 * callback captures nothing of this component.
 */
#include "demos/ADTest.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Fields.h"
#include "online/RewardAdManager.h"

namespace game {

void ADTest::Declare(Fields& fields) {
    fields.Action("OnClickADTest", [this] { OnClickADTest(); });
}

void ADTest::Start() {
    RewardAdManager::InitSDK();
}

void ADTest::OnClickADTest() {
    RewardAdManager::ShowRewardAD([] { spdlog::error("AAAAAAAAAAAAAA"); });
}

}  // namespace game
