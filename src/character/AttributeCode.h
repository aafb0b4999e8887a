// The numbers by which the tables name attributes. Items, fighters, pets and passive skills each read
// the codes that mean something to them and pass over the rest, unknown numbers included.
#pragma once

namespace game {

enum class AttributeCode : int {
    None = 0,
    HP = 10,
    MP = 20,
    MaxATK = 101,
    MinATK = 102,
    MaxMagic = 201,
    MinMagic = 202,
    MaxAdDefence = 401,  // against physical damage
    MinAdDefence = 402,
    Luck = 500,
    MaxApDefence = 501,  // against magic
    MinApDefence = 502,
    AttackSpeed = 600,
    QuickAttackSpeed = 601,  // items only
    Accurate = 700,
    WristStrength = 800,  // fighters only
    WearStrength = 900,   // fighters only
    BreakArmor = 901,
    StealIncreaseRate = 902,
    AccurateRate = 903,
    CriticalHit = 904,
    Block = 905,
    DefenseRate = 906,
    MedicineEffect = 907,
    AgilityRate = 908,
    ReflectDamage = 909,
    ReduceDamage = 910,
    Burden = 1000,  // fighters only
    LifeSteal = 1001,
    ManaSteal = 1002,
    Agility = 1100,
    MoveSpeed = 1200,      // fighters only, in hundreds
    AttackRange = 1201,    // fighters only, in units of 300
    ItemLifeSteal = 1300,  // items only: the rebirth ring's count
};

}  // namespace game
