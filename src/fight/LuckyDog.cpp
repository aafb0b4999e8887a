/*
 * Connects the assistant page's controls to the save's record. Awake takes the shared record and
 * registers the page with LuckyDogManager, and Start, which needs that record, attaches the
 * listeners and shows the saved choices. Potion choices go back through the manager, which keeps
 * the saved index and the running rule in step. The pickup tabs ask the manager for rows, and it
 * hands them back through PlaceRow as they arrive.
 */
#include "fight/LuckyDog.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "fight/LuckyDogManager.h"
#include "online/AppRemoteConfigManager.h"
#include "online/GameSaveManager.h"

namespace game {

namespace {

template <class Names>
std::vector<std::string> Options(const Names& names) {
    return {std::begin(names), std::end(names)};
}

}  // namespace

void LuckyDog::Declare(Fields& fields) {
    fields("drinkToggle", drinkToggle);
    fields("pickupToggle", pickupToggle);
    fields("drinkPage", drinkPage);
    fields("pickupPage", pickupPage);
    fields("uploadButton", uploadButton);
    fields("toggleHPMP", toggleHPMP);
    // The indexes run HP1, MP1, HP2, MP2, as in DRINK_SLOTS. InitDrinkDropDown uses one index for
    // both, so a changed order here would tie a list to another rule.
    fields("dropDownHPChance1", chanceLists[0]);
    fields("dropDownHPValue1", potionLists[0]);
    fields("dropDownMPChance1", chanceLists[1]);
    fields("dropDownMPValue1", potionLists[1]);
    fields("dropDownHPChance2", chanceLists[2]);
    fields("dropDownHPValue2", potionLists[2]);
    fields("dropDownMPChance2", chanceLists[3]);
    fields("dropDownMPValue2", potionLists[3]);
    fields("dropDownNecklaceFilter", dropDownNecklaceFilter);
    fields("pickupContent", pickupContent);
    fields("pickupList", pickupList);
    fields("pickupItemsToggle", pickupItemsToggle);
    fields("pickupEquipToggle", pickupEquipToggle);
    fields("pickupArmorToggle", pickupArmorToggle);
    fields("pickupOrnamentToggle", pickupOrnamentToggle);
}

void LuckyDog::Awake() {
    auto& manager = LuckyDogManager::Instance();
    // This copies the pointer, so InitLuckyDogData must have bound the save's record before; a
    // page that woke earlier would go on writing to the old one.
    _luckyDogData = manager.luckyDogData;
    manager.luckyDog = this;
}

void LuckyDog::Start() {
    drinkToggle->onValueChanged.SetListener(*this, [this](bool on) {
        if (on) OpenDrinkPage();
    });
    pickupToggle->onValueChanged.SetListener(*this, [this](bool on) {
        if (on) OpenPickupPage();
    });
    uploadButton->onClick.SetListener(*this, [] { GameSaveManager::Instance().UploadCloudSave(); });
    uploadButton->GetObject().SetActive(
        AppRemoteConfigManager::GetAdconfigDisplay("archive_AD_switch", false));
    OpenDrinkPage();
    InitDrinkDropDown();
    PickupDropDown();
}

void LuckyDog::OpenDrinkPage() {
    // Returning early keeps a repeated event from switching pages that are already right.
    if (drinkPage->IsActive()) return;
    pickupPage->SetActive(false);
    drinkPage->SetActive(true);
}

void LuckyDog::OpenPickupPage() {
    if (pickupPage->IsActive()) return;
    pickupPage->SetActive(true);
    drinkPage->SetActive(false);
    // The category marked follows the rows shown.
    if (pickupItemsToggle->IsOn()) {
        LuckyDogManager::Instance().InitItems();
    } else {
        pickupItemsToggle->SetOn(true);
    }
}

void LuckyDog::InitDrinkDropDown() {
    // Set before its listener is attached, so showing the saved state doesn't count as a choice by
    // the player.
    toggleHPMP->SetOn(_luckyDogData->isAutoDrink);
    toggleHPMP->onValueChanged.SetListener(*this, [this](bool on) { OnToggleHPMP(on); });

    for (std::size_t i = 0; i < LuckyDogManager::DRINK_SLOTS.size(); ++i) {
        // Must stay a reference into the static DRINK_SLOTS: the listeners capture it by reference
        // and run long after this loop. A local copy would be gone by then.
        const auto& slot = LuckyDogManager::DRINK_SLOTS[i];
        Dropdown& chance = *chanceLists[i];
        Dropdown& potion = *potionLists[i];
        chance.SetOptions(Options(GlobalConfig::AUTO_DRINK_CHANCE));
        potion.SetOptions(Options(slot.potionNames));
        chance.onValueChanged.SetListener(*this,
                                          [&slot](int k) { LuckyDogManager::Instance().SetChance(slot, k); });
        potion.onValueChanged.SetListener(*this,
                                          [&slot](int k) { LuckyDogManager::Instance().SetPotion(slot, k); });
        // For the fourth slot, mana with rule 1, this is MPSaveList[1]: entry 0 is the chosen
        // chance, entry 1 the chosen potion, both as option indexes. The options are already
        // filled in, so the indexes have something to point at.
        const auto& saved = (slot.mana ? _luckyDogData->MPSaveList : _luckyDogData->HPSaveList)[slot.rule];
        chance.SetValue(saved[0]);
        potion.SetValue(saved[1]);
    }
}

void LuckyDog::PickupDropDown() {
    dropDownNecklaceFilter->SetOptions(Options(GlobalConfig::LUCKY_NECKLACE_FILTER));
    dropDownNecklaceFilter->onValueChanged.SetListener(
        *this, [this](int k) { _luckyDogData->luckyNecklaceFilter = k; });
    dropDownNecklaceFilter->SetValue(_luckyDogData->luckyNecklaceFilter);

    const std::pair<Toggle*, void (LuckyDogManager::*)()> kinds[] = {
        {pickupItemsToggle.Get(), &LuckyDogManager::InitItems},
        {pickupEquipToggle.Get(), &LuckyDogManager::InitEquip},
        {pickupArmorToggle.Get(), &LuckyDogManager::InitArmor},
        {pickupOrnamentToggle.Get(), &LuckyDogManager::InitOrnament},
    };
    // The table is local, so each listener keeps its own copy of the method pointer.
    for (const auto& [toggle, show] : kinds) {
        toggle->onValueChanged.SetListener(*this, [this, show](bool on) {
            // Moving between categories also switches the old toggle off, and that event must not
            // list the old rows again.
            if (!on) return;
            // The new rows replace the old ones, so a scroll position left from a longer list
            // would mean nothing.
            pickupList->SetOffset(Vec2(0));
            (LuckyDogManager::Instance().*show)();
        });
    }
}

void LuckyDog::OnToggleHPMP(bool isOn) {
    _luckyDogData->isAutoDrink = isOn;
    spdlog::info("Toggle is {}", isOn ? "on" : "off");
}

void LuckyDog::OnDropdownNecklaceFilter(int index) {
    _luckyDogData->luckyNecklaceFilter = index;
}

void LuckyDog::PlaceRow(Object& row) {
    row.SetParent(pickupContent.Get());
    row.transform.localScale = Vec3(1);
}

// Drops the percent sign, parses the rest and divides by 100. Text that doesn't begin with a
// number leaves value at 0, so the result is 0 and no error is raised.
float LuckyDog::TransPercentToFloat(std::string_view percent) {
    spdlog::debug("{}", percent);
    std::string number(percent);
    std::erase(number, '%');
    float value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value / 100;
}

}  // namespace game
