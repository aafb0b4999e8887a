// The character's attribute totals, which the player's fighter copies. They are not saved.
#pragma once

namespace game {

struct UserAttri {
    int MaxHP = 0;
    int MaxMP = 0;
    int MinATK = 0;
    int MaxATK = 0;
    int MinMagic = 0;
    int MaxMagic = 0;
    int MaxAdDefence = 0;
    int MinAdDefence = 0;
    int MaxApDefence = 0;
    int MinApDefence = 0;
    int MoveSpeed = 0;
    int Luck = 0;
    float AttackSpeed = 0;
    int QuickAttackSpeed = 0;
    int Accurate = 0;
    int WristStrength = 0;
    int WearStrength = 0;
    int Burden = 0;
    int Agility = 0;
    int LifeSteal = 0;
    int ManaSteal = 0;
};

}  // namespace game
