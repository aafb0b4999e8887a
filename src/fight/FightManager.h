// Runs the automatic fight on the fight panel: a normal fight at a spawn point (waves of monsters, one after
// the other, until the fight is stopped), a boss fight or a pet fight. It spawns the fighters into their
// places, keeps the fight clock, idles for the first 2 s, then each frame ticks every buff and gives every
// fighter its turn, the character's side first. It handles every death: the character's defeat, the end of
// boss and pet fights, the starter equipment and the next wave.
//
// Starting a fight while one runs stops that one first. A stop ends the fight's use, so a wave still being
// spawned and a card still being delivered are dropped; a model taken for a card that found no place goes
// straight back to its pool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/MongenTable.h"
#include "fight/FightManagerBase.h"

namespace game {

struct BagItemAttr;
struct PetAttri;
class FightStage;

class FightManager : public FightManagerBase {
public:
    // Seconds of an idle start, and between two monsters of a wave.
    static constexpr double IDLE_START = 2;
    static constexpr double SPAWN_GAP = 0.5;
    static constexpr double DELAYED_WAVE = 2;
    // The normal-fight kill that may bring the starter equipment, and the monster that must make it.
    static constexpr int STARTER_KILL = 3;
    static constexpr int STARTER_MONSTER = 1000;
    // The stored highest boss beaten, and the boss beyond which the gate shows.
    static constexpr std::string_view BOSS_ID_KEY = "BossId";
    static constexpr int GATE_BOSS = 2033;

    void Declare(Fields& fields) override;
    void Update() override;
    void OnDestroy() override;

    void StartFightLogic(int mapID);
    void StartBossFight(int bossID);
    void StartPetFight(int petID);
    // Ends the fight and hides the panel.
    void StopFightLogic();
    // Ends the fight and leaves the panel shown.
    void StopPetFightLogic();
    void PauseFight();
    void ContinueFight();

    // "ENTITYDEAD" [the dead fighter's on-screen fighter, its killer].
    void EntityDeadCallback(const EventArgs& objs);
    // "CURHPUPDATE" and "CURMPUPDATE" [float fill].
    void HPUpdateCallback(const EventArgs& args);
    void MPUpdateCallback(const EventArgs& args);

    void SpawnFriendlyGroup();
    void SpawnBattlePets();
    void SpawnFriendPet(const PetAttri& pet);
    void SpawmEnemyGroup(int mapID);
    // The routine of one wave: its monsters come SPAWN_GAP apart. It belongs to the fight's use.
    Routine SpawnEnemy(std::vector<int> monsterConfig, std::vector<WaveSize> monsterNumConfig);
    void SpawnBoss(int bossID);
    void SpawnPet(int petID);
    // Puts the card into the first free place of its side. False when there is none.
    bool SetInFightPos(Object& object, FightCamp fightCamp, bool isBossFight);
    // The defeat penalty: a tenth of the gold and of the level's experience.
    void PlayerFail();
    void ResetBloodBarFillAmount();

    // Not called by the game.
    // Hands the pet fight's caught pet in, as the capture module does.
    void CatchPet(int petID);
    void SpawnMapBoss(int bossID);
    Routine CorDelaySpawnEnemyGroup(int mapID);

    // The wave size of a roll in [0, 100): the first entry whose running weight exceeds it; 0 for none.
    static int WaveSizeOf(const std::vector<WaveSize>& sizes, int roll);
    // The three pieces given for the third kill.
    static std::vector<BagItemAttr> StarterEquipment();

    Ref<Object> player;  // not read
    // The backdrop and the banner; a panel without one shows neither.
    Ref<FightStage> mFightStage;
    // Enemy deaths in normal fights since the component was made.
    int index = 0;
    // The save's pets, and the battle pets of the current fight.
    std::shared_ptr<std::vector<std::shared_ptr<PetAttri>>> pets;
    std::vector<std::shared_ptr<PetAttri>> battlePets;

private:
    // Stops a running fight, and starts the use of the new one.
    void BeginFight();
    // The common steps after the fighters were asked for. `title` names the boss or the wild pet.
    void RegisterAndShow(FightType type, std::string_view title);
    void RemoveHandlers();
    // Gives a card and its model back when it cannot be placed.
    static void ReturnUnplaced(Object& object, const std::shared_ptr<FightEntity>& model,
                               std::string_view path);
    void AddEnemy(FightControllerBase& controller);
    void FreeFighter(FightGroup& group, FightControllerBase& controller);
    void ShowBossCard(FightControllerBase& controller, bool boss);
    // Lays the enemy places out for the cards that stand there and `arriving` more, which take the first
    // free places.
    void LineUpEnemies(int arriving);

    int shownHP = -1;
    int shownMP = -1;
    int shownMaxHP = -1;
    int shownMaxMP = -1;
};

}  // namespace game
