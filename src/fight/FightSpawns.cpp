// The fighters' arrival: the character, the battle pets, the waves, a boss or a wild pet, each card into
// its place. Every request belongs to the fight's use, so a stopped fight receives nothing.
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "core/PoolManager.h"
#include "core/ReferencePool.h"
#include "engine/base/Random.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Image.h"
#include "fight/CharacterBase.h"
#include "fight/FightControllerBase.h"
#include "fight/FightLineup.h"
#include "fight/FightManager.h"
#include "fight/MonsterEntity.h"
#include "fight/PetEntity.h"
#include "fight/SkillManager.h"
#include "pets/PetManager.h"

namespace game {

namespace {

constexpr std::string_view PLAYER_PREFAB = "Prefabs/FightController";
constexpr std::string_view MONSTER_PREFAB = "Prefabs/MonsterFightController";
constexpr std::string_view PET_PREFAB = "Prefabs/PetFightController";
// Sex 1 is a man; portraits 1 and 2.
constexpr int MAN = 1;

// Where a card stands in its place: at the middle, at its own size, unless the place lines its cards up.
void PlaceIn(Object& object, Object& parent) {
    // Parented first, because the position and scale set next are local ones, measured from the
    // place the card now stands in.
    object.SetParent(&parent);
    object.transform.SetLocalPosition(Vec3(0));
    object.transform.localScale = Vec3(1);
    // A new child makes the parent's earlier arrangement stale, so it has to be worked out again.
    parent.transform.InvalidateLayout();
}

}  // namespace

void FightManager::SpawnFriendlyGroup() {
    // Both mMainFightEntity and mMainCharactorController are assigned inside the callback, so code
    // that follows this call can't count on them until the card has come.
    PoolManager::GetObj(fightUse, PLAYER_PREFAB, [this](Object* object) {
        if (!object) return;
        auto model = ReferencePool::Acquire<CharacterBase>();
        mMainFightEntity = model;
        PlaceIn(*object, *mFriendlyGroupNodeParent);
        auto& controller = object->Require<FightControllerBase>();
        const PlayerData& me = *PlayerDataManager::Instance().playerData;
        // The first argument picks the portrait here, 1 for Sex 1 and 2 for any other value, where
        // the monster and pet paths pass a table ID. Init sees a model that isn't filled yet:
        // attributes and skills follow below, while the other paths fill theirs before Init.
        controller.Init(me.Sex == MAN ? 1 : 2, model, ControllerType::MainPlayer, FightCamp::Player);
        controller.SetDisplayName(me.Name, "");
        // The player's card hangs straight under the group node and never goes through
        // SetInFightPos, which sets this tag for cards in slots, so it is set by hand.
        controller.mPosTag = 0;
        if (controller.mHeadIcon) {
            controller.mHeadIcon->GetObject().transform.localScale = Vec3(1);
            controller.mHeadIcon->GetObject().SetActive(true);
        }
        model->CharacterInfoUpdate(ControllerType::MainPlayer, UserAttriManager::Instance().userAttri);
        model->CharacterSkillUpdate(ControllerType::MainPlayer, SkillManager::Instance().GetSkillMap());
        // Joined at the end, so that the group gets a controller only after it has its model, name
        // and attributes.
        mFriendGroup.emplace_back(&controller);
        mMainCharactorController = &controller;
    });
}

void FightManager::SpawnBattlePets() {
    // Rebuilt from the manager's list on each call, so pets switched on or off since the last
    // fight are followed. Null entries are passed over.
    battlePets.clear();
    pets = PetManager::Instance().pets;
    for (const std::shared_ptr<PetAttri>& pet : *pets) {
        if (pet && pet->IsActive == 1) battlePets.push_back(pet);
    }
    for (const std::shared_ptr<PetAttri>& pet : battlePets) SpawnFriendPet(*pet);
}

// The model is taken when the card arrives, so that a card that never comes leaves nothing outstanding.
void FightManager::SpawnFriendPet(const PetAttri& pet) {
    // The pet is captured by value: the reference handed in need not outlive this call, while the
    // callback may run later.
    PoolManager::GetObj(fightUse, PET_PREFAB, [this, pet](Object* object) {
        if (!object) return;
        auto model = ReferencePool::Acquire<PetEntity>();
        model->EFightlfInfoUpdate(pet);
        PlaceIn(*object, *mFriendlyGroupNodeParent);
        auto& controller = object->Require<FightControllerBase>();
        controller.Init(pet.ID, model, ControllerType::Pet, FightCamp::Player);
        // The table's name wins, and the pet's own Name stands in when its ID has no row. SpawnPet
        // has no such fallback and requires the row.
        const PetConfig* row = CsvDataMgr::PetTable.Find(pet.ID);
        controller.SetDisplayName(row ? row->name : pet.Name, "#46F24A");
        mFriendGroup.emplace_back(&controller);
    });
}

void FightManager::SpawmEnemyGroup(int mapID) {
    const MongenConfig* row = CsvDataMgr::MongenTable.GetMongenConfig(mapID);
    // Without a row, or with either list empty, no wave comes. The test for an empty monster list
    // matters further on, since SpawnEnemy takes a remainder by that list's size.
    if (!row || row->closeCombatList.empty() || row->closeCombatNumber.empty()) return;
    // The wave belongs to this component and to this fight.
    engine::Scheduler::Get().Start(SpawnEnemy(row->closeCombatList, row->closeCombatNumber), *this, fightUse);
}

// Walks the running total of the weights until it passes the roll. With weights 50, 30, 20 for
// counts 1, 2, 3, a roll of 65 isn't below 50 but is below 80, so the answer is 2. A roll at or
// past the whole total gives 0, an empty wave.
int FightManager::WaveSizeOf(const std::vector<WaveSize>& sizes, int roll) {
    int total = 0;
    for (const WaveSize& entry : sizes) {
        total += entry.weight;
        if (roll < total) return entry.count;
    }
    return 0;
}

// Both lists are taken by value so that they live in the coroutine's frame. References would have
// to stay valid across every wait below.
Routine FightManager::SpawnEnemy(std::vector<int> monsterConfig, std::vector<WaveSize> monsterNumConfig) {
    const int size = WaveSizeOf(monsterNumConfig, engine::Random::Range(0, 100));
    // Room is made for the whole wave before its first card is requested, so the row is sized once
    // instead of growing with each arrival.
    LineUpEnemies(size);
    for (int j = 0; j < size; ++j) {
        // The ids are dealt in turn: with ids A and B and a size of 5, the order is A, B, A, B, A.
        const int id = monsterConfig[static_cast<std::size_t>(j) % monsterConfig.size()];
        PoolManager::GetObj(fightUse, MONSTER_PREFAB, [this, id](Object* object) {
            if (!object) return;
            auto model = ReferencePool::Acquire<MonsterEntity>();
            model->MonsterInfoUpdate(id);
            // A full enemy side ends the arrival here: card and model are both given back, and the
            // controller never joins mEnemyGroup.
            if (!SetInFightPos(*object, FightCamp::Monster, false)) {
                return ReturnUnplaced(*object, model, MONSTER_PREFAB);
            }
            auto& controller = object->Require<FightControllerBase>();
            controller.Init(id, model, ControllerType::Monster, FightCamp::Monster);
            controller.SetDisplayName(CsvDataMgr::MonsterTable.Require(id).Name, "ffffff");
            ShowBossCard(controller, false);
            mEnemyGroup.emplace_back(&controller);
        });
        // The gap runs from request to request, not from arrival to arrival, so cards may still
        // appear at uneven intervals.
        co_await WaitSeconds(SPAWN_GAP);
    }
}

void FightManager::SpawnBoss(int bossID) {
    PoolManager::GetObj(fightUse, MONSTER_PREFAB, [this, bossID](Object* object) {
        if (!object) return;
        auto model = ReferencePool::Acquire<MonsterEntity>();
        model->MonsterInfoUpdate(bossID);
        // Called on arrival, not on request, so that the count rests on the slots as they stand
        // when the card is placed.
        LineUpEnemies(1);
        if (!SetInFightPos(*object, FightCamp::Monster, true)) {
            return ReturnUnplaced(*object, model, MONSTER_PREFAB);
        }
        auto& controller = object->Require<FightControllerBase>();
        controller.Init(bossID, model, ControllerType::Monster, FightCamp::Monster);
        const std::string& name = CsvDataMgr::MonsterTable.Require(bossID).Name;
        controller.SetDisplayName(name, "#FF0000");
        object->name = name;
        // The frame depends on the model's type while the red name doesn't, so an entity of
        // another type sent this way gets the name alone.
        ShowBossCard(controller, model->mEntityType == 1);
        mEnemyGroup.emplace_back(&controller);
    });
}

// A wild pet uses the same card as the player's pets but is filled from its table ID, stands on
// the enemy side in a slot of its own, and starts through InitPetFight.
void FightManager::SpawnPet(int petID) {
    PoolManager::GetObj(fightUse, PET_PREFAB, [this, petID](Object* object) {
        if (!object) return;
        auto model = ReferencePool::Acquire<PetEntity>();
        model->EFightlfInfoUpdate(petID);
        LineUpEnemies(1);
        if (!SetInFightPos(*object, FightCamp::Monster, true))
            return ReturnUnplaced(*object, model, PET_PREFAB);
        auto& controller = object->Require<FightControllerBase>();
        controller.InitPetFight(petID, model, ControllerType::Pet, FightCamp::Monster);
        const std::string& name = CsvDataMgr::PetTable.Require(petID).name;
        controller.SetDisplayName(name, "#FF0000");
        object->name = name;
        mEnemyGroup.emplace_back(&controller);
    });
}

// The flag marks that the boss was asked for. It is set even if the card is still on its way or
// later finds no free slot.
void FightManager::SpawnMapBoss(int bossID) {
    SpawnBoss(bossID);
    mMapBossSpawned = true;
}

// SpawmEnemyGroup starts a routine of its own, so this one ends once the wave has begun, not when
// its last card has come.
Routine FightManager::CorDelaySpawnEnemyGroup(int mapID) {
    co_await WaitSeconds(DELAYED_WAVE);
    SpawmEnemyGroup(mapID);
}

// Undoes what a spawn callback has taken so far. The path must be the one the card was requested
// with, since the pool is told by it where the card belongs.
void FightManager::ReturnUnplaced(Object& object, const std::shared_ptr<FightEntity>& model,
                                  std::string_view path) {
    PoolManager::PushObj(path, object);
    ReferencePool::Release(model);
}

// Takes the lowest slot without a child: with slots 0 and 1 filled, the card goes to 2 and gets 2
// as its tag. False means that every slot is taken, and the card is then left unparented by this
// method.
bool FightManager::SetInFightPos(Object& object, FightCamp fightCamp, bool isBossFight) {
    Object& parent = fightCamp == FightCamp::Player ? *mFriendlyGroupNodeParent : *mEnemyGroupNodeParent;
    const int count = parent.ChildCount();
    // A boss fight first hides all slots and then shows just the chosen one below. Any other
    // arrival shows them all. This happens before the search, so it holds even when no slot is
    // free.
    for (int i = 0; i < count; ++i) parent.Child(i).SetActive(!isBossFight);
    for (int i = 0; i < count; ++i) {
        Object& slot = parent.Child(i);
        if (slot.ChildCount() > 0) continue;
        slot.SetActive(true);
        PlaceIn(object, slot);
        if (auto* controller = object.GetComponent<FightControllerBase>()) controller->mPosTag = i;
        return true;
    }
    return false;
}

void FightManager::ShowBossCard(FightControllerBase& controller, bool boss) {
    if (controller.mHeadIconBossFrame) controller.mHeadIconBossFrame->GetObject().SetActive(boss);
}

// Counts up to the last slot that is filled or about to be filled, gaps included. With slots 0 and
// 2 filled and one card arriving, slot 1 takes the arrival and slot 2 still counts, so the result
// is 3. Empty slots are used up from the front, the same order in which SetInFightPos fills them.
void FightManager::LineUpEnemies(int arriving) {
    auto* lineup = mEnemyGroupNodeParent ? mEnemyGroupNodeParent->GetComponent<FightLineup>() : nullptr;
    if (!lineup) return;
    int used = 0;
    for (int i = 0; i < mEnemyGroupNodeParent->ChildCount(); ++i) {
        if (mEnemyGroupNodeParent->Child(i).ChildCount() > 0) {
            used = i + 1;
        } else if (arriving > 0) {
            --arriving;
            used = i + 1;
        }
    }
    lineup->SetCount(used);
}

}  // namespace game
