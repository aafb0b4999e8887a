// The on-screen fighter: a pooled scene object that shows a fighter's portrait, frame, name and blood bar,
// plays the floating texts its model queues (one every 0.1 s), holds and ticks its buffs, and takes its
// turn each frame. The fight loop places, steps and frees it.
//
// Its prefab names the parts below in Declare, and has the children "HeadIcon" (an image, tinted by buffs),
// "BloodBarFrame" and "Frame" (each with a Dissolve, which a death plays).
#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "core/EngineTypes.h"
#include "engine/scene/Routine.h"
#include "fight/ControllerType.h"
#include "fight/FightEntity.h"
#include "fight/FightTypes.h"

namespace game {

class BuffEntity;

class FightControllerBase : public Component {
public:
    void Declare(Fields& fields) override;
    void OnDestroy() override;

    // Links the model both ways, stores type and side, loads the portrait and starts the text queue.
    virtual void Init(int iconID, std::shared_ptr<FightEntity> entity, ControllerType controllerType,
                      FightCamp fightCamp);
    // The same for the wild pet of a pet fight.
    virtual void InitPetFight(int iconID, std::shared_ptr<FightEntity> entity, ControllerType controllerType,
                              FightCamp fightCamp);
    // `colStr` is carried and not applied.
    virtual void SetDisplayName(std::string_view str, std::string_view colStr);
    // The first living fighter of `targets`, or null.
    virtual FightControllerBase* GetTarget(const FightGroup& targets, FightCamp fightCamp);
    // Gives back the texts, effects and buffs, with `recycleFightEntity` the model too, and parks the object.
    virtual void free(bool recycleFightEntity);

    // The fight step of one frame: once the attack interval has passed, punch and take the turn.
    void fight(double mFightTimeCount, const FightGroup& friendlyGroup, const FightGroup& targets);
    // The buff step of one frame. At most one buff ends per frame.
    void BuffCheck(double fightTimeCount, float dt);
    // Replaces a buff of the same name, in its place.
    void AddBuff(std::shared_ptr<BuffEntity> buff);
    // The punch of an attack: the player's side up, the other side down.
    void AttackAction();
    void changeControllerState(EnumFightControllerState state);
    // Shows the next queued text, if any.
    void ShowTextAnim();
    void SetPosTag(int posTag) { mPosTag = posTag; }
    void SetBloodBar(float fill);

    // The buff of that name, or null.
    BuffEntity* FindBuff(std::string_view buffName) const;

    Ref<Text> mDisplayName;
    Ref<Image> mBloodBar;  // HP fill, 0..1
    Ref<Image> mBloodBarFrame;
    Ref<Image> mHeadIcon;
    Ref<Image> mHeadIconFrame;
    Ref<Image> mHeadIconBossFrame;
    std::deque<Ref<Object>> mTextShowQueue;  // texts waiting to be shown
    EnumFightControllerState mCurFightControllerState = EnumFightControllerState::Idle;
    ControllerType mControllerType = ControllerType::MainPlayer;
    std::shared_ptr<FightEntity> mFightEntity;
    FightCamp mFightCamp = FightCamp::Player;
    int mPosTag = 0;  // slot on its side; 0 when not placed
    EnumFightControllerState mLastFightControllerState = EnumFightControllerState::Idle;
    double mLastAttackTime = 0;  // fight clock of the last attack
    bool mActive = false;
    // Buffs by name, in the order their names were first added.
    std::vector<std::shared_ptr<BuffEntity>> mBuffPool;

protected:
    // The prefab path this object goes back to.
    virtual std::string_view PoolPath() const;
    // The portrait frame of the side and the start of the text queue; shared by both Inits.
    void Link(std::shared_ptr<FightEntity> entity, ControllerType controllerType, FightCamp fightCamp);
    void SetHeadIconColor(Color color) const;
    // Shows one queued text every 0.1 s, from 0.1 s on.
    void StartTexts();
    // Takes the buff out of the table and gives it back to its pool.
    void RemoveBuff(BuffEntity& buff);
    // The buffs to their pool, and the model as well when `recycleFightEntity`; both links are cut.
    void GiveBackReferences(bool recycleFightEntity);

private:
    RoutineHandle textTimer;
    // The lane of the last text started, and when (game seconds): a text that starts while the last one
    // is still in flight takes the next lane, so that texts landing together stay readable.
    int textLane = 0;
    double textStartedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace game
