// The ore-purifying and bless-oil dialogs, which raw ore and bless oil open from the bag, and the question
// about the earnings of the time away, asked when play starts after the game was left idling.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "character/UserAttriManager.h"
#include "config/GlobalConfig.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "fight/OfflineFightBalance.h"
#include "online/CoinAndOffLineManager.h"
#include "screens/DialogManager.h"
#include "screens/DialogUI.h"
#include "screens/MessageManager.h"
#include "world/PlayerManager.h"

namespace game {

namespace {

constexpr std::int64_t PURIFY_PRICE = GlobalConfig::PurifyOreStonePrice;
constexpr int MOST_LUCK = 6;  // a weapon above it takes no more oil

// (success, curse) in percent, by the weapon's luck now.
constexpr std::array<std::pair<int, int>, MOST_LUCK + 1> BLESS_OIL_RATIO{
    {{80, 0}, {20, 5}, {15, 7}, {10, 8}, {7, 11}, {6, 17}, {5, 33}}};

// Purity by a band drawn from 1 to 10: mostly low, now and then middling, seldom high.
int DrawPurity() {
    const int band = engine::Random::Range(1, 11);
    if (band <= 5) return engine::Random::Range(1, 50);
    if (band <= 9) return engine::Random::Range(30, 70);
    return engine::Random::Range(60, 100);
}

template <std::size_t N>
std::vector<std::string> Texts(const std::array<const char*, N>& options) {
    return {options.begin(), options.end()};
}

}  // namespace

void DialogUI::DeclareToolDialogs(Fields& fields) {
    fields("OffLineDialog", OffLineDialog);
    fields("checkPage", checkPage);
    fields("checkPageContent", checkPageContent);
    fields("yesButton", yesButton);
    fields("noButton", noButton);
    fields("calculatePage", calculatePage);
    fields("content", content);
    fields("PurifyStoneDialog", PurifyStoneDialog);
    fields("dropDownPurificationStoneFilter", dropDownPurificationStoneFilter);
    fields("BtnPurifyOne", BtnPurifyOne);
    fields("BtnPurifyTen", BtnPurifyTen);
    fields("BtnPurifyHundred", BtnPurifyHundred);
    fields("BlessOilDialog", BlessOilDialog);
    fields("dropDownBlessOilFilter", dropDownBlessOilFilter);
    fields("BtnBlessOne", BtnBlessOne);
    fields("BtnBlessTen", BtnBlessTen);
    fields("BtnBlessHundred", BtnBlessHundred);
}

void DialogUI::StartToolDialogs() {
    InitDropDownPurificationStoneFilter();
    InitDropDownBlessOilFilter();
    // The flag stays until the player answers, so that closing the game with the question open loses nothing.
    if (PlayerDataManager::Instance().playerData->IsOffLine) DialogManager::Instance().InitOffLineDialog();
}

// ---- The time away ----

void DialogUI::InitOffLineCheckDialog(std::int64_t seconds, float waveSeconds) {
    // Without the figures of the idle start there is no wave to count.
    const int waves = waveSeconds > 0 ? OfflineFightBalance::CountWaves(seconds, waveSeconds) : 0;
    // A marker's dialog that opened first gives way to the question, which stands alone.
    if (fightDialog->IsShown()) {
        fightDialog->SetActive(false);
        markerHeldBack = true;
    }
    OffLineDialog->SetActive(true);
    checkPage->SetActive(true);
    calculatePage->SetActive(false);
    checkPageContent->SetText(fmt::format("挂机时间(秒)：{}\n杀怪波数：{}", seconds, waves));
    const auto answered = [this] {
        PlayerData& player = *PlayerDataManager::Instance().playerData;
        player.IsOffLine = false;
        player.IsHighType = false;
        // The marker under the question hid the avatar; it comes back on the map as after a retreat.
        if (std::exchange(markerHeldBack, false)) PlayerManager::Instance().ShowPlayerIcon();
    };
    yesButton->onClick.SetListener(*this, [this, answered, waves] {
        const PlayerData& player = *PlayerDataManager::Instance().playerData;
        // A paid idle doubles the drop chances and the goods.
        const int multiply = player.IsHighType ? CoinAndOffLineManager::HIGH_TYPE_REWARD_MULTIPLY : 1;
        answered();
        if (waves > 0) {
            OfflineFightBalance::CalculateOfflineLoot(
                player.OfflineMap, waves, BagItemManager::Instance().GetRemainBagWeight(), multiply);
        }
        OffLineDialog->SetActive(false);
    });
    // The earnings are given up.
    noButton->onClick.SetListener(*this, [this, answered] {
        answered();
        OffLineDialog->SetActive(false);
    });
}

void DialogUI::InitOffLineDialog(std::string_view normalTime, std::string_view highTime, int waves,
                                 long long exp, long long gold) {
    checkPage->SetActive(false);
    calculatePage->SetActive(true);
    content->SetText(fmt::format(
        "挂机时间：{}\n高效挂机时间：{}\n杀怪波数：{}\n获得经验：{}\n获得金币：{}\n获得战利品可在消息栏查看",
        normalTime, highTime, waves, exp, gold));
}

// ---- Ore ----

void DialogUI::InitDropDownPurificationStoneFilter() {
    dropDownPurificationStoneFilter->SetOptions(Texts(GlobalConfig::ORE_PURITY_FILTER));
    dropDownPurificationStoneFilter->onValueChanged.SetListener(*this, [this](int option) {
        PurifyNumberLimit = std::stoi(GlobalConfig::ORE_PURITY_FILTER.at(option));
    });
    dropDownPurificationStoneFilter->SetValue(0);
    PurifyNumberLimit = 0;
}

void DialogUI::ShowPurifyDialog() {
    PurifyStoneDialog->SetActive(true);
    const auto bind = [this](Button& button, int most) {
        button.onClick.SetListener(*this, [this, most] {
            GeneratePurifyOre(std::min(BagItemManager::Instance().GetRemainGrids(), most));
        });
    };
    bind(*BtnPurifyOne, 1);
    bind(*BtnPurifyTen, 10);
    bind(*BtnPurifyHundred, 100);
}

void DialogUI::GeneratePurifyOre(int tries) {
    auto& bag = BagItemManager::Instance();
    auto& player = PlayerDataManager::Instance();
    if (bag.GetRemainGrids() == 0) return PurifyStoneDialog->SetActive(false);
    for (int i = 0; i < tries; ++i) {
        if (!player.CheckMoney(PURIFY_PRICE)) {
            MessageManager::DialogMessage("金币不足");
            return PurifyStoneDialog->SetActive(false);
        }
        if (bag.GetItemCountInBag(GlobalConfig::OreStone) <= 0) {
            MessageManager::DialogMessage("金晶原矿不足");
            return PurifyStoneDialog->SetActive(false);
        }
        player.ReduceMoney(PURIFY_PRICE);
        bag.ConsumeBagItemByID(GlobalConfig::OreStone, 1);
        const int purity = DrawPurity();
        // A lower purity than the filter asks for yields nothing; the gold and the ore are spent.
        if (purity < PurifyNumberLimit) continue;
        ItemData ore;
        ore.ItemId = GlobalConfig::Ore;
        ore.PurifyNumber = purity;
        bag.PushItemsToBag(BagItemAttr(ore, 1, std::to_string(GlobalConfig::Ore)));
    }
    PurifyStoneDialog->SetActive(false);
}

// ---- Bless oil ----

void DialogUI::InitDropDownBlessOilFilter() {
    dropDownBlessOilFilter->SetOptions(Texts(GlobalConfig::ORE_BLESSOIL_FILTER));
    dropDownBlessOilFilter->onValueChanged.SetListener(*this,
                                                       [this](int option) { BlessNumberLimit = option; });
    dropDownBlessOilFilter->SetValue(0);
    BlessNumberLimit = 0;
}

void DialogUI::ShowBlessOilDialog() {
    BlessOilDialog->SetActive(true);
    const auto bind = [this](Button& button, int oils) {
        button.onClick.SetListener(*this, [this, oils] { UseBlessOil(oils); });
    };
    bind(*BtnBlessOne, 1);
    bind(*BtnBlessTen, 10);
    bind(*BtnBlessHundred, 100);
}

void DialogUI::UseBlessOil(int oils) {
    ItemData* weapon = EquipDataManager::Instance().GetWorn(GlobalConfig::WeaponType);
    if (!weapon) return MessageManager::DialogMessage("请装备武器后进行祈福");
    if (weapon->ItemLuck > MOST_LUCK) {
        BlessOilDialog->SetActive(false);
        MessageManager::DialogMessage("武器幸运值已达到上限");
        MessageManager::Add("武器幸运值已达到上限:7");
        return;
    }
    const int before = weapon->ItemLuck;
    int luck = before;
    for (int i = 0; i < oils && luck < BlessNumberLimit; ++i) {
        if (!BagItemManager::Instance().ConsumeBagItemByID(GlobalConfig::BlessOil, 1)) {
            BlessOilDialog->SetActive(false);
            MessageManager::DialogMessage("祈福油已耗尽");
            break;
        }
        // Luck stays within 0..7 on its way, so the row is always there.
        const auto [success, curse] = BLESS_OIL_RATIO.at(std::clamp(luck, 0, MOST_LUCK));
        const int roll = engine::Random::Range(1, 100);
        if (roll < success) {
            MessageManager::Add("武器祝福成功");
            ++luck;
        } else if (roll < success + curse) {
            MessageManager::Add("武器受到诅咒");
            --luck;
        } else {
            MessageManager::Add("一次无效的祝福");
        }
    }
    MessageManager::Add(fmt::format("祝福结束,当前武器幸运值:{}->{}", before, luck));
    weapon->ItemLuck = luck;
    BlessOilDialog->SetActive(false);
    // Luck counts in the attribute totals, and the bag's arrows compare with the worn weapon.
    UserAttriManager::Instance().InitAttr();
    BagItemManager::Instance().UpdateBagItem();
}

}  // namespace game
