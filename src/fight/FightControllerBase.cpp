/*
 * Drives one fighter's card on the screen: it links the card to its model, takes its turns, ticks
 * its buffs, paces its floating texts and gives everything back at the end. Init or InitPetFight
 * must come before fight and BuffCheck, as they set the model and the camp. A turn or a buff tick
 * can kill a fighter and end the fight, freeing this card in the middle of a call, so both methods
 * hold what they still need. The buff pool, the text queue and the model belong to one use of the
 * card, and free empties them before the card is parked.
 */
#include "fight/FightControllerBase.h"

#include <algorithm>
#include <string>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "core/ReferencePool.h"
#include "core/ResourceManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/BuffEntity.h"
#include "fight/SfxNode.h"
#include "fight/TextDamage.h"

namespace game {

namespace {

constexpr double TEXT_PERIOD = 0.1;  // seconds between two floating texts of one fighter
constexpr float PUNCH = 100, PUNCH_SECONDS = 0.3f;

void SetShown(const Ref<Image>& image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

}  // namespace

void FightControllerBase::Declare(Fields& fields) {
    fields("mDisplayName", mDisplayName);
    fields("mBloodBar", mBloodBar);
    fields("mBloodBarFrame", mBloodBarFrame);
    fields("mHeadIcon", mHeadIcon);
    fields("mHeadIconFrame", mHeadIconFrame);
    fields("mHeadIconBossFrame", mHeadIconBossFrame);
}

void FightControllerBase::Link(std::shared_ptr<FightEntity> entity, ControllerType controllerType,
                               FightCamp fightCamp) {
    mFightEntity = std::move(entity);
    // The back link lets the model reach its card, and BuffCheck finds the card to tint or
    // paralyse through it.
    if (mFightEntity) mFightEntity->mFightController = this;
    mFightCamp = fightCamp;
    mControllerType = controllerType;
    const bool enemy = fightCamp == FightCamp::Monster;
    SetShown(mBloodBarFrame, enemy);
    // Every card carries its name, the character's and the battle pets' as well as the enemies'.
    if (mDisplayName) mDisplayName->GetObject().SetActive(true);
    // A reused card may still show the last fighter's bar, so it starts full.
    SetBloodBar(1);
    const int frame = enemy ? GlobalConfig::MonsterCampFrameIconID : GlobalConfig::PlayerCampFrameIconID;
    if (mHeadIconFrame) {
        ResourceManager::Instance().LoadInto(*mHeadIconFrame,
                                             GlobalConfig::ICON_Fight + std::to_string(frame));
    }
}

void FightControllerBase::StartTexts() {
    // A card set up twice would otherwise run two timers and show its texts twice as fast.
    textTimer.Stop();
    textTimer = engine::InvokeRepeating(*this, TEXT_PERIOD, TEXT_PERIOD, [this] { ShowTextAnim(); });
}

void FightControllerBase::Init(int iconID, std::shared_ptr<FightEntity> entity, ControllerType controllerType,
                               FightCamp fightCamp) {
    // Link shows the blood bar by camp, and the switch below then overrides it by kind, so this
    // order matters: a pet has its bar in either camp and the main player has none.
    Link(std::move(entity), controllerType, fightCamp);
    std::string portrait = GlobalConfig::ICON_Fight;
    switch (controllerType) {
        case ControllerType::MainPlayer:
            SetShown(mBloodBarFrame, false);
            SetShown(mHeadIconFrame, true);
            portrait = GlobalConfig::PlayerHeadIcon;
            break;
        case ControllerType::Pet:
            SetShown(mBloodBarFrame, true);
            SetShown(mHeadIconFrame, false);
            portrait = GlobalConfig::PathPetImage;
            break;
        case ControllerType::Monster: break;
    }
    if (mHeadIcon) {
        ResourceManager::Instance().LoadInto(*mHeadIcon, portrait + std::to_string(iconID));
        if (controllerType != ControllerType::Monster) mHeadIcon->GetObject().transform.localScale = Vec3(1);
    }
    StartTexts();
}

// Unlike Init, this takes the pet portrait whatever the controller type is, and leaves the bar and
// the head frame as Link and the prefab set them.
void FightControllerBase::InitPetFight(int iconID, std::shared_ptr<FightEntity> entity,
                                       ControllerType controllerType, FightCamp fightCamp) {
    Link(std::move(entity), controllerType, fightCamp);
    SetShown(mHeadIconBossFrame, false);
    if (mHeadIcon) {
        ResourceManager::Instance().LoadInto(*mHeadIcon, GlobalConfig::PathPetImage + std::to_string(iconID));
    }
    StartTexts();
}

void FightControllerBase::SetDisplayName(std::string_view str, std::string_view) {
    if (mDisplayName) mDisplayName->SetText(str);
}

// Picks the first living fighter in list order. A player at 0 HP with a revive charge counts as
// living, and the question itself spends the charge.
FightControllerBase* FightControllerBase::GetTarget(const FightGroup& targets, FightCamp) {
    for (const Ref<FightControllerBase>& entry : targets) {
        FightControllerBase* target = entry.Get();
        if (target && target->mFightEntity && !target->mFightEntity->IsDead()) return target;
    }
    return nullptr;
}

void FightControllerBase::fight(double mFightTimeCount, const FightGroup& friendlyGroup,
                                const FightGroup& targets) {
    if (targets.empty()) return;
    if (mCurFightControllerState == EnumFightControllerState::Paralysis) {
        // Paralysed time must not count towards the next attack. If the paralysis ends at 12, the
        // wait is measured from about 12, not from the last blow before it.
        mLastAttackTime = mFightTimeCount;
        return;
    }
    FightControllerBase* target = GetTarget(targets, mFightCamp);
    // Held for the turn: a death inside it may free this fighter and give the model back.
    const std::shared_ptr<FightEntity> model = mFightEntity;
    if (!target || !model || !model->ActionCheck(mFightTimeCount - mLastAttackTime)) return;
    // The time is stored and the punch started before Action, because Action may free this card,
    // and free resets the time to 0 for the next use.
    mLastAttackTime = mFightTimeCount;
    AttackAction();
    model->Action(mFightTimeCount, *this, *target, friendlyGroup, targets);
}

// Called with the fight clock and the time passed since the last call. Removing a buff ends the
// pass, since the erase shifts the list; the buffs behind it are looked at in the next call.
void FightControllerBase::BuffCheck(double fightTimeCount, float dt) {
    const engine::Lease self(*this);
    // By index: a tick may change the pool.
    for (std::size_t i = 0; i < mBuffPool.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Held, since a tick may end the fight, which frees this fighter and its buffs.
        const std::shared_ptr<BuffEntity> buff = mBuffPool[i];
        FightEntity* target = buff->target.Get();
        FightControllerBase* holder = target ? target->mFightController.Get() : nullptr;
        if (!holder) {
            // With its target gone or off the screen, a buff has nothing left to act on.
            RemoveBuff(*buff);
            return;
        }
        if (fightTimeCount - buff->lastExecuteTime >= buff->tick) {
            const BuffConfig* row = CsvDataMgr::BuffTable.GetBuffConfig(buff->buffID);
            if (row && !row->effect.empty() && !buff->colorChangd) {
                // The tint is set once for each buff and stays until the buff runs out.
                buff->colorChangd = true;
                if (const auto tint = Color::Parse(row->effect)) holder->SetHeadIconColor(*tint);
            }
            // Set to the present clock and not moved on by one tick, so a late call makes up for
            // nothing: last tick 10, tick 1 and a call at 12.5 give one tick, and the next is due
            // at 13.5.
            buff->lastExecuteTime = fightTimeCount;
            // The card and the buff are leased separately, as the damage below may send either one
            // back to its pool.
            const engine::Lease buffUse(*buff);
            switch (buff->buffType) {
                case BuffType::Paralysis:
                    holder->changeControllerState(EnumFightControllerState::Paralysis);
                    break;
                case BuffType::Heal: target->GetHpRecover(buff->excutePerTick, RecoverFrom::None); break;
                case BuffType::Burn:
                case BuffType::poisoning:
                    target->GetDamaged(buff->excutePerTick, buff->source.Get(), buff->damageType);
                    break;
                case BuffType::None: break;
            }
            // The player died of it: the fight is over, and this fighter and its buffs were freed.
            if (!self.IsValid() || !buffUse.IsValid()) return;
        }
        // The duration falls on every call, not just on a tick.
        buff->duration -= dt;
        if (buff->duration > 0) continue;
        holder->SetHeadIconColor(Color{});
        // Only a paralysis that has run out frees the fighter to act; other buffs leave the state
        // alone.
        if (buff->buffType == BuffType::Paralysis)
            holder->changeControllerState(EnumFightControllerState::Idle);
        RemoveBuff(*buff);
        return;
    }
}

void FightControllerBase::RemoveBuff(BuffEntity& buff) {
    // Compared by address, so another buff of the same name is not taken for it. A buff that is no
    // longer in the list is ignored.
    const auto entry = std::ranges::find(mBuffPool, &buff, &std::shared_ptr<BuffEntity>::get);
    if (entry == mBuffPool.end()) return;
    // Moved out before the erase, which would otherwise drop this owner of the buff before Release
    // gets it.
    std::shared_ptr<BuffEntity> removed = std::move(*entry);
    mBuffPool.erase(entry);
    ReferencePool::Release(std::move(removed));
}

// Buffs of one name do not add up: the new one takes the place of the old, with its own duration
// and tick clock.
void FightControllerBase::AddBuff(std::shared_ptr<BuffEntity> buff) {
    if (!buff) return;
    const auto same =
        std::ranges::find(mBuffPool, buff->buffName, [](const auto& held) { return held->buffName; });
    if (same == mBuffPool.end()) {
        mBuffPool.push_back(std::move(buff));
        return;
    }
    // Adding the buff already held must change nothing, or it would be released while still in the
    // list.
    if (*same == buff) return;
    // The replaced buff goes back to its pool.
    std::shared_ptr<BuffEntity> replaced = std::exchange(*same, std::move(buff));
    ReferencePool::Release(std::move(replaced));
}

// The pointer is only lent: the list keeps the buff, and a tick or a new buff of that name may
// release it.
BuffEntity* FightControllerBase::FindBuff(std::string_view buffName) const {
    const auto found = std::ranges::find(mBuffPool, buffName,
                                         [](const auto& held) { return std::string_view(held->buffName); });
    return found == mBuffPool.end() ? nullptr : found->get();
}

void FightControllerBase::AttackAction() {
    // The camp's enum value serves as the factor, so it decides the direction and strength of the
    // punch.
    engine::Tween(*this, GetObject(), PUNCH_SECONDS).Punch(Vec2(0, static_cast<float>(mFightCamp) * PUNCH));
}

void FightControllerBase::changeControllerState(EnumFightControllerState state) {
    mLastFightControllerState = mCurFightControllerState;
    mCurFightControllerState = state;
}

// Shows one text for each timer beat. Entries whose object is gone are passed over within the same
// beat, so they leave no gap.
void FightControllerBase::ShowTextAnim() {
    while (!mTextShowQueue.empty()) {
        Object* text = mTextShowQueue.front().Get();
        mTextShowQueue.pop_front();
        if (!text) continue;
        text->SetActive(true);
        if (auto* jump = text->GetComponent<TextDamage>()) {
            const double now = engine::Time::Now();
            // A text that starts while the previous one is still jumping goes one lane further, so
            // the two do not overlap. After a pause of at least one jump the count starts again at
            // lane 0.
            textLane = now - textStartedAt < TextDamage::JUMP_SECONDS ? textLane + 1 : 0;
            textStartedAt = now;
            jump->StartAnim(textLane);
        } else {
            // An object without the jump component cannot play, so it goes straight back to its
            // pool.
            PoolManager::PushObj(GlobalConfig::PreabTextDamage, *text);
        }
        return;
    }
}

void FightControllerBase::SetBloodBar(float fill) {
    if (mBloodBar) mBloodBar->fillAmount = fill;
}

void FightControllerBase::SetHeadIconColor(Color color) const {
    Object* icon = GetObject().Child("HeadIcon");
    if (auto* image = icon ? icon->GetComponent<Image>() : nullptr) image->color = color;
}

std::string_view FightControllerBase::PoolPath() const {
    // free parks the card under this path, so it must be the one the card is taken out by.
    return GlobalConfig::PrefabController;
}

void FightControllerBase::free(bool recycleFightEntity) {
    // Stopped first, so that no beat takes a text from the queue while it is being emptied.
    textTimer.Stop();
    for (const Ref<Object>& text : mTextShowQueue) {
        if (text) PoolManager::PushObj(GlobalConfig::PreabTextDamage, *text);
    }
    mTextShowQueue.clear();
    // Minus infinity makes the gap to the next text infinite, so the card's next use begins at
    // lane 0.
    textStartedAt = -std::numeric_limits<double>::infinity();
    // Texts in the middle of their jump go back too: parking this object would stop them where they are.
    for (TextDamage* text : GetObject().GetComponentsInChildren<TextDamage>()) {
        PoolManager::PushObj(GlobalConfig::PreabTextDamage, text->GetObject());
    }
    // This ends looping effects such as the barrier's.
    for (SfxNode* node : GetObject().GetComponentsInChildren<SfxNode>()) node->free();
    mActive = false;
    // With false the model is only unlinked and not released, which leaves it to whoever else
    // holds it.
    GiveBackReferences(recycleFightEntity);
    changeControllerState(EnumFightControllerState::Idle);
    mPosTag = 0;
    mLastAttackTime = 0;
    SetHeadIconColor(Color{});
    // Parking comes last, as the steps above still search the card's children and set its
    // portrait.
    PoolManager::PushObj(PoolPath(), GetObject());
}

// A card still in a fight when its scene closes goes before the fight loop can free it, so it gives back
// on its own what it holds.
void FightControllerBase::OnDestroy() {
    textTimer.Stop();
    // The model is released here as well, but the card is not parked, since its object is being
    // destroyed.
    GiveBackReferences(true);
}

void FightControllerBase::GiveBackReferences(bool recycleFightEntity) {
    // The buffs and the model move into locals before anything is released, so a second call, such
    // as OnDestroy after free, finds nothing to give back twice.
    std::vector<std::shared_ptr<BuffEntity>> buffs = std::move(mBuffPool);
    mBuffPool.clear();
    for (auto& buff : buffs) ReferencePool::Release(std::move(buff));
    const std::shared_ptr<FightEntity> model = std::move(mFightEntity);
    mFightEntity = nullptr;
    if (model && recycleFightEntity) ReferencePool::Release(model);
    // The local pointer keeps the model alive through Release, so the back link can still be cut.
    if (model) model->mFightController = nullptr;
}

}  // namespace game
