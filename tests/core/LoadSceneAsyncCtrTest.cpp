/*
 * Loads a scene through the loading screen and follows its bar frame by frame until the target
 * scene takes over.
 */
#include "core/LoadSceneAsyncCtr.h"
#include "core/SceneMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using LoadSceneAsyncCtrTest = test::EngineTest;

TEST_F(LoadSceneAsyncCtrTest, TheBarClimbsOnePerCentAFrameAndThenLetsTheSceneIn) {
    engine::ComponentRegistry::Get().Add<LoadSceneAsyncCtr>();
    folder.Write("Scenes/MenuScene.xml", "<Scene/>");
    folder.Write("Scenes/LoadingScene.xml", R"(<Scene><Object name="Bar"><Image/><Text/>
        <LoadSceneAsyncCtr ProgressBar="." ProgressText="."/></Object></Scene>)");
    SceneMgr::LoadLevelAsync(SceneName::MenuScene);
    // After two frames the loading scene stands and the bar can be found, but it has not yet begun
    // to climb.
    Step(2);
    const Ref<Object> bar = Object::Find("Bar");
    for (int percent = 1; percent <= 100; ++percent) {
        Step();
        ASSERT_EQ(bar->Require<Text>().GetText(), std::to_string(percent) + "%");
        ASSERT_NEAR(bar->Require<Image>().fillAmount, percent / 100.0, 1e-5);
    }
    // At 100% the loading scene is still active; the change takes two more frames and destroys the
    // bar, which empties the reference.
    EXPECT_EQ(engine::Scenes::Get().Active(), "LoadingScene");
    Step(2);
    EXPECT_EQ(engine::Scenes::Get().Active(), "MenuScene");
    EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace game
