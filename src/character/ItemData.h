// One piece of an item: its id and the attribute values that were rolled for it.
// Saves hold these fields by name and in this order.
#pragma once

#include <string_view>

namespace game {

struct ItemData {
    ItemData() = default;
    explicit ItemData(int id) : ItemId(id) {}

    // The copy that a new slot takes: its attack speed is rounded to one decimal place.
    ItemData Copy() const;

    bool operator==(const ItemData&) const = default;

    int ItemId = 0;
    int ItemHP = 0;
    int ItemMP = 0;
    int ItemMinATK = 0;
    int ItemMaxATK = 0;
    int ItemMinMagic = 0;
    int ItemMaxMagic = 0;
    int ItemMaxAdDefence = 0;
    int ItemMinAdDefence = 0;
    int ItemMaxApDefence = 0;
    int ItemMinApDefence = 0;
    int ItemLuck = 0;
    float ItemAttackSpeed = 0;
    int ItemAccurate = 0;
    int ItemAgility = 0;
    int ItemLifeSteal = 0;  // shown on the rebirth ring as its count
    int QuickAttackSpeed = 0;
    int LifeSteal = 0;
    int ManaSteal = 0;
    float BreakArmor = 0;
    float StealIncreaseRate = 0;
    float AccurateRate = 0;
    float CriticalHit = 0;
    float Block = 0;
    float DefenseRate = 0;
    float MedicineEffect = 0;
    float AgilityRate = 0;
    float ReflectDamage = 0;
    float ReduceDamage = 0;
    int Rebirth = 0;          // revivals left in the rebirth ring
    int IntensifyNumber = 0;  // a weapon's strengthening level
    int PurifyNumber = 0;     // an ore's purity

    static constexpr std::string_view TYPE_NAME = "ItemData";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("ItemId", self.ItemId);
        visit("ItemHP", self.ItemHP);
        visit("ItemMP", self.ItemMP);
        visit("ItemMinATK", self.ItemMinATK);
        visit("ItemMaxATK", self.ItemMaxATK);
        visit("ItemMinMagic", self.ItemMinMagic);
        visit("ItemMaxMagic", self.ItemMaxMagic);
        visit("ItemMaxAdDefence", self.ItemMaxAdDefence);
        visit("ItemMinAdDefence", self.ItemMinAdDefence);
        visit("ItemMaxApDefence", self.ItemMaxApDefence);
        visit("ItemMinApDefence", self.ItemMinApDefence);
        visit("ItemLuck", self.ItemLuck);
        visit("ItemAttackSpeed", self.ItemAttackSpeed);
        visit("ItemAccurate", self.ItemAccurate);
        visit("ItemAgility", self.ItemAgility);
        visit("ItemLifeSteal", self.ItemLifeSteal);
        visit("QuickAttackSpeed", self.QuickAttackSpeed);
        visit("LifeSteal", self.LifeSteal);
        visit("ManaSteal", self.ManaSteal);
        visit("BreakArmor", self.BreakArmor);
        visit("StealIncreaseRate", self.StealIncreaseRate);
        visit("AccurateRate", self.AccurateRate);
        visit("CriticalHit", self.CriticalHit);
        visit("Block", self.Block);
        visit("DefenseRate", self.DefenseRate);
        visit("MedicineEffect", self.MedicineEffect);
        visit("AgilityRate", self.AgilityRate);
        visit("ReflectDamage", self.ReflectDamage);
        visit("ReduceDamage", self.ReduceDamage);
        visit("Rebirth", self.Rebirth);
        visit("IntensifyNumber", self.IntensifyNumber);
        visit("PurifyNumber", self.PurifyNumber);
    }
};

}  // namespace game
