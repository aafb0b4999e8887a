// The fight assistant's page: one tab for the potions drunk in fights, one for what fights and idling leave
// lying. Every change goes straight into the save's record through LuckyDogManager.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/EngineTypes.h"

namespace game {

struct LuckyDogData;

class LuckyDog : public Component {
public:
    void Declare(Fields& fields) override;
    // Takes the manager's record and registers with it.
    void Awake() override;
    // Fills the lists from the record, so that the rules follow them from here on.
    void Start() override;

    void OpenDrinkPage();
    void OpenPickupPage();
    void InitDrinkDropDown();
    void PickupDropDown();
    void OnToggleHPMP(bool isOn);
    void OnDropdownNecklaceFilter(int index);
    void PlaceRow(Object& row);

    // "30%" is 0.3.
    static float TransPercentToFloat(std::string_view percent);

private:
    Ref<Toggle> drinkToggle;
    Ref<Toggle> pickupToggle;
    Ref<Object> drinkPage;
    Ref<Object> pickupPage;
    // Shown only when the remote switch allows it.
    Ref<Button> uploadButton;
    Ref<Toggle> toggleHPMP;
    // In the order of LuckyDogManager::DRINK_SLOTS.
    std::array<Ref<Dropdown>, 4> chanceLists;
    std::array<Ref<Dropdown>, 4> potionLists;
    Ref<Dropdown> dropDownNecklaceFilter;
    Ref<Object> pickupContent;
    Ref<Toggle> pickupItemsToggle;
    Ref<Toggle> pickupEquipToggle;
    Ref<Toggle> pickupArmorToggle;
    Ref<Toggle> pickupOrnamentToggle;
    Ref<ScrollView> pickupList;
    std::shared_ptr<LuckyDogData> _luckyDogData;
};

}  // namespace game
