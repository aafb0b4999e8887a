/*
 * Drives a fight from its start to its stop. A start clears the last fight through BeginFight,
 * asks for the fighters, and then has RegisterAndShow hook the events and set mFightLogic, which
 * Update and EntityDeadCallback test first. Update moves the clock on and hands out the turns; a
 * death comes back as an event to EntityDeadCallback, which frees the fighter, calls the next wave
 * or stops the fight. StopFightLogic and BeginFight both stop through StopPetFightLogic, which
 * unhooks the same events and ends fightUse, so that a loop still on the stack can tell.
 */
#include "fight/FightManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "character/BagItemAttr.h"
#include "character/ItemData.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/CharacterBase.h"
#include "fight/FightControllerBase.h"
#include "fight/FightOpening.h"
#include "fight/FightStage.h"
#include "fight/MonsterEntity.h"
#include "pets/CapturePetManager.h"
#include "platform/Preferences.h"
#include "screens/MessageManager.h"
#include "screens/StateUI.h"
#include "screens/UIManager.h"
#include "world/MapManager.h"
#include "world/PlayerManager.h"
#include "world/TreasureManager.h"

namespace game {

namespace {

constexpr std::string_view PLAYER_DEAD = "角色已死亡！";
constexpr std::string_view USE_CAPTURE_BALL = "请在战斗时使用精灵球捕捉宠物";
// The defeat takes this share of the gold and of the level's experience.
constexpr float DEFEAT_SHARE = 0.1f;

// The dead fighter of an "ENTITYDEAD" payload, or null.
FightControllerBase* DeadFighter(const EventArgs& objs) {
    if (objs.empty()) return nullptr;
    // The pointer form of any_cast yields null on another type instead of throwing. The type must
    // match exactly: a payload holding a pointer to a derived class is not recognised here.
    if (const auto* pointer = std::any_cast<FightControllerBase*>(&objs[0])) return *pointer;
    return nullptr;
}

// The names of a wave's monsters, in the order they enter.
std::vector<std::string> WaveNames(int mapID) {
    std::vector<std::string> names;
    if (const MongenConfig* row = CsvDataMgr::MongenTable.GetMongenConfig(mapID)) {
        for (int id : row->closeCombatList) {
            // An id without a row in the monster table is left out of the names; an id listed
            // twice gives its name twice.
            if (const MonsterConfig* monster = CsvDataMgr::MonsterTable.GetMonsterConfig(id))
                names.push_back(monster->Name);
        }
    }
    return names;
}

int MonsterId(const FightEntity& model) {
    const auto* monster = dynamic_cast<const MonsterEntity*>(&model);
    // 0 stands for a model that is not a monster, so it can never raise the stored boss id, whose
    // default is 0 too.
    return monster ? monster->ID : 0;
}

}  // namespace

void FightManager::Declare(Fields& fields) {
    FightManagerBase::Declare(fields);
    // These two may be missing from the scene data, so mFightStage is tested before use.
    fields.Optional("player", player);
    fields.Optional("mFightStage", mFightStage);
    fields.Action("StopFightLogic", [this] { StopFightLogic(); });
}

void FightManager::OnDestroy() {
    // The handlers are bound to this object, so they have to be removed before it goes. The panel
    // is left alone, unlike in StopFightLogic.
    if (mFightLogic) StopPetFightLogic();
}

// ---- Starts and stops ----

void FightManager::StartFightLogic(int mapID) {
    BeginFight();
    // Set after BeginFight, because stopping a running fight puts mMapID back to -1.
    // EntityDeadCallback later reads it to call the next wave.
    mMapID = mapID;
    SpawnFriendlyGroup();
    SpawnBattlePets();
    SpawmEnemyGroup(mapID);
    // The empty title is not used: for a normal fight the stage shows the map's name.
    RegisterAndShow(FightType::Normal, {});
    MessageManager::Add(FightOpeningLine(WaveNames(mapID)));
}

void FightManager::StartBossFight(int bossID) {
    BeginFight();
    SpawnFriendlyGroup();
    SpawnBattlePets();
    SpawnBoss(bossID);
    // An id without a row still starts the fight, with an empty title and an empty name in the
    // opening line.
    const MonsterConfig* boss = CsvDataMgr::MonsterTable.GetMonsterConfig(bossID);
    RegisterAndShow(FightType::BossFight, boss ? std::string_view(boss->Name) : std::string_view{});
    MessageManager::Add(FightOpeningLine({boss ? boss->Name : std::string{}}));
}

void FightManager::StartPetFight(int petID) {
    BeginFight();
    SpawnFriendlyGroup();
    SpawnBattlePets();
    SpawnPet(petID);
    // As for a boss, a missing row only leaves the names empty.
    const PetConfig* pet = CsvDataMgr::PetTable.GetPetConfig(petID);
    RegisterAndShow(FightType::PetFight, pet ? std::string_view(pet->name) : std::string_view{});
    MessageManager::Add(FightOpeningLine({pet ? pet->name : std::string{}}));
}

void FightManager::BeginFight() {
    // Two fights at once would share the lists and the clock.
    if (mFightLogic) StopPetFightLogic();
    // Ended even when no fight ran, so the spawns asked for next belong to a fresh use. It must
    // come before them, or they would be dropped with the old one.
    fightUse.EndUse();
    mFightTimeCount = 0;
}

void FightManager::RegisterAndShow(FightType type, std::string_view title) {
    // These four must stay matched with RemoveHandlers; a handler added here alone would pile up
    // with each fight.
    GlobalEvent::AddEvent(EventDefine::ENTITYDEAD, {*this, &FightManager::EntityDeadCallback});
    GlobalEvent::AddEvent(EventDefine::USEMEDICINE, {*this, &FightManager::UseMedicineCallback});
    GlobalEvent::AddEvent(EventDefine::CURHPUPDATE, {*this, &FightManager::HPUpdateCallback});
    GlobalEvent::AddEvent(EventDefine::CURMPUPDATE, {*this, &FightManager::MPUpdateCallback});
    StartAutoMedicineCheck();
    // Set only after the fighters were asked for. The potion check started above stops itself if
    // it finds this false, but its first run is a second away.
    mFightLogic = true;
    mFightType = type;
    if (mFightStage) {
        // A wave is named after the map, a boss or a wild pet after itself.
        const MapManager* maps = MapManager::Find();
        // Without a map manager the stage falls back to one fixed map type.
        const MapType map = maps ? maps->curMapType : MapType::山川;
        mFightStage->Show(map, type == FightType::Normal ? FightStage::MapName(map) : title);
    }
    mFightPanel->SetActive(true);
    if (mPetCaptureModule) {
        // Shown anew for each pet fight, which ends the throws of the fight before.
        mPetCaptureModule->SetActive(false);
        mPetCaptureModule->SetActive(type == FightType::PetFight);
    }
    // Comes last: the bars start full and the shown figures are forgotten, so that Update writes
    // the real ones once the character's model is there.
    ResetBloodBarFillAmount();
}

void FightManager::RemoveHandlers() {
    GlobalEvent::RemoveEvent(EventDefine::ENTITYDEAD, {*this, &FightManager::EntityDeadCallback});
    GlobalEvent::RemoveEvent(EventDefine::USEMEDICINE, {*this, &FightManager::UseMedicineCallback});
    GlobalEvent::RemoveEvent(EventDefine::CURHPUPDATE, {*this, &FightManager::HPUpdateCallback});
    GlobalEvent::RemoveEvent(EventDefine::CURMPUPDATE, {*this, &FightManager::MPUpdateCallback});
}

void FightManager::StopFightLogic() {
    // Does nothing when no fight runs, but the panel is hidden all the same.
    StopPetFightLogic();
    mFightPanel->SetActive(false);
}

void FightManager::StopPetFightLogic() {
    if (!mFightLogic) return;
    // Cleared before anything else, so that a second stop or a death event set off by the releases
    // below returns at once.
    mFightLogic = false;
    mMapID = -1;
    mFightType = FightType::None;
    StopAutoMedicineCheck();
    mMapBossSpawned = false;
    RemoveHandlers();
    mFightTimeCount = 0;
    // Has to go back together with the clock. Were it left at 40 s, a potion asked for 3 s into
    // the next fight would give 3 - 40, which is below the gap, and be refused.
    lastUseMedicineTime = 0;
    mMainFightEntity = nullptr;
    mMainCharactorController = nullptr;
    // Drops the wave being spawned and the cards still on their way.
    fightUse.EndUse();
    // The lists are emptied first, so that nothing that a release sets off walks them half freed.
    FightGroup friends = std::exchange(mFriendGroup, {});
    FightGroup enemies = std::exchange(mEnemyGroup, {});
    for (const auto* group : {&friends, &enemies}) {
        for (const Ref<FightControllerBase>& fighter : *group) {
            if (fighter) fighter->free(true);
        }
    }
    // The avatar comes back on the map, and the marker just fought shows its cooldown.
    PlayerManager::Instance().ShowPlayerIcon();
    PlayerManager::Instance().AddCountText();
}

void FightManager::PauseFight() {
    // Only the state of the fighters changes. Update does not look at a pause, so the fight clock
    // runs on and BuffCheck and fight are still called.
    for (const auto* group : {&mEnemyGroup, &mFriendGroup}) {
        for (const Ref<FightControllerBase>& fighter : *group) {
            if (fighter) fighter->mCurFightControllerState = EnumFightControllerState::Paralysis;
        }
    }
}

void FightManager::ContinueFight() {
    for (const auto* group : {&mEnemyGroup, &mFriendGroup}) {
        for (const Ref<FightControllerBase>& fighter : *group) {
            // Each fighter becomes Idle whatever state it had before the pause, since PauseFight
            // does not keep it.
            if (fighter) fighter->mCurFightControllerState = EnumFightControllerState::Idle;
        }
    }
}

void FightManager::CatchPet(int petID) {
    if (!mPetCaptureModule) return;
    if (auto* capture = mPetCaptureModule->GetComponent<CapturePetManager>()) capture->CatchSuccess(petID);
}

// ---- The frame step ----

void FightManager::Update() {
    if (!mFightLogic) return;
    const double dt = engine::Time::Delta();
    mFightTimeCount += dt;
    // Compares with the last figures shown, so the texts are rebuilt only on a change. It stands
    // before the idle test, so the HUD is right during the first two seconds too.
    if (mMainFightEntity && (mMainFightEntity->CurHP != shownHP || mMainFightEntity->MaxHP != shownMaxHP ||
                             mMainFightEntity->CurMP != shownMP || mMainFightEntity->MaxMP != shownMaxMP)) {
        UpdateHudFigures();
        shownHP = mMainFightEntity->CurHP;
        shownMaxHP = mMainFightEntity->MaxHP;
        shownMP = mMainFightEntity->CurMP;
        shownMaxMP = mMainFightEntity->MaxMP;
    }
    if (mFightTimeCount < IDLE_START) return;
    const double now = mFightTimeCount;
    const auto step = static_cast<float>(dt);
    // A death may stop the fight, and empty both lists, inside any of these calls: the sizes are read
    // afresh, and nothing goes on once this fight's use has ended.
    const engine::Lease thisFight(fightUse);
    const auto each = [&](FightGroup& group, const auto& call) {
        for (std::size_t i = 0; thisFight.IsValid() && i < group.size(); ++i) {
            // A copy and not a reference into the list, because the call may erase this very
            // element.
            const Ref<FightControllerBase> fighter = group[i];
            if (fighter) call(*fighter);
        }
    };
    // Both sides' buffs are checked before any turn, so a buff that changes or ends this frame
    // does so before either side acts.
    each(mFriendGroup, [&](FightControllerBase& fighter) { fighter.BuffCheck(now, step); });
    each(mEnemyGroup, [&](FightControllerBase& fighter) { fighter.BuffCheck(now, step); });
    each(mFriendGroup, [&](FightControllerBase& fighter) { fighter.fight(now, mFriendGroup, mEnemyGroup); });
    each(mEnemyGroup, [&](FightControllerBase& fighter) { fighter.fight(now, mEnemyGroup, mFriendGroup); });
}

// ---- Deaths ----

void FightManager::EntityDeadCallback(const EventArgs& objs) {
    if (!mFightLogic) return;
    FightControllerBase* dead = DeadFighter(objs);
    if (!dead) return;
    if (dead->mControllerType == ControllerType::MainPlayer) {
        // Stopped first, which unhooks this object's own HP and MP handlers: the two full bars
        // sent next reach other listeners only. The penalty comes last, after the death was
        // announced.
        StopFightLogic();
        GlobalEvent::DispatchEvent(EventDefine::CURHPUPDATE, {1.0f});
        GlobalEvent::DispatchEvent(EventDefine::CURMPUPDATE, {1.0f});
        GlobalEvent::DispatchEvent(EventDefine::NOTICEINFO, {std::string(PLAYER_DEAD)});
        GlobalEvent::DispatchEvent(EventDefine::PLAYERDEAD);
        MessageManager::DialogMessage(PLAYER_DEAD);
        PlayerFail();
        return;
    }
    // Kept, since a stop below gives the model back.
    const std::shared_ptr<FightEntity> model = dead->mFightEntity;
    const int id = model ? MonsterId(*model) : 0;
    // An entity type of 1 marks a boss.
    const bool boss = model && model->mEntityType == 1;
    if (dead->mFightCamp == FightCamp::Monster) {
        if (mMapBossSpawned && boss) {
            mMapBossSpawned = false;
            GlobalEvent::DispatchEvent(EventDefine::BOSSDIE, {id});
        }
        if (mFightType == FightType::BossFight) {
            // The stored id only ever rises. With GATE_BOSS at 2033, a stored 2033 sends false and
            // 2034 sends true.
            if (platform::Preferences::GetInt(BOSS_ID_KEY, 0) < id)
                platform::Preferences::SetInt(BOSS_ID_KEY, id);
            GlobalEvent::DispatchEvent(EventDefine::SHOWTRANSMIT,
                                       {platform::Preferences::GetInt(BOSS_ID_KEY, 0) > GATE_BOSS});
            // Another monster of a boss fight does not end it; it goes on to be freed below like a
            // wave's monster.
            if (boss) {
                TreasureManager::Instance().CheckMonsterBox(id);
                StopFightLogic();
                GlobalEvent::DispatchEvent(EventDefine::BOSSFIGHTEND, {id});
                return;
            }
        } else if (mFightType == FightType::PetFight) {
            MessageManager::Announce(USE_CAPTURE_BALL);
            StopFightLogic();
            // Sent without a payload, for listeners that only need to know of a death. DeadFighter
            // would make null of it, and this object's handler is already removed.
            GlobalEvent::DispatchEvent(EventDefine::ENTITYDEAD);
            return;
        } else if (mFightType == FightType::Normal) {
            SaveData& save = *SaveDataManager::Instance().saveData;
            // The count goes up on each normal kill, as it is the first operand. Only the kill
            // that makes it exactly 3 can pass, and only if that monster is number 1000 and the
            // save has not had the gift.
            if (++index == STARTER_KILL && !save.getStartChickenEquip && id == STARTER_MONSTER) {
                spdlog::debug("掉落装备");
                EventArgs loot;
                for (BagItemAttr& piece : StarterEquipment()) loot.emplace_back(std::move(piece));
                GlobalEvent::DispatchEvent(EventDefine::ENEMYLOOT, loot);
                // Marked in the save, so that a later session, whose count begins at 0 again, does
                // not give the pieces twice.
                save.getStartChickenEquip = true;
            }
        }
        FreeFighter(mEnemyGroup, *dead);
    } else {
        FreeFighter(mFriendGroup, *dead);
    }
    // mFightLogic is read again because the calls above may have stopped the fight. A boss or pet
    // fight has a mMapID of -1, so an empty enemy side ends it instead of calling a wave.
    if (mEnemyGroup.empty() && mFightLogic && !mMapBossSpawned) {
        if (mMapID <= 0) {
            StopFightLogic();
        } else {
            SpawmEnemyGroup(mMapID);
        }
    }
}

void FightManager::FreeFighter(FightGroup& group, FightControllerBase& controller) {
    const auto found = std::ranges::find(group, Ref<FightControllerBase>(&controller));
    // Taken out of the list before it is freed, so that nothing walking the group meets a released
    // fighter. One that is not in the list is freed all the same.
    if (found != group.end()) group.erase(found);
    controller.free(true);
}

std::vector<BagItemAttr> FightManager::StarterEquipment() {
    const auto& items = CsvDataMgr::EquipTable;
    // The table gives only the id; the figures are fixed here, so each character gets the same
    // pieces.
    ItemData sword(items.Require(10000).id);
    sword.ItemMinATK = 5;
    sword.ItemMaxATK = 9;
    sword.ItemMinAdDefence = 4;
    sword.ItemMaxAdDefence = 7;
    sword.ItemMinApDefence = 4;
    sword.ItemMaxApDefence = 7;
    sword.ItemAttackSpeed = 3;
    sword.ItemLuck = 3;
    sword.ItemAccurate = 3;
    ItemData robe(items.Require(11000).id);
    robe.ItemMinATK = 1;
    robe.ItemMaxATK = 2;
    robe.ItemMinMagic = 1;
    robe.ItemMaxMagic = 2;
    robe.ItemMinAdDefence = 2;
    robe.ItemMaxAdDefence = 3;
    robe.ItemMinApDefence = 2;
    robe.ItemMaxApDefence = 3;
    robe.ItemAccurate = 3;
    const ItemData third(items.Require(56).id);
    return {BagItemAttr(sword, 1), BagItemAttr(robe, 1), BagItemAttr(third, 1)};
}

void FightManager::PlayerFail() {
    PlayerDataManager& manager = PlayerDataManager::Instance();
    PlayerData& data = *manager.playerData;
    // In single precision, as the loss has always been; the difference is taken wide and kept in range.
    const std::int64_t goldLoss = engine::TruncateToInt(static_cast<float>(data.Money) * DEFEAT_SHARE);
    data.Money = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{data.Money} - goldLoss,
                                                           std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
    const int expLoss = engine::TruncateToInt(static_cast<float>(manager.ComputeMaxEXP()) * DEFEAT_SHARE);
    // Stops at 0 and never takes a level: with 1000 needed for the level the loss is 100, so 250
    // becomes 150 and 50 becomes 0.
    data.CurEXP = data.CurEXP >= expLoss ? data.CurEXP - expLoss : 0;
    if (StateUI* view = UIManager::Instance().stateUI.Get()) {
        view->UpdateMoney();
        view->UpdateExp();
    }
}

// ---- The HUD ----

void FightManager::HPUpdateCallback(const EventArgs& args) {
    // The payload must be a float: any_cast throws on a double or an int, and at throws when it is
    // empty. Hence the 1.0f in EntityDeadCallback.
    mBloodBar->fillAmount = std::any_cast<float>(args.at(0));
}

void FightManager::MPUpdateCallback(const EventArgs& args) {
    mManaBar->fillAmount = std::any_cast<float>(args.at(0));
}

void FightManager::ResetBloodBarFillAmount() {
    mBloodBar->fillAmount = 1;
    mManaBar->fillAmount = 1;
    if (mBloodText) mBloodText->SetText("");
    if (mManaText) mManaText->SetText("");
    // No real figure is expected to be -1, so the next Update with a character sees a difference
    // and fills the texts.
    shownHP = shownMaxHP = shownMP = shownMaxMP = -1;
}

}  // namespace game
