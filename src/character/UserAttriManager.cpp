/*
 * Sums the character's attributes from base values, worn equipment and, for two of them, passive
 * skills, then announces the result. The sums are rebuilt from their sources rather than adjusted,
 * so a repeated call counts nothing twice. A change to a source shows in the totals only after the
 * next call.
 */
#include "character/UserAttriManager.h"

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "core/GlobalEvent.h"
#include "fight/ControllerType.h"
#include "fight/SkillManager.h"

namespace game {

// Fields not assigned here, such as MoveSpeed and LifeSteal, keep what they held.
void UserAttriManager::InitAttr() {
    const auto& base = PlayerDataManager::Instance();
    const auto& worn = EquipDataManager::Instance();
    userAttri.MaxHP = base.maxHP + worn.GetPlayerEquip(&ItemData::ItemHP);
    userAttri.MaxMP = base.maxMP + worn.GetPlayerEquip(&ItemData::ItemMP);
    userAttri.MinATK = base.minATK + worn.GetPlayerEquip(&ItemData::ItemMinATK);
    userAttri.MaxATK = base.maxATK + worn.GetPlayerEquip(&ItemData::ItemMaxATK);
    userAttri.MinMagic = base.minMagic + worn.GetPlayerEquip(&ItemData::ItemMinMagic);
    userAttri.MaxMagic = base.maxMagic + worn.GetPlayerEquip(&ItemData::ItemMaxMagic);
    userAttri.MinAdDefence = base.minAdDefence + worn.GetPlayerEquip(&ItemData::ItemMinAdDefence);
    userAttri.MaxAdDefence = base.maxAdDefence + worn.GetPlayerEquip(&ItemData::ItemMaxAdDefence);
    userAttri.MinApDefence = base.minApDefence + worn.GetPlayerEquip(&ItemData::ItemMinApDefence);
    userAttri.MaxApDefence = base.maxApDefence + worn.GetPlayerEquip(&ItemData::ItemMaxApDefence);
    userAttri.Luck = base.luck + worn.GetPlayerEquip(&ItemData::ItemLuck);
    userAttri.AttackSpeed =
        base.attackSpeed + static_cast<float>(worn.GetPlayerEquip(&ItemData::ItemAttackSpeed));
    const auto& skills = SkillManager::Instance();
    userAttri.Accurate = base.accurate + worn.GetPlayerEquip(&ItemData::ItemAccurate) + skills.Accurate;
    userAttri.Agility = base.agility + worn.GetPlayerEquip(&ItemData::ItemAgility) + skills.Agility;
    // A copy of the weight the bag last worked out, which therefore has to be current before this
    // runs.
    userAttri.Burden = BagItemManager::Instance().curWeight;
    // Sent last, so that listeners receive the finished totals.
    GlobalEvent::DispatchEvent(EventDefine::CHARACTORINFOCHANGE, {ControllerType::MainPlayer, userAttri});
}

}  // namespace game
