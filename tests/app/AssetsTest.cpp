// Everything under assets/ goes through the game's own loader and renderer.
#include "GameTest.h"
#include "core/SceneMgr.h"
#include "engine/render/Offscreen.h"
#include "online/GameCenter.h"

namespace engine {
namespace {

class ShippedAssets : public test::GameTest {
protected:
    // Hidden panels are shown too, so that every sprite and glyph in them is rasterised.
    void ShowAllAndDraw(Object& top) {
        std::vector<Object*> all;
        top.Visit([&](Object& object) { all.push_back(&object); });
        for (Object* object : all) object->SetActive(true);
        driver.Step();
        picture.Draw();
        driver.ThrowIfCallbackFailed();
    }

    Offscreen picture{405, 720};
};

TEST_F(ShippedAssets, EverySceneLoadsAndDraws) {
    game::GameCenter::Instance().IniteManagers();
    game::SceneMgr::NextAsyncLoadScene = game::SceneName::MenuScene;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Get().Folder() / "Scenes")) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        Scenes::Get().Load(name);
        driver.Step();
        ASSERT_EQ(Scenes::Get().Active(), name);
        ShowAllAndDraw(Stage::Get().Root());
    }
}

TEST_F(ShippedAssets, EveryPrefabLoadsAndDraws) {
    for (const std::string kind : {"Prefabs", "Widgets"}) {
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Get().Folder() / kind)) {
            const std::string path = kind + "/" + entry.path().stem().string();
            SCOPED_TRACE(path);
            // A page toggle expects a group above it, and a scroll list the content that its user adds.
            Object& clone = AddToCanvas(R"(<Object anchor="stretch"><ToggleGroup/><Object prefab=")" + path +
                                        R"("><Object name="Content"/></Object></Object>)");
            ShowAllAndDraw(clone);
            clone.Destroy();
        }
    }
}

}  // namespace
}  // namespace engine
