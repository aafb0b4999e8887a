/*
 * Enters the game's component types in the engine's shared registry, so that scene files can name
 * them. RegisterComponents is a plain list with no conditions and no state of its own, and the
 * application's constructor calls it before it loads the first scene. The types are passed as
 * template arguments, which is why their headers are included here. A new component that scenes
 * should name needs both its header above and its name in one of the lists.
 */
#include "app/Components.h"

#include "character/BagUI.h"
#include "character/IntensifyItem.h"
#include "character/IntensifyUI.h"
#include "character/ItemOption.h"
#include "character/StoreItem.h"
#include "character/StoreUI.h"
#include "character/WarehouseUI.h"
#include "core/LoadSceneAsyncCtr.h"
#include "core/Timer.h"
#include "demos/ADTest.h"
#include "demos/DealCsv.h"
#include "demos/DealJson.h"
#include "demos/DealText.h"
#include "demos/DealXML.h"
#include "demos/DemoBoard.h"
#include "demos/EquTest.h"
#include "demos/EventBusTest.h"
#include "demos/ExcelReader.h"
#include "demos/MyTest.h"
#include "demos/save.h"
#include "devtools/GmManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "fight/BossChallengeManager.h"
#include "fight/BossChallengeUI.h"
#include "fight/BossItem.h"
#include "fight/FightControllerBase.h"
#include "fight/FightLineup.h"
#include "fight/FightManager.h"
#include "fight/FightStage.h"
#include "fight/LuckyDog.h"
#include "fight/MonsterFightController.h"
#include "fight/PetFightController.h"
#include "fight/Pickup.h"
#include "fight/SfxNode.h"
#include "fight/SkillEntry.h"
#include "fight/SkillUI.h"
#include "fight/TextDamage.h"
#include "online/AdCard.h"
#include "online/CloudArchiveUI.h"
#include "online/CoinAndOffLineUI.h"
#include "online/Launcher.h"
#include "online/LoadGameManager.h"
#include "online/LoadGameUI.h"
#include "pets/CapturePetManager.h"
#include "pets/PairingPetItem.h"
#include "pets/PairngManager.h"
#include "pets/PetSelect.h"
#include "pets/PetUI.h"
#include "pets/UIPetCaptureManager.h"
#include "screens/BlessUI.h"
#include "screens/BtnManager.h"
#include "screens/CircleGuide.h"
#include "screens/DialogUI.h"
#include "screens/GuideController.h"
#include "screens/GuidePanel.h"
#include "screens/ItemTile.h"
#include "screens/LoadingTips.h"
#include "screens/MenuIconItem.h"
#include "screens/MessageUI.h"
#include "screens/PlayWnd.h"
#include "screens/RectGuide.h"
#include "screens/SecondConfirmPanel.h"
#include "screens/SettingUI.h"
#include "screens/StateUI.h"
#include "screens/TabPanel.h"
#include "screens/TeachUI.h"
#include "world/AutoRotate.h"
#include "world/CamFollow.h"
#include "world/CollisionManager.h"
#include "world/LoadingCard.h"
#include "world/MapItem.h"
#include "world/MapManager.h"
#include "world/MiniMapUI.h"
#include "world/MonsterPos.h"
#include "world/MovePingPang.h"
#include "world/PathWalker.h"
#include "world/PetPos.h"
#include "world/PinchZoom.h"
#include "world/PlayerMoveController.h"
#include "world/StandAside.h"
#include "world/TransmitItem.h"
#include "world/TreasureItem.h"
#include "world/TreasureUI.h"

namespace app {

// Has to run before the first scene loads, since scenes refer to these types by name. The
// namespace game is opened inside this function alone, so its names do not spill into the rest of
// app.
void RegisterComponents() {
    using namespace game;
    auto& registry = engine::ComponentRegistry::Get();
    registry.Add<LoadSceneAsyncCtr, Timer>();
    registry.Add<AdCard, CloudArchiveUI, CoinAndOffLineUI, Launcher, LoadGameManager, LoadGameUI>();
    // Registered in every run, with or without --dev. Whether the panel is on offer is a separate
    // matter, which Application settles through GmManager::available.
    registry.Add<GmManager>();
    // These are entered even when the ordinary game starts, because the function is not told the
    // options. The lower-case save is a component type like its neighbours, from demos/save.h.
    registry.Add<ADTest, DealCsv, DealJson, DealText, DealXML, DemoBoard, EquTest, EventBusTest, ExcelReader,
                 MyTest, save>();
    registry.Add<FightLineup, FightManager, FightStage>();
    registry.Add<TreasureItem, TreasureUI>();
    registry.Add<LuckyDog, Pickup, SkillEntry, SkillUI>();
    // The groups do not follow the folders: SettingUI and StateUI come from screens, the others
    // here from character. Search for a type by its name before adding it.
    registry.Add<IntensifyItem, IntensifyUI, SettingUI, StateUI, StoreItem, StoreUI>();
    registry.Add<BlessUI, MenuIconItem>();
    registry.Add<BagUI, DialogUI, ItemOption, ItemTile, WarehouseUI>();
    registry.Add<FightControllerBase, MonsterFightController, PetFightController, SfxNode, TextDamage>();
    registry.Add<CapturePetManager, PairingPetItem, PairngManager, PetSelect, PetUI, UIPetCaptureManager>();
    // CollisionManager lies inside Move, which the using directive does not open, so it keeps its
    // qualifier.
    registry
        .Add<BossChallengeManager, BossChallengeUI, BossItem, MonsterPos, PetPos, Move::CollisionManager>();
    registry.Add<CircleGuide, GuideController, GuidePanel, RectGuide, TeachUI>();
    registry.Add<BtnManager, LoadingTips, MessageUI, PlayWnd, SecondConfirmPanel, TabPanel>();
    registry.Add<AutoRotate, CamFollow, LoadingCard, MapItem, MapManager, MiniMapUI, MovePingPang, PathWalker,
                 PinchZoom, PlayerMoveController, StandAside, TransmitItem>();
}

}  // namespace app
