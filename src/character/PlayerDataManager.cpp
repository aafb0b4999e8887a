/*
 * Turns the character's level into base values and changes gold and experience in the live save
 * record. InitPlayerData has to run first, because everything else reads through the record it
 * binds. A level gained in AddEXP goes through AddLevel, which derives the base values again,
 * among them the experience limit that AddEXP goes on to compare with. Changes to gold, experience
 * and level then redraw the matching part of the state screen if there is one.
 */
#include "character/PlayerDataManager.h"

#include <fmt/core.h>

#include <limits>

#include "character/BagItemManager.h"
#include "character/SaveDataManager.h"
#include "character/UserAttriManager.h"
#include "engine/base/Numbers.h"
#include "screens/BlessManager.h"
#include "screens/MessageManager.h"
#include "screens/StateUI.h"
#include "screens/UIManager.h"

namespace game {

namespace {

using engine::TruncateToInt;

// The levels from which the experience needed grows with the third power, and with the fourth.
constexpr int CUBIC_LEVEL = 15;
// The need jumps here: level 34 takes 393,040 and level 35 takes 3,001,250.
constexpr int QUARTIC_LEVEL = 35;

// The product is formed as an int before it becomes a float, so it fits only for values up to
// 46,340.
float Square(int value) {
    return static_cast<float>(value * value);
}

// A reference into the live record. The slot may be empty, or hold a record whose item has been
// taken off.
const PlayerEquip::Slot& CarryingRing() {
    return SaveDataManager::Instance().saveData->playerEquip.spRing0Attr;
}

void Redraw(void (StateUI::*part)()) {
    if (StateUI* screen = UIManager::Instance().stateUI.Get()) (screen->*part)();
}

}  // namespace

void PlayerDataManager::InitPlayerData() {
    playerData = SaveDataManager::Share(&SaveData::playerData);
}

void PlayerDataManager::InitComputeData() {
    maxEXP = ComputeMaxEXP();
    maxHP = ComputeHP();
    maxMP = ComputeMP();
    minATK = ComputeMinATK();
    maxATK = ComputeMaxATK();
    minMagic = ComputeMinMagic();
    maxMagic = ComputeMaxMagic();
    maxAdDefence = ComputeMaxAdDEF();
    minAdDefence = ComputeMinAdDEF();
    maxApDefence = ComputeMaxApDEF();
    minApDefence = ComputeMinApDEF();
    luck = ComputeLuck();
    attackSpeed = ComputeAtkSpeed();
    accurate = ComputeAccurate();
    agility = ComputeAgility();
    maxWeight = ComputeMaxWeight();
    UserAttriManager::Instance().InitAttr();
}

// At the highest level the limit is the largest int. Below it, level 10 needs 100 * 50 = 5,000,
// and level 20 needs 20,000 * 2.0 * 2 = 80,000.
int PlayerDataManager::ComputeMaxEXP() const {
    const int level = playerData->Level;
    if (level >= GlobalConfig::MAX_LEVEL) return std::numeric_limits<int>::max();
    const int square = level * level * 50;
    if (level < CUBIC_LEVEL) return square;
    const float tens = static_cast<float>(level) / 10;
    const float cubic = tens * static_cast<float>(square) * 2;
    return TruncateToInt(level < QUARTIC_LEVEL ? cubic : cubic * tens * 2);
}

// The fraction is cut off: level 1 gives 64 * 0.305 = 19.52, so 19.
int PlayerDataManager::ComputeHP() const {
    return TruncateToInt(Square(playerData->Level + 7) * 0.305f);
}

int PlayerDataManager::ComputeMP() const {
    return TruncateToInt(Square(playerData->Level + 5) * 0.4f + 2);
}

int PlayerDataManager::ComputeMaxWeight() const {
    const int weight = TruncateToInt(Square(playerData->Level + 1) * 0.3f + 200);
    // A filled slot is not enough, since a ring taken off leaves an emptied record behind; its
    // item must be there too. At level 9 the weight is 230, or 460 with the ring.
    return CarryingRing() && CarryingRing()->ItemData ? weight * 2 : weight;
}

int PlayerDataManager::GetCharactorMaxWeight() const {
    return CarryingRing() ? maxWeight * 2 : maxWeight;
}

void PlayerDataManager::AddMoney(std::int64_t money) {
    const int gain = TruncateToInt(static_cast<double>(money));
    // The sum is made as a double, because two large ints could overflow before the conversion
    // limits them.
    playerData->Money = TruncateToInt(static_cast<double>(playerData->Money) + gain);
    MessageManager::Add(fmt::format("获得金币： {}", gain));
    Redraw(&StateUI::UpdateMoney);
}

bool PlayerDataManager::ReduceMoney(std::int64_t money) {
    if (!CheckMoney(money)) return false;
    playerData->Money = TruncateToInt(static_cast<double>(playerData->Money - money));
    Redraw(&StateUI::UpdateMoney);
    return true;
}

void PlayerDataManager::AddEXP(int exp) {
    if (playerData->Level >= GlobalConfig::MAX_LEVEL) return;
    std::int64_t rest = engine::CeilToInt(BlessManager::Instance().blessMultiply * static_cast<float>(exp));
    MessageManager::Add(fmt::format("获得经验： {}", rest));
    // With 150 of 200 at level 2, a gain of 60 leaves 10 over: the bar goes to 0, AddLevel raises
    // maxEXP to 450, and the 10 is added below. The rest must be worked out before CurEXP is
    // cleared.
    while (rest > 0 && playerData->CurEXP + rest > maxEXP) {
        rest += playerData->CurEXP - maxEXP;
        playerData->CurEXP = 0;
        AddLevel(1);
    }
    if (rest > 0) playerData->CurEXP += static_cast<int>(rest);
    Redraw(&StateUI::UpdateExp);
}

void PlayerDataManager::AddLevel(int i) {
    if (playerData->Level < GlobalConfig::MAX_LEVEL) {
        playerData->Level += i;
        MessageManager::Add(fmt::format("等级提升！ Lv.{}", playerData->Level));
    } else {
        playerData->Level = GlobalConfig::MAX_LEVEL;
        MessageManager::Add(fmt::format("等级已满！ Lv.{}", playerData->Level));
    }
    // Must follow the change of level and precede the redraw, which would otherwise show the old
    // values.
    InitComputeData();
    Redraw(&StateUI::UpdateStateUI);
    BagItemManager::Instance().UpdateBagWeight();
}

}  // namespace game
