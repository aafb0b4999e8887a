// One pet that the player owns, as the save holds it.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Every value sits in the record itself, so a C++ copy is a separate pet. The save holds its pets
// by shared pointer, so a change made through one of those pointers shows to everyone who holds
// it.
struct PetAttri {
    // Compares all members, the floats by exact value. A field added to the struct joins the
    // comparison by itself, but reaches the save only once it is listed in Fields too.
    bool operator==(const PetAttri&) const = default;

    int ID = 0;  // the species
    std::string Name;
    // The default 0 lies outside the range, so whoever makes a pet has to set this.
    int Quality = 0;      // of this pet, 1 to 5
    // True by default, so a freshly made record counts as new until someone clears it.
    bool newFlag = true;  // not looked at yet
    int QualificationBody = 0;
    int QualificationFight = 0;
    int QualificationResistance = 0;
    int QualificationDexterity = 0;
    int Level = 0;
    int CurExp = 0;
    int IsActive = 0;  // 1 for the battle pet
    int Sex = 0;       // 0 female, 1 male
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
    // A float, while QuickAttackSpeed further down is an int; they are separate values with
    // separate names in the save.
    float ItemAttackSpeed = 0;
    int ItemAccurate = 0;
    int ItemAgility = 0;
    int ItemLifeSteal = 0;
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

    static constexpr std::string_view TYPE_NAME = "PetAttri";
    // Self may be const or not, so one list serves a visitor that reads the members and one that
    // fills them. The strings are the names in the save: renaming a member is harmless while its
    // string stays the same.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("ID", self.ID);
        visit("Name", self.Name);
        visit("Quality", self.Quality);
        visit("newFlag", self.newFlag);
        visit("QualificationBody", self.QualificationBody);
        visit("QualificationFight", self.QualificationFight);
        visit("QualificationResistance", self.QualificationResistance);
        visit("QualificationDexterity", self.QualificationDexterity);
        visit("Level", self.Level);
        visit("CurExp", self.CurExp);
        visit("IsActive", self.IsActive);
        visit("Sex", self.Sex);
        visit("ItemHP", self.ItemHP);
        visit("ItemMP", self.ItemMP);
        visit("ItemMinATK", self.ItemMinATK);
        visit("ItemMaxATK", self.ItemMaxATK);
        visit("ItemMinMagic", self.ItemMinMagic);
        visit("ItemMaxMagic", self.ItemMaxMagic);
        // For both defences the maximum comes before the minimum, the reverse of attack and magic.
        // Take care to keep each string beside its own member.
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
    }
};

}  // namespace game
